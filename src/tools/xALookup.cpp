/*
 * The advanced lookup: the shared lookup window in Advanced mode.
 */
#include "tools/xALookup.h"

xALookup::xALookup(GameSession& session, QWidget* screen) : LookupWindow(session, LookupKind::Advanced, screen)
{
    setObjectName("xALookup");
}
