/*
 * Builds and runs the control center, a frameless top-level window with a fixed layout given in
 * twips. The window registers itself with the GameSession as the control center and the screen,
 * and installs hooks through which message boxes, tool menus and the elite win reach back into it.
 * The constructor builds the widgets, restores the quick list, resets the trace and the tutorial,
 * and starts the timers. Those timers step the game clock, tick the trace, autosave and blink the
 * lights, while Refresh also runs before every wait of the event loop so that changes made by tool
 * windows show. Because message boxes and tools run nested loops that may close and delete this
 * window, every method that runs them keeps a QPointer guard and uses only locals afterwards.
 * Leaving goes through UnLoAdIt or TraceCaught, which both end in closeEvent.
 */
#include "control/aControl.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QCloseEvent>
#include <QFrame>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScreen>

#include "control/ControlArt.h"
#include "control/ControlLabel.h"
#include "control/DevConsole.h"
#include "control/QuickList.h"
#include "core/Bas_Clock.h"
#include "core/Bas_General_1.h"
#include "core/Text.h"
#include "shell/xSay.h"
#include "persist/Bas_Save_Load_1.h"
#include "platform/GameFont.h"
#include "platform/ModalLoop.h"
#include "platform/PictureLoader.h"
#include "platform/SettingsStore.h"
#include "platform/Twips.h"
#include "shell/GameSession.h"
#include "shell/ToolWindow.h"
#include "shell/xDie.h"
#include "shell/xWin.h"

namespace {

// Design size of the window and of its play area, in twips.
constexpr int WindowWidth = 16110;
constexpr int WindowHeight = 12585;
// The play area is 750 twips narrower and 1065 twips shorter than the window. CentrePlayArea
// splits that margin evenly, so black shows around it.
constexpr int PlayWidth = 15360;
constexpr int PlayHeight = 11520;

constexpr int ClockIntervalMs = 1000;
// The fast-time button runs the clock ten times as often as the normal button does.
constexpr int FastClockIntervalMs = 100;
constexpr int TraceIntervalMs = 1000;
// An autosave runs once per real minute while the window is open.
constexpr int AutosaveIntervalMs = 60000;
constexpr int BlinkIntervalMs = 800;
constexpr int StepIntervalMs = 444;
constexpr int FlashIntervalMs = 400;
constexpr int SayIntervalMs = 6000;

constexpr int PressedOffset = 20;  // twips right and down while a button is held

// The stepping light cycles through three places 140 twips apart.
constexpr int StepLightHome = 14420;
// Timer3 moves the light on while its left edge is at most 14580. Starting from 14420 it goes to
// 14560, then to 14700, and then back to 14420.
constexpr int StepLightLast = 14580;
constexpr int StepLightStride = 140;

const char* const WelcomeText = "Welcome to your Corvexis Control Center";
// The %% marks become line breaks through ExpandLineBreaks in Label8_Click.
const char* const TraceTrackerHelp =
    "Use the trace tracker to check if you are being traced by servers you are cracking.%%You "
    "should disconnect it the trace time gets too low, or you could be caught.%%REMEMBER: Always "
    "watch this when you are connected to a target, don't let them catch you.";

const QColor White(255, 255, 255);
const QColor Grey = VbColor(0x00C0C0C0);
const QColor StatusRed = VbColor(0x000000FF);

// QString::fromStdString decodes the bytes as UTF-8.
QString FromUtf8(const std::string& text)
{
    return QString::fromStdString(text);
}

// Converts the twips position to pixels relative to the widget's parent.
void PlaceTwips(QWidget* widget, int left, int top)
{
    widget->move(TwipPointToPixels(left, top));
}

// Changes only the text role of a copy of the label's palette, so the label keeps its other
// colours.
void SetTextColour(QLabel* label, const QColor& colour)
{
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
}

// Label10's text colour doubles as its hover state: Grey while hovered, White otherwise.
QColor TextColour(const QLabel* label)
{
    return label->palette().color(QPalette::WindowText);
}

} // namespace

// ---- Construction and start-up -----------------------------------------------------------------

aControl::aControl(GameSession& session, QWidget* mainMenu)
    : QWidget(nullptr), m_session(session), m_state(session.State()), m_menu(mainMenu)
{
    setObjectName("aControl");
    setWindowTitle("Corvexis - Control");
    // A frameless top-level window with no parent; the main menu is only remembered in m_menu.
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    // Closing deletes this object, which is why the hooks and the modal paths below check a
    // QPointer before touching it.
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
    if (QWidget* previous = m_session.ControlCenter())
        previous->close();
    m_session.SetControlCenter(this);
    m_session.SetScreen(this);
    // The hooks capture a guard rather than this, so a hook that fires after the window is deleted
    // does nothing.
    QPointer<aControl> self(this);
    m_session.SetControlCenterHooks({
        .messageBoxClosed = [self] {
            if (self)
                self->RestartClockAfterMessage();
        },
        .closeToolMenus = [self] {
            // Returns true only when a tool column was open and has now been closed. It returns
            // false when there was none or when the window is gone.
            if (!self || !self->ToolColumnOpen())
                return false;
            self->HideAllTooLs();
            self->Show_DaTa_LiST();
            return true;
        },
        .eliteAgent = [self] {
            if (self)
                self->RunWinSequence();
        },
    });

    BuildControls();
    // The play area is handed to the session as its work area; closeEvent clears it again.
    m_session.SetWorkArea(Picture1);

    // 1. Tool windows may open again; their cascade starts afresh.
    m_state.closeAllTools = false;
    m_session.ResetCascade();
    // 2. The tutorial starts at step 1.
    m_tutorial = TutorialState{};
    ShowTutorialStep();
    // 3. The display setting: anything but "1" covers the screen.
    if (GetSetting("DisplayConf", "1") != "1") {
        if (const QScreen* screen = QGuiApplication::primaryScreen())
            setGeometry(screen->geometry());
    }
    // 4. The quick list comes back from the agent file.
    m_state.DataList.clear();
    // Both the model and the list box are emptied, so the RefreshDataList below rebuilds every row
    // from scratch.
    DataList->clear();
    // Blank saved entries are skipped. Each zAdD also drops a later entry whose key equals an
    // earlier one.
    for (const std::string& entry : m_state.savedQuickList)
        if (!TrimView(entry).empty())
            ::zAdD(m_state.DataList, entry);
    RefreshDataList();
    // 5. A fresh trace: no proxy, the bar's animation from the start; no cracked password shown.
    m_state.trace = TraceState{};
    m_state.lastCrackedPassword.clear();
    ReINITArray();
    // 6. The left edge of the screen, the play area centred on black.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->geometry().left(), screen->geometry().top());
    CentrePlayArea();
    // 7, 8.
    S_Blue();
    // S_Blue can run first because the light pictures were already loaded in BuildTraceBar.
    Load_Images();
    // 9. This also steps the game clock once.
    Set_Stats();
    // 10.
    m_exitHover = false;
    m_consoleArmed = false;
    m_selectedMenu = 0;
    // 11, 12.
    LoadTT();
    // Records the home positions that pressed and released buttons return to. Until this runs,
    // m_menuHome and m_timeHome are not filled in.
    LoadTopLeft();
    // 13, 14.
    m_session.Sound().StopMusic();
    iSay(WelcomeText);

    tmrTime.setInterval(ClockIntervalMs);
    tmrTrace.setInterval(TraceIntervalMs);
    Timer1.setInterval(AutosaveIntervalMs);
    Timer2.setInterval(BlinkIntervalMs);
    Timer3.setInterval(StepIntervalMs);
    FlashiON.setInterval(FlashIntervalMs);
    tmrSay.setInterval(SayIntervalMs);  // restarted by every status text; nothing happens when it runs out
    connect(&tmrTime, &QTimer::timeout, this, &aControl::tmrTime_Timer);
    connect(&tmrTrace, &QTimer::timeout, this, &aControl::tmrTrace_Timer);
    connect(&Timer1, &QTimer::timeout, this, &aControl::Timer1_Timer);
    connect(&Timer2, &QTimer::timeout, this, &aControl::Timer2_Timer);
    connect(&Timer3, &QTimer::timeout, this, &aControl::Timer3_Timer);
    connect(&FlashiON, &QTimer::timeout, this, &aControl::FlashiON_Timer);
    // Five timers start here. FlashiON starts only from FlashON, and tmrSay only from iSay.
    tmrTime.start();
    tmrTrace.start();
    Timer1.start();
    Timer2.start();
    Timer3.start();

    // The screen sees every key before its own controls do (keys inside tool windows stay there).
    qApp->installEventFilter(this);
    // What tools changed shows once their handler returns, before the program waits again.
    if (auto* dispatcher = QAbstractEventDispatcher::instance())
        connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, this, &aControl::Refresh);
}

