// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/servers/PostViewer.h"

#include <QPainter>
#include <QPainterPath>
#include <QTextCursor>

#include "platform/GameFont.h"
#include "platform/PictureLoader.h"
#include "platform/Twips.h"
#include "rules/control/QuickList.h"
#include "rules/servers/PostViewerRules.h"
#include "ui/common/GameSession.h"
#include "ui/common/MessageBox.h"
#include "ui/servers/PostTextBox.h"

namespace {

// One frame: as often as a person can see the text move.
constexpr int ScrollIntervalMs = 16;

// BodyGreen colours the body's text, its selection background and the arrows; TrackGreen fills the
// scroll track behind the arrows.
const QColor BodyGreen = BgrColour(0x0000FF00);
const QColor TrackGreen = BgrColour(0x00008000);

// Draws a filled triangle on black, inset two pixels from every edge so the antialiased edges stay
// inside the button. Pointing up, the tip is at the top centre and the base runs along the bottom;
// pointing down, the base runs along the top and the tip is at the bottom centre.
QPixmap ArrowPicture(const QSize& size, bool up)
{
    QPixmap pixmap = CanvasPixmap(size);
    pixmap.fill(Qt::black);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    // For a 15 by 12 pixel button the triangle's box runs from (2,2) to (13,10).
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
    // Joins the last corner back to the first, so fillPath fills a closed triangle.
    arrow.closeSubpath();
    painter.fillPath(arrow, BodyGreen);
    return pixmap;
}

} // namespace

