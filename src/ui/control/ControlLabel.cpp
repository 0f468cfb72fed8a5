#include "ui/control/ControlLabel.h"

#include <QMouseEvent>
#include <QPointer>

ControlLabel::ControlLabel(QWidget* parent) : QLabel(parent)
{
    setMouseTracking(true);
}

void ControlLabel::mousePressEvent(QMouseEvent* event)
{
    event->accept();
    if (event->button() != Qt::LeftButton)
        return;
    m_down = true;
    emit pressed();
}

void ControlLabel::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
    if (event->button() != Qt::LeftButton || !m_down)
        return;
    m_down = false;
    // Decided before anyone moves the label back from its pressed place.
    const bool over = rect().contains(event->position().toPoint());
    QPointer<ControlLabel> self(this);
    emit released(over);
    if (self && over)
        emit clicked();
}

void ControlLabel::mouseMoveEvent(QMouseEvent* event)
{
    event->accept();
    emit moved();
}