aControl::~aControl()
{
    // Removes the application-wide filter that the constructor installed.
    qApp->removeEventFilter(this);
}

void aControl::BuildControls()
{
    auto* play = new QLabel(this);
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
    play->installEventFilter(this);
    // Picture1 is created as a QLabel, which is what lets Load_Images static_cast it to set its
    // picture. The green shows until that picture is set.
    Picture1 = play;

    // The right-hand hover area lies under everything else that sits in it.
    Label9 = new ControlLabel(Picture1);
    Label9->setObjectName("Label9");
    Label9->setGeometry(TwipRect(3360, 240, 11895, 9615));
    connect(Label9, &ControlLabel::moved, this, &aControl::RightAreaMoved);

    SayCap = new QLabel(Picture1);
    SayCap->setObjectName("SayCap");
    SayCap->setGeometry(TwipRect(7200, 960, 7815, 255));
    SayCap->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    SayCap->setFont(GameFont(8.25, true));
    // Transparent to the mouse, so the status line does not block hovering or clicking on what
    // lies under it.
    SayCap->setAttribute(Qt::WA_TransparentForMouseEvents);
    SetTextColour(SayCap, White);

    lExit = new ControlLabel(Picture1);
    lExit->setObjectName("lExit");
    lExit->setGeometry(TwipRect(360, 600, 255, 300));
    lExit->setScaledContents(true);
    connect(lExit, &ControlLabel::moved, this, &aControl::ExitHovered);
    // Queued: UnLoAdIt closes and deletes this window, so it runs only after the label's mouse
    // handling has returned.
    connect(lExit, &ControlLabel::clicked, this, &aControl::UnLoAdIt, Qt::QueuedConnection);

    Shape2 = new QWidget(Picture1);
    Shape2->setObjectName("Shape2");
    Shape2->setGeometry(TwipRect(570, 245, 120, 105));
    // Shape2 is the light that Timer2 blinks, and Shape3 the light that Timer3 steps along.
    Shape2->setStyleSheet("background: white;");
    Shape3 = new QWidget(Picture1);
    Shape3->setObjectName("Shape3");
    Shape3->setGeometry(TwipRect(StepLightHome, 11145, 120, 105));
    Shape3->setStyleSheet("background: white;");

    BuildTraceBar();
    BuildMenus();
    BuildQuickList();
    BuildPanels();
    BuildTutorial();

    Label10 = new ControlLabel(Picture1);
    Label10->setObjectName("Label10");
    Label10->setText("<< Exit to Menu");
    Label10->setGeometry(TwipRect(360, 8880, 1935, 255));
    Label10->setFont(GameFont(8.25, true));
    Label10->setCursor(Qt::PointingHandCursor);
    SetTextColour(Label10, White);
    connect(Label10, &ControlLabel::moved, this, &aControl::Label10Hovered);
    connect(Label10, &ControlLabel::clicked, this, &aControl::UnLoAdIt, Qt::QueuedConnection);

    t = new QLineEdit(Picture1);
    t->setObjectName("t");
    t->setGeometry(TwipRect(14520, 7080, 495, 285));
    // One character at a time: ConsoleTyped acts on each change and then clears the box. That
    // clear fires textChanged again with empty text, which ConsoleTyped ignores.
    t->setMaxLength(1);
    t->setAlignment(Qt::AlignCenter);
    t->hide();
    // Queued: acting on a character may run the win sequence's modal boxes, which must not start
    // inside the text box's own key handling.
    connect(t, &QLineEdit::textChanged, this, &aControl::ConsoleTyped, Qt::QueuedConnection);
}

void aControl::BuildTraceBar()
{
    // Shows the trace's remaining seconds, or nothing once the trace is lost; clicking it opens
    // the trace tracker help.
    Label8 = new ControlLabel(Picture1);
    Label8->setObjectName("Label8");
    Label8->setText("0");
    Label8->setGeometry(TwipRect(2760, 1560, 495, 210));
    Label8->setFont(GameFont(8.25, true));
    Label8->setCursor(Qt::PointingHandCursor);
    SetTextColour(Label8, White);
    connect(Label8, &ControlLabel::clicked, this, &aControl::Label8_Click, Qt::QueuedConnection);

    z1 = new QLabel(Picture1);
    z1->setObjectName("z1");
    z1->setGeometry(TwipRect(2760, 1920, 450, 285));
    z1->setScaledContents(true);
    // Blue, orange and red: m-12, m-13, m-14.
    for (int light = 1; light <= 3; ++light)
        m_light[static_cast<std::size_t>(light)] =
            LoadPicture(m_state.paths.AssetFile("m-1" + std::to_string(light + 1) + ".imz"));

    // One widget per segment, with segments numbered from 1. ShowBar only toggles their visibility
    // from m_bar, and the colours are fixed here.
    for (int segment = 1; segment <= TraceSegments; ++segment) {
        auto* shape = new QWidget(Picture1);
        shape->setObjectName(QString("tt%1").arg(segment));
        shape->setGeometry(TwipRect(TraceSegmentLeft, TraceSegmentTop(segment), TraceSegmentWidth,
                                    TraceSegmentHeight));
        const TraceColour colour = TraceSegmentColour(segment);
        shape->setStyleSheet(QString("background: rgb(%1, %2, %3);").arg(colour.red).arg(colour.green).arg(colour.blue));
        shape->setAttribute(Qt::WA_TransparentForMouseEvents);
        tt[static_cast<std::size_t>(segment)] = shape;
    }
}

