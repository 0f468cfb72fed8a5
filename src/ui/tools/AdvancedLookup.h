// SPDX-License-Identifier: GPL-3.0-or-later
// The advanced IP lookup, bought in the software shop: the basic lookup's details plus the
// target's money and file count.
#pragma once
#include "ui/tools/LookupWindow.h"

class AdvancedLookup : public LookupWindow {
    Q_OBJECT

public:
    explicit AdvancedLookup(GameSession& session, QWidget* screen = nullptr);
};
