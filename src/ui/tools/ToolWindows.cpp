#include "ui/tools/ToolWindows.h"

#include "ui/common/GameSession.h"
#include "ui/tools/ConnectionWindow.h"
#include "ui/tools/FileRipper.h"
#include "ui/tools/SupportToolWindows.h"
#include "ui/tools/PasswordCracker.h"

void RegisterToolWindows(GameSession& session)
{
    // A fresh cracker every time: closing the open one ends its trace.
    session.SetToolOpener(ToolEntry::PassCracker, [](GameSession& session, QWidget* screen) {
        if (auto* open = session.OpenToolWindow<PasswordCracker>())
            open->close();
        (new PasswordCracker(session, screen))->show();
    });
    // The ripper is simply shown: an open one keeps its state and comes forward.
    session.SetToolOpener(ToolEntry::FileRipper, [](GameSession& session, QWidget* screen) {
        if (auto* open = session.OpenToolWindow<FileRipper>()) {
            open->raise();
            open->setFocus(Qt::OtherFocusReason);
            return;
        }
        (new FileRipper(session, screen))->show();
    });
    // The control center refuses while the connection's trace runs; otherwise a fresh window.
    session.SetToolOpener(ToolEntry::Connect, [](GameSession& session, QWidget* screen) {
        if (auto* open = session.OpenToolWindow<ConnectionWindow>())
            open->close();
        (new ConnectionWindow(session, screen))->show();
    });
    RegisterSupportToolWindows(session);
}
