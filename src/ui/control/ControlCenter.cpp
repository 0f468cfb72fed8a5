// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/control/ControlCenter.h"

#include <QAbstractEventDispatcher>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScreen>
#include <chrono>
#include <optional>
#include <string>

#include "platform/GameFont.h"
#include "platform/GameSettings.h"
#include "platform/ModalLoop.h"
#include "platform/PictureLoader.h"
#include "platform/ScreenFrame.h"
#include "platform/Twips.h"
#include "rules/control/DevConsole.h"
#include "rules/game/DailyContract.h"
#include "rules/control/TraceAnnouncements.h"
#include "rules/game/GameClock.h"
#include "ui/career/CareerWindows.h"
#include "ui/common/GameSession.h"
#include "ui/common/MessageBox.h"
#include "ui/common/ToolWindow.h"
#include "ui/control/CaughtScreen.h"
#include "ui/control/ControlLabel.h"
#include "ui/control/ControlTexts.h"
#include "ui/control/PlayAreaPicture.h"
#include "ui/control/ScoreCardBox.h"
#include "ui/control/TraceAnnouncer.h"
#include "ui/control/WinScreen.h"

namespace {

// Design size of the window and of its play area, in twips.
constexpr int WindowWidth = 16110;
constexpr int WindowHeight = 12585;
constexpr int PlayWidth = 15360;
constexpr int PlayHeight = 11520;


// The play area: the control center's picture on green, centred in the window.
PlayAreaPicture* MakePlayArea(QWidget* screen)
{
    auto* play = new PlayAreaPicture(screen);
    play->setObjectName("playArea");
    play->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    play->setAutoFillBackground(true);
    QPalette green = play->palette();
    green.setColor(QPalette::Window, BgrColour(0x00008000));
    play->setPalette(green);
    play->resize(TwipsToPixels(PlayWidth), TwipsToPixels(PlayHeight));
    play->setMouseTracking(true);
    // A click anywhere on the play area takes the keyboard back from a tool window, as clicking
    // the screen behind a window does on the desktop, so Esc and F2 reach the control center.
    play->setFocusPolicy(Qt::ClickFocus);
    return play;
}

} // namespace

