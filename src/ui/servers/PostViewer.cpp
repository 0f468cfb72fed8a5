#include "ui/servers/PostViewer.h"

#include <QPainter>
#include <QPainterPath>
#include <QTextCursor>

#include "core/CommonRules.h"
#include "platform/GameFont.h"
#include "platform/PictureLoader.h"
#include "platform/Twips.h"
#include "rules/control/QuickList.h"
#include "rules/servers/PostViewerRules.h"
#include "ui/common/GameSession.h"
#include "ui/common/MessageBox.h"
#include "ui/servers/PostTextBox.h"

namespace {

// 1 ms in the original layout; one frame is as often as a person can see the text move.
constexpr int ScrollIntervalMs = 16;

const QColor BodyGreen = VbColor(0x0000FF00);
const QColor TrackGreen = VbColor(0x00008000);

QPixmap ArrowPicture(const QSize& size, bool up)
{
    QPixmap pixmap = CanvasPixmap(size);
    pixmap.fill(Qt::black);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF box = QRectF(QPoint(), size).adjusted(2, 2, -2, -2);
    QPainterPath arrow;
    if (up) {
        arrow.moveTo(box.center().x(), box.top());
        arrow.lineTo(box.bottomRight());
        arrow.lineTo(box.bottomLeft());
    } else {
        arrow.moveTo(box.topLeft());
        arrow.lineTo(box.topRight());
        arrow.lineTo(box.center().x(), box.bottom());
    }
    arrow.closeSubpath();
    painter.fillPath(arrow, BodyGreen);
    return pixmap;
}

} // namespace

PostViewer::PostViewer(GameSession& session, QWidget* screen)
    : ToolWindow(session,
                 ToolWindowOptions{.heading = "News",
                                   .widthTwips = 3765,
                                   .heightTwips = 3465,
                                   .background = "i-02.imz",
                                   .placement = ToolPlacement::Cascade,
                                   .keys = ToolKeys::EscCloses,
                                   .closeAllTimer = CloseAllTimer::On,
                                   .toolMenuClosing = ToolMenuClosing::On,
                                   .cascade = nullptr},
                 screen)
{
    setObjectName("PostViewer");
    setWindowTitle("Corvexis Hacker");

    Label1 = new PostTextBox(this);
    Label1->setObjectName("Label1");
    Label1->setGeometry(TwipRect(240, 540, 3015, 2415));
    Label1->setFont(GameFont(8.25));
    Label1->setPlainText("Server");
    // Style sheets rather than a palette: a screen's own style sheet would otherwise reach in.
    Label1->setStyleSheet(QString("QPlainTextEdit { background: black; color: %1; border: none;"
                                  " selection-background-color: %1; selection-color: black; }")
                              .arg(BodyGreen.name()));
    connect(Label1, &PostTextBox::wordPicked, this, &PostViewer::PickAddress);

    Shape1 = new QWidget(this);
    Shape1->setObjectName("Shape1");
    Shape1->setGeometry(TwipRect(3360, 600, 255, 2380));
    Shape1->setAttribute(Qt::WA_StyledBackground);
    Shape1->setStyleSheet(QString("background: %1;").arg(TrackGreen.name()));
    Shape1->setAttribute(Qt::WA_TransparentForMouseEvents);

    iup = new PictureButton(this);
    iup->setObjectName("iup");
    iup->setGeometry(TwipRect(3360, 600, 225, 180));
    iup->setPicture(ArrowPicture(iup->size(), true));
    iup->setPressedOffset(false);
    connect(iup, &PictureButton::pressed, this, [this] { ArrowHeld(m_upHeld, true); });
    connect(iup, &PictureButton::released, this, [this] { ArrowHeld(m_upHeld, false); });

    idown = new PictureButton(this);
    idown->setObjectName("idown");
    idown->setGeometry(TwipRect(3360, 2760, 225, 180));
    idown->setPicture(ArrowPicture(idown->size(), false));
    idown->setPressedOffset(false);
    connect(idown, &PictureButton::pressed, this, [this] { ArrowHeld(m_downHeld, true); });
    connect(idown, &PictureButton::released, this, [this] { ArrowHeld(m_downHeld, false); });

    Image7 = new PictureButton("HELP", this);
    Image7->setObjectName("Image7");
    Image7->setGeometry(TwipRect(1680, 3000, 825, 300));
    connect(Image7, &PictureButton::clicked, this, &PostViewer::Image7_Click);

    m_closeButton->setGeometry(TwipRect(2640, 3000, 825, 300));

    // Started by an arrow's press: an idle viewer has no timer running.
    Timer2.setInterval(ScrollIntervalMs);
    connect(&Timer2, &QTimer::timeout, this, &PostViewer::Timer2_Timer);
}

PostViewer* PostViewer::ShowText(GameSession& session, const QString& heading, const QString& text, QWidget* screen,
                               PercentSigns percent)
{
    auto* viewer = new PostViewer(session, screen);
    viewer->MyHead = heading;
    viewer->MyMain = text;
    viewer->Percent = percent;
    viewer->show();
    return viewer;
}

void PostViewer::showEvent(QShowEvent* event)
{
    ToolWindow::showEvent(event);
    if (!m_shown)
        ShowTexts();
}

void PostViewer::ShowTexts()
{
    m_heading->setText(QString::fromStdString(ViewerHeading(MyHead.toStdString())));
    // The text box keeps one line break per CR LF pair.
    QString body = Percent == PercentSigns::BreakLines ? QString::fromStdString(ExpandLineBreaks(MyMain.toStdString()))
                                                       : MyMain;
    body.replace("\r\n", "\n");
    Label1->setPlainText(body);
    m_shown = true;
}

void PostViewer::PickAddress(const QString& selection)
{
    const AddressPick pick = ::PickAddress(selection.toStdString());
    switch (pick.result) {
    case PickResult::EmptySelection:
        ShowMessage(m_session, QString::fromUtf8(AddIpHeading.data(), static_cast<qsizetype>(AddIpHeading.size())),
                   QString::fromUtf8(EmptyPickText.data(), static_cast<qsizetype>(EmptyPickText.size())), MessageMode::Modeless);
        break;
    case PickResult::NoAddress:
        break;
    case PickResult::Add:
        AddToQuickList(m_state.quickList, pick.entry);
        break;
    }
}

void PostViewer::Image7_Click()
{
    ShowMessage(m_session, QString::fromUtf8(AddIpHeading.data(), static_cast<qsizetype>(AddIpHeading.size())),
               QString::fromUtf8(AddIpHelpText.data(), static_cast<qsizetype>(AddIpHelpText.size())), MessageMode::Modeless);
}

void PostViewer::ArrowHeld(bool& held, bool now)
{
    held = now;
    if (m_upHeld || m_downHeld) {
        if (!Timer2.isActive())
            Timer2.start();
    } else {
        Timer2.stop();
    }
}

void PostViewer::Timer2_Timer()
{
    if (!m_upHeld && !m_downHeld) {
        Timer2.stop();
        return;
    }
    if (m_upHeld)
        ScrollBody(ScrollDirection::Up);
    if (m_downHeld)
        ScrollBody(ScrollDirection::Down);
}

void PostViewer::ScrollBody(ScrollDirection direction)
{
    // Moving the caret makes the text box scroll it into view, as the arrows always did.
    QTextCursor caret = Label1->textCursor();
    const int length = Label1->document()->characterCount() - 1;
    caret.setPosition(ScrollCaret(caret.position(), length, direction));
    Label1->setFocus();
    Label1->setTextCursor(caret);
    Label1->ensureCursorVisible();
}
