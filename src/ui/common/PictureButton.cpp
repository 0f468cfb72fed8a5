// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/common/PictureButton.h"

#include <QEnterEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include "platform/GameFont.h"
#include "platform/PictureLoader.h"
#include "platform/Twips.h"
#include "ui/common/KeyboardControl.h"

namespace {

// Converted to pixels at each press, in mousePressEvent.
constexpr int PressedOffsetTwips = 20;

// The game's panel colours, written as the layouts write them.
const QColor PanelColour = BgrColour(0x00141414);
const QColor PressedPanelColour = BgrColour(0x000B0B0B);
const QColor BlueAccent = BgrColour(0x00EE6A3E);
const QColor GreenAccent = BgrColour(0x0000C000);
const QColor BrightGreen = BgrColour(0x0080FF80);

} // namespace

PictureButton::PictureButton(QWidget* parent) : QAbstractButton(parent)
{
    // Tab focus only: a mouse click never moves the focus onto the button.
    setFocusPolicy(Qt::TabFocus);
    setCursor(Qt::PointingHandCursor);
    // Lets Qt track the mouse entering and leaving, which drives the hover look.
    setAttribute(Qt::WA_Hover);
}

PictureButton::PictureButton(const QString& caption, QWidget* parent) : PictureButton(parent)
{
    setCaption(caption);
}

void PictureButton::setPicture(const QPixmap& picture)
{
    m_picture = picture;
    update();
}

void PictureButton::setHoverPicture(const QPixmap& picture)
{
    m_hoverPicture = picture;
    update();
}

void PictureButton::setCaption(const QString& caption)
{
    m_caption = caption;
    setText(caption);
    // Also the name assistive technology reads; a picture button without a caption needs
    // setAccessibleName() instead.
    setAccessibleName(caption);
    update();
}

QPixmap PictureButton::renderCaption(const QSize& size, const QString& caption, Look look)
{
    QPixmap pixmap = CanvasPixmap(size);
    pixmap.fill(Qt::transparent);
    // An empty size gives a null pixmap, which cannot be painted on, so the transparent one is
    // returned before a painter is opened.
    if (size.isEmpty())
        return pixmap;
    QPainter painter(&pixmap);
    // One pixel smaller, because a one-pixel outline drawn with drawRect covers width+1 by
    // height+1 pixels. A 100×30 frame rect of 99×29 outlines pixels 0–99 and 0–29.
    const QRect frame = QRect(QPoint(), size).adjusted(0, 0, -1, -1);

    QLinearGradient fill(0, 0, 0, size.height());
    const QColor base = look == Look::Pressed ? PressedPanelColour : PanelColour;
    // The top of the gradient is lighter than the bottom. The hover look lightens it more (190
    // against 150), so the panel brightens under the mouse.
    fill.setColorAt(0.0, base.lighter(look == Look::Hover ? 190 : 150));
    fill.setColorAt(1.0, base);
    painter.fillRect(frame, fill);

    // Faint scanlines, as on every panel of the game.
    painter.setPen(QColor(255, 255, 255, 10));
    // Every other row from row 1, one pixel in from each side. A height of 30 gives rows 1, 3, …,
    // 29.
    for (int y = 1; y < size.height(); y += 2)
        painter.drawLine(1, y, size.width() - 2, y);

    const QColor edge = look == Look::Normal ? BlueAccent : GreenAccent;
    // The translucent three-pixel glow goes on before the edge, so the crisp edge stays on top of
    // it.
    if (look == Look::Hover) {
        QColor glow = GreenAccent;
        glow.setAlpha(70);
        painter.setPen(QPen(glow, 3));
        painter.drawRect(frame.adjusted(1, 1, -1, -1));
    }
    painter.setPen(edge);
    painter.drawRect(frame);

    painter.setFont(captionFont(size));
    painter.setPen(look == Look::Normal ? GreenAccent.lighter(125) : BrightGreen);
    painter.drawText(frame, Qt::AlignCenter, caption);
    return pixmap;
}

