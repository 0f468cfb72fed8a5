// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/economy/EconomyWindows.h"

#include "ui/common/GameSession.h"
#include "ui/economy/DarkMarket.h"
#include "ui/economy/HardwareShop.h"
#include "ui/economy/SoftwareShop.h"

namespace {

// The market and the shops are simply shown: an open one keeps its state and comes forward.
template <typename Window>
void ShowOrBringForward(GameSession& session, QWidget* screen)
{
    if (auto* open = session.openToolWindow<Window>()) {
        open->raise();
        open->setFocus(Qt::OtherFocusReason);
        return;
    }
    (new Window(session, screen))->show();
}

} // namespace

void RegisterEconomyWindows(GameSession& session)
{
    session.setToolOpener(ToolEntry::DarkMarket, ShowOrBringForward<DarkMarket>);
    session.setToolOpener(ToolEntry::Software, ShowOrBringForward<SoftwareShop>);
    session.setToolOpener(ToolEntry::Hardware, ShowOrBringForward<HardwareShop>);
}
