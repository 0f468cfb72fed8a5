// SPDX-License-Identifier: GPL-3.0-or-later
// The game's run, from its arguments to the end of its event loop: the start screen, then the main
// menu; closing the menu ends the run.
#include "GameMain.h"

#include <QApplication>
#include <QDirIterator>
#include <QIcon>
#include <QPointer>
#include <QProcess>
#include <QTimer>
#include <chrono>
#include <iostream>
#include <memory>
#include <unistd.h>
#include <utility>

#include "GameArguments.h"
#include "platform/AfterFirstPaint.h"
#include "platform/DisplayScale.h"
#include "platform/FontConfiguration.h"
#include "platform/GameFont.h"
#include "platform/GameLanguage.h"
#include "platform/GameLog.h"
#include "platform/GameSettings.h"
#include "platform/PictureLoader.h"
#include "platform/QtMessageLog.h"
#include "ui/common/GameSession.h"
#include "ui/control/GameStart.h"
#include "ui/economy/EconomyWindows.h"
#include "ui/menu/MainMenu.h"
#include "ui/menu/OptionsBox.h"
#include "ui/menu/StartScreen.h"
#include "ui/servers/ServerWindows.h"
#include "ui/tools/ToolWindows.h"

namespace {

constexpr int BadUsage = 2;
// How long after the start screen's first frame the sound is readied, while the player reads it.
constexpr std::chrono::milliseconds AudioAfterStartScreen{250};

int UsageError(const std::string& problem)
{
    std::cerr << "corvexis: " << problem << "\nTry 'corvexis --help' for the options.\n";
    return BadUsage;
}

// The one line a player sees when Qt cannot open a window.
std::string NoWindowLine()
{
    const QString display = qEnvironmentVariableIsEmpty("DISPLAY") ? qEnvironmentVariable("WAYLAND_DISPLAY")
                                                                   : qEnvironmentVariable("DISPLAY");
    if (display.isEmpty())
        return "corvexis: cannot open a window: no display (DISPLAY is not set)";
    return "corvexis: cannot open a window on the display " + display.toStdString();
}

// Opens this run's log and writes how the game starts.
void StartLog(const GamePaths& paths)
{
    const LogOpening log = OpenGameLog(GameLogDir());
    if (!log.opened) {
        std::cerr << "corvexis: no log this run: " << log.error << "\n";
        return;
    }
    LogCrashes();
    LogLine("start: Corvexis Hacker " CORVEXIS_VERSION ", Qt " + std::string(qVersion()) + ", process "
            + std::to_string(getpid()));
    if (log.previousRunUnfinished)
        LogLine(std::string("the previous run ended without closing its log (killed, or the machine stopped): see ")
                + PreviousLogFileName);
    LogLine("folders: data " + paths.assetDir.string() + ", agents " + paths.savedDir.string() + ", help page "
            + paths.helpPage.string());
}

// The name the desktop finds the launcher by: on Wayland the app id, on X11 the class of WM_CLASS
// (the launcher entry's StartupWMClass).
void IdentifyToDesktop()
{
    QApplication::setOrganizationName("Corvexis");
    QApplication::setApplicationName("Corvexis");
    QApplication::setApplicationVersion(CORVEXIS_VERSION);
    QGuiApplication::setDesktopFileName(CORVEXIS_APP_ID);
}

// The launcher's icon on every window. Set behind the first screen's first frame, a turn of the
// event loop after the work that starts then: reading its sizes and handing them to the first
// window would otherwise come before the first paint. Windows made later take it as they are made,
// the first one as it is set.
void ShowIconOnWindowsSoon()
{
    QTimer::singleShot(0, qApp, [] {
        QIcon icon;
        for (QDirIterator pictures(":/icons", {"*.png"}, QDir::Files, QDirIterator::Subdirectories); pictures.hasNext();)
            icon.addFile(pictures.next());
        QApplication::setWindowIcon(icon);
    });
}

// Starts the game again at the main menu, so a new display size applies to every window at once;
// the arguments (such as --home) go with it. This run's log is closed first: the next run keeps it
// as the previous one, finished.
void RestartAtMenu()
{
    QStringList arguments = QCoreApplication::arguments().mid(1);
    arguments.removeAll("--menu");
    arguments.prepend("--menu");
    CloseGameLog(0);
    if (QProcess::startDetached(QCoreApplication::applicationFilePath(), arguments))
        QCoreApplication::quit();
    else
        std::cerr << "corvexis: the game could not start again at the new display size\n";
}

// The windows' part of the run: the application, the session and the screens.
int PlayGame(int& argc, char* argv[], const GamePaths& paths, bool atMenu,
             const std::function<void()>& applicationReady)
{
    RouteQtMessagesToLog(NoWindowLine());
    LoadFontConfiguration();
    QApplication app(argc, argv);
    QtHasStarted();
    // Qt has taken its own options; whatever is left must be the game's.
    std::vector<std::string> left;
    for (const QString& argument : QCoreApplication::arguments().mid(1))
        left.push_back(argument.toStdString());
    if (const GameArguments parsed = ParseGameArguments(left); !parsed.unknown.empty())
        return UsageError("unknown option " + parsed.unknown.front());
    IdentifyToDesktop();
    // Before any window exists: the windows are made at the factor set here.
    const DisplayScale scale = ApplyDisplayScale(GameSettings());
    LogLine("display: " + DescribeDisplayScale(scale) + ", platform " + QGuiApplication::platformName().toStdString());
    if (applicationReady)
        applicationReady();

    InstallFontSubstitutions();

    // The one session of the run: the game state, the screens' shared places and the sound.
    // Declared before the windows so that it outlives them.
    GameSession session(paths);
    // The translators before the first window: every window's texts are translated as it is made.
    const std::filesystem::path translations = paths.assetFile(TranslationsFolder);
    const AppliedLanguage language = ApplyLanguage(session.settings(), translations);
    session.setLanguage(language.language);
    LogLine("language: " + LanguageName(language.language).toStdString() + " ("
            + session.settings().value(SettingKey::Language, "System").toStdString()
            + " in the options, the system asks for " + QLocale::system().uiLanguages().join(", ").toStdString() + ")"
            + (language.translated ? "" : ", no translation file in " + translations.string() + ": the texts stay as written"));
    session.state().playerRandom.seed(
        static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count()));
    RegisterServerWindows(session);
    RegisterToolWindows(session);
    RegisterEconomyWindows(session);