ControlCenter::ControlCenter(GameSession& session, QWidget* mainMenu)
    : QWidget(nullptr),
      m_session(session),
      m_state(session.state()),
      m_menu(mainMenu),
      m_playArea(MakePlayArea(this)),
      m_edges(std::make_unique<EdgeControls>(m_playArea, m_state.paths)),
      m_traceBar(std::make_unique<TraceBarBox>(m_playArea, m_state.paths)),
      m_toolMenus(std::make_unique<ToolMenuBox>(m_playArea)),
      m_quickList(std::make_unique<QuickListBox>(m_playArea, m_state.quickList)),
      m_figures(std::make_unique<FigurePanels>(m_playArea)),
      m_tutorialBox(std::make_unique<TutorialBox>(m_playArea)),
      m_traceAnnouncer(new TraceAnnouncer(m_playArea))
{
    setObjectName("ControlCenter");
    setWindowTitle("Corvexis - Control");  // untranslated: the desktop and the tests find the window by it
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_DeleteOnClose);
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
    setFont(GameFont(8.25));
    QPalette black = palette();
    black.setColor(QPalette::Window, Qt::black);
    setPalette(black);
    setAutoFillBackground(true);
    resize(TwipsToPixels(WindowWidth), TwipsToPixels(WindowHeight));

    // One control center at a time: it is the screen tool windows and message boxes float over.
    if (QWidget* previous = m_session.controlCenter())
        previous->close();
    m_session.setControlCenter(this);
    m_session.setScreen(this);
    QPointer<ControlCenter> self(this);
    m_session.setControlCenterHooks({
        .messageBoxClosed = [self] {
            if (self)
                self->restartClockAfterMessage();
        },
        .closeToolMenus = [self] {
            if (!self || !self->toolColumnOpen())
                return false;
            self->closeToolColumn();
            return true;
        },
        .eliteAgent = [self] {
            if (self)
                self->runWinSequence();
        },
    });

    connectControls();
    setUpKeyboard();
    m_session.setWorkArea(m_playArea);

    // Tool windows may open again and their cascade starts afresh; the quick list comes back from
    // the agent file; the trace starts afresh and no cracked password shows.
    OpenControlSession(m_state);
    m_jobsEndedShown = m_state.career.jobsEnded;  // a job that ended before this window opened is no news
    m_session.resetCascade();
    showQuickList();
    m_tutorialBox->restart();
    // The display setting: anything but "1" covers the screen.
    if (m_session.settings().value(SettingKey::DisplayConf, "1") != "1") {
        if (const QScreen* screen = QGuiApplication::primaryScreen())
            setGeometry(screen->geometry());
    }
    // The trace bar's animation from the start, under a blue light.
    m_traceBar->restartBar();
    m_traceBar->showLight(TraceLight::Blue);
    // The left edge of the screen, the play area centred on black.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->geometry().left(), screen->geometry().top());
    CentrePlayArea(m_playArea);
    loadPictures();
    stepClock();
    // No menu image lit; the exit image and the console start unhovered and unarmed.
    m_toolMenus->highlightMenuImage(std::nullopt);
    m_session.sound().stopMusic();
    showStatus(tr("Welcome to your Corvexis Control Center"));

    startTimers();
    // The screen sees the keys of its own controls first (keys inside tool windows stay there).
    new ScreenKeyPreview(this, [this](QKeyEvent* event, QWidget* receiver) { return keyPreview(event, receiver); });
    // What tools changed shows once their handler returns, before the program waits again.
    if (auto* dispatcher = QAbstractEventDispatcher::instance())
        connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, this, &ControlCenter::refresh);
}

ControlCenter::~ControlCenter() = default;

void ControlCenter::startTimers()
{
    // The status timer is restarted by every status text.
    const struct {
        QTimer* timer;
        std::chrono::milliseconds interval;
        void (ControlCenter::*handler)();
    } timers[] = {{&m_clockTimer, ClockInterval, &ControlCenter::clockTick},
                  {&m_traceTimer, TraceInterval, &ControlCenter::traceTick},
                  {&m_autosaveTimer, AutosaveInterval, &ControlCenter::autosaveTick},
                  {&m_blinkTimer, BlinkInterval, &ControlCenter::blinkTick},
                  {&m_stepLightTimer, StepInterval, &ControlCenter::stepLightTick},
                  {&m_flashTimer, FlashInterval, &ControlCenter::flashTick},
                  {&m_statusTimer, StatusInterval, &ControlCenter::statusTick}};
    for (const auto& [timer, interval, handler] : timers) {
        timer->setInterval(interval);
        if (handler)
            connect(timer, &QTimer::timeout, this, handler);
    }
    // It runs out once and stays off until the next status text.
    m_statusTimer.setSingleShot(true);
    for (QTimer* running : {&m_clockTimer, &m_traceTimer, &m_autosaveTimer, &m_blinkTimer, &m_stepLightTimer})
        running->start();
    if (m_contractEnded) {
        m_clockTimer.stop();
        m_traceTimer.stop();
    }
}

