#include "control/GameStart.h"

#include <QWidget>

#include "control/aControl.h"
#include "core/NewAgent.h"
#include "world/Posts.h"

aControl* StartGame(GameState& state, QWidget* mainMenu, GameStartKind kind)
{
    if (kind == GameStartKind::SignedUp) {
        // The quick list of a previously loaded or previewed agent must not pass to a new agent.
        for (std::string& entry : state.savedQuickList)
            entry.clear();
    }
    auto* control = new aControl(state, mainMenu);
    control->show();
    control->raise();
    control->activateWindow();
    if (mainMenu)
        mainMenu->showMinimized();
    control->Set_Stats();

    if (kind == GameStartKind::SignedUp) {
        control->OpenPostViewer("Welcome to Corvexis", QString::fromStdString(ReadWelcomeText(state.paths)));
        // These posts put the first target servers into the world.
        MakeHackerPost(state);
        MakeNewsPost(state);
        MakeNewsPost(state);
    }
    return control;
}