void aControl::BuildMenus()
{
    // Entry 0 is empty, so places[1] to places[5] line up with Menu1[1] to Menu1[5]. The
    // rectangles hold the same positions LoadTopLeft later records as the homes.
    const QRect places[] = {{}, TwipRect(360, 1440, 2175, 390), TwipRect(360, 1920, 2175, 390),
                            TwipRect(360, 7320, 1200, 300), TwipRect(360, 7800, 1200, 300),
                            TwipRect(360, 8280, 2175, 375)};
    for (int index = 1; index <= 5; ++index) {
        auto* image = new ControlLabel(Picture1);
        image->setObjectName(QString("Menu1_%1").arg(index));
        image->setGeometry(places[index]);
        image->setScaledContents(true);
        image->setCursor(Qt::PointingHandCursor);
        connect(image, &ControlLabel::moved, this, [this, index] { MenuHovered(index); });
        connect(image, &ControlLabel::pressed, this, [this, index] { MenuPressed(index); });
        connect(image, &ControlLabel::released, this, [this, index] { MenuReleased(index); });
        // Queued, so that a click which opens a tool or a message box starts it after the label's
        // own mouse handling has returned.
        connect(image, &ControlLabel::clicked, this, [this, index] { Menu1_Click(index); },
                Qt::QueuedConnection);
        Menu1[static_cast<std::size_t>(index)] = image;
    }

    // The highlight and the two arrows stay hidden until ToolSel moves them beside a tool entry.
    Image3 = new QLabel(Picture1);
    Image3->setObjectName("Image3");
    Image3->setGeometry(TwipRect(640, 1320, 1560, 255));
    Image3->setPixmap(ToolHighlightPicture(Image3->size()));
    Image3->setAttribute(Qt::WA_TransparentForMouseEvents);
    Image3->hide();
    Bit = new QLabel(Picture1);
    Bit->setObjectName("Bit");
    Bit->setGeometry(TwipRect(360, 1320, 225, 120));
    Bit->setPixmap(ToolMarkerPicture(ArrowDirection::Right, Bit->size()));
    Bit->hide();
    Bit2 = new QLabel(Picture1);
    Bit2->setObjectName("Bit2");
    Bit2->setGeometry(TwipRect(2265, 1320, 225, 120));
    Bit2->setPixmap(ToolMarkerPicture(ArrowDirection::Left, Bit2->size()));
    Bit2->hide();

    // An invisible template: ShowToolColumn only moves it, and the real entries are new labels
    // laid over the column.
    Tool0 = new ControlLabel(Picture1);
    Tool0->setObjectName("Tool0");
    Tool0->setText("TOOL ARRAY (0)");
    Tool0->setGeometry(TwipRect(ToolTemplateLeft, 1560, ToolTemplateWidth, ToolTemplateHeight));
    Tool0->hide();
}

void aControl::BuildQuickList()
{
    io = new QLabel(Picture1);
    io->setObjectName("io");
    io->setGeometry(TwipRect(360, 2520, 2130, 120));
    io->setPixmap(QuickListHeadingPicture(io->size()));

    // The list box mirrors m_state.DataList and is brought up to date only by RefreshDataList.
    DataList = new QListWidget(Picture1);
    DataList->setObjectName("DataList");
    DataList->setGeometry(TwipRect(360, 2715, 2175, 2955));
    DataList->setFont(GameFont(8.25, true));
    DataList->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    DataList->setUniformItemSizes(true);
    DataList->setStyleSheet(
        "QListWidget { background: rgb(20, 20, 20); color: rgb(64, 120, 204); border: 1px solid rgb(44, 44, 44); }"
        "QListWidget::item:selected { background: rgb(64, 120, 204); color: rgb(20, 20, 20); }"
        "QScrollBar:vertical { background: rgb(20, 20, 20); width: 10px; }"
        "QScrollBar::handle:vertical { background: rgb(44, 60, 90); min-height: 16px; }"
        "QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical { height: 0; }");

    tAdd = new QLineEdit(Picture1);
    tAdd->setObjectName("tAdd");
    tAdd->setGeometry(TwipRect(360, 5760, 1515, 285));
    tAdd->setFont(GameFont(8.25, true));
    tAdd->setStyleSheet("QLineEdit { background: rgb(44, 44, 44); color: rgb(80, 136, 239); border: 1px solid rgb(64, 120, 204); }");
    // Hidden until the first press of ADD. iXadd then shows the box, and a second press or Enter
    // adds what was typed.
    tAdd->hide();
    connect(tAdd, &QLineEdit::returnPressed, this, &aControl::iXadd);

    iadd = new ControlLabel(Picture1);
    iadd->setObjectName("iadd");
    iadd->setGeometry(TwipRect(1920, 5880, 570, 120));
    iadd->setPixmap(QuickListButtonPicture("ADD", iadd->size()));
    // A wider label over the ADD picture that calls the same handler; only this label shows the
    // pointing cursor.
    Label17 = new ControlLabel(Picture1);
    Label17->setObjectName("Label17");
    Label17->setGeometry(TwipRect(1920, 5760, 615, 255));
    Label17->setCursor(Qt::PointingHandCursor);
    connect(iadd, &ControlLabel::clicked, this, &aControl::iXadd);
    connect(Label17, &ControlLabel::clicked, this, &aControl::iXadd);

    idel = new ControlLabel(Picture1);
    idel->setObjectName("idel");
    idel->setGeometry(TwipRect(1320, 6120, 1155, 120));
    idel->setPixmap(QuickListButtonPicture("DELETE", idel->size()));
    idel->setCursor(Qt::PointingHandCursor);
    connect(idel, &ControlLabel::clicked, this, &aControl::DelListItem);

    Label16 = new QLabel("Servers with a * have not been cracked.", Picture1);
    Label16->setObjectName("Label16");
    Label16->setGeometry(TwipRect(360, 6360, 2175, 615));
    Label16->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Label16->setWordWrap(true);
    SetTextColour(Label16, White);

    // Shows the last cracked password; Refresh sets the text whenever the state's value differs
    // from it.
    Label18 = new QLabel(Picture1);
    Label18->setObjectName("Label18");
    Label18->setGeometry(TwipRect(360, 6840, 2175, 375));
    Label18->setFont(GameFont(14.25));
    Label18->setAlignment(Qt::AlignCenter);
    Label18->setAutoFillBackground(true);
    QPalette dark = Label18->palette();
    dark.setColor(QPalette::Window, VbColor(0x000B0B0B));
    dark.setColor(QPalette::WindowText, VbColor(0x002C2C2C));
    Label18->setPalette(dark);
}

