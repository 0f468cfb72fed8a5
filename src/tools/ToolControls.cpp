/*
 * Defines a clickable label and draws the quick-list arrow pictures. The label fires only on a
 * left-button release inside itself. Each arrow is a filled triangle with a lighter outline on a
 * transparent canvas.
 */
#include "tools/ToolControls.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include "platform/PictureLoader.h"
#include "platform/Twips.h"

ClickLabel::ClickLabel(const QString& text, QWidget* parent) : QLabel(text, parent)
{
    setCursor(Qt::PointingHandCursor);
}

void ClickLabel::mousePressEvent(QMouseEvent* event)
{
    event->accept();
}

void ClickLabel::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
    // A release after dragging off the label does not click.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
}

QPixmap ArrowPicture(const QSize& size, ArrowDirection direction, bool highlighted)
{
    QPixmap pixmap = CanvasPixmap(size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    // The box is inset three pixels on each side so the outline's pen stays inside the pixmap.
    const QRectF box = QRectF(QPoint(), size).adjusted(3, 3, -3, -3);
    QPainterPath path;
    // The point sits at the middle of the side the arrow faces; the other two corners lie on the
    // opposite side.
    if (direction == ArrowDirection::Left) {
        path.moveTo(box.right(), box.top());
        path.lineTo(box.left(), box.center().y());
        path.lineTo(box.right(), box.bottom());
    } else {
        path.moveTo(box.left(), box.top());
        path.lineTo(box.right(), box.center().y());
        path.lineTo(box.left(), box.bottom());
    }
    path.closeSubpath();
    const QColor fill = highlighted ? VbColor(0x0080FF80) : VbColor(0x00EE6A3E);
    painter.fillPath(path, fill);
    painter.setPen(QPen(fill.lighter(140), 1));
    painter.drawPath(path);
    return pixmap;
}
