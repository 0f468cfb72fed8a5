#include "economy/EconomyWindows.h"

#include "economy/aDarkMarket.h"
#include "economy/uHardware.h"
#include "economy/uSoftware.h"
#include "shell/GameSession.h"

namespace {

// The market and the shops are simply shown: an open one keeps its state and comes forward.
template <typename Window>
void ShowOrBringForward(GameSession& session, QWidget* screen)
{
    if (auto* open = session.OpenToolWindow<Window>()) {
        open->raise();
        open->setFocus(Qt::OtherFocusReason);
        return;
    }
    (new Window(session, screen))->show();
}

} // namespace

void RegisterEconomyWindows(GameSession& session)
{
    session.SetToolOpener(ToolEntry::DarkMarket, ShowOrBringForward<aDarkMarket>);
    session.SetToolOpener(ToolEntry::Software, ShowOrBringForward<uSoftware>);
    session.SetToolOpener(ToolEntry::Hardware, ShowOrBringForward<uHardware>);
}
