// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/tools/MaskViewer.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QTextCursor>

#include "core/CommonRules.h"
#include "persist/MaskFile.h"
#include "platform/GameFont.h"
#include "platform/Twips.h"
#include "ui/common/GameSession.h"
#include "ui/tools/ToolControls.h"

namespace {

// At most once a frame, which is as often as the text can visibly move.
constexpr int ScrollIntervalMs = 16;

// Report text colour, passed to BgrColour as the other colours are.
constexpr std::uint32_t ReportBlue = 0x00EE6A3E;
constexpr std::uint32_t TrackGreen = 0x00008000;

// Only marked here. The text is translated in showAbout and then goes through ExpandLineBreaks.
const char* const AboutText = QT_TRANSLATE_NOOP(
    "MaskViewer",
    "Your mask file holds your agent information, as well as data on all the servers you have stolen "
    "from and passwords.%%As you progress, this file will grow larger.");

ToolWindowOptions MaskOptions()
{
    ToolWindowOptions options;
    options.heading = QCoreApplication::translate("MaskViewer", "Mask File");
    return options;  // no close-all timer: closing all windows closes it directly
}

} // namespace

// The viewer is filled by loadReport at the end of construction, so each new viewer reads the
// state as it is then.
MaskViewer::MaskViewer(GameSession& session, QWidget* screen) : ToolWindow(session, MaskOptions(), screen)
{
    setObjectName("MaskViewer");
    setWindowTitle("Corvexis Hacker");
    // Moves over the background or the heading let go of the arrows; the heading passes its moves
    // on to the window only when it tracks them itself.
    setMouseTracking(true);
    m_heading->setMouseTracking(true);

    m_report = new QPlainTextEdit(this);
    m_report->setObjectName("report");
    m_report->setAccessibleName(tr("Robbed servers"));
    m_report->setGeometry(TwipRect(240, 600, 3075, 2295));
    m_report->setFont(GameFont(8.25));
    m_report->setReadOnly(true);
    // Read-only, yet with a caret the arrows can move and the box keeps in view.
    m_report->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    m_report->setFrameShape(QFrame::NoFrame);
    // No scroll bars. The box scrolls only as the caret moves, through ensureCursorVisible in
    // moveCaret.
    m_report->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_report->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_report->setStyleSheet(QStringLiteral("QPlainTextEdit { background: black; color: %1; border: none; }")
                          .arg(BgrColour(ReportBlue).name()));

    // A plain QWidget paints its style-sheet background only with WA_StyledBackground. The track
    // ignores the mouse and sits behind the arrows, which are created after it.
    m_scrollTrack = new QWidget(this);
    m_scrollTrack->setObjectName("scrollTrack");
    m_scrollTrack->setGeometry(TwipRect(3360, 600, 255, 2370));
    m_scrollTrack->setAttribute(Qt::WA_StyledBackground);
    m_scrollTrack->setStyleSheet(QStringLiteral("background: %1;").arg(BgrColour(TrackGreen).name()));
    m_scrollTrack->setAttribute(Qt::WA_TransparentForMouseEvents);

    const auto arrow = [this](const char* name, int top, MaskScrollDirection direction) {
        auto* button = new PictureButton(this);
        button->setObjectName(name);
        button->setGeometry(TwipRect(3375, top, 225, 180));
        const ArrowDirection points = direction == MaskScrollDirection::Up ? ArrowDirection::Up : ArrowDirection::Down;
        button->setPicture(ArrowPicture(button->size(), points, false, Qt::black));
        button->setPressedOffset(false);
        button->setAccessibleName(direction == MaskScrollDirection::Up ? tr("Scroll up") : tr("Scroll down"));
        // The press and the release themselves, not the button's pressed and released, which it
        // also reports when the pointer slides off and back while held.
        button->installEventFilter(this);
        return button;
    };
    m_upArrow = arrow("upArrow", 600, MaskScrollDirection::Up);
    // The down arrow's top is 600 + 2370 - 180 = 2790. It ends at 2970, which is the bottom of the
    // track.
    m_downArrow = arrow("downArrow", 600 + 2370 - 180, MaskScrollDirection::Down);

    m_aboutButton = new PictureButton(tr("ABOUT"), this);
    m_aboutButton->setObjectName("aboutButton");
    m_aboutButton->setGeometry(TwipRect(1800, 3000, 825, 300));
    connect(m_aboutButton, &PictureButton::clicked, this, &MaskViewer::showAbout);

    // Both timers share one interval, and setScrolling starts and stops them together.
    m_coarseScrollTimer.setInterval(ScrollIntervalMs);
    connect(&m_coarseScrollTimer, &QTimer::timeout, this, &MaskViewer::coarseScrollTick);
    m_fineScrollTimer.setInterval(ScrollIntervalMs);
    connect(&m_fineScrollTimer, &QTimer::timeout, this, &MaskViewer::fineScrollTick);

    // Starts with both arrows let go and both timers stopped, before the report is loaded.
    releaseArrows();
    loadReport();
}

