#include "tools/ToolWindows.h"

#include "shell/GameSession.h"
#include "tools/sConnect.h"
#include "tools/sFileRipper.h"
#include "tools/SupportToolWindows.h"
#include "tools/xCracker.h"

void RegisterToolWindows(GameSession& session)
{
    // A fresh cracker every time: closing the open one ends its trace.
    session.SetToolOpener(ToolEntry::PassCracker, [](GameSession& session, QWidget* screen) {
        if (auto* open = session.OpenToolWindow<xCracker>())
            open->close();
        (new xCracker(session, screen))->show();
    });
    // The ripper is simply shown: an open one keeps its state and comes forward.
    session.SetToolOpener(ToolEntry::FileRipper, [](GameSession& session, QWidget* screen) {
        if (auto* open = session.OpenToolWindow<sFileRipper>()) {
            open->raise();
            open->setFocus(Qt::OtherFocusReason);
            return;
        }
        (new sFileRipper(session, screen))->show();
    });
    // The control center refuses while the connection's trace runs; otherwise a fresh window.
    session.SetToolOpener(ToolEntry::Connect, [](GameSession& session, QWidget* screen) {
        if (auto* open = session.OpenToolWindow<sConnect>())
            open->close();
        (new sConnect(session, screen))->show();
    });
    RegisterSupportToolWindows(session);
}
