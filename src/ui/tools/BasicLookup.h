// SPDX-License-Identifier: GPL-3.0-or-later
// The basic IP lookup, owned by every new agent: address, host name and trace time of a target.
#pragma once
#include "ui/tools/LookupWindow.h"

class BasicLookup : public LookupWindow {
    Q_OBJECT

public:
    explicit BasicLookup(GameSession& session, QWidget* screen = nullptr);
};