// Example: a report of "ab\r\ncd" gives lengths {2, 2} and shows "ab\ncd", which is 5 characters
// in the box against 6 in the report. The arrows' caret counts in the report's characters and is
// reset to its start.
void MaskViewer::loadReport()
{
    // The text box shows one line break per CR LF pair; the caret still counts both.
    const QStringList lines = QString::fromStdString(BuildMaskReport(m_state)).split("\r\n");
    m_lineLengths.clear();
    for (const QString& line : lines)
        m_lineLengths.push_back(static_cast<int>(line.size()));
    m_report->setPlainText(lines.join('\n'));
    m_reportCaret = 0;
}

void MaskViewer::releaseArrows()
{
    m_scrollUp = false;
    m_scrollDown = false;
    m_coarseScrollTimer.stop();
    m_fineScrollTimer.stop();
}

// A timer already running is left alone, because QTimer::start would restart its interval. So a
// second arrow pressed while one is held does not delay the next tick.
void MaskViewer::setScrolling(MaskScrollDirection direction, bool held)
{
    (direction == MaskScrollDirection::Up ? m_scrollUp : m_scrollDown) = held;
    if (m_scrollUp || m_scrollDown) {
        if (!m_coarseScrollTimer.isActive())
            m_coarseScrollTimer.start();
        if (!m_fineScrollTimer.isActive())
            m_fineScrollTimer.start();
    } else {
        m_coarseScrollTimer.stop();
        m_fineScrollTimer.stop();
    }
}

// The arrows' caret is kept in report characters and mapped to box positions through the line
// lengths. If the box's caret no longer matches it, the player moved it, and the arrows go on from
// there.
void MaskViewer::moveCaret(int (*tick)(int, int, MaskScrollDirection))
{
    QTextCursor caret = m_report->textCursor();
    // The caret the arrows left, unless the player has put it elsewhere since.
    if (ShownCaret(m_reportCaret, m_lineLengths) != caret.position())
        m_reportCaret = ReportCaret(caret.position(), m_lineLengths);
    const int length = MaskReportLength(m_lineLengths);
    // With both arrows held, the up step is applied first and the down step second, each on the
    // result of the one before.
    if (m_scrollUp)
        m_reportCaret = tick(m_reportCaret, length, MaskScrollDirection::Up);
    if (m_scrollDown)
        m_reportCaret = tick(m_reportCaret, length, MaskScrollDirection::Down);
    const int shown = ShownCaret(m_reportCaret, m_lineLengths);
    // When the caret lands where it already is, the cursor is not set again and the box is not
    // scrolled.
    if (shown == caret.position())
        return;
    caret.setPosition(shown);
    m_report->setTextCursor(caret);
    m_report->ensureCursorVisible();
}

void MaskViewer::coarseScrollTick()
{
    // Same path as the fine tick; only the step function passed in differs.
    moveCaret(&CoarseScrollTick);
}

void MaskViewer::fineScrollTick()
{
    moveCaret(&FineScrollTick);
}

void MaskViewer::showAbout()
{
    // The post viewer gets the screen as its parent, not this viewer.
    m_session.openPostViewer(tr("Mask File"), QString::fromStdString(ExpandLineBreaks(tr(AboutText).toStdString())),
                             parentWidget());
}

void MaskViewer::focusInEvent(QFocusEvent* event)
{
    ToolWindow::focusInEvent(event);
    // Focus goes to the report, so the keyboard moves its caret.
    m_report->setFocus(Qt::OtherFocusReason);
}

void MaskViewer::mouseMoveEvent(QMouseEvent* event)
{
    // While the window is being dragged, moves do not let go of the arrows.
    if (!isDragging() && event->buttons() == Qt::NoButton)
        releaseArrows();
    ToolWindow::mouseMoveEvent(event);
}

bool MaskViewer::eventFilter(QObject* watched, QEvent* event)
{
    const bool up = watched == m_upArrow;
    // Only left-button presses and releases on the two arrows count: a press holds the arrow and a
    // release lets it go. The event is not consumed here, and the base filter's answer is
    // returned.
    if ((up || watched == m_downArrow)
        && (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonRelease)
        && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
        setScrolling(up ? MaskScrollDirection::Up : MaskScrollDirection::Down, event->type() == QEvent::MouseButtonPress);
    return ToolWindow::eventFilter(watched, event);
}
