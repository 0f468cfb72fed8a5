#include "ui/control/ControlCenter.h"

#include <QAbstractEventDispatcher>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScreen>
#include <chrono>

#include "core/CommonRules.h"
#include "core/Text.h"
#include "persist/AgentFile.h"
#include "platform/GameFont.h"
#include "platform/GameSettings.h"
#include "platform/ModalLoop.h"
#include "platform/PictureLoader.h"
#include "platform/ScreenFrame.h"
#include "platform/Twips.h"
#include "rules/control/DevConsole.h"
#include "rules/control/QuickList.h"
#include "rules/game/GameClock.h"
#include "ui/common/GameSession.h"
#include "ui/common/MessageBox.h"
#include "ui/common/ToolWindow.h"
#include "ui/control/CaughtScreen.h"
#include "ui/control/ControlLabel.h"
#include "ui/control/WinScreen.h"

namespace {

// Design size of the window and of its play area, in twips.
constexpr int WindowWidth = 16110;
constexpr int WindowHeight = 12585;
constexpr int PlayWidth = 15360;
constexpr int PlayHeight = 11520;

const char* const WelcomeText = "Welcome to your Corvexis Control Center";
const char* const TraceTrackerHelp =
    "Use the trace tracker to check if you are being traced by servers you are cracking.%%You "
    "should disconnect it the trace time gets too low, or you could be caught.%%REMEMBER: Always "
    "watch this when you are connected to a target, don't let them catch you.";

// The play area (`Picture1`): the control center's picture on green, centred in the window.
QLabel* MakePlayArea(QWidget* screen)
{
    auto* play = new QLabel(screen);
    play->setObjectName("Picture1");
    play->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    play->setAutoFillBackground(true);
    QPalette green = play->palette();
    green.setColor(QPalette::Window, VbColor(0x00008000));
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
      m_tutorialBox(std::make_unique<TutorialBox>(m_playArea))
{
    setObjectName("ControlCenter");
    setWindowTitle("Corvexis - Control");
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
                self->RestartClockAfterMessage();
        },
        .closeToolMenus = [self] {
            if (!self || !self->ToolColumnOpen())
                return false;
            self->CloseToolColumn();
            return true;
        },
        .eliteAgent = [self] {
            if (self)
                self->RunWinSequence();
        },
    });

    ConnectControls();
    m_session.setWorkArea(Picture1);

    // 1. Tool windows may open again; their cascade starts afresh.
    m_state.closeAllTools = false;
    m_session.resetCascade();
    // 2. The tutorial starts at step 1.
    m_tutorialBox->Restart();
    // 3. The display setting: anything but "1" covers the screen.
    if (m_session.settings().value(SettingKey::DisplayConf, "1") != "1") {
        if (const QScreen* screen = QGuiApplication::primaryScreen())
            setGeometry(screen->geometry());
    }
    // 4. The quick list comes back from the agent file.
    m_state.quickList.clear();
    DataList->clear();
    for (const std::string& entry : m_state.savedQuickList)
        if (!TrimView(entry).empty())
            AddToQuickList(m_state.quickList, entry);
    showQuickList();
    // 5. A fresh trace: no proxy, the bar's animation from the start; no cracked password shown.
    m_state.trace = TraceState{};
    m_state.lastCrackedPassword.clear();
    ReINITArray();
    // 6. The left edge of the screen, the play area centred on black.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->geometry().left(), screen->geometry().top());
    CentrePlayArea(Picture1);
    // 7, 8.
    S_Blue();
    Load_Images();
    // 9. This also steps the game clock once.
    Set_Stats();
    // 10. (The exit image and the console start unhovered and unarmed.)
    SelMenu1(0);
    // 11, 12.
    LoadTT();
    LoadTopLeft();
    // 13, 14.
    m_session.sound().stopMusic();
    iSay(WelcomeText);

    StartTimers();
    // The screen sees the keys of its own controls first (keys inside tool windows stay there).
    new ScreenKeyPreview(this, [this](QKeyEvent* event, QWidget* receiver) { return keyPreview(event, receiver); });
    // What tools changed shows once their handler returns, before the program waits again.
    if (auto* dispatcher = QAbstractEventDispatcher::instance())
        connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, this, &ControlCenter::refresh);
}

