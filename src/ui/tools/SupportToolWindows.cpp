// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/tools/SupportToolWindows.h"

#include "ui/common/GameSession.h"
#include "ui/tools/AdvancedLookup.h"
#include "ui/tools/AutoProxy.h"
#include "ui/tools/BasicLookup.h"
#include "ui/tools/MaskViewer.h"

namespace {

// An open window of the kind keeps its state and comes forward; otherwise a new one.
template <typename Window>
void ShowOrOpen(GameSession& session, QWidget* screen)
{
    if (auto* open = session.openToolWindow<Window>()) {
        open->raise();
        open->setFocus(Qt::OtherFocusReason);
        return;
    }
    (new Window(session, screen))->show();
}

// A fresh window every time: the open one closes first.
template <typename Window>
void OpenFresh(GameSession& session, QWidget* screen)
{
    if (auto* open = session.openToolWindow<Window>())
        open->close();
    (new Window(session, screen))->show();
}

} // namespace

void RegisterSupportToolWindows(GameSession& session)
{
    session.setToolOpener(ToolEntry::BasicLookup, &ShowOrOpen<BasicLookup>);
    session.setToolOpener(ToolEntry::IpLookup, &ShowOrOpen<AdvancedLookup>);
    // Closing the open proxy switches it off; the new one switches it on again at once.
    session.setToolOpener(ToolEntry::AutoProxy, &OpenFresh<AutoProxy>);
    // The report is built when the viewer opens, so a fresh viewer shows the mask file as it is now.
    session.setToolOpener(ToolEntry::MaskViewer, &OpenFresh<MaskViewer>);
}