    // The audio drivers are probed and the soundfont read on a thread of their own, once the first
    // screen is up; the menu's music then starts without waiting for either. Done once, whichever
    // of its moments comes first.
    bool audioPrepared = false;
    const auto prepareAudio = [&session, &audioPrepared] {
        if (std::exchange(audioPrepared, true))
            return;
        const bool music = session.settings().isOn(SettingKey::PlayMusic);
        const bool sounds = session.settings().isOn(SettingKey::PlaySound);
        LogLine(std::string("sound: music ") + (music ? "on" : "off") + ", sounds " + (sounds ? "on" : "off")
                + " in the options");
        if (music || sounds)
            session.sound().prepareAudio(music);
    };

    // The main menu's first pictures, decoded while the player reads the start screen; declared
    // before both screens so that it outlives them.
    PicturePrefetch menuPictures;
    std::unique_ptr<MainMenu> menu;
    const auto openMenu = [&] {
        menu = std::make_unique<MainMenu>(session, &menuPictures);
        menu->onGameStarted = [&](MainMenu::GameStart kind) {
            StartGame(session, menu.get(),
                      kind == MainMenu::GameStart::SignedUp ? GameStartKind::SignedUp : GameStartKind::LoadedAgent);
        };
        QObject::connect(menu.get(), &MainMenu::menuClosed, &app, &QCoreApplication::quit,
                         Qt::QueuedConnection);
        menu->onDisplayChanged = [&session] {
            LogLine(std::string("display: the player chose ")
                    + (FitScreenChosen(session.settings()) ? "fit screen" : "actual size")
                    + ", the game starts again at the menu");
            QMetaObject::invokeMethod(qApp, [] { RestartAtMenu(); }, Qt::QueuedConnection);
        };
        menu->onLanguageChanged = [&session] {
            LogLine("language: the player chose " + session.settings().value(SettingKey::Language).toStdString()
                    + ", the game starts again at the menu");
            QMetaObject::invokeMethod(qApp, [] { RestartAtMenu(); }, Qt::QueuedConnection);
        };
        menu->show();
        menu->activateWindow();
        // A menu opened at once has the two cores for its pictures and its first frame: the sound,
        // whose soundfont takes a while to read, is readied behind that frame.
        AfterFirstPaint(menu.get(), prepareAudio);
    };
    // The start screen goes as it closes: nothing of it is needed for the rest of the run.
    QPointer<StartScreen> start;
    if (atMenu) {
        openMenu();
        AfterFirstPaint(menu.get(), [] { ShowIconOnWindowsSoon(); });
    } else {
        start = new StartScreen(session.paths(), session.settings());
        start->setAttribute(Qt::WA_DeleteOnClose);
        start->onStartGame = openMenu;
        start->show();
        // While the player reads the start screen, the sound is readied and the menu's pictures
        // are decoded, the boxes' buttons after the pictures the menu shows at once; a menu
        // already open (Enter pressed at once) has read its own, and nothing is decoded for none.
        AfterFirstPaint(start, [&session, &menuPictures, &menu, prepareAudio] {
            if (!menu)
                MainMenu::prefetchPictures(menuPictures, session.paths());
            // The pictures first: an Enter pressed in the meantime opens the menu sooner without
            // the soundfont's reading beside it, and the menu readies the sound itself then.
            QTimer::singleShot(AudioAfterStartScreen, qApp, prepareAudio);
            ShowIconOnWindowsSoon();
        });
    }
    const int status = app.exec();
    delete start.data();
    return status;
}

} // namespace

int RunGame(int argc, char* argv[], const std::function<void()>& applicationReady)
{
    // The command line and the game's data first: --help, --version and a missing data folder
    // answer without a window system.
    const GameArguments arguments = ParseGameArguments(std::vector<std::string>(argv + 1, argv + argc));
    if (!arguments.error.empty())
        return UsageError(arguments.error);
    if (arguments.help) {
        std::cout << GameUsage();
        return 0;
    }
    if (arguments.version) {
        std::cout << "corvexis " CORVEXIS_VERSION "\n";
        return 0;
    }
    const GameDataSearch data = GamePaths::find(arguments.home, ProgramDir());
    if (!data.found) {
        std::cerr << "corvexis: " << data.notFoundMessage() << "\n";
        return 1;
    }

    StartLog(data.paths);
    const int status = PlayGame(argc, argv, data.paths, arguments.atMenu, applicationReady);
    CloseGameLog(status);
    return status;
}
