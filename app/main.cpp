// corvexis: the game. Opens the start screen; the main menu follows, and closing it ends the run.
//   corvexis [--home DIR]   DIR holds the agents (DIR/saved) and may hold its own id folder
#include <QApplication>
#include <QCommandLineParser>
#include <memory>

#include "control/GameStart.h"
#include "core/GameState.h"
#include "platform/GameAssets.h"
#include "platform/GameFont.h"
#include "servers/ServerWindows.h"
#include "shell/aMenu.h"
#include "shell/frmStart.h"
#include "tools/ToolWindows.h"

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setOrganizationName("Corvexis");
    QApplication::setApplicationName("Corvexis");

    QCommandLineParser parser;
    parser.setApplicationDescription("Corvexis Hacker");
    parser.addHelpOption();
    const QCommandLineOption home("home", "Use DIR as the game folder: agents in DIR/saved.", "DIR");
    parser.addOption(home);
    parser.process(app);

    InstallFontSubstitutions();
    RegisterServerWindows();
    RegisterToolWindows();

    // The one game state of the process; every screen gets it by reference.
    auto state = std::make_unique<GameState>();
    state->paths = GamePaths::Resolve(parser.value(home).toStdString(), ProgramDir());
    SetGamePaths(state->paths);

    std::unique_ptr<aMenu> menu;
    frmStart start(state->paths);
    start.onStartGame = [&] {
        menu = std::make_unique<aMenu>(*state);
        menu->onGameStarted = [&](aMenu::GameStart kind) {
            StartGame(*state, menu.get(),
                      kind == aMenu::GameStart::SignedUp ? GameStartKind::SignedUp : GameStartKind::LoadedAgent);
        };
        QObject::connect(menu.get(), &aMenu::menuClosed, &app, &QCoreApplication::quit,
                         Qt::QueuedConnection);
        menu->show();
        menu->activateWindow();
    };
    start.show();
    return app.exec();
}