void ControlCenter::connectControls()
{
    m_playArea->installEventFilter(this);
    m_edges->onRightAreaMoved = [this] { rightAreaMoved(); };
    m_edges->onLeave = [this] { leaveToMenu(); };
    m_edges->onConsoleTyped = [this](const QString& text) { consoleTyped(text); };
    connect(m_traceBar->secondsLabel(), &ControlLabel::clicked, this, &ControlCenter::openTraceHelp, Qt::QueuedConnection);

    m_toolMenus->onMenuClicked = [this](MenuImage image) { menuImageClicked(image); };
    m_toolMenus->onEntryClicked = [this](int entry) { toolEntryClicked(entry); };
    m_toolMenus->onMenuReleased = [this] { playClick(); };
    m_toolMenus->onMenuHovered = [this] { m_edges->showExitLinkHover(false); };

    // Queued: the pause runs a modal box, which must not start inside the button's own mouse
    // handling (the control center may be gone when it ends).
    const struct {
        FastTimeButton button;
        void (ControlCenter::*handler)();
    } fastTime[] = {{FastTimeButton::Normal, &ControlCenter::normalTime},
                    {FastTimeButton::Pause, &ControlCenter::pauseGame},
                    {FastTimeButton::Fast, &ControlCenter::fastTime}};
    for (const auto& [button, handler] : fastTime)
        connect(m_figures->fastTimeButton(button), &ControlLabel::clicked, this, handler, Qt::QueuedConnection);
}

void ControlCenter::resizeEvent(QResizeEvent* event)
{
    CentrePlayArea(m_playArea);
    QWidget::resizeEvent(event);
}

void ControlCenter::loadPictures()
{
    m_playArea->setPicture(LoadPicture(m_state.paths.assetFile("m-05.imz")));
    m_edges->loadPictures();
    m_toolMenus->loadPictures(m_state.paths);
}

void ControlCenter::refresh()
{
    if (m_closing)
        return;
    const TraceState& trace = m_state.trace;
    const std::vector<TraceNotice> notices = TraceNoticesSince(trace, m_traceStartsShown, m_traceStopsShown);
    m_traceStartsShown = trace.starts;
    m_traceStopsShown = trace.stops;
    for (const TraceNotice notice : notices) {
        if (notice == TraceNotice::Started)
            showTraceStarted();
        else
            showTraceLost();
    }
    if (!notices.empty())
        for (ToolWindow* window : m_session.openToolWindows())
            window->traceChanged();
    if (m_state.career.jobsEnded != m_jobsEndedShown) {
        m_jobsEndedShown = m_state.career.jobsEnded;
        ShowDebriefAfterJob(m_session, this);
    }
    showQuickList();
    m_quickList->showPassword(m_state.lastCrackedPassword);
}

void ControlCenter::stepClock()
{
    m_figures->showAgent(m_state.agent);
    // A finished contract's clock stands where it ended (an agent loaded after it ended too).
    if (m_contractEnded || ContractOver(m_state)) {
        m_figures->showClock(m_state.clock);
        contractEnded(ContractEnd::Before);
        return;
    }
    const ClockStep step = AdvanceClock(m_state);
    m_figures->showClock(m_state.clock);
    if (step == ClockStep::DailyCharge)
        dailyPaymentCharged();
    if (ContractOver(m_state))
        contractEnded(ContractEnd::Now);
}

void ControlCenter::contractEnded(ContractEnd when)
{
    if (m_contractEnded || m_closing)
        return;
    m_contractEnded = true;
    m_clockTimer.stop();
    m_traceTimer.stop();
    m_session.closeAllTools();
    // The score is kept at once, whatever the save-on-exit option says.
    if (when == ContractEnd::Now)
        saveAgent(SaveOccasion::Autosave);
    showStatus(tr("Contract complete"));
    // The card is modal: it runs from the event loop, not under the clock's tick.
    QMetaObject::invokeMethod(this, &ControlCenter::showScoreCard, Qt::QueuedConnection);
}

void ControlCenter::showScoreCard()
{
    if (m_closing)
        return;
    QPointer<ControlCenter> self(this);
    auto* card = new ScoreCardBox(m_state.paths, MakeScoreCard(m_state), this);
    card->setAttribute(Qt::WA_DeleteOnClose);
    RunModal(card);
    if (self)
        leaveToMenu();
}

void ControlCenter::showStatus(const QString& text)
{
    m_statusTimer.start();
    m_edges->showStatus(text);
}

