/*
 * The basic lookup: the shared lookup window in Basic mode.
 */
#include "tools/xBLookup.h"

xBLookup::xBLookup(GameSession& session, QWidget* screen) : LookupWindow(session, LookupKind::Basic, screen)
{
    setObjectName("xBLookup");
}
