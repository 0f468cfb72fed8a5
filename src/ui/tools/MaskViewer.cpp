#include "ui/tools/MaskViewer.h"

#include <QMouseEvent>
#include <QTextCursor>

#include "core/CommonRules.h"
#include "persist/MaskFile.h"
#include "platform/GameFont.h"
#include "platform/Twips.h"
#include "ui/common/GameSession.h"
#include "ui/tools/ToolControls.h"

namespace {

// 1 ms in the original layout; here at most once a frame, which is as often as the text can
// visibly move.
constexpr int ScrollIntervalMs = 16;

constexpr std::uint32_t ReportBlue = 0x00EE6A3E;
constexpr std::uint32_t TrackGreen = 0x00008000;

const char* const AboutText =
    "Your mask file holds your agent information, as well as data on all the servers you have stolen "
    "from and passwords.%%As you progress, this file will grow larger.";

ToolWindowOptions MaskOptions()
{
    ToolWindowOptions options;
    options.heading = "Mask File";
    return options;  // no close-all timer: closing all windows closes it directly
}

} // namespace

MaskViewer::MaskViewer(GameSession& session, QWidget* screen) : ToolWindow(session, MaskOptions(), screen)
{
    setObjectName("MaskViewer");
    setWindowTitle("Corvexis Hacker");
    // Moves over the background or the heading let go of the arrows.
    setMouseTracking(true);

    ll = new QPlainTextEdit(this);
    ll->setObjectName("ll");
    ll->setGeometry(TwipRect(240, 600, 3075, 2295));
    ll->setFont(GameFont(8.25));
    ll->setReadOnly(true);
    // Read-only, yet with a caret the arrows can move and the box keeps in view.
    ll->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    ll->setFrameShape(QFrame::NoFrame);
    ll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ll->setStyleSheet(QStringLiteral("QPlainTextEdit { background: black; color: %1; border: none; }")
                          .arg(VbColor(ReportBlue).name()));

    Shape1 = new QWidget(this);
    Shape1->setObjectName("Shape1");
    Shape1->setGeometry(TwipRect(3360, 600, 255, 2370));
    Shape1->setAttribute(Qt::WA_StyledBackground);
    Shape1->setStyleSheet(QStringLiteral("background: %1;").arg(VbColor(TrackGreen).name()));
    Shape1->setAttribute(Qt::WA_TransparentForMouseEvents);

    const auto arrow = [this](const char* name, int top, MaskScrollDirection direction) {
        auto* button = new PictureButton(this);
        button->setObjectName(name);
        button->setGeometry(TwipRect(3375, top, 225, 180));
        const ArrowDirection points = direction == MaskScrollDirection::Up ? ArrowDirection::Up : ArrowDirection::Down;
        button->setPicture(ArrowPicture(button->size(), points, false, Qt::black));
        button->setPressedOffset(false);
        // A pointer that leaves the arrow while held lets go too (the button reports a release).
        connect(button, &PictureButton::pressed, this, [this, direction] { SetScrolling(direction, true); });
        connect(button, &PictureButton::released, this, [this, direction] { SetScrolling(direction, false); });
        return button;
    };
    iup = arrow("iup", 600, MaskScrollDirection::Up);
    idown = arrow("idown", 600 + 2370 - 180, MaskScrollDirection::Down);

    Image9 = new PictureButton("ABOUT", this);
    Image9->setObjectName("Image9");
    Image9->setGeometry(TwipRect(1800, 3000, 825, 300));
    connect(Image9, &PictureButton::clicked, this, &MaskViewer::Image9_Click);

    Timer2.setInterval(ScrollIntervalMs);
    connect(&Timer2, &QTimer::timeout, this, &MaskViewer::Timer2_Timer);
    Timer3.setInterval(ScrollIntervalMs);
    connect(&Timer3, &QTimer::timeout, this, &MaskViewer::Timer3_Timer);

    White(0);
    iLoAdMaSKFiLE();
}

void MaskViewer::iLoAdMaSKFiLE()
{
    // The text box keeps one line break per CR LF pair.
    QString report = QString::fromStdString(BuildMaskReport(m_state));
    report.replace("\r\n", "\n");
    ll->setPlainText(report);
}

void MaskViewer::White(int)
{
    m_scrollUp = false;
    m_scrollDown = false;
    Timer2.stop();
    Timer3.stop();
}

void MaskViewer::SetScrolling(MaskScrollDirection direction, bool held)
{
    (direction == MaskScrollDirection::Up ? m_scrollUp : m_scrollDown) = held;
    if (m_scrollUp || m_scrollDown) {
        if (!Timer2.isActive())
            Timer2.start();
        if (!Timer3.isActive())
            Timer3.start();
    } else {
        Timer2.stop();
        Timer3.stop();
    }
}

void MaskViewer::MoveCaret(int (*tick)(int, int, MaskScrollDirection))
{
    QTextCursor caret = ll->textCursor();
    const int length = ll->document()->characterCount() - 1;
    int position = caret.position();
    if (m_scrollUp)
        position = tick(position, length, MaskScrollDirection::Up);
    if (m_scrollDown)
        position = tick(position, length, MaskScrollDirection::Down);
    if (position == caret.position())
        return;
    caret.setPosition(position);
    ll->setTextCursor(caret);
    ll->ensureCursorVisible();
}

void MaskViewer::Timer2_Timer()
{
    MoveCaret(&CoarseScrollTick);
}

void MaskViewer::Timer3_Timer()
{
    MoveCaret(&FineScrollTick);
}

void MaskViewer::Image9_Click()
{
    m_session.openPostViewer("Mask File", QString::fromStdString(ExpandLineBreaks(AboutText)), parentWidget());
}

void MaskViewer::focusInEvent(QFocusEvent* event)
{
    ToolWindow::focusInEvent(event);
    ll->setFocus(Qt::OtherFocusReason);
}

void MaskViewer::mouseMoveEvent(QMouseEvent* event)
{
    if (!isDragging())
        White(0);
    ToolWindow::mouseMoveEvent(event);
}
