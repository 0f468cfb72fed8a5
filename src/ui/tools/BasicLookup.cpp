// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/tools/BasicLookup.h"

// LookupKind::Basic selects the basic details; the rest comes from LookupWindow.
BasicLookup::BasicLookup(GameSession& session, QWidget* screen) : LookupWindow(session, LookupKind::Basic, screen)
{
    setObjectName("BasicLookup");
}
