// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/tools/PasswordCracker.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QPalette>

#include "platform/GameFont.h"
#include "platform/Twips.h"
#include "rules/control/TraceRules.h"
#include "ui/common/GameSession.h"
#include "ui/common/MessageBox.h"
#include "ui/tools/ToolControls.h"

namespace {

// Only the first tick is sure to wait this long: crackTick keeps the old interval whenever
// CrackIntervalMs gives none.
constexpr int FirstCrackIntervalMs = 100;
constexpr int ActivityFrameMs = 16;  // at most one bar a frame
// Bars below index 5 stay lit. A sweep hides bars 18 to 5 (14 ticks) and shows 5 to 18 (14 ticks),
// so one sweep takes 28 ticks, about 448 ms.
constexpr int LowestActivityBar = 5;
constexpr int HighestActivityBar = 18;

// drawLetters uses the first two; TracedColour marks both a running trace and a failed crack.
constexpr std::uint32_t UnknownColour = 0x00EE6A3E;
constexpr std::uint32_t FoundColour = 0x00FFFFFF;
constexpr std::uint32_t TracedColour = 0x000000FF;
constexpr std::uint32_t IdleColour = 0x0000FF00;
constexpr std::uint32_t CrackedColour = 0x0000C000;
constexpr std::uint32_t CancelledColour = 0x00EF8850;

ToolWindowOptions CrackerOptions()
{
    ToolWindowOptions options;
    options.heading = QCoreApplication::translate("PasswordCracker", "Password Cracker");
    options.keys = ToolKeys::None;
    options.closeAllTimer = CloseAllTimer::On;
    options.toolMenuClosing = ToolMenuClosing::Off;
    return options;
}

} // namespace

// The token is drawn once from the player's random stream and is passed to every crack and trace
// call this window makes.
PasswordCracker::PasswordCracker(GameSession& session, QWidget* screen)
    : ToolWindow(session, CrackerOptions(), screen), m_crackerToken(DrawCrackerToken(session.state().playerRandom))
{
    setObjectName("PasswordCracker");
    // This must come before traceChanged below, which uses m_targetBox.
    buildControls();

    // startCrack starts these timers; crackEnded and closeEvent stop all three.
    m_crackTimer.setInterval(FirstCrackIntervalMs);
    connect(&m_crackTimer, &QTimer::timeout, this, &PasswordCracker::crackTick);
    m_activityDownTimer.setInterval(ActivityFrameMs);
    connect(&m_activityDownTimer, &QTimer::timeout, this, &PasswordCracker::activityDownTick);
    m_activityUpTimer.setInterval(ActivityFrameMs);
    connect(&m_activityUpTimer, &QTimer::timeout, this, &PasswordCracker::activityUpTick);
    // A cracker opened while another one's trace runs starts locked.
    traceChanged();
}

PasswordCracker::~PasswordCracker() = default;