void ControlCenter::flashStatus()
{
    m_flashStep = 1;
    m_flashTimer.start();
}

void ControlCenter::flashTick()
{
    if (!m_edges->flashStep(m_flashStep++))
        m_flashTimer.stop();
}

void ControlCenter::normalTime()
{
    m_clockTimer.setInterval(ClockInterval);
    m_figures->showFastTime(false);
}

void ControlCenter::fastTime()
{
    m_clockTimer.setInterval(FastClockInterval);
    m_figures->showFastTime(true);
}

void ControlCenter::clockTick()
{
    m_session.sound().loopMusic();
    stepClock();
    if (!m_statusTimer.isActive())
        tellSoundUnavailable();
}

void ControlCenter::statusTick()
{
    tellSoundUnavailable();
}

void ControlCenter::tellSoundUnavailable()
{
    // Once a run: the sound output hands the notice out only once.
    if (const std::optional<std::string> notice = m_session.sound().takeUnavailableNotice())
        showStatus(QString::fromStdString(*notice));
}

void ControlCenter::pauseGame()
{
    m_clockTimer.stop();
    // Closing the box switches the clock back on (restartClockAfterMessage). The control center
    // may be gone by then (a trace can catch the player meanwhile): nothing here runs after it.
    ShowMessage(m_session, tr("Program is Paused"), tr("Click \"close\" to close this window and continue."),
                MessageMode::Modal);
}

void ControlCenter::restartClockAfterMessage()
{
    // A closed control center never starts its clock again; the win sequence keeps it off until
    // its last box is closed.
    if (m_closing || m_winSequence || m_contractEnded)
        return;
    m_clockTimer.start();
}

void ControlCenter::dailyPaymentCharged()
{
    m_clockTimer.stop();
    ShowMessage(m_session, DailyPaymentHeadingText(), DailyPaymentText(), MessageMode::Modeless);
    if (!m_closing && !m_contractEnded)
        m_clockTimer.start();
}

void ControlCenter::showTraceStarted()
{
    m_traceBar->fillBar();
    m_traceBar->showLight(TraceLight::Orange);
    showStatus(tr("Warning: Trace in progress..."));
    announceTrace(AnnounceTraceStart(m_state.trace.traceSeconds));
}

void ControlCenter::showTraceLost()
{
    showStatus(tr("Trace Lost..."));
    m_traceBar->showSeconds("");
    for (ToolWindow* window : m_session.openToolWindows())
        if (window->objectName() == "FileBrowser")
            window->close();
    m_traceBar->showLight(TraceLight::Blue);
    announceTrace(AnnounceTraceLost());
}

void ControlCenter::announceTrace(const TraceAnnouncement& announcement)
{
    m_traceAnnouncer->announce(announcement);
    if (m_session.settings().isOn(SettingKey::PlaySound))
        m_session.sound().playWave(m_state.paths.assetFile("mid/tw-" + std::to_string(announcement.tone) + ".wav"));
}

void ControlCenter::traceTick()
{
    refresh();
    const TraceTickResult tick = TraceTick(m_state);
    if (const std::optional<TraceAnnouncement> announcement = AnnounceTraceTick(tick))
        announceTrace(*announcement);
    switch (tick.step) {
    case TraceStep::Idle:
        m_traceBar->idleStep();
        return;
    case TraceStep::Caught:
        traceCaught();
        return;
    case TraceStep::Warning:
        showStatus(tr("Trace Warning"));
        m_edges->showWarningColour();
        flashStatus();
        break;
    case TraceStep::Counting:
        break;
    }
    if (tick.redLight)
        m_traceBar->showLight(TraceLight::Red);
    m_traceBar->showSeconds(QString::number(tick.seconds));
    if (tick.cutSegments > 0)
        m_traceBar->trimBar(tick.seconds);
}

