// corvexis: the game. Opens the start screen; the main menu follows, and closing it ends the run.
//   corvexis [--home DIR]   DIR holds the agents (DIR/saved) and may hold its own id folder
#include <QApplication>
#include <QCommandLineParser>
#include <chrono>
#include <memory>

#include "control/GameStart.h"
#include "economy/EconomyWindows.h"
#include "platform/GameFont.h"
#include "servers/ServerWindows.h"
#include "shell/GameSession.h"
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

    // The one session of the run: the game state, the screens' shared places and the sound.
    // Declared before the windows so that it outlives them.
    GameSession session(GamePaths::Resolve(parser.value(home).toStdString(), ProgramDir()));
    session.State().random.Seed(
        static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count()));
    RegisterServerWindows(session);
    RegisterToolWindows(session);
    RegisterEconomyWindows(session);

    std::unique_ptr<aMenu> menu;
    frmStart start(session.Paths());
    start.onStartGame = [&] {
        menu = std::make_unique<aMenu>(session);
        menu->onGameStarted = [&](aMenu::GameStart kind) {
            StartGame(session, menu.get(),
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
