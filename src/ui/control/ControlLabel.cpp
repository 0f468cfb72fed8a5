// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/control/ControlLabel.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>

#include "ui/common/KeyboardControl.h"

ControlLabel::ControlLabel(QWidget* parent) : QLabel(parent)
{
    // Tracking sends moves with no button held, so moved fires on every hover move over the label.
    setMouseTracking(true);
}

void ControlLabel::mousePressEvent(QMouseEvent* event)
{
    event->accept();
    // Accepted before the button test, so a right or middle press is also kept from the parent.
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
    // If a released handler deletes the label, the guard turns null and clicked is not emitted.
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

void ControlLabel::keyPressEvent(QKeyEvent* event)
{
    if (focusPolicy() == Qt::NoFocus || !ActivatesButton(event)) {
        QLabel::keyPressEvent(event);
        return;
    }
    event->accept();
    QPointer<ControlLabel> self(this);
    // A key press stands for a whole click over the label: no pressed is emitted, only
    // released(true) and then clicked.
    emit released(true);
    if (self)
        emit clicked();
}

void ControlLabel::paintEvent(QPaintEvent* event)
{
    QLabel::paintEvent(event);
    QPainter painter(this);
    PaintFocusRing(this, painter);
}
