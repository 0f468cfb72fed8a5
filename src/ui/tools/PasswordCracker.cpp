#include "ui/tools/PasswordCracker.h"

#include <QKeyEvent>

#include "core/Random.h"
#include "core/Text.h"
#include "platform/GameFont.h"
#include "platform/Twips.h"
#include "rules/control/QuickList.h"
#include "rules/control/TraceRules.h"
#include "rules/tools/ToolTarget.h"
#include "ui/common/GameSession.h"
#include "ui/common/MessageBox.h"
#include "ui/tools/ToolControls.h"

namespace {

constexpr int FirstCrackIntervalMs = 100;
constexpr int ActivityFrameMs = 16;  // the bar's 1 ms timers, at most one step a frame
constexpr int LowestActivityShape = 5;
constexpr int ActivityShapes = 18;

constexpr std::uint32_t UnknownColour = 0x00EE6A3E;
constexpr std::uint32_t TracedColour = 0x000000FF;
constexpr std::uint32_t IdleColour = 0x0000FF00;
constexpr std::uint32_t CrackedColour = 0x0000C000;
constexpr std::uint32_t CancelledColour = 0x00EF8850;

ToolWindowOptions CrackerOptions()
{
    ToolWindowOptions options;
    options.heading = "Password Cracker";
    options.keys = ToolKeys::None;
    options.closeAllTimer = CloseAllTimer::On;
    options.toolMenuClosing = ToolMenuClosing::Off;
    return options;
}

int DrawCrackerToken(RandomSource& random)
{
    return static_cast<int>(RoundHalfEven(random.fraction() * 9 + 1));
}

} // namespace

PasswordCracker::PasswordCracker(GameSession& session, QWidget* screen)
    : ToolWindow(session, CrackerOptions(), screen), m_crackerToken(DrawCrackerToken(session.state().random))
{
    setObjectName("PasswordCracker");
    BuildControls();

    tmrCrack.setInterval(FirstCrackIntervalMs);
    connect(&tmrCrack, &QTimer::timeout, this, &PasswordCracker::tmrCrack_Timer);
    tmrDown.setInterval(ActivityFrameMs);
    connect(&tmrDown, &QTimer::timeout, this, &PasswordCracker::tmrDown_Timer);
    tmrUp.setInterval(ActivityFrameMs);
    connect(&tmrUp, &QTimer::timeout, this, &PasswordCracker::tmrUp_Timer);
    // A cracker opened while another one's trace runs starts locked.
    traceChanged();
}

PasswordCracker::~PasswordCracker() = default;

