// The game's run, from its arguments to the end of its event loop: the start screen, then the main
// menu; closing the menu ends the run.
#include "GameMain.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QProcess>
#include <chrono>
#include <memory>

#include "platform/AfterFirstPaint.h"
#include "platform/DisplayScale.h"
#include "platform/GameFont.h"
#include "platform/GameSettings.h"
#include "platform/PictureLoader.h"
#include "ui/common/GameSession.h"
#include "ui/control/GameStart.h"
#include "ui/economy/EconomyWindows.h"
#include "ui/menu/MainMenu.h"
#include "ui/menu/OptionsBox.h"
#include "ui/menu/StartScreen.h"
#include "ui/servers/ServerWindows.h"
#include "ui/tools/ToolWindows.h"

namespace {

// Starts the game again at the main menu, so a new display size applies to every window at once;
// the arguments (such as --home) go with it.
void RestartAtMenu(const DisplayScale& scale)
{
    QStringList arguments = QCoreApplication::arguments().mid(1);
    arguments.removeAll("--menu");
    arguments.prepend("--menu");
    ForgetDisplayScale(scale);
    if (QProcess::startDetached(QCoreApplication::applicationFilePath(), arguments))
        QCoreApplication::quit();
}

} // namespace

int RunGame(int argc, char* argv[], const std::function<void()>& applicationReady)
{
    // Qt's scale factor must be chosen before the application object exists.
    DisplayProbe display;
    const DisplayScale scale = ApplyDisplayScale(GameSettings(), display);
    QApplication app(argc, argv);
    display.close();
    QApplication::setOrganizationName("Corvexis");
    QApplication::setApplicationName("Corvexis");
    if (applicationReady)
        applicationReady();

    QCommandLineParser parser;
    parser.setApplicationDescription("Corvexis Hacker");
    parser.addHelpOption();
    const QCommandLineOption home("home", "Use DIR as the game folder: agents in DIR/saved.", "DIR");
    parser.addOption(home);
    const QCommandLineOption atMenu("menu", "Start at the main menu.");
    parser.addOption(atMenu);
    parser.process(app);

    InstallFontSubstitutions();

    // The one session of the run: the game state, the screens' shared places and the sound.
    // Declared before the windows so that it outlives them.
    GameSession session(GamePaths::resolve(parser.value(home).toStdString(), ProgramDir()));
    session.state().random.seed(
        static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count()));
    RegisterServerWindows(session);
    RegisterToolWindows(session);
    RegisterEconomyWindows(session);

    // The audio drivers are probed and the soundfont read on a thread of their own, once the first
    // screen is up; the menu's music then starts without waiting for either.
    const auto prepareAudio = [&session] {
        const bool music = session.settings().isOn(SettingKey::PlayMusic);
        if (music || session.settings().isOn(SettingKey::PlaySound))
            session.sound().prepareAudio(music);
    };

    // The main menu's first pictures, decoded while the player reads the start screen; declared
    // before both screens so that it outlives them.
    PicturePrefetch menuPictures;
    std::unique_ptr<MainMenu> menu;
    StartScreen start(session.paths(), session.settings());
    start.onStartGame = [&] {
        menu = std::make_unique<MainMenu>(session, &menuPictures);
        menu->onGameStarted = [&](MainMenu::GameStart kind) {
            StartGame(session, menu.get(),
                      kind == MainMenu::GameStart::SignedUp ? GameStartKind::SignedUp : GameStartKind::LoadedAgent);
        };
        QObject::connect(menu.get(), &MainMenu::menuClosed, &app, &QCoreApplication::quit,
                         Qt::QueuedConnection);
        menu->onDisplayChanged = [scale] {
            QMetaObject::invokeMethod(qApp, [scale] { RestartAtMenu(scale); }, Qt::QueuedConnection);
        };
        menu->show();
        menu->activateWindow();
    };
    if (parser.isSet(atMenu)) {
        prepareAudio();
        start.onStartGame();
    } else {
        start.show();
        // While the player reads the start screen, the sound is readied and the menu's pictures
        // are decoded.
        AfterFirstPaint(&start, [&session, &menuPictures, prepareAudio] {
            prepareAudio();
            menuPictures.start(MainMenu::firstPictures(session.paths()));
        });
    }
    return app.exec();
}