void PasswordCracker::buildControls()
{
    m_heading->setGeometry(TwipRect(360, 120, 2895, 255));

    m_targetBox = MakeTargetBox(this, TwipRect(360, 600, 3015, 285));
    // The disabled colour shows while traceChanged locks the box.
    m_targetBox->setStyleSheet(QStringLiteral("QLineEdit { background: black; color: %1; border: 1px solid #303030; }"
                                              "QLineEdit:disabled { color: %2; }")
                                   .arg(BgrColour(0x0000C000).name(), BgrColour(0x00006000).name()));
    // This lets eventFilter clear the placeholder on focus.
    m_targetBox->installEventFilter(this);
    // Enter, the crack button and the hot area all lead to startCrack.
    connect(m_targetBox, &QLineEdit::returnPressed, this, &PasswordCracker::startCrack);

    m_backButton = MakeListArrow(this, ArrowDirection::Left, TwipRect(120, 600, 270, 255));
    // Both arrows pass the same m_listIndex to StepQuickList.
    connect(m_backButton, &PictureButton::clicked, this, [this] { stepTarget(ListStep::Back); });
    m_onButton = MakeListArrow(this, ArrowDirection::Right, TwipRect(3360, 600, 270, 255));
    connect(m_onButton, &PictureButton::clicked, this, [this] { stepTarget(ListStep::On); });

    m_crackHotArea = new HotSpot(tr("CRACK"), this);
    m_crackHotArea->setObjectName("crackHotArea");
    // The hot area starts 120 twips left of the crack button.
    m_crackHotArea->setGeometry(TwipRect(2040, 960, 1455, 375));
    connect(m_crackHotArea, &HotSpot::clicked, this, &PasswordCracker::startCrack);

    m_crackButton = new PictureButton(tr("CRACK"), this);
    m_crackButton->setObjectName("crackButton");
    m_crackButton->setGeometry(TwipRect(2160, 960, 1350, 375));
    connect(m_crackButton, &PictureButton::clicked, this, &PasswordCracker::startCrack);

    m_cancelButton = new PictureButton(tr("CANCEL"), this);
    m_cancelButton->setObjectName("cancelButton");
    m_cancelButton->setGeometry(TwipRect(240, 960, 1350, 375));
    // A successful startCrack shows it, and crackEnded hides it again.
    m_cancelButton->hide();
    connect(m_cancelButton, &PictureButton::clicked, this, &PasswordCracker::cancelCrack);

    m_letterBox = new QFrame(this);
    m_letterBox->setObjectName("letterBox");
    m_letterBox->setGeometry(TwipRect(360, 1440, 3135, 615));
    m_letterBox->setStyleSheet("QFrame#letterBox { background: black; }");
    // The letter box stays hidden until a crack starts. Nothing here hides it again, so the
    // letters stay up after a crack ends.
    m_letterBox->hide();
    for (int i = 1; i <= PasswordPositions; ++i) {
        auto* letter = new QLabel("?", m_letterBox);
        letter->setObjectName(QStringLiteral("letter%1").arg(i));
        // Position 3, for instance, starts at 120 + 360 × 2 = 840 twips; each 375-twip label
        // overlaps the next by 15.
        letter->setGeometry(TwipRect(120 + 360 * (i - 1), 120, 375, 495));
        letter->setFont(GameFont(14.25, true));
        letter->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        SetTextColour(letter, UnknownColour);
        m_letters[static_cast<std::size_t>(i - 1)] = letter;
    }

    m_statusLabel = new QLabel(tr("Idle"), this);
    m_statusLabel->setObjectName("statusLabel");
    m_statusLabel->setGeometry(TwipRect(120, 2460, 3495, 255));
    m_statusLabel->setAlignment(Qt::AlignCenter);
    m_statusLabel->setFont(GameFont(8.25));
    SetTextColour(m_statusLabel, IdleColour);

    for (int i = 0; i <= HighestActivityBar; ++i) {
        auto* bar = new QFrame(this);
        bar->setObjectName(QStringLiteral("activityBar%1").arg(i));
        // Bar 0 sits at 180 twips and bar 18 at 3420.
        bar->setGeometry(TwipRect(180 + 180 * i, 2760, 135, 255));
        bar->setAttribute(Qt::WA_TransparentForMouseEvents);
        m_activityBars[static_cast<std::size_t>(i)] = bar;
    }
    colourActivityBars();

    // The chrome stays above the tool's own controls.
    for (QWidget* chrome : {static_cast<QWidget*>(m_closeButton), static_cast<QWidget*>(m_closeCross),
                            static_cast<QWidget*>(m_closeHotArea)})
        chrome->raise();
}

void PasswordCracker::setStatus(const QString& text, std::uint32_t bbggrr)
{
    SetTextColour(m_statusLabel, bbggrr);
    m_statusLabel->setText(text);
}

void PasswordCracker::drawLetters()
{
    const CrackProgress& progress = m_state.crack;
    for (int i = 1; i <= PasswordPositions; ++i) {
        QLabel* letter = m_letters[static_cast<std::size_t>(i - 1)];
        letter->setText(QString(QChar(progress.Shown(i))));
        SetTextColour(letter, progress.Found(i) ? FoundColour : UnknownColour);
    }
}

void PasswordCracker::showAllActivityBars()
{
    // m_activityBar is left as it was, so the next crack resumes the sweep from that index.
    for (QFrame* bar : m_activityBars)
        bar->show();
    colourActivityBars();
}

void PasswordCracker::colourActivityBars()
{
    // A plain fill of the bar's colour: the bars keep no style sheet of their own, whose rules
    // and caches would take memory for each of them.
    for (int i = 0; i <= HighestActivityBar; ++i) {
        QFrame* bar = m_activityBars[static_cast<std::size_t>(i)];
        QPalette fill = bar->palette();
        // Bar 0 gets RGB (8, 8, 20) and bar 18 gets (80, 80, 200); auto-fill makes the Window
        // colour show.
        fill.setColor(QPalette::Window, QColor(4 * i + 8, 4 * i + 8, 10 * i + 20));
        bar->setPalette(fill);
        bar->setAutoFillBackground(true);
    }
}

void PasswordCracker::startCrack()
{
    const CrackStart start = BeginCrack(m_state, m_crackerToken, m_targetBox->text().toStdString());
    // An AlreadyConnected refusal returns before the letters or the target box change; the other
    // refusals still redraw both.
    if (start.refusal == CrackRefusal::AlreadyConnected) {
        ShowMessage(m_session, tr("Already Connected"),
                    tr("You are already connected to a computer. Please wait until that operation is complete."),
                    MessageMode::Modeless);
        return;
    }
    drawLetters();
    m_targetBox->setText(QString::fromStdString(start.targetText));
    if (start.refusal == CrackRefusal::UnableToConnect) {
        ShowMessage(m_session, tr("Unable to Connect"), tr("Check you are using the correct IP Address or hostname"),
                    MessageMode::Modeless);
        return;
    }
    if (start.refusal == CrackRefusal::NoPassword) {
        ShowMessage(m_session, tr("No Password"),
                    tr("This server (%1) is not password protected.").arg(QString::fromStdString(start.target.ip)),
                    MessageMode::Modeless);
        return;
    }

    // Only a start with no refusal gets here, and the first crack tick follows 100 ms later.
    m_crackTarget = start.target;
    showAllActivityBars();
    m_activityDownTimer.start();
    m_cancelButton->show();
    m_letterBox->show();
    m_crackTimer.start();
}