QFont PictureButton::captionFont(const QSize& size)
{
    // Never below the body text (8.25): a caption on a picture reads as well as the text beside it.
    QFont font = GameFont(size.height() >= 30 ? 9.75 : 8.25, true);
    // A fixed extra pixel between letters, whatever the point size.
    font.setLetterSpacing(QFont::AbsoluteSpacing, 1.0);
    return font;
}

void PictureButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // Pressed wins over hover. It shows while the mouse holds the button shifted, or whenever the
    // base class reports it down, such as while Space is held.
    const Look look = m_shifted || isDown() ? Look::Pressed : (m_hovered ? Look::Hover : Look::Normal);
    const QPixmap& picture = m_hovered && !m_hoverPicture.isNull() ? m_hoverPicture : m_picture;
    // A picture, when there is one, is scaled to the whole button, and the caption is not drawn
    // over it. With neither, only the focus ring can appear.
    if (!picture.isNull()) {
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawPixmap(rect(), picture);
    } else if (!m_caption.isEmpty()) {
        painter.drawPixmap(0, 0, renderCaption(size(), m_caption, look));
    }
    // Drawn last so it lies over the picture or caption.
    PaintFocusRing(this, painter);
}

void PictureButton::keyPressEvent(QKeyEvent* event)
{
    // Space is the button's own key; Enter presses it too, as on the desktop's buttons. The click
    // may close the window, so nothing of this button is used afterwards.
    if (ActivatesButton(event) && event->key() != Qt::Key_Space) {
        event->accept();
        click();
        return;
    }
    QAbstractButton::keyPressEvent(event);
}

void PictureButton::focusInEvent(QFocusEvent* event)
{
    QAbstractButton::focusInEvent(event);
    // Repaints so the focus ring appears.
    update();
}

void PictureButton::focusOutEvent(QFocusEvent* event)
{
    QAbstractButton::focusOutEvent(event);
    // Repaints so the focus ring goes.
    update();
}

void PictureButton::mousePressEvent(QMouseEvent* event)
{
    // The rest position is taken only when not already shifted, so a second press cannot record
    // the shifted spot as the rest.
    if (event->button() == Qt::LeftButton && m_pressedOffset && !m_shifted) {
        m_rest = pos();
        m_shifted = true;
        const int offset = TwipsToPixels(PressedOffsetTwips);
        // Moved before the base handler runs, so the pressed look is drawn at the shifted place.
        move(m_rest + QPoint(offset, offset));
    }
    QAbstractButton::mousePressEvent(event);
}

void PictureButton::mouseReleaseEvent(QMouseEvent* event)
{
    // Moved back before the base handler, because that handler may emit clicked() and destroy the
    // button.
    if (event->button() == Qt::LeftButton)
        returnToRest();
    // Emits clicked() and may close the whole window; nothing of this button is used afterwards.
    QAbstractButton::mouseReleaseEvent(event);
}

void PictureButton::returnToRest()
{
    // Only a shifted button moves back, so a release without a shifted press leaves the position
    // alone.
    if (m_shifted) {
        m_shifted = false;
        move(m_rest);
    }
}

void PictureButton::enterEvent(QEnterEvent* event)
{
    m_hovered = true;
    update();
    QAbstractButton::enterEvent(event);
}

void PictureButton::leaveEvent(QEvent* event)
{
    m_hovered = false;
    update();
    QAbstractButton::leaveEvent(event);
}

void PictureButton::hideEvent(QHideEvent* event)
{
    // A button hidden while held may get no release or leave event, so the shift and hover are
    // undone here.
    returnToRest();
    m_hovered = false;
    QAbstractButton::hideEvent(event);
}

HotSpot::HotSpot(QWidget* parent) : QAbstractButton(parent)
{
    // No focus at all, so hot spots stay out of the Tab order.
    setFocusPolicy(Qt::NoFocus);
}

HotSpot::HotSpot(const QString& name, QWidget* parent) : HotSpot(parent)
{
    setAccessibleName(name);
}

// Draws nothing, so whatever lies beneath shows through.
void HotSpot::paintEvent(QPaintEvent*) {}
