// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/control/ControlArt.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include "platform/GameFont.h"
#include "platform/PictureLoader.h"

namespace {

// The fast-time buttons' three colours: outline, glyph and face.
const QColor Frame(60, 140, 60);
const QColor Glyph(150, 255, 150);
const QColor Face(12, 36, 12);

// Pictures start transparent, so only what is painted covers the button's background.
QPixmap Blank(const QSize& size)
{
    QPixmap pixmap = CanvasPixmap(size);
    pixmap.fill(Qt::transparent);
    return pixmap;
}

// Fills a triangle with the painter's current brush and no outline; pointing right puts the tip at
// the box's right middle, pointing left at its left middle.
void Triangle(QPainter& painter, const QRectF& box, bool pointsRight)
{
    QPainterPath path;
    if (pointsRight) {
        path.moveTo(box.left(), box.top());
        path.lineTo(box.right(), box.center().y());
        path.lineTo(box.left(), box.bottom());
    } else {
        path.moveTo(box.right(), box.top());
        path.lineTo(box.left(), box.center().y());
        path.lineTo(box.right(), box.bottom());
    }
    path.closeSubpath();
    painter.fillPath(path, painter.brush());
}

} // namespace

QPixmap FastTimePicture(FastTimeButton button, const QSize& size)
{
    QPixmap pixmap = Blank(size);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    // The half-pixel inset puts the one-pixel frame on pixel centres, so antialiasing keeps it
    // sharp.
    const QRectF outer = QRectF(QPoint(), size).adjusted(0.5, 0.5, -0.5, -0.5);
    painter.setPen(QPen(Frame, 1));
    painter.setBrush(Face);
    painter.drawRoundedRect(outer, 3, 3);

    painter.setPen(Qt::NoPen);
    painter.setBrush(Glyph);
    // Glyphs are measured from half the height: a 20-pixel button gives h = 10, so the play
    // triangle is 8 wide, 10 tall and centred.
    const double h = size.height() * 0.5;
    const QPointF centre = outer.center();
    switch (button) {
    case FastTimeButton::Normal:
        Triangle(painter, QRectF(centre.x() - h * 0.4, centre.y() - h / 2, h * 0.8, h), true);
        break;
    case FastTimeButton::Pause:
        // Two bars 0.3h wide with a 0.3h gap between them, symmetric about the centre.
        painter.drawRect(QRectF(centre.x() - h * 0.45, centre.y() - h / 2, h * 0.3, h));
        painter.drawRect(QRectF(centre.x() + h * 0.15, centre.y() - h / 2, h * 0.3, h));
        break;
    case FastTimeButton::Fast:
        // Two triangles that meet at the centre, 1.6h wide in all.
        Triangle(painter, QRectF(centre.x() - h * 0.8, centre.y() - h / 2, h * 0.8, h), true);
        Triangle(painter, QRectF(centre.x(), centre.y() - h / 2, h * 0.8, h), true);
        break;
    }
    return pixmap;
}

QPixmap TutorialArrowPicture(ArrowDirection direction, const QSize& size)
{
    QPixmap pixmap = Blank(size);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF outer = QRectF(QPoint(), size).adjusted(1, 1, -1, -1);
    painter.setPen(QPen(QColor(0, 192, 0), 1));
    painter.setBrush(QColor(0, 90, 0));
    painter.drawEllipse(outer);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(200, 255, 200));
    // The glyph box is inset 32% on the left and 28% on the right, which puts it 2% of the width
    // right of centre. A left arrow moves 4% left, to 2% left of centre, mirroring the right
    // arrow.
    const QRectF glyph = outer.adjusted(outer.width() * 0.32, outer.height() * 0.27,
                                        -outer.width() * 0.28, -outer.height() * 0.27);
    Triangle(painter, direction == ArrowDirection::Right ? glyph : glyph.translated(-outer.width() * 0.04, 0),
             direction == ArrowDirection::Right);
    return pixmap;
}

QPixmap ToolMarkerPicture(ArrowDirection pointsTo, const QSize& size)
{
    QPixmap pixmap = Blank(size);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(128, 255, 128));
    // The marker takes the middle half of the width and nearly the full height.
    const QRectF box = QRectF(QPoint(), size).adjusted(size.width() * 0.25, 0.5, -size.width() * 0.25, -0.5);
    Triangle(painter, box, pointsTo == ArrowDirection::Right);
    return pixmap;
}

QPixmap ToolHighlightPicture(const QSize& size)
{
    QPixmap pixmap = Blank(size);
    QPainter painter(&pixmap);
    // Faint at both ends, strongest in the middle, with a line along the top and bottom pixel
    // rows.
    QLinearGradient fill(0, 0, size.width(), 0);
    fill.setColorAt(0.0, QColor(40, 120, 40, 40));
    fill.setColorAt(0.5, QColor(60, 170, 60, 150));
    fill.setColorAt(1.0, QColor(40, 120, 40, 40));
    painter.fillRect(QRect(QPoint(), size), fill);
    painter.setPen(QColor(110, 220, 110, 160));
    painter.drawLine(0, 0, size.width() - 1, 0);
    painter.drawLine(0, size.height() - 1, size.width() - 1, size.height() - 1);
    return pixmap;
}

QPixmap QuickListHeadingPicture(const QSize& size)
{
    QPixmap pixmap = Blank(size);
    QPainter painter(&pixmap);
    QLinearGradient fill(0, 0, size.width(), 0);
    fill.setColorAt(0.0, QColor(64, 120, 204));
    fill.setColorAt(1.0, QColor(20, 40, 70));
    // A 2-pixel line through the vertical middle that fades to the right, with a 3-pixel bar down
    // the left edge.
    painter.fillRect(QRect(0, size.height() / 2 - 1, size.width(), 2), fill);
    painter.fillRect(QRect(0, 0, 3, size.height()), QColor(64, 120, 204));
    return pixmap;
}

QPixmap QuickListButtonPicture(const QString& caption, const QSize& size)
{
    QPixmap pixmap = Blank(size);
    QPainter painter(&pixmap);
    QFont font = GameFont(6, true);
    // The pixel size replaces the 6-point size, so the text follows the button's height, never
    // below 6 pixels, with 1 pixel between letters.
    font.setPixelSize(std::max(6, size.height()));
    font.setLetterSpacing(QFont::AbsoluteSpacing, 1);
    painter.setFont(font);
    painter.setPen(QColor(80, 136, 239));
    // Right-aligned and centred vertically; a caption wider than the picture is cut off.
    painter.drawText(QRect(QPoint(), size), Qt::AlignRight | Qt::AlignVCenter, caption);
    return pixmap;
}