void PasswordCracker::crackTick()
{
    // The interval is asked for on every tick, so a CPU speed change applies from the next wait.
    if (const std::optional<int> interval = CrackIntervalMs(m_state.agent.cpuSpeed))
        m_crackTimer.setInterval(*interval);
    // Advancing first lets the letter found on this tick show at once.
    const CrackOutcome outcome = AdvanceCrack(m_state, m_crackTarget, m_crackerToken);
    drawLetters();
    if (outcome == CrackOutcome::Complete) {
        crackEnded(tr("Password Cracked"), CrackedColour);
    } else if (outcome == CrackOutcome::Failed) {
        crackEnded(tr("Crack Failed"), TracedColour);
    } else if (CrackerTraceRuns(m_state.trace)) {
        setStatus(tr("You are being traced... (%1)").arg(m_state.trace.traceSeconds), TracedColour);
    }
}

void PasswordCracker::cancelCrack()
{
    // This stops the crack through the cracker's token, whereas closeEvent calls CancelCrack on
    // the progress alone.
    StopCrack(m_state, m_crackerToken);
    crackEnded(tr("Crack Cancelled"), CancelledColour);
}

void PasswordCracker::crackEnded(const QString& status, std::uint32_t bbggrr)
{
    // Stopping the timers first keeps a later activity tick from hiding a bar in the row just
    // filled.
    stopTimers();
    showAllActivityBars();
    setStatus(status, bbggrr);
    m_cancelButton->hide();
}

void PasswordCracker::stopTimers()
{
    // Either activity timer may be the one running.
    m_crackTimer.stop();
    m_activityUpTimer.stop();
    m_activityDownTimer.stop();
}

void PasswordCracker::stepTarget(ListStep step)
{
    // The box changes only when StepQuickList yields an entry.
    if (const std::optional<std::string> entry = StepQuickList(m_state.quickList, m_listIndex, step))
        m_targetBox->setText(QString::fromStdString(*entry));
}

void PasswordCracker::activityDownTick()
{
    // Bar 5 is hidden too and the index stays at 5, so the up timer's first tick shows bar 5
    // again.
    m_activityBars[static_cast<std::size_t>(m_activityBar)]->hide();
    if (m_activityBar <= LowestActivityBar) {
        m_activityDownTimer.stop();
        m_activityUpTimer.start();
        return;
    }
    --m_activityBar;
}

void PasswordCracker::activityUpTick()
{
    // Likewise bar 18 is shown and kept as the index, so the next down sweep hides it first.
    m_activityBars[static_cast<std::size_t>(m_activityBar)]->show();
    if (m_activityBar >= HighestActivityBar) {
        m_activityUpTimer.stop();
        m_activityDownTimer.start();
        return;
    }
    ++m_activityBar;
}

void PasswordCracker::traceChanged()
{
    // Disabling the box takes typing and Enter from it; the crack button and hot area stay usable.
    m_targetBox->setEnabled(!CrackerTraceRuns(m_state.trace));
}

bool PasswordCracker::keyPreview(QKeyEvent* event)
{
    // Every other key returns false and goes on; Enter reaches returnPressed.
    if (event->key() == Qt::Key_Escape && m_targetBox->hasFocus()) {
        close();
        return true;
    }
    return false;
}

bool PasswordCracker::eventFilter(QObject* watched, QEvent* event)
{
    // The box starts with the placeholder as real text, so focus clears it; a typed target is left
    // alone.
    if (watched == m_targetBox && event->type() == QEvent::FocusIn
        && ShowsTargetPlaceholder(m_targetBox))
        m_targetBox->clear();
    return ToolWindow::eventFilter(watched, event);
}

void PasswordCracker::focusInEvent(QFocusEvent* event)
{
    ToolWindow::focusInEvent(event);
    // A locked box is skipped; otherwise the whole target is selected so that typing replaces it.
    if (m_targetBox->isEnabled()) {
        m_targetBox->setFocus(Qt::OtherFocusReason);
        m_targetBox->selectAll();
    }
    // The letter box's style and the bar colours are reapplied on every focus-in.
    m_letterBox->setStyleSheet("QFrame#letterBox { background: black; }");
    colourActivityBars();
}

void PasswordCracker::closeEvent(QCloseEvent* event)
{
    if (isClosed()) {  // closed already, waiting to be deleted: its trace is long over
        ToolWindow::closeEvent(event);
        return;
    }
    // This is checked before stopTimers, which would make it false, so only a running crack is
    // cancelled.
    if (m_crackTimer.isActive())
        CancelCrack(m_state.crack);
    stopTimers();
    // The trace stops through this cracker's token whether or not a crack ran.
    StopTrace(m_state, m_crackerToken);
    ToolWindow::closeEvent(event);
}