void ControlCenter::traceCaught()
{
    // The caught screen is modal and its click closes this window; from there on only locals are
    // used, and the control center is touched only through the guard.
    QPointer<ControlCenter> self(this);
    GameSession& session = m_session;
    GameState& state = m_state;
    QPointer<QWidget> menu = m_menu;
    // The tool windows close 100 ms from now, underneath the caught screen.
    session.closeAllTools();
    auto* caught = new CaughtScreen(state.paths, this, CaughtDebrief(session));
    connect(caught, &CaughtScreen::returnToMenu, this, [this] {
        // The menu is back before this window closes, so the program always has a window.
        if (m_menu)
            m_menu->showNormal();
        close();
    });
    RunModal(caught);

    session.closeAllTools();
    returnToMenu(session, self, menu);
}

void ControlCenter::returnToMenu(GameSession& session, QPointer<ControlCenter> control, QPointer<QWidget> menu)
{
    session.closeGameWindows();
    if (control)
        control->close();
    if (menu) {
        menu->showNormal();
        menu->raise();
        menu->activateWindow();
    }
    if (session.settings().isOn(SettingKey::PlayMusic))
        session.sound().playMenuMusic(session.paths());
}

void ControlCenter::openPostViewer(const QString& heading, const QString& text)
{
    m_session.openPostViewer(heading, text, this);
}

void ControlCenter::openToolColumn(ToolMenu menu)
{
    m_quickList->hide();
    m_toolMenus->openColumn(menu, m_state.tools);
}

void ControlCenter::closeToolColumn()
{
    m_toolMenus->removeColumn();
    m_quickList->show();
}

void ControlCenter::playClick()
{
    if (m_session.settings().isOn(SettingKey::PlaySound))
        m_session.sound().playWave(m_state.paths.assetFile("mid/si-5.wav"));
}

void ControlCenter::toolEntryClicked(int index)
{
    if (index < 1 || index > static_cast<int>(toolEntries().size()))
        return;
    const ToolEntry entry = m_toolMenus->entryAt(index);
    if (entry == ToolEntry::Exit) {
        leaveToMenu();
        return;
    }
    QPointer<ControlCenter> self(this);
    if (entry != ToolEntry::Cancel)
        m_session.openTool(entry, this);
    if (self)
        closeToolColumn();
}

void ControlCenter::menuImageClicked(MenuImage image)
{
    switch (image) {
    case MenuImage::AdvancedTools:
        openToolColumn(ToolMenu::Advanced);
        break;
    case MenuImage::BasicTools:
        openToolColumn(ToolMenu::Basic);
        break;
    case MenuImage::Connect:
        if (ConnectImageRefuses(m_state.trace)) {
            ShowMessage(m_session, tr("Already Connected"),
                        tr("You are already connected to a computer. Please disconnect from that system first.."),
                        MessageMode::Modeless);
            return;
        }
        m_session.openTool(ToolEntry::Connect, this);
        break;
    case MenuImage::MaskViewer:
        m_session.openTool(ToolEntry::MaskViewer, this);
        break;
    case MenuImage::SaveGame:
        saveAgent(SaveOccasion::SaveButton);
        break;
    }
}

void ControlCenter::mouseMoveEvent(QMouseEvent* event)
{
    backgroundMoved();
    QWidget::mouseMoveEvent(event);
}

void ControlCenter::backgroundMoved()
{
    m_toolMenus->highlightMenuImage(std::nullopt);
    m_toolMenus->highlightEntry(0);
    if (toolColumnOpen())
        closeToolColumn();
    m_quickList->hideAddBox();
    m_edges->showExitHover(false);
}

void ControlCenter::rightAreaMoved()
{
    if (toolColumnOpen())
        closeToolColumn();
    m_quickList->hideAddBox();
}

