// SPDX-License-Identifier: GPL-3.0-or-later
// The win screen: congratulations and the elite agents' account between the two "Elite Agent"
// message boxes of the win sequence. Closed by its close button; the caller shows it modal.
#pragma once
#include "platform/FloatingWindow.h"

struct GamePaths;

class WinScreen : public FloatingWindow {
    Q_OBJECT

public:
    WinScreen(const GamePaths& paths, QWidget* screen);
};