void PasswordCracker::BuildControls()
{
    m_heading->setGeometry(TwipRect(360, 120, 2895, 255));

    txtTarget = MakeTargetBox(this, TwipRect(360, 600, 3015, 285));
    txtTarget->setStyleSheet(QStringLiteral("QLineEdit { background: black; color: %1; border: 1px solid #303030; }"
                                            "QLineEdit:disabled { color: %2; }")
                                 .arg(VbColor(0x0000C000).name(), VbColor(0x00006000).name()));
    txtTarget->installEventFilter(this);
    connect(txtTarget, &QLineEdit::returnPressed, this, &PasswordCracker::CrackNow);

    lo = MakeListArrow(this, ArrowDirection::Left, TwipRect(120, 600, 270, 255));
    connect(lo, &PictureButton::clicked, this, [this] { StepTarget(-1); });
    ko = MakeListArrow(this, ArrowDirection::Right, TwipRect(3360, 600, 270, 255));
    connect(ko, &PictureButton::clicked, this, [this] { StepTarget(+1); });

    Label1 = new HotSpot(this);
    Label1->setObjectName("Label1");
    Label1->setGeometry(TwipRect(2040, 960, 1455, 375));
    connect(Label1, &HotSpot::clicked, this, &PasswordCracker::CrackNow);

    Image7 = new PictureButton("CRACK", this);
    Image7->setObjectName("Image7");
    Image7->setGeometry(TwipRect(2160, 960, 1350, 375));
    connect(Image7, &PictureButton::clicked, this, &PasswordCracker::CrackNow);

    Image9 = new PictureButton("CANCEL", this);
    Image9->setObjectName("Image9");
    Image9->setGeometry(TwipRect(240, 960, 1350, 375));
    Image9->hide();
    connect(Image9, &PictureButton::clicked, this, &PasswordCracker::Cancel);

    Box = new QFrame(this);
    Box->setObjectName("Box");
    Box->setGeometry(TwipRect(360, 1440, 3135, 615));
    Box->setStyleSheet("QFrame#Box { background: black; }");
    Box->hide();
    for (int i = 1; i <= PasswordPositions; ++i) {
        auto* letter = new QLabel("?", Box);
        letter->setObjectName(QStringLiteral("Pass%1").arg(i));
        letter->setGeometry(TwipRect(120 + 360 * (i - 1), 120, 375, 495));
        letter->setFont(GameFont(14.25, true));
        letter->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        SetTextColour(letter, UnknownColour);
        Pass[static_cast<std::size_t>(i)] = letter;
    }

    Status = new QLabel("Idle", this);
    Status->setObjectName("Status");
    Status->setGeometry(TwipRect(120, 2460, 3495, 255));
    Status->setAlignment(Qt::AlignCenter);
    Status->setFont(GameFont(8.25));
    SetTextColour(Status, IdleColour);

    for (int i = 0; i <= ActivityShapes; ++i) {
        auto* shape = new QFrame(this);
        shape->setObjectName(QStringLiteral("Shape1_%1").arg(i));
        shape->setGeometry(TwipRect(180 + 180 * i, 2760, 135, 255));
        shape->setAttribute(Qt::WA_TransparentForMouseEvents);
        Shape1[static_cast<std::size_t>(i)] = shape;
    }
    SetSomeColors();

    // The chrome stays above the tool's own controls.
    for (QWidget* chrome : {static_cast<QWidget*>(m_closeButton), static_cast<QWidget*>(m_closeCross),
                            static_cast<QWidget*>(m_closeHotArea)})
        chrome->raise();
}

void PasswordCracker::SetStatus(const QString& text, std::uint32_t bbggrr)
{
    SetTextColour(Status, bbggrr);
    Status->setText(text);
}

void PasswordCracker::SetUnknown()
{
    m_progress = CrackProgress{};
    ShowLetters();
}

void PasswordCracker::ShowLetters()
{
    for (int i = 1; i <= PasswordPositions; ++i) {
        QLabel* letter = Pass[static_cast<std::size_t>(i)];
        letter->setText(QString(QChar(m_progress.Shown(i))));
        SetTextColour(letter, m_progress.Found(i) ? 0x00FFFFFF : UnknownColour);
    }
}

void PasswordCracker::LoadShapeZ()
{
    for (QFrame* shape : Shape1)
        shape->show();
    SetSomeColors();
}

void PasswordCracker::SetSomeColors()
{
    for (int i = 0; i <= ActivityShapes; ++i) {
        const QColor colour(4 * i + 8, 4 * i + 8, 10 * i + 20);
        Shape1[static_cast<std::size_t>(i)]->setStyleSheet(
            QStringLiteral("background: %1; border: none;").arg(colour.name()));
    }
}

void PasswordCracker::CrackNow()
{
    const CrackStart start = PrepareCrack(m_state, m_state.trace, txtTarget->text().toStdString());
    if (start.refusal == CrackRefusal::AlreadyConnected) {
        ShowMessage(m_session, "Already Connected",
                   "You are already connected to a computer. Please wait until that operation is complete.", MessageMode::Modeless);
        return;
    }
    SetUnknown();
    txtTarget->setText(QString::fromStdString(start.targetText));
    if (start.refusal == CrackRefusal::UnableToConnect) {
        ShowMessage(m_session, "Unable to Connect", "Check you are using the correct IP Address or hostname", MessageMode::Modeless);
        return;
    }
    if (start.refusal == CrackRefusal::NoPassword) {
        ShowMessage(m_session, "No Password",
                   "This server (" + QString::fromStdString(start.target.ip) + ") is not password protected.", MessageMode::Modeless);
        return;
    }

    m_crackTarget = start.target;
    LoadShapeZ();
    SetSomeColors();
    tmrDown.start();
    Image9->show();
    m_progress = CrackProgress{};
    SeTTrAce();
    Box->show();
    tmrCrack.start();
}

