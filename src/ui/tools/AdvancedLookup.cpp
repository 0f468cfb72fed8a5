#include "ui/tools/AdvancedLookup.h"

AdvancedLookup::AdvancedLookup(GameSession& session, QWidget* screen) : LookupWindow(session, LookupKind::Advanced, screen)
{
    setObjectName("AdvancedLookup");
}