void aControl::BuildPanels()
{
    // Makes a white label in the play area at a twips rectangle, in the normal or the bold game
    // font.
    auto label = [this](const char* name, const QString& text, int left, int top, int width,
                        int height, bool bold) {
        auto* l = new QLabel(text, Picture1);
        l->setObjectName(name);
        l->setGeometry(TwipRect(left, top, width, height));
        l->setFont(GameFont(8.25, bold));
        SetTextColour(l, White);
        return l;
    };
    const QColor heading(215, 228, 255);
    const QColor caption(140, 172, 235);

    SetTextColour(label("Label14", "Player Information", 4440, 9660, 2400, 255, true), heading);
    lblAgent = label("lblAgent", "Agent", 720, 10420, 3600, 255, true);
    lEmail = label("lEmail", "", 720, 10710, 3600, 255, true);
    lDay = label("lDay", "Day 9999", 4920, 10080, 2000, 255, true);
    lLocation = label("lLocation", "", 4920, 10380, 2100, 255, true);
    // DejaVu runs wider than the layout's font: a size smaller keeps "Bank Code" clear of the code.
    QLabel* bankCode = label("Label1", "Bank Code", 4920, 10695, 780, 255, false);
    bankCode->setFont(GameFont(7.5));
    SetTextColour(bankCode, caption);
    SetTextColour(label("Label3", "482690", 5700, 10660, 1000, 255, true), QColor(0, 255, 0));

    SetTextColour(label("Label13", "Your System Specs", 7080, 9660, 2400, 255, true), heading);
    SetTextColour(label("Label5", "CPU Speed", 7560, 10080, 950, 255, false), caption);
    lblCPU = label("lblCPU", "", 8520, 10080, 1200, 255, true);
    SetTextColour(label("Label6", "Memory", 7560, 10380, 800, 255, false), caption);
    label("Label7", "512 MB", 8400, 10380, 1100, 255, true);
    SetTextColour(label("Label2", "Owned", 7560, 10680, 800, 255, false), caption);
    lblOwned = label("lblOwned", "0", 8400, 10695, 1100, 255, true);

    SetTextColour(label("Label12", "Fast Time", 9840, 9660, 1400, 255, true), heading);
    auto fastButton = [this](const char* name, int left, FastTimeButton look, auto handler) {
        auto* button = new ControlLabel(Picture1);
        button->setObjectName(name);
        button->setGeometry(TwipRect(left, 10020, 390, 270));
        button->setPixmap(FastTimePicture(look, button->size()));
        button->setCursor(Qt::CrossCursor);
        connect(button, &ControlLabel::pressed, this, [this, button] {
            // Finds the home slot by identity: t1 is 1, t2 is 2 and anything else is 3, which is
            // t3. The lambda runs only on a press, by which time t1 to t3 have been assigned.
            const QPoint home = m_timeHome[button == t1 ? 1 : button == t2 ? 2 : 3];
            PlaceTwips(button, home.x() + PressedOffset, home.y() + PressedOffset);
        });
        connect(button, &ControlLabel::released, this, [this, button] {
            const QPoint home = m_timeHome[button == t1 ? 1 : button == t2 ? 2 : 3];
            PlaceTwips(button, home.x(), home.y());
        });
        // Queued: the pause runs a modal box, which must not start inside the button's own
        // mouse handling (the control center may be gone when it ends).
        connect(button, &ControlLabel::clicked, this, handler, Qt::QueuedConnection);
        return button;
    };
    // Created in screen order t1, t3, t2, at lefts 9840, 10260 and 10680. These match
    // m_timeHome[1], [3] and [2] as set in LoadTopLeft.
    t1 = fastButton("t1", 9840, FastTimeButton::Normal, &aControl::t1_Click);
    t3 = fastButton("t3", 10260, FastTimeButton::Pause, &aControl::t3_Click);
    t2 = fastButton("t2", 10680, FastTimeButton::Fast, &aControl::t2_Click);
    t3->setCursor(Qt::ArrowCursor);
    label("Label11_0", "OFF", 9840, 10320, 420, 255, true)->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    label("Label11_1", "ON", 10680, 10320, 420, 255, true)->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    lTime = label("lTime", "00:00 PM", 9840, 10680, 1230, 300, true);
    lTime->setFont(GameFont(9.75, true));
    lTime->setAlignment(Qt::AlignCenter);

    SetTextColour(label("Label15", "Game Status", 11340, 9660, 1800, 255, true), heading);
    lSkill = label("lSkill", "", 11760, 10035, 2000, 255, true);
    SetTextColour(label("Label4", "Cash...", 11760, 10305, 1200, 255, false), caption);
    lCash = label("lCash", "$", 11640, 10560, 3000, 400, false);
    lCash->setFont(GameFont(14.25));
    SetTextColour(lCash, QColor(0, 255, 0));
}

void aControl::BuildTutorial()
{
    auto* box = new QFrame(Picture1);
    // The object name matches the #Picture2 selector in the style sheet, so the green fill and
    // border apply to the box and not to the labels inside it.
    box->setObjectName("Picture2");
    box->setGeometry(TwipRect(12825, 7995, 2295, 3015));
    box->setStyleSheet("#Picture2 { background: rgb(0, 64, 0); border: 1px solid rgb(0, 192, 0); }");
    Picture2 = box;

    Label21 = new QLabel(Picture2);
    Label21->setObjectName("Label21");
    Label21->setGeometry(TwipRect(120, 120, 1695, 255));
    Label21->setFont(GameFont(8.25, true));
    SetTextColour(Label21, VbColor(0x0080FF80));

    Label19 = new QLabel(Picture2);
    Label19->setObjectName("Label19");
    Label19->setGeometry(TwipRect(120, 360, 2055, 2055));
    Label19->setWordWrap(true);
    Label19->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Plain text, so tutorial text is never read as rich text.
    Label19->setTextFormat(Qt::PlainText);
    SetTextColour(Label19, White);

    Image2 = new ControlLabel(Picture2);
    Image2->setObjectName("Image2");
    Image2->setGeometry(TwipRect(1080, 2040, 390, 345));
    Image2->setPixmap(TutorialArrowPicture(ArrowDirection::Left, Image2->size()));
    Image2->setCursor(Qt::PointingHandCursor);
    // The back arrow starts hidden; ShowTutorialStep decides both arrows from then on.
    Image2->hide();
    connect(Image2, &ControlLabel::clicked, this, &aControl::Image2_Click);

    Image1 = new ControlLabel(Picture2);
    Image1->setObjectName("Image1");
    Image1->setGeometry(TwipRect(1560, 2040, 390, 345));
    Image1->setPixmap(TutorialArrowPicture(ArrowDirection::Right, Image1->size()));
    Image1->setCursor(Qt::PointingHandCursor);
    connect(Image1, &ControlLabel::clicked, this, &aControl::Image1_Click);

    Label20 = new QLabel("Press F2 to hide or show this window.", Picture2);
    Label20->setObjectName("Label20");
    Label20->setGeometry(TwipRect(120, 2520, 2055, 495));
    Label20->setFont(GameFont(8.25, true));
    Label20->setWordWrap(true);
    SetTextColour(Label20, White);
}

void aControl::CentrePlayArea()
{
    // Integer halves of the margin. At the design size this gives the 375-pixel-equivalent split
    // of the 750-twip margin, and after a switch to full screen it uses the new width.
    Picture1->move((width() - Picture1->width()) / 2, (height() - Picture1->height()) / 2);
}

void aControl::resizeEvent(QResizeEvent* event)
{
    // Keeps the play area centred after the DisplayConf geometry change or any later resize.
    CentrePlayArea();
    QWidget::resizeEvent(event);
}

void aControl::Load_Images()
{
    const GamePaths& paths = m_state.paths;
    static_cast<QLabel*>(Picture1)->setPixmap(LoadPicture(paths.AssetFile("m-05.imz")));
    // Kept so the exit picture can be put back when the hover ends, without reading the file
    // again.
    m_exitPicture = LoadPicture(paths.AssetFile("m-06.imz"));
    lExit->setPixmap(m_exitPicture);
    for (int index = 1; index <= 5; ++index) {
        const auto i = static_cast<std::size_t>(index);
        // Menus 1 to 5 load l-11 to l-15, and their highlights l-s11 to l-s15.
        m_menuPicture[i] = LoadPicture(paths.AssetFile("l-1" + std::to_string(index) + ".imz"));
        m_menuHighlight[i] = LoadPicture(paths.AssetFile("l-s1" + std::to_string(index) + ".imz"));
        Menu1[i]->setPixmap(m_menuPicture[i]);
    }
}