void PasswordCracker::SeTTrAce()
{
    StartTrace(m_state.trace, m_crackTarget, m_crackerToken, TraceKind::Cracker);
}

void PasswordCracker::tmrCrack_Timer()
{
    if (const std::optional<int> interval = CrackIntervalMs(m_state.agent.cpuSpeed))
        tmrCrack.setInterval(*interval);
    CrackTick(m_progress, m_crackTarget);
    ShowLetters();

    const TraceState& trace = m_state.trace;
    if (trace.traceActive && trace.traceKind == TraceKind::Cracker)
        SetStatus(QStringLiteral("You are being traced... (%1)").arg(trace.traceSeconds), TracedColour);

    if (m_progress.outcome == CrackOutcome::Complete)
        CrackComplete();
    else if (m_progress.outcome == CrackOutcome::Failed)
        CrackFailed();
}

void PasswordCracker::CrackComplete()
{
    tmrCrack.stop();
    StopTrace(m_state.trace, m_crackerToken);
    SetTextColour(Status, CrackedColour);
    AddToQuickList(m_state.quickList, m_crackTarget.ip + " *");
    tmrUp.stop();
    tmrDown.stop();
    LoadShapeZ();
    Status->setText("Password Cracked");
    Image9->hide();
    m_state.lastCrackedPassword = CrackedPassword(m_progress);
}

// A password position that holds no letter a..z: the crack ends here, and nothing it did not
// find is passed on as cracked.
void PasswordCracker::CrackFailed()
{
    tmrCrack.stop();
    StopTrace(m_state.trace, m_crackerToken);
    tmrUp.stop();
    tmrDown.stop();
    LoadShapeZ();
    SetStatus("Crack Failed", TracedColour);
    Image9->hide();
}

void PasswordCracker::Cancel()
{
    tmrCrack.stop();
    Image9->hide();
    SetStatus("Crack Cancelled", CancelledColour);
    tmrUp.stop();
    tmrDown.stop();
    StopTrace(m_state.trace, m_crackerToken);
    LoadShapeZ();
}

void PasswordCracker::StepTarget(int step)
{
    if (const std::optional<std::string> entry = StepQuickList(m_state.quickList, m_listIndex, step))
        txtTarget->setText(QString::fromStdString(*entry));
}

void PasswordCracker::tmrDown_Timer()
{
    Shape1[static_cast<std::size_t>(m_shapeIndex)]->hide();
    if (m_shapeIndex <= LowestActivityShape) {
        tmrDown.stop();
        tmrUp.start();
        return;
    }
    --m_shapeIndex;
}

void PasswordCracker::tmrUp_Timer()
{
    Shape1[static_cast<std::size_t>(m_shapeIndex)]->show();
    if (m_shapeIndex >= ActivityShapes) {
        tmrUp.stop();
        tmrDown.start();
        return;
    }
    ++m_shapeIndex;
}

void PasswordCracker::traceChanged()
{
    const TraceState& trace = m_state.trace;
    txtTarget->setEnabled(!(trace.traceActive && trace.traceKind == TraceKind::Cracker));
}

bool PasswordCracker::keyPreview(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape && txtTarget->hasFocus()) {
        close();
        return true;
    }
    return false;
}

bool PasswordCracker::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == txtTarget && event->type() == QEvent::FocusIn
        && ToLowerAscii(Trim(txtTarget->text().toStdString())) == "enter target")
        txtTarget->clear();
    return ToolWindow::eventFilter(watched, event);
}

void PasswordCracker::focusInEvent(QFocusEvent* event)
{
    ToolWindow::focusInEvent(event);
    if (txtTarget->isEnabled()) {
        txtTarget->setFocus(Qt::OtherFocusReason);
        txtTarget->selectAll();
    }
    Box->setStyleSheet("QFrame#Box { background: black; }");
    SetSomeColors();
}

void PasswordCracker::closeEvent(QCloseEvent* event)
{
    if (isClosed()) {  // closed already, waiting to be deleted: its trace is long over
        ToolWindow::closeEvent(event);
        return;
    }
    tmrCrack.stop();
    tmrUp.stop();
    tmrDown.stop();
    StopTrace(m_state.trace, m_crackerToken);
    ToolWindow::closeEvent(event);
}