ControlCenter::~ControlCenter() = default;

void ControlCenter::StartTimers()
{
    // tmrSay is restarted by every status text; nothing happens when it runs out.
    const struct {
        QTimer* timer;
        std::chrono::milliseconds interval;
        void (ControlCenter::*handler)();
    } timers[] = {{&tmrTime, ClockInterval, &ControlCenter::clockTick}, {&tmrTrace, TraceInterval, &ControlCenter::traceTick},
                  {&Timer1, AutosaveInterval, &ControlCenter::Timer1_Timer}, {&Timer2, BlinkInterval, &ControlCenter::Timer2_Timer},
                  {&Timer3, StepInterval, &ControlCenter::Timer3_Timer},     {&FlashiON, FlashInterval, &ControlCenter::FlashiON_Timer},
                  {&tmrSay, SayInterval, nullptr}};
    for (const auto& [timer, interval, handler] : timers) {
        timer->setInterval(interval);
        if (handler)
            connect(timer, &QTimer::timeout, this, handler);
    }
    // It runs out once and stays off until the next status text.
    tmrSay.setSingleShot(true);
    for (QTimer* running : {&tmrTime, &tmrTrace, &Timer1, &Timer2, &Timer3})
        running->start();
}

void ControlCenter::ConnectControls()
{
    Picture1->installEventFilter(this);
    connect(Label9, &ControlLabel::moved, this, &ControlCenter::RightAreaMoved);
    connect(lExit, &ControlLabel::clicked, this, &ControlCenter::UnLoAdIt, Qt::QueuedConnection);
    connect(Label10, &ControlLabel::clicked, this, &ControlCenter::UnLoAdIt, Qt::QueuedConnection);
    // Queued: acting on a character may run the win sequence's modal boxes, which must not start
    // inside the text box's own key handling.
    connect(t, &QLineEdit::textChanged, this, &ControlCenter::ConsoleTyped, Qt::QueuedConnection);
    connect(Label8, &ControlLabel::clicked, this, &ControlCenter::openTraceHelp, Qt::QueuedConnection);

    m_toolMenus->onMenuClicked = [this](int index) { menuImageClicked(static_cast<MenuImage>(index)); };
    m_toolMenus->onToolClicked = [this](int index) { toolEntryClicked(index); };
    m_toolMenus->onMenuReleased = [this] { PlayClick(); };
    m_toolMenus->onMenuHovered = [this] { m_edges->ShowLabel10Hover(false); };

    // Queued: the pause runs a modal box, which must not start inside the button's own mouse
    // handling (the control center may be gone when it ends).
    connect(t1, &ControlLabel::clicked, this, &ControlCenter::t1_Click, Qt::QueuedConnection);
    connect(t3, &ControlLabel::clicked, this, &ControlCenter::t3_Click, Qt::QueuedConnection);
    connect(t2, &ControlLabel::clicked, this, &ControlCenter::t2_Click, Qt::QueuedConnection);
}

void ControlCenter::resizeEvent(QResizeEvent* event)
{
    CentrePlayArea(Picture1);
    QWidget::resizeEvent(event);
}

void ControlCenter::Load_Images()
{
    m_playArea->setPixmap(LoadPicture(m_state.paths.assetFile("m-05.imz")));
    m_edges->Load_Images();
    m_toolMenus->Load_Images(m_state.paths);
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
            ShowTraceStarted();
        else
            ShowTraceLost();
    }
    if (!notices.empty())
        for (ToolWindow* window : m_session.openToolWindows())
            window->traceChanged();
    showQuickList();
    m_quickList->ShowPassword(m_state.lastCrackedPassword);
}

void ControlCenter::Set_Stats()
{
    m_figures->ShowAgent(m_state.agent);
    const ClockStep step = AdvanceClock(m_state);
    m_figures->ShowClock(m_state.clock);
    if (step == ClockStep::DailyCharge)
        DailyPaymentCharged();
}

void ControlCenter::clockTick()
{
    m_session.sound().loopMusic();
    Set_Stats();
}

void ControlCenter::t3_Click()
{
    tmrTime.stop();
    // Closing the box switches the clock back on (RestartClockAfterMessage). The control center
    // may be gone by then (a trace can catch the player meanwhile): nothing here runs after it.
    ShowMessage(m_session, "Program is Paused", "Click \"close\" to close this window and continue.", MessageMode::Modal);
}