// The "News" heading in the options is replaced at once by the post's own heading below.
PostViewer::PostViewer(GameSession& session, const QString& heading, const QString& text, PercentSigns percent,
                       QWidget* screen)
    : ToolWindow(session,
                 ToolWindowOptions{.heading = tr("News"),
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

    // ViewerHeading and ViewerBody turn the given heading and text into what the window shows;
    // `percent` is passed on to ViewerBody.
    m_heading->setText(QString::fromStdString(ViewerHeading(heading.toStdString())));

    m_body = new PostTextBox(this);
    m_body->setObjectName("body");
    // The body is named after the heading shown, so assistive tools announce the post's title for
    // it.
    m_body->setAccessibleName(m_heading->text());
    m_body->setGeometry(TwipRect(240, 540, 3015, 2415));
    m_body->setFont(GameFont(8.25));
    m_body->setPlainText(QString::fromStdString(ViewerBody(text.toStdString(), percent)));
    // Style sheets rather than a palette: a screen's own style sheet would otherwise reach in.
    m_body->setStyleSheet(QString("QPlainTextEdit { background: black; color: %1; border: none;"
                                  " selection-background-color: %1; selection-color: black; }")
                              .arg(BodyGreen.name()));
    // A double click or Enter in the body selects a word and emits it, even when empty;
    // pickAddress decides what follows.
    connect(m_body, &PostTextBox::wordPicked, this, &PostViewer::pickAddress);

    // A plain QWidget paints a style sheet background only with WA_StyledBackground. Being
    // transparent for the mouse, the track lets presses between the arrows fall through to the
    // window.
    m_scrollTrack = new QWidget(this);
    m_scrollTrack->setObjectName("scrollTrack");
    m_scrollTrack->setGeometry(TwipRect(3360, 600, 255, 2380));
    m_scrollTrack->setAttribute(Qt::WA_StyledBackground);
    m_scrollTrack->setStyleSheet(QString("background: %1;").arg(TrackGreen.name()));
    m_scrollTrack->setAttribute(Qt::WA_TransparentForMouseEvents);

    // The arrows are made after the track, so they stack above it.
    m_scrollUpButton = new PictureButton(this);
    m_scrollUpButton->setObjectName("scrollUpButton");
    m_scrollUpButton->setGeometry(TwipRect(3360, 600, 225, 180));
    m_scrollUpButton->setPicture(ArrowPicture(m_scrollUpButton->size(), true));
    m_scrollUpButton->setPressedOffset(false);
    m_scrollUpButton->setAccessibleName(tr("Scroll up"));
    // Press and release, not click: the viewer keeps scrolling for as long as the arrow is held.
    connect(m_scrollUpButton, &PictureButton::pressed, this, [this] { arrowHeld(m_upHeld, true); });
    connect(m_scrollUpButton, &PictureButton::released, this, [this] { arrowHeld(m_upHeld, false); });

    m_scrollDownButton = new PictureButton(this);
    m_scrollDownButton->setObjectName("scrollDownButton");
    m_scrollDownButton->setGeometry(TwipRect(3360, 2760, 225, 180));
    m_scrollDownButton->setPicture(ArrowPicture(m_scrollDownButton->size(), false));
    m_scrollDownButton->setPressedOffset(false);
    m_scrollDownButton->setAccessibleName(tr("Scroll down"));
    connect(m_scrollDownButton, &PictureButton::pressed, this, [this] { arrowHeld(m_downHeld, true); });
    connect(m_scrollDownButton, &PictureButton::released, this, [this] { arrowHeld(m_downHeld, false); });

    m_helpButton = new PictureButton(tr("HELP"), this);
    m_helpButton->setObjectName("helpButton");
    m_helpButton->setGeometry(TwipRect(1680, 3000, 825, 300));
    connect(m_helpButton, &PictureButton::clicked, this, &PostViewer::showHelp);

    // The chrome's close button moves into the button row, right of HELP.
    m_closeButton->setGeometry(TwipRect(2640, 3000, 825, 300));

    // Started by an arrow's press: an idle viewer has no timer running.
    m_scrollTimer.setInterval(ScrollIntervalMs);
    connect(&m_scrollTimer, &QTimer::timeout, this, &PostViewer::scrollTick);
}

// Each call makes a new window, even for a text that is already shown.
PostViewer* PostViewer::showText(GameSession& session, const QString& heading, const QString& text, QWidget* screen,
                                 PercentSigns percent)
{
    auto* viewer = new PostViewer(session, heading, text, percent, screen);
    viewer->show();
    return viewer;
}

QString PostViewer::bodyText() const
{
    return m_body->toPlainText();
}

// An empty selection gets the help message, modeless so the viewer stays usable. A word without an
// address does nothing. Otherwise the rule's entry goes into the session's quick list.
void PostViewer::pickAddress(const QString& selection)
{
    const AddressPick pick = ::PickAddress(selection.toStdString());
    switch (pick.result) {
    case PickResult::EmptySelection:
        ShowMessage(m_session, tr("Add IP"), tr("Double Click on an IP Address to add it to your data list."),
                    MessageMode::Modeless);
        break;
    case PickResult::NoAddress:
        break;
    case PickResult::Add:
        AddToQuickList(m_state.quickList, pick.entry);
        break;
    }
}

void PostViewer::showHelp()
{
    ShowMessage(m_session, tr("Add IP"), tr("Double click on an IP address to add it to your data list."),
                MessageMode::Modeless);
}

// The timer runs while either arrow is held. For example, press up, press down, then release up:
// down is still held, so scrolling goes on. The isActive check keeps a second press from
// restarting the running timer and shifting its ticks.
void PostViewer::arrowHeld(bool& held, bool now)
{
    held = now;
    if (m_upHeld || m_downHeld) {
        if (!m_scrollTimer.isActive())
            m_scrollTimer.start();
    } else {
        m_scrollTimer.stop();
    }
}

// Stops the timer if no arrow is held, as when a tick arrives after the release. With both arrows
// held, both steps run in the same tick.
void PostViewer::scrollTick()
{
    if (!m_upHeld && !m_downHeld) {
        m_scrollTimer.stop();
        return;
    }
    if (m_upHeld)
        scrollBody(ScrollDirection::Up);
    if (m_downHeld)
        scrollBody(ScrollDirection::Down);
}

// Scrolls by moving the caret one step with ScrollCaret and then making the caret visible.
void PostViewer::scrollBody(ScrollDirection direction)
{
    // Moving the caret makes the text box scroll it into view, as the arrows always did.
    QTextCursor caret = m_body->textCursor();
    // characterCount includes the document's closing paragraph separator, which is not in the
    // text: a body of "abc" counts 4, so the length is 3.
    const int length = m_body->document()->characterCount() - 1;
    caret.setPosition(ScrollCaret(caret.position(), length, direction));
    // The body takes the focus so that the moved caret is where keyboard arrows and Enter continue
    // from.
    m_body->setFocus();
    m_body->setTextCursor(caret);
    m_body->ensureCursorVisible();
}