void aControl::LoadTopLeft()
{
    // Row 0 is unused. Rows 1 to 5 repeat the positions of the rectangles in BuildMenus, in twips.
    const int homes[][2] = {{0, 0}, {360, 1440}, {360, 1920}, {360, 7320}, {360, 7800}, {360, 8280}};
    for (int index = 1; index <= 5; ++index) {
        const auto i = static_cast<std::size_t>(index);
        m_menuHome[i] = QPoint(homes[index][0], homes[index][1]);
        PlaceTwips(Menu1[i], homes[index][0], homes[index][1]);
    }
    m_exitHome = QPoint(360, 600);
    m_timeHome[1] = QPoint(9840, 10020);
    m_timeHome[2] = QPoint(10680, 10020);
    m_timeHome[3] = QPoint(10260, 10020);
}

// ---- Figures, clock and status line --------------------------------------------------------------

void aControl::Set_Stats()
{
    const AgentState& agent = m_state.agent;
    lblAgent->setText("Agent " + FromUtf8(Trim(agent.codename)));
    lblOwned->setText(QString::number(agent.owned));
    lCash->setText("$" + QString::number(agent.cash));
    lblCPU->setText(QString::number(agent.cpuSpeed) + " Mhz");
    lEmail->setText(FromUtf8(agent.email));
    lLocation->setText(FromUtf8(agent.location));
    lSkill->setText(FromUtf8(RankTitle(agent.owned)));
    // Every call advances the game clock by one step, so each tick of tmrTime is one step. The
    // constructor's call counts as one step too.
    const ClockStep step = AdvanceClock(m_state);
    lTime->setText(FromUtf8(TimeCaption(m_state.clock)));
    lDay->setText(FromUtf8(DayCaption(m_state.clock)));
    // Stops the clock, shows the payment box and restarts the clock.
    if (step == ClockStep::DailyCharge)
        DailyPaymentCharged();
}

void aControl::tmrTime_Timer()
{
    // Runs every clock tick, so the music is looped from here rather than by the sound layer
    // alone.
    m_session.Sound().LoopMusic();
    Set_Stats();
}

void aControl::t1_Click()
{
    // Only the interval changes. If the clock is stopped, for example while a box is open, it
    // stays stopped.
    tmrTime.setInterval(ClockIntervalMs);
}

void aControl::t2_Click()
{
    tmrTime.setInterval(FastClockIntervalMs);
}

void aControl::t3_Click()
{
    // Stopping happens before the box, so no step runs while it is open.
    tmrTime.stop();
    // Closing the box switches the clock back on (RestartClockAfterMessage). The control center
    // may be gone by then (a trace can catch the player meanwhile): nothing here runs after it.
    SayMessage(m_session, "Program is Paused", "Click \"close\" to close this window and continue.", ModalMessage);
}

void aControl::RestartClockAfterMessage()
{
    // A closed control center never starts its clock again; the win sequence keeps it off until
    // its last box is closed.
    if (m_closing || m_winSequence)
        return;
    tmrTime.start();
}

void aControl::DailyPaymentCharged()
{
    tmrTime.stop();
    // The clock is off while the box is open and comes back only if the window did not start
    // closing meanwhile.
    SayMessage(m_session, DailyPaymentHeading, DailyPaymentText, 0);
    if (!m_closing)
        tmrTime.start();
}

void aControl::Timer1_Timer()
{
    SaveAgentFile(m_state);
}

void aControl::Timer2_Timer()
{
    // Toggles once per 800 ms, so one full on-off cycle takes 1.6 s.
    Shape2->setVisible(!Shape2->isVisible());
}

void aControl::Timer3_Timer()
{
    // With an initial left of 14420: 14420 ≤ 14580 gives 14560; 14560 ≤ 14580 gives 14700; 14700 >
    // 14580 wraps back to 14420.
    m_stepLightLeft = m_stepLightLeft <= StepLightLast ? m_stepLightLeft + StepLightStride : StepLightHome;
    PlaceTwips(Shape3, m_stepLightLeft, 11145);
}

void aControl::iSay(const QString& text)
{
    // Resets the colour, so a red warning from an earlier trace tick does not carry over. tmrSay
    // restarts with every text.
    SetTextColour(SayCap, White);
    tmrSay.start();
    SayCap->setText(text.trimmed());
    SayCap->show();
}

void aControl::iSay(const std::string& text)
{
    // Trimmed as a std::string first and then again as a QString in the overload it calls.
    iSay(FromUtf8(Trim(text)));
}

void aControl::iSay(const char* text)
{
    iSay(QString::fromUtf8(text));
}

void aControl::FlashON()
{
    m_flashStep = 1;
    FlashiON.start();
}

void aControl::FlashiON_Timer()
{
    // Steps 1 to 6 alternate, hidden on odd steps and shown on even ones. The seventh tick, 2.8 s
    // after FlashON at 400 ms a tick, hides the line and stops the timer.
    const int step = m_flashStep++;
    if (step >= 7) {
        FlashiON.stop();
        SayCap->hide();
        return;
    }
    SayCap->setVisible(step % 2 == 0);
}

// ---- The trace ----------------------------------------------------------------------------------

void aControl::S_Blue()
{
    // m_light[1] to m_light[3] are blue, orange and red, as loaded in BuildTraceBar; index 0 is
    // unused.
    z1->setPixmap(m_light[1]);
}

void aControl::S_Orange()
{
    z1->setPixmap(m_light[2]);
}

void aControl::S_Red()
{
    z1->setPixmap(m_light[3]);
}

void aControl::ShowBar()
{
    for (int segment = 1; segment <= TraceSegments; ++segment)
        tt[static_cast<std::size_t>(segment)]->setVisible(m_bar.Present(segment));
}

void aControl::LoadTT()
{
    ::LoadTT(m_bar);
    ShowBar();
}

void aControl::ReINITArray()
{
    ::ReINITArray(m_bar);
    ShowBar();
}

void aControl::Refresh()
{
    if (m_closing)
        return;
    // Starts and stops since the last drawing, in the order that leaves the light and the status
    // line as the last of them left them: a running trace was started last.
    const TraceState& trace = m_state.trace;
    // Counters rather than flags: any number of starts or stops since the last drawing shows once
    // each. For example, a trace that started and stopped since then is inactive, so started is
    // shown before lost, and the light ends blue with "Trace Lost".
    const bool started = trace.starts != m_traceStartsShown;
    const bool lost = trace.stops != m_traceStopsShown;
    m_traceStartsShown = trace.starts;
    m_traceStopsShown = trace.stops;
    if (trace.traceActive) {
        if (lost)
            ShowTraceLost();
        if (started)
            ShowTraceStarted();
    } else {
        if (started)
            ShowTraceStarted();
        if (lost)
            ShowTraceLost();
    }

    // Runs on every wait of the event loop. When nothing changed, RefreshDataList only compares
    // the rows with the list.
    RefreshDataList();
    const QString password = FromUtf8(m_state.lastCrackedPassword);
    // Sets the text only when it differs, so an unchanged password does not repaint the label.
    if (Label18->text() != password)
        Label18->setText(password);
}

void aControl::ShowTraceStarted()
{
    // A new trace refills the bar before it is shown.
    LoadTT();
    S_Orange();
    iSay("Warning: Trace in progress...");
}

void aControl::ShowTraceLost()
{
    iSay("Trace Lost...");
    Label8->setText("");
    // Only tool windows named xFiles are closed when a trace is lost.
    for (ToolWindow* window : m_session.OpenToolWindows())
        if (window->objectName() == "xFiles")
            window->close();
    S_Blue();
}