void ControlCenter::RestartClockAfterMessage()
{
    // A closed control center never starts its clock again; the win sequence keeps it off until
    // its last box is closed.
    if (m_closing || m_winSequence)
        return;
    tmrTime.start();
}

void ControlCenter::DailyPaymentCharged()
{
    tmrTime.stop();
    ShowMessage(m_session, DailyPaymentHeading, DailyPaymentText, MessageMode::Modeless);
    if (!m_closing)
        tmrTime.start();
}

void ControlCenter::Timer1_Timer()
{
    SaveAgent(SaveOccasion::Autosave);
}

void ControlCenter::ShowTraceStarted()
{
    LoadTT();
    S_Orange();
    iSay("Warning: Trace in progress...");
}

void ControlCenter::ShowTraceLost()
{
    iSay("Trace Lost...");
    Label8->setText("");
    for (ToolWindow* window : m_session.openToolWindows())
        if (window->objectName() == "FileBrowser")
            window->close();
    S_Blue();
}

void ControlCenter::traceTick()
{
    refresh();
    if (!m_state.trace.traceActive) {
        m_traceBar->IdleStep();
        return;
    }
    const TraceTickResult tick = TraceTick(m_state.trace);
    if (tick.step == TraceStep::Caught) {
        TraceCaught();
        return;
    }
    if (tick.step == TraceStep::Warning) {
        iSay("Trace Warning");
        m_edges->ShowWarningColour();
        FlashON();
    }
    if (tick.redLight)
        S_Red();
    Label8->setText(QString::number(tick.seconds));
    if (tick.cutSegments > 0)
        m_traceBar->TrimTraceBar(tick.seconds);
}

void ControlCenter::TraceCaught()
{
    // The caught screen is modal and its click closes this window; from there on only locals are
    // used, and the control center is touched only through the guard.
    QPointer<ControlCenter> self(this);
    GameSession& session = m_session;
    GameState& state = m_state;
    QPointer<QWidget> menu = m_menu;
    // The tool windows close 100 ms from now, underneath the caught screen.
    session.closeAllTools();
    auto* caught = new CaughtScreen(state.paths, this);
    connect(caught, &CaughtScreen::returnToMenu, this, [this] {
        if (m_menu)
            m_menu->showMinimized();
        close();
    });
    RunModal(caught);

    session.closeAllTools();
    ReturnToMenu(session, self, menu);
}

void ControlCenter::ReturnToMenu(GameSession& session, QPointer<ControlCenter> control, QPointer<QWidget> menu)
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

void ControlCenter::ShowATools()
{
    HidE_DaTA_LiST();
    m_toolMenus->OpenColumn(ToolMenu::Advanced, m_state.tools);
}

void ControlCenter::ShowBTools()
{
    HidE_DaTA_LiST();
    m_toolMenus->OpenColumn(ToolMenu::Basic, m_state.tools);
}

void ControlCenter::CloseToolColumn()
{
    HideAllTooLs();
    Show_DaTa_LiST();
}

void ControlCenter::PlayClick()
{
    if (m_session.settings().isOn(SettingKey::PlaySound))
        m_session.sound().playWave(m_state.paths.assetFile("mid/si-5.wav"));
}

void ControlCenter::toolEntryClicked(int index)
{
    if (index < 1 || index > static_cast<int>(toolEntries().size()))
        return;
    const ToolEntry entry = m_toolMenus->EntryOf(index);
    if (entry == ToolEntry::Exit) {
        UnLoAdIt();
        return;
    }
    QPointer<ControlCenter> self(this);
    if (entry != ToolEntry::Cancel)
        m_session.openTool(entry, this);
    if (self)
        CloseToolColumn();
}

void ControlCenter::menuImageClicked(MenuImage image)
{
    switch (image) {
    case MenuImage::AdvancedTools:
        Image3->hide();
        ShowATools();
        break;
    case MenuImage::BasicTools:
        Image3->hide();
        ShowBTools();
        break;
    case MenuImage::Connect:
        if (m_state.trace.traceKind == TraceKind::Connection) {
            ShowMessage(m_session, "Already Connected",
                       "You are already connected to a computer. Please disconnect from that system first..", MessageMode::Modeless);
            return;
        }
        m_session.openTool(ToolEntry::Connect, this);
        break;
    case MenuImage::MaskViewer:
        m_session.openTool(ToolEntry::MaskViewer, this);
        break;
    case MenuImage::SaveGame:
        SaveAgent(SaveOccasion::SaveButton);
        break;
    }
}

