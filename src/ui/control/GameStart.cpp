// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/control/GameStart.h"

#include <QCoreApplication>
#include <QWidget>

#include "rules/game/NewAgent.h"
#include "ui/common/GameSession.h"
#include "ui/control/ControlCenter.h"

ControlCenter* StartGame(GameSession& session, QWidget* mainMenu, GameStartKind kind)
{
    GameState& state = session.state();
    if (kind == GameStartKind::SignedUp) {
        // The quick list of a previously loaded or previewed agent must not pass to a new agent.
        for (std::string& entry : state.savedQuickList)
            entry.clear();
    }
    auto* control = new ControlCenter(session, mainMenu);
    control->show();
    control->raise();
    control->activateWindow();
    // Hidden, not minimised: no window manager, task switcher or click can bring the menu back
    // while the game runs, so no second agent can be started over this one's unsaved play. It
    // comes back when the control center closes.
    if (mainMenu)
        mainMenu->hide();
    control->stepClock();

    if (kind == GameStartKind::SignedUp) {
        control->openPostViewer(QCoreApplication::translate("GameStart", "Welcome to Corvexis"),
                                QString::fromStdString(ReadWelcomeText(state.paths, state.language)));
        WriteFirstPosts(state);
        // The new agent is saved with his first posts; a save that fails (a full disk, a saved
        // folder he may not write to) is told at once rather than at the first autosave.
        control->saveAgent(SaveOccasion::Autosave);
    }
    return control;
}