void aControl::tmrTrace_Timer()
{
    // Drawn first, so starts and stops from tool windows show before this tick acts on them.
    Refresh();
    if (!m_state.trace.traceActive) {
        // With no trace, the bar runs its idle animation instead of counting down.
        TraceIdleStep(m_bar);
        ShowBar();
        return;
    }
    const TraceTickResult tick = TraceTick(m_state.trace);
    if (tick.step == TraceStep::Caught) {
        // Nothing after this uses the window, which may already be deleted.
        TraceCaught();
        return;
    }
    if (tick.step == TraceStep::Warning) {
        iSay("Trace Warning");
        // Set after iSay, because iSay resets the colour to white.
        SetTextColour(SayCap, StatusRed);
        FlashON();
    }
    if (tick.redLight)
        S_Red();
    Label8->setText(QString::number(tick.seconds));
    // The bar is trimmed to the remaining seconds only on ticks that cut segments.
    if (tick.cutSegments > 0) {
        TrimTraceBar(m_bar, tick.seconds);
        ShowBar();
    }
}

void aControl::TraceCaught()
{
    // The caught screen is modal and its click closes this window; from there on only locals are
    // used, and the control center is touched only through the guard.
    QPointer<aControl> self(this);
    GameSession& session = m_session;
    GameState& state = m_state;
    QPointer<QWidget> menu = m_menu;
    state.closeAllTools = true;
    auto* caught = new xDie(state.paths, this);
    // The connection's context is this window, so the lambda cannot run once the window is
    // deleted.
    connect(caught, &xDie::returnToMenu, this, [this] {
        if (m_menu)
            m_menu->showMinimized();
        close();
    });
    // Returns only after the caught screen closes; the window may be gone by then.
    RunModal(caught);

    state.closeAllTools = true;
    // The rest runs whether or not the window survived: game windows close, the menu comes back,
    // and menu music starts if the setting is on.
    session.CloseGameWindows();
    if (self)
        self->close();
    if (menu) {
        menu->showNormal();
        menu->raise();
        menu->activateWindow();
    }
    if (IsSettingOn("PlayMusic"))
        session.Sound().PlayMenuMusic(session.Paths());
}

// ---- The quick list -------------------------------------------------------------------------------

void aControl::zAdD(const QString& text)
{
    // toStdString gives UTF-8, the form the quick list stores.
    zAdD(text.toStdString());
}

void aControl::zAdD(const std::string& text)
{
    ::zAdD(m_state.DataList, text);
    RefreshDataList();
}

void aControl::zAdD(const char* text)
{
    zAdD(std::string(text));
}

void aControl::kIlLdUpEdAtA()
{
    ::kIlLdUpEdAtA(m_state.DataList);
    RefreshDataList();
}

void aControl::RefreshDataList()
{
    // Additions only append: keep the rows that still match and add the rest, so a long list is
    // not rebuilt for every address.
    const QuickList& list = m_state.DataList;
    // Counts the leading rows that still match the list. For example, rows a, b, c against a list
    // a, b, x, y give 2, so c is removed and x and y are appended.
    int same = 0;
    const int rows = DataList->count();
    while (same < rows && static_cast<std::size_t>(same) < list.size()
           && DataList->item(same)->text() == FromUtf8(list[static_cast<std::size_t>(same)]))
        ++same;
    if (same < rows) {
        const int current = DataList->currentRow();
        // Removes rows from the end down to the first one that differs. takeItem hands over the
        // item, so it is deleted here.
        while (DataList->count() > same)
            delete DataList->takeItem(DataList->count() - 1);
        // A selection on a removed row is dropped rather than moved to another row.
        if (current >= same)
            DataList->setCurrentRow(-1);
    }
    QStringList added;
    for (std::size_t i = static_cast<std::size_t>(same); i < list.size(); ++i)
        added << FromUtf8(list[i]);
    DataList->addItems(added);
}

void aControl::iXadd()
{
    // The first press only shows the text box, and the second press adds what it holds.
    if (tAdd->isHidden()) {
        tAdd->show();
        tAdd->setFocus();
        return;
    }
    zAdD(TypedEntry(tAdd->text().toStdString()));
    tAdd->clear();
    tAdd->hide();
}

void aControl::DelListItem()
{
    // −1 when nothing is selected, so the free function removes nothing but still returns 0 for a
    // non-empty list.
    const int selected = DataList->selectedItems().isEmpty() ? -1 : DataList->currentRow();
    const int next = ::DelListItem(m_state.DataList, selected);
    RefreshDataList();
    // Focus returns to the list box, so a further Delete key reaches the eventFilter branch for
    // DataList.
    DataList->setFocus();
    if (next >= 0)
        DataList->setCurrentRow(next);
}

void aControl::Show_DaTa_LiST()
{
    // The add box stays hidden here; only iXadd shows it.
    DataList->show();
    io->show();
    idel->show();
    iadd->show();
}

void aControl::HidE_DaTA_LiST()
{
    DataList->hide();
    io->hide();
    tAdd->hide();
    idel->hide();
    iadd->hide();
}

// ---- The tool menus ---------------------------------------------------------------------------------

void aControl::OpenPostViewer(const QString& heading, const QString& text)
{
    m_session.OpenPostViewer(heading, text, this);
}

void aControl::ShowATools()
{
    // The old column is removed before the advanced one is built, so entries are never stacked.
    HideAllTooLs();
    HidE_DaTA_LiST();
    Bit->hide();
    Bit2->hide();
    Image3->hide();
    ShowToolColumn(ToolMenu::Advanced);
}

void aControl::ShowBTools()
{
    HideAllTooLs();
    HidE_DaTA_LiST();
    Bit->hide();
    Bit2->hide();
    ShowToolColumn(ToolMenu::Basic);
    // Clears the menu highlight and puts menus 1 and 2 back home, since an advanced column moves
    // menu 2 down.
    SelMenu1(0);
    PlaceTwips(Menu1[1], m_menuHome[1].x(), m_menuHome[1].y());
    PlaceTwips(Menu1[2], m_menuHome[2].x(), m_menuHome[2].y());
}

void aControl::ShowToolColumn(ToolMenu menu)
{
    // The menu's value is used as its Menu1 index, so the column is laid out from that menu's home
    // top.
    const int menuTop = m_menuHome[static_cast<std::size_t>(menu)].y();
    const ToolColumn column = BuildToolColumn(menu, m_state.tools, menuTop);
    PlaceTwips(Tool0, ToolTemplateLeft, column.templateTop);
    for (const ToolColumnEntry& entry : column.entries) {
        auto* tool = new ControlLabel(Picture1);
        // A 1-based index equal to the entry's place in Tool. The lambdas use it to find the entry
        // and its home.
        const int index = static_cast<int>(Tool.size()) + 1;
        tool->setObjectName(QString("Tool%1").arg(index));
        tool->setText(ToolEntryCaption(entry.entry));
        tool->setGeometry(TwipRect(ToolTemplateLeft, entry.top, ToolTemplateWidth, ToolTemplateHeight));
        tool->setFont(GameFont(8.25, true));
        tool->setCursor(Qt::CrossCursor);
        SetTextColour(tool, White);
        connect(tool, &ControlLabel::moved, this, [this, index] { ToolHovered(index); });
        connect(tool, &ControlLabel::pressed, this, [this, index] { ToolPressed(index); });
        connect(tool, &ControlLabel::released, this, [this, index] { ToolReleased(index); });
        // Queued: the click removes the column, this label included.
        connect(tool, &ControlLabel::clicked, this, [this, index] { Tool_Click(index); }, Qt::QueuedConnection);
        tool->raise();
        tool->show();
        Tool.push_back(tool);
        m_toolEntries.push_back(entry.entry);
    }
    // Homes are recorded only after every entry is placed; the hover, press and release handlers
    // read them.
    TopLeft2();
    // An advanced column pushes the Basic menu down to below itself.
    if (menu == ToolMenu::Advanced)
        PlaceTwips(Menu1[2], m_menuHome[2].x(), column.basicMenuTop);
}

