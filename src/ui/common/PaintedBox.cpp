// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/common/PaintedBox.h"

#include <QPainter>
#include <QPalette>

namespace {

// The background, then the edge over it: an opaque edge covers what the background put there.
void PaintEdgedBox(QWidget* widget, const QColor& background, const QColor& edge)
{
    // Paints directly onto the widget, so it only works from inside that widget's paintEvent, as
    // both boxes below call it.
    QPainter painter(widget);
    const QRect area = widget->rect();
    painter.fillRect(area, background);
    // The top and bottom rows span the full width, and the side columns start one row lower and
    // are two rows shorter, so no corner pixel is painted twice. On a 10×4 box, the sides cover
    // rows 1 and 2 only.
    painter.fillRect(QRect(area.left(), area.top(), area.width(), 1), edge);
    painter.fillRect(QRect(area.left(), area.bottom(), area.width(), 1), edge);
    painter.fillRect(QRect(area.left(), area.top() + 1, 1, area.height() - 2), edge);
    painter.fillRect(QRect(area.right(), area.top() + 1, 1, area.height() - 2), edge);
}

} // namespace

EdgedBox::EdgedBox(const QColor& background, const QColor& edge, QWidget* parent)
    : QFrame(parent), m_background(background), m_edge(edge)
{
}

void EdgedBox::paintEvent(QPaintEvent*)
{
    PaintEdgedBox(this, m_background, m_edge);
}

EdgedPictureLabel::EdgedPictureLabel(const QColor& background, const QColor& edge, QWidget* parent)
    : QLabel(parent), m_background(background), m_edge(edge)
{
    // The one-pixel margins keep the picture QLabel centres inside the edge instead of over it.
    setContentsMargins(1, 1, 1, 1);
}

void EdgedPictureLabel::paintEvent(QPaintEvent* event)
{
    // The box goes down first so QLabel's own picture drawing lands on top of it.
    PaintEdgedBox(this, m_background, m_edge);
    QLabel::paintEvent(event);
}

void FillWithColour(QWidget* widget, const QColor& colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, colour);
    widget->setPalette(palette);
    // Without auto-fill, the palette's Window colour is never painted behind the widget.
    widget->setAutoFillBackground(true);
}

void SetPaletteTextColour(QLabel* label, const QColor& colour)
{
    QPalette palette = label->palette();
    // WindowText is the role QLabel draws its text with; the background is left alone, so the
    // label stays see-through.
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
}