void ControlCenter::openTraceHelp()
{
    // The post viewer takes the posts' CR LF line breaks.
    openPostViewer(tr("Trace Tracker"),
                   tr("Use the trace tracker to check if you are being traced by servers you are cracking.\n\nYou "
                      "should disconnect it the trace time gets too low, or you could be caught.\n\nREMEMBER: Always "
                      "watch this when you are connected to a target, don't let them catch you.")
                       .replace('\n', QStringLiteral("\r\n")));
}

void ControlCenter::consoleTyped(const QString& text)
{
    if (text.isEmpty())
        return;
    if (ApplyConsoleText(m_state, text.toStdString()) == CrackedOutcome::ReachedElite)
        m_session.queueWinSequence();
    m_edges->clearConsole();
    // The figures follow at once; the clock is not stepped for it.
    m_figures->showScore(m_state.agent);
}

bool ControlCenter::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_playArea && event->type() == QEvent::MouseMove) {
        m_edges->showExitHover(false);
        m_edges->showExitLinkHover(false);
    }
    return false;
}

bool ControlCenter::keyPreview(QKeyEvent* event, QWidget* receiver)
{
    if (event->key() == Qt::Key_Delete && m_quickList->isListBox(receiver)) {
        deleteQuickListEntry();
        return true;
    }
    switch (event->key()) {
    case Qt::Key_Escape:
        // Queued, as a click on the exit image is: leaving deletes this window.
        QMetaObject::invokeMethod(this, &ControlCenter::leaveToMenu, Qt::QueuedConnection);
        return true;
    case Qt::Key_F2:
        toggleTutorial();
        return true;
    case DossierKey:
        m_session.openTool(ToolEntry::Dossier, this);
        return true;
    case ConsoleArmKey:
        armConsole();
        return true;
    case ConsoleShowKey:
        showConsole();
        return true;
    default:
        return keyboardKey(event, receiver);
    }
}

void ControlCenter::leaveToMenu()
{
    if (m_closing)
        return;
    if (m_session.settings().isOn(SettingKey::SaveOnExit))
        saveAgent(SaveOccasion::Leaving);
    // No tick may run while the tool windows close.
    m_clockTimer.stop();
    m_traceTimer.stop();
    // The menu is back before the windows close, as the player sees it.
    if (m_menu)
        m_menu->showNormal();
    returnToMenu(m_session, this, m_menu);
}

void ControlCenter::closeEvent(QCloseEvent* event)
{
    if (!m_closing) {
        m_closing = true;
        m_session.sound().stopMusic();
        m_session.closeAllTools();
        for (QTimer* timer : {&m_clockTimer, &m_traceTimer, &m_autosaveTimer, &m_blinkTimer, &m_stepLightTimer,
                              &m_flashTimer, &m_statusTimer})
            timer->stop();
        if (m_session.controlCenter() == this) {
            m_session.setControlCenter(nullptr);
            m_session.setControlCenterHooks({});
            m_session.setWorkArea(nullptr);
            m_session.setScreen(m_menu);
        }
        // Closed by other means than leaving (the window manager's close): the hidden menu comes
        // back all the same, rather than the program ending with no window.
        if (m_menu && m_menu->isHidden())
            m_menu->showNormal();
        emit returnedToMenu();
    }
    event->accept();
}

void ControlCenter::runWinSequence()
{
    if (m_closing || m_winSequence)
        return;
    QPointer<ControlCenter> self(this);
    m_winSequence = true;
    m_traceTimer.stop();
    m_clockTimer.stop();
    ShowMessage(m_session, tr("Elite Agent"), tr("What is this...?"), MessageMode::Modal);
    if (!self)
        return;
    RunModal(new WinScreen(m_state.paths, this));
    if (!self)
        return;
    ShowMessage(m_session, tr("Elite Agent"),
                tr("This will not be shown again.\n\nUsername: %1\nPassword: %2").arg("vomba", "trisk"), MessageMode::Modal);
    if (!self)
        return;
    m_winSequence = false;
    if (m_closing)
        return;
    m_traceTimer.start();
    m_clockTimer.start();
}