void aControl::TopLeft2()
{
    m_toolHome.clear();
    for (ControlLabel* tool : Tool)
        m_toolHome.push_back(QPoint(PixelsToTwips(tool->x()), PixelsToTwips(tool->y())));
}

void aControl::HideAllTooLs()
{
    Bit->hide();
    Bit2->hide();
    Image3->hide();
    for (ControlLabel* tool : Tool) {
        tool->hide();
        tool->deleteLater();  // it may be the label whose click got us here
    }
    Tool.clear();
    m_toolEntries.clear();
    m_toolHome.clear();
    // Only menus 1 to 3 are sent home; menus 4 and 5 are not moved by any tool column.
    for (int index = 1; index <= 3; ++index) {
        const auto i = static_cast<std::size_t>(index);
        PlaceTwips(Menu1[i], m_menuHome[i].x(), m_menuHome[i].y());
    }
}

void aControl::ToolSel(int index)
{
    // Repeated hovers over the same entry do nothing.
    if (index == m_selectedTool)
        return;
    m_selectedTool = index;
    // With no column, the index is remembered but nothing is drawn.
    if (Tool.empty())
        return;
    if (index >= 1 && index <= static_cast<int>(Tool.size())) {
        // Placed from the entry's home rather than its current position, so a pressed entry does
        // not shift the markers: the arrows go 50 twips below its top and the highlight 60 above.
        const int top = m_toolHome[static_cast<std::size_t>(index - 1)].y();
        PlaceTwips(Bit, 360, top + 50);
        PlaceTwips(Bit2, 2265, top + 50);
        PlaceTwips(Image3, 640, top - 60);
        // Every entry is raised as it is created, so putting the highlight under the first one
        // keeps it under all of them.
        Image3->stackUnder(Tool.front());
        Image3->show();
        Bit->show();
        Bit2->show();
    }
    // Only one highlight shows at a time: a tool highlight clears the menu one.
    SelMenu1(0);
}

void aControl::SelMenu1(int index)
{
    m_selectedMenu = index;
    for (int k = 1; k <= 5; ++k) {
        const auto i = static_cast<std::size_t>(k);
        Menu1[i]->setPixmap(k == index ? m_menuHighlight[i] : m_menuPicture[i]);
    }
}

void aControl::MenuHovered(int index)
{
    // Repeated moves over an already highlighted menu do nothing.
    if (index == m_selectedMenu)
        return;
    // Entering a menu clears the tool selection and resets the Exit to Menu text.
    ToolSel(0);
    SelMenu1(index);
    SetTextColour(Label10, White);
}

void aControl::MenuPressed(int index)
{
    if (index == 2)
        return;
    const QPoint home = m_menuHome[static_cast<std::size_t>(index)];
    // Menu1(1) and Menu1(3) are always at home when pressed; the Basic image has no pressed look.
    PlaceTwips(Menu1[static_cast<std::size_t>(index)], home.x() + PressedOffset, home.y() + PressedOffset);
}

void aControl::MenuReleased(int index)
{
    // The click sounds on every release, including the Basic menu's, which does not move.
    PlayClick();
    if (index == 2)
        return;
    const QPoint home = m_menuHome[static_cast<std::size_t>(index)];
    PlaceTwips(Menu1[static_cast<std::size_t>(index)], home.x(), home.y());
}

void aControl::PlayClick()
{
    if (IsSettingOn("PlaySound"))
        m_session.Sound().PlayWave(m_state.paths.AssetFile("mid/si-5.wav"));
}

void aControl::ToolHovered(int index)
{
    if (index < 1 || index > static_cast<int>(Tool.size()))
        return;
    const auto i = static_cast<std::size_t>(index - 1);
    // An entry drawn pressed keeps its highlight.
    if (Tool[i]->x() == TwipsToPixels(m_toolHome[i].x() + PressedOffset))
        return;
    ToolSel(index);
}

void aControl::ToolPressed(int index)
{
    if (index < 1 || index > static_cast<int>(Tool.size()))
        return;
    const auto i = static_cast<std::size_t>(index - 1);
    PlaceTwips(Tool[i], m_toolHome[i].x() + PressedOffset, m_toolHome[i].y() + PressedOffset);
}

void aControl::ToolReleased(int index)
{
    if (index < 1 || index > static_cast<int>(Tool.size()))
        return;
    const auto i = static_cast<std::size_t>(index - 1);
    PlaceTwips(Tool[i], m_toolHome[i].x(), m_toolHome[i].y());
}

void aControl::Tool_Click(int index)
{
    if (index < 1 || index > static_cast<int>(m_toolEntries.size()))
        return;
    // Copied first, because HideAllTooLs empties m_toolEntries.
    const ToolEntry entry = m_toolEntries[static_cast<std::size_t>(index - 1)];
    if (entry == ToolEntry::Exit) {
        UnLoAdIt();
        return;
    }
    // OpenTool may run a nested loop in which this window closes; the column is cleared only if it
    // survived.
    QPointer<aControl> self(this);
    if (entry != ToolEntry::Cancel)
        m_session.OpenTool(entry, this);
    if (!self)
        return;
    HideAllTooLs();
    Show_DaTa_LiST();
}

void aControl::Menu1_Click(int index)
{
    switch (index) {
    case 1:
        Image3->hide();
        ShowATools();
        break;
    case 2:
        Image3->hide();
        ShowBTools();
        break;
    case 3:
        // No new connection opens while a connection trace is the current kind.
        if (m_state.trace.traceKind == TraceKind::Connection) {
            SayMessage(m_session, "Already Connected",
                       "You are already connected to a computer. Please disconnect from that system first..", 0);
            return;
        }
        m_session.OpenTool(ToolEntry::Connect, this);
        break;
    case 4:
        m_session.OpenTool(ToolEntry::MaskViewer, this);
        break;
    case 5:
        SaveAgentFile(m_state);
        // The status line names the saved file after the agent's codename.
        iSay("Game Saved [" + FromUtf8(m_state.agent.codename) + ".mlk]");
        break;
    default:
        break;
    }
}

// ---- Mouse movement -----------------------------------------------------------------------------------

void aControl::mouseMoveEvent(QMouseEvent* event)
{
    // Reached for moves over the window itself, which has mouse tracking on.
    BackgroundMoved();
    QWidget::mouseMoveEvent(event);
}

void aControl::BackgroundMoved()
{
    // Clears every hover: the menu and tool highlights, any open column, the add box and the exit
    // picture.
    SelMenu1(0);
    ToolSel(0);
    if (ToolColumnOpen()) {
        HideAllTooLs();
        Show_DaTa_LiST();
    }
    tAdd->hide();
    if (m_exitHover) {
        lExit->setPixmap(m_exitPicture);
        m_exitHover = false;
    }
}