void ControlCenter::mouseMoveEvent(QMouseEvent* event)
{
    BackgroundMoved();
    QWidget::mouseMoveEvent(event);
}

void ControlCenter::BackgroundMoved()
{
    SelMenu1(0);
    ToolSel(0);
    if (ToolColumnOpen())
        CloseToolColumn();
    tAdd->hide();
    m_edges->ShowExitHover(false);
}

void ControlCenter::RightAreaMoved()
{
    if (ToolColumnOpen())
        CloseToolColumn();
    tAdd->hide();
}

void ControlCenter::openTraceHelp()
{
    openPostViewer("Trace Tracker", QString::fromStdString(ExpandLineBreaks(TraceTrackerHelp)));
}

void ControlCenter::ConsoleTyped(const QString& text)
{
    if (text.isEmpty())
        return;
    if (ApplyConsoleText(m_state, text.toStdString()) == CrackedOutcome::ReachedElite)
        m_session.queueWinSequence();
    t->clear();
    // The figures follow at once; the clock is not stepped for it.
    m_figures->ShowScore(m_state.agent);
}

bool ControlCenter::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == Picture1 && event->type() == QEvent::MouseMove) {
        m_edges->ShowExitHover(false);
        m_edges->ShowLabel10Hover(false);
    }
    return false;
}

bool ControlCenter::keyPreview(QKeyEvent* event, QWidget* receiver)
{
    if (receiver == DataList && event->key() == Qt::Key_Delete) {
        DelListItem();
        return true;
    }
    switch (event->key()) {
    case Qt::Key_Escape:
        // Queued, as a click on the exit image is: leaving deletes this window.
        QMetaObject::invokeMethod(this, &ControlCenter::UnLoAdIt, Qt::QueuedConnection);
        return true;
    case Qt::Key_F2:
        ToggleTutorial();
        return true;
    case ConsoleArmKey:
        ArmConsole();
        return true;
    case ConsoleShowKey:
        ShowConsole();
        return true;
    default:
        return false;
    }
}

void ControlCenter::UnLoAdIt()
{
    if (m_closing)
        return;
    if (m_session.settings().isOn(SettingKey::SaveOnExit))
        SaveAgent(SaveOccasion::Leaving);
    // No tick may run while the tool windows close.
    tmrTime.stop();
    tmrTrace.stop();
    // The menu is back before the windows close, as the player sees it.
    if (m_menu)
        m_menu->showNormal();
    ReturnToMenu(m_session, this, m_menu);
}

void ControlCenter::closeEvent(QCloseEvent* event)
{
    if (!m_closing) {
        m_closing = true;
        m_session.sound().stopMusic();
        m_session.closeAllTools();
        for (QTimer* timer : {&tmrTime, &tmrTrace, &Timer1, &Timer2, &Timer3, &FlashiON, &tmrSay})
            timer->stop();
        if (m_session.controlCenter() == this) {
            m_session.setControlCenter(nullptr);
            m_session.setControlCenterHooks({});
            m_session.setWorkArea(nullptr);
            m_session.setScreen(m_menu);
        }
        emit returnedToMenu();
    }
    event->accept();
}

void ControlCenter::RunWinSequence()
{
    if (m_closing || m_winSequence)
        return;
    QPointer<ControlCenter> self(this);
    m_winSequence = true;
    tmrTrace.stop();
    tmrTime.stop();
    ShowMessage(m_session, "Elite Agent", "What is this...?", MessageMode::Modal);
    if (!self)
        return;
    RunModal(new WinScreen(m_state.paths, this));
    if (!self)
        return;
    ShowMessage(m_session, "Elite Agent",
               "This will not be shown again.\r\n\r\nUsername: vomba\r\nPassword: trisk", MessageMode::Modal);
    if (!self)
        return;
    m_winSequence = false;
    if (m_closing)
        return;
    tmrTrace.start();
    tmrTime.start();
}
