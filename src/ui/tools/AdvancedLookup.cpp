// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/tools/AdvancedLookup.h"

// Differs from BasicLookup only in passing LookupKind::Advanced to LookupWindow.
AdvancedLookup::AdvancedLookup(GameSession& session, QWidget* screen) : LookupWindow(session, LookupKind::Advanced, screen)
{
    setObjectName("AdvancedLookup");
}