void aControl::RightAreaMoved()
{
    // Unlike BackgroundMoved, this leaves the menu highlight alone.
    if (ToolColumnOpen()) {
        HideAllTooLs();
        Show_DaTa_LiST();
    }
    tAdd->hide();
}

void aControl::PlayAreaMoved()
{
    if (m_exitHover) {
        lExit->setPixmap(m_exitPicture);
        m_exitHover = false;
    }
    // Grey means Label10 was hovered; leaving it over the play area turns it back to White.
    if (TextColour(Label10) == Grey)
        SetTextColour(Label10, White);
}

void aControl::ExitHovered()
{
    if (m_exitHover)
        return;
    // Loaded from disk once per hover start; m_exitHover blocks repeats until BackgroundMoved or
    // PlayAreaMoved resets it.
    lExit->setPixmap(LoadPicture(m_state.paths.AssetFile("m-ss06.imz")));
    m_exitHover = true;
}

void aControl::Label10Hovered()
{
    if (TextColour(Label10) == White)
        SetTextColour(Label10, Grey);
}

// ---- Tutorial, help, console ----------------------------------------------------------------------------

void aControl::ShowTutorialStep()
{
    // Windows line ends in the tutorial text become single newlines for the plain-text label.
    Label19->setText(FromUtf8(TutorialText(m_tutorial.step)).replace("\r\n", "\n"));
    Label21->setText(FromUtf8(TutorialCounter(m_tutorial.step)));
    Image1->setVisible(ShowsNextArrow(m_tutorial));
    Image2->setVisible(ShowsPreviousArrow(m_tutorial));
    // Keeps the visibility the player chose with F2 across step changes.
    Picture2->setVisible(m_tutorial.visible);
}

void aControl::Image1_Click()
{
    NextTutorialStep(m_tutorial);
    ShowTutorialStep();
}

void aControl::Image2_Click()
{
    PreviousTutorialStep(m_tutorial);
    ShowTutorialStep();
}

void aControl::ToggleTutorial()
{
    m_tutorial.visible = !m_tutorial.visible;
    Picture2->setVisible(m_tutorial.visible);
}

void aControl::Label8_Click()
{
    OpenPostViewer("Trace Tracker", FromUtf8(ExpandLineBreaks(TraceTrackerHelp)));
}

void aControl::ArmConsole()
{
    // The box is hidden again on every arming. Arming stays set, so the show key works from then
    // on.
    m_consoleArmed = true;
    t->hide();
}

void aControl::ShowConsole()
{
    if (!m_consoleArmed)
        return;
    t->show();
    t->raise();
    t->setFocus();
}

void aControl::ConsoleTyped(const QString& text)
{
    if (text.isEmpty())
        return;
    const CrackedOutcome outcome = ApplyConsoleText(m_state, text.toStdString());
    // The win sequence is queued with the session rather than run here, so its boxes start outside
    // this handler.
    if (outcome == CrackedOutcome::ReachedElite)
        m_session.QueueWinSequence();
    t->clear();
    // The figures follow at once; the clock is not stepped for it.
    lblOwned->setText(QString::number(m_state.agent.owned));
    lCash->setText("$" + QString::number(m_state.agent.cash));
    lSkill->setText(FromUtf8(RankTitle(m_state.agent.owned)));
}

// ---- Keys, leaving and closing ------------------------------------------------------------------------------

bool aControl::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        auto* widget = qobject_cast<QWidget*>(watched);
        // Keys for widgets outside this window, or inside a floating window such as a tool window,
        // are left alone.
        if (!widget || (widget != this && !isAncestorOf(widget)) || EnclosingFloatingWindow(widget))
            return false;
        // The Delete key in the list box deletes the selected entry and is consumed.
        if (widget == DataList && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Delete) {
            DelListItem();
            return true;
        }
        return KeyPreview(static_cast<QKeyEvent*>(event));
    }
    // Mouse moves on the play area arrive here through the filter installed in BuildControls.
    if (watched == Picture1 && event->type() == QEvent::MouseMove)
        PlayAreaMoved();
    return false;
}

bool aControl::KeyPreview(QKeyEvent* event)
{
    // While a modal box is open the screen takes no keys.
    if (ModalDepth() > 0)
        return false;
    // Returning true consumes the key, so the focused widget never sees it.
    switch (event->key()) {
    case Qt::Key_Escape:
        // Queued, as a click on the exit image is: leaving deletes this window.
        QMetaObject::invokeMethod(this, &aControl::UnLoAdIt, Qt::QueuedConnection);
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

void aControl::UnLoAdIt()
{
    // A second request while closing does nothing, for example Esc pressed again before the queued
    // call runs.
    if (m_closing)
        return;
    if (IsSettingOn("SaveOnExit"))
        SaveAgentFile(m_state);
    // No tick may run while the tool windows close.
    tmrTime.stop();
    // Both timers stop before game windows close, so no clock or trace step runs in between.
    tmrTrace.stop();
    QPointer<aControl> self(this);
    GameSession& session = m_session;
    QPointer<QWidget> menu = m_menu;
    // The menu is shown before the game windows close; it is raised and activated only after this
    // window is gone.
    if (menu)
        menu->showNormal();
    session.CloseGameWindows();
    // close runs closeEvent, which stops the music. Menu music is started only after that, so it
    // is not stopped again.
    if (self)
        self->close();
    if (menu) {
        menu->raise();
        menu->activateWindow();
    }
    if (IsSettingOn("PlayMusic"))
        session.Sound().PlayMenuMusic(session.Paths());
}

void aControl::closeEvent(QCloseEvent* event)
{
    // Only the first close does the work. Later closes are just accepted.
    if (!m_closing) {
        m_closing = true;
        m_session.Sound().StopMusic();
        m_state.closeAllTools = true;
        for (QTimer* timer : {&tmrTime, &tmrTrace, &Timer1, &Timer2, &Timer3, &FlashiON, &tmrSay})
            timer->stop();
        // Unregisters only when the session still names this window, so a newer control center's
        // registration is left alone.
        if (m_session.ControlCenter() == this) {
            m_session.SetControlCenter(nullptr);
            m_session.SetControlCenterHooks({});
            m_session.SetWorkArea(nullptr);
            m_session.SetScreen(m_menu);
        }
        emit returnedToMenu();
    }
    // Accepted, so the window closes and WA_DeleteOnClose deletes it.
    event->accept();
}

// ---- The win sequence -------------------------------------------------------------------------------------

void aControl::RunWinSequence()
{
    // The sequence runs once at a time and never on a closing window.
    if (m_closing || m_winSequence)
        return;
    QPointer<aControl> self(this);
    // The flag keeps RestartClockAfterMessage from restarting the clock after each of the three
    // boxes.
    m_winSequence = true;
    tmrTrace.stop();
    tmrTime.stop();
    SayMessage(m_session, "Elite Agent", "What is this...?", ModalMessage);
    // Each modal step may end with the window deleted, so the guard is checked after every one.
    if (!self)
        return;
    RunModal(new xWin(m_state.paths, this));
    if (!self)
        return;
    SayMessage(m_session, "Elite Agent",
               "This will not be shown again.\r\n\r\nUsername: vomba\r\nPassword: trisk", ModalMessage);
    if (!self)
        return;
    m_winSequence = false;
    // The flag is cleared, but if the window started closing meanwhile, the timers stay off.
    if (m_closing)
        return;
    tmrTrace.start();
    tmrTime.start();
}
