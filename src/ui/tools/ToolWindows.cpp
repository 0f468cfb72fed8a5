// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/tools/ToolWindows.h"

#include "ui/career/CareerWindows.h"
#include "ui/common/GameSession.h"
#include "ui/tools/ConnectionWindow.h"
#include "ui/tools/FileRipper.h"
#include "ui/tools/PasswordCracker.h"
#include "ui/tools/SupportToolWindows.h"

void RegisterToolWindows(GameSession& session)
{
    // A fresh cracker every time: closing the open one ends its trace.
    session.setToolOpener(ToolEntry::PassCracker, [](GameSession& session, QWidget* screen) {
        if (auto* open = session.openToolWindow<PasswordCracker>())
            open->close();
        (new PasswordCracker(session, screen))->show();
    });
    // The ripper is simply shown: an open one keeps its state and comes forward.
    session.setToolOpener(ToolEntry::FileRipper, [](GameSession& session, QWidget* screen) {
        if (auto* open = session.openToolWindow<FileRipper>()) {
            open->raise();
            open->setFocus(Qt::OtherFocusReason);
            return;
        }
        (new FileRipper(session, screen))->show();
    });
    // The control center refuses while the connection's trace runs; otherwise a fresh window.
    session.setToolOpener(ToolEntry::Connect, [](GameSession& session, QWidget* screen) {
        if (auto* open = session.openToolWindow<ConnectionWindow>())
            open->close();
        (new ConnectionWindow(session, screen))->show();
    });
    RegisterSupportToolWindows(session);
    RegisterCareerWindows(session);
}
