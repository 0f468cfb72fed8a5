#include "shell/MenuPictureBox.h"

#include <QMouseEvent>
#include <QPainter>

MenuPictureBox::MenuPictureBox(QWidget* parent) : QWidget(parent)
{
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void MenuPictureBox::SetPicture(const QPixmap& picture)
{
    m_picture = picture;
    update();
}

void MenuPictureBox::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (m_picture.isNull()) {
        painter.fillRect(rect(), Qt::black);
        return;
    }
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(rect(), m_picture);
}

void MenuPictureBox::mouseMoveEvent(QMouseEvent* event)
{
    // Moves that children pass on (buttons ignore moves without a pressed button) are not moves
    // over this box's own background.
    if (onMouseMove && !childAt(event->position().toPoint()))
        onMouseMove();
    QWidget::mouseMoveEvent(event);
}
