// SPDX-License-Identifier: GPL-3.0-or-later
// The caught screen: one picture that carries the whole message, over a click area that covers the
// window. A click anywhere closes it and asks to go back to the main menu; a press on the thin strip
// of background above the click area drags it (a press and release in place still counts as a click).
// With a debrief, the fatal job's timeline stands below the picture.
#pragma once
#include <QString>

#include "platform/FloatingWindow.h"

struct GamePaths;

class CaughtScreen : public FloatingWindow {
    Q_OBJECT

public:
    CaughtScreen(const GamePaths& paths, QWidget* screen, const QString& debrief = {});

    // A click on the screen: closes it, then emits returnToMenu (the control center brings the menu
    // back and closes).
    void dismiss();

signals:
    void returnToMenu();

protected:
    void dragFinished() override;
};
