// SPDX-License-Identifier: GPL-3.0-or-later
#include "PictureStyle.h"

#include <QPainterPath>
#include <QRadialGradient>
#include <algorithm>
#include <cmath>
#include <random>

namespace style {

// Paints five layers in order, each over the one before: a dark top-to-bottom gradient, a grid in
// the tint, seeded grain, black scanlines and a radial vignette. The painter is saved and restored
// around them, so the caller keeps its pen and brush.
void Backdrop(QPainter& p, const QRectF& area, unsigned seed, const QColor& tint)
{
    p.save();
    QLinearGradient fill(area.topLeft(), area.bottomLeft());
    fill.setColorAt(0.0, QColor(9, 15, 14));
    fill.setColorAt(0.55, QColor(5, 9, 8));
    fill.setColorAt(1.0, QColor(2, 4, 4));
    p.fillRect(area, fill);

    // Grid: fine lines every 8 pixels, stronger every 32.
    for (double x = area.left() + 0.5; x < area.right(); x += 8) {
        // x starts half a pixel in and steps by 8, so x - left - 0.5 runs 0, 8, 16, 24, 32… and
        // every fourth line (0, 32, 64…) is a major one, drawn at alpha 20 instead of 8.
        const bool major = std::fmod(x - area.left() - 0.5, 32.0) == 0.0;
        p.setPen(QPen(Alpha(tint, major ? 20 : 8), 1));
        p.drawLine(QPointF(x, area.top()), QPointF(x, area.bottom()));
    }
    for (double y = area.top() + 0.5; y < area.bottom(); y += 8) {
        const bool major = std::fmod(y - area.top() - 0.5, 32.0) == 0.0;
        p.setPen(QPen(Alpha(tint, major ? 20 : 8), 1));
        p.drawLine(QPointF(area.left(), y), QPointF(area.right(), y));
    }

    // Grain.
    std::mt19937 random(seed);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    // One speck per 90 square pixels: a 1024 x 768 picture gets 786432 / 90, that is 8738 specks.
    // The fixed seed repeats the same sequence of draws on every run.
    const int specks = static_cast<int>(area.width() * area.height() / 90);
    for (int i = 0; i < specks; ++i) {
        const QPointF at(area.left() + unit(random) * area.width(), area.top() + unit(random) * area.height());
        // About 70% of specks take the tint and the rest Blue, each with an alpha of 8 to 27.
        p.setPen(QPen(Alpha(unit(random) < 0.7 ? tint : Blue, static_cast<int>(8 + unit(random) * 20)), 1));
        p.drawPoint(at);
    }

    // Scanlines.
    p.setPen(QPen(QColor(0, 0, 0, 70), 1));
    // Starting at +1.5 with a step of 2 darkens every other pixel row across the whole area.
    for (double y = area.top() + 1.5; y < area.bottom(); y += 2)
        p.drawLine(QPointF(area.left(), y), QPointF(area.right(), y));

    // Vignette.
    QRadialGradient vignette(area.center(), std::hypot(area.width(), area.height()) / 1.7);
    // The radius is the diagonal / 1.7. For 1024 x 768 that is 1280 / 1.7 ≈ 753, so the corners
    // (640 from the centre, ≈0.85 of the radius) fall between the 0.7 and 1.0 stops and darken
    // most.
    vignette.setColorAt(0.0, QColor(0, 0, 0, 0));
    vignette.setColorAt(0.7, QColor(0, 0, 0, 40));
    vignette.setColorAt(1.0, QColor(0, 0, 0, 150));
    p.fillRect(area, vignette);
    p.restore();
}

void Frame(QPainter& p, const QRectF& area, const QColor& edge, double bracket)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setBrush(Qt::NoBrush);
    // Insetting by half a pixel keeps the 1-pixel outline inside `area` rather than on its far
    // edges.
    const QRectF r = area.adjusted(0.5, 0.5, -0.5, -0.5);
    p.setPen(QPen(Alpha(edge, 150), 1));
    p.drawRect(r);
    // Brighter brackets at the corners.
    p.setPen(QPen(edge.lighter(135), 1));
    // The bracket is capped at half the shorter side, so brackets from opposite corners never
    // cross. A rectangle 10 px wide gives r 9 wide, so a requested 8 becomes 4.5.
    const double b = std::min(bracket, std::min(r.width(), r.height()) / 2);
    const QPointF corners[4] = {r.topLeft(), r.topRight(), r.bottomRight(), r.bottomLeft()};
    // dx and dy point from each corner, in the order of `corners`, into the rectangle.
    const double dx[4] = {1, -1, -1, 1};
    const double dy[4] = {1, 1, -1, -1};
    for (int i = 0; i < 4; ++i) {
        p.drawLine(corners[i], corners[i] + QPointF(dx[i] * b, 0));
        p.drawLine(corners[i], corners[i] + QPointF(0, dy[i] * b));
        // A second, half-length stroke one pixel inside the horizontal arm thickens that arm.
        p.drawLine(corners[i] + QPointF(dx[i], dy[i]), corners[i] + QPointF(dx[i] * b * 0.5, dy[i]));
    }
    p.restore();
}

// The socket reaches 3 px beyond the light on each side; the label box begins 4 px right of it. A
// light at 38,16 (8 x 7) gives a socket at 35,13 (14 x 13) and a label from x 53.
void LightSocket(QPainter& p, const QRectF& light, const QString& label)
{
    const QRectF socket = light.adjusted(-3, -3, 3, 3);
    p.fillRect(socket, QColor(0, 0, 0, 200));
    Frame(p, socket, Alpha(LightBlue, 200), 3);
    Text(p, QRectF(socket.right() + 4, socket.top() - 2, 40, socket.height() + 4), label, Mono(8, true),
         Alpha(LightBlue, 190), Qt::AlignLeft | Qt::AlignVCenter);
}

// Fills with a vertical gradient at `fillAlpha`, adds a faint scanline every 3 px, then a 3-px
// glow stroke one pixel outside the area. Frame runs after restore, with its default bracket of 8.
void PanelBox(QPainter& p, const QRectF& area, const QColor& edge, double fillAlpha)
{
    p.save();
    QLinearGradient fill(area.topLeft(), area.bottomLeft());
    fill.setColorAt(0.0, QColor(16, 22, 24, static_cast<int>(fillAlpha)));
    fill.setColorAt(1.0, QColor(6, 9, 10, static_cast<int>(fillAlpha)));
    p.fillRect(area, fill);
    p.setPen(QPen(QColor(255, 255, 255, 7), 1));
    for (double y = area.top() + 1.5; y < area.bottom(); y += 3)
        p.drawLine(QPointF(area.left() + 1, y), QPointF(area.right() - 1, y));
    // A soft outer glow of the edge colour.
    p.setPen(QPen(Alpha(edge, 30), 3));
    p.drawRect(area.adjusted(-1, -1, 1, 1));
    p.restore();
    Frame(p, area, edge);
}

// Both gradients run left to right and end fully transparent, so the strip and its 1-px underline
// on the strip's last row fade out towards the right.
void TitleStrip(QPainter& p, const QRectF& area, const QColor& accent)
{
    p.save();
    QLinearGradient fill(area.topLeft(), area.topRight());
    fill.setColorAt(0.0, Alpha(accent, 95));
    fill.setColorAt(0.6, Alpha(accent, 30));
    fill.setColorAt(1.0, Alpha(accent, 0));
    p.fillRect(area, fill);
    QLinearGradient line(area.topLeft(), area.topRight());
    line.setColorAt(0.0, accent.lighter(140));
    line.setColorAt(0.7, Alpha(accent, 120));
    line.setColorAt(1.0, Alpha(accent, 0));
    p.fillRect(QRectF(area.left(), area.bottom() - 1, area.width(), 1), line);
    p.restore();
}



// Draws a 1-px band from x1 to x2 at y; it is at full colour only between 15% and 85% of its
// length. For 232..1012 that is from x 349 to 895.
void Rule(QPainter& p, double x1, double x2, double y, const QColor& colour)
{
    QLinearGradient line(QPointF(x1, y), QPointF(x2, y));
    line.setColorAt(0.0, Alpha(colour, 0));
    line.setColorAt(0.15, colour);
    line.setColorAt(0.85, colour);
    line.setColorAt(1.0, Alpha(colour, 0));
    p.fillRect(QRectF(x1, y, x2 - x1, 1), line);
}

// The vertices sit at 30° + k·60°. The outline is drawn twice: first a wide faint halo at
// alpha·40/255 (255 gives 40, 18 gives 2 by integer division), then a thin line at full alpha. The
// pen widths have floors so small marks stay visible.
void AgencyMark(QPainter& p, const QPointF& centre, double radius, const QColor& colour, int alpha)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    QPolygonF hexagon;
    for (int i = 0; i < 6; ++i) {
        const double angle = M_PI / 6 + i * M_PI / 3;
        hexagon << centre + QPointF(radius * std::cos(angle), radius * std::sin(angle));
    }
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(Alpha(colour, alpha * 40 / 255), std::max(2.0, radius / 5)));
    p.drawPolygon(hexagon);
    p.setPen(QPen(Alpha(colour, alpha), std::max(1.0, radius / 14)));
    p.drawPolygon(hexagon);
    // The C: an open arc, and a dot in its mouth.
    const double r = radius * 0.52;
    p.setPen(QPen(Alpha(colour, alpha), std::max(1.2, radius / 8), Qt::SolidLine, Qt::FlatCap));
    // Qt counts angles in sixteenths of a degree, anticlockwise from three o'clock. A 280° sweep
    // from 40° leaves an 80° gap centred on the right, where the dot sits at 0.55 r.
    p.drawArc(QRectF(centre.x() - r, centre.y() - r, 2 * r, 2 * r), 40 * 16, 280 * 16);
    p.setPen(Qt::NoPen);
    p.setBrush(Alpha(colour, alpha));
    const double dot = std::max(1.2, radius / 9);
    p.drawEllipse(centre + QPointF(r * 0.55, 0), dot, dot);
    p.restore();
}

void Ticks(QPainter& p, const QRectF& area, int count, int lit, const QColor& colour)
{
    const double step = area.width() / count;
    for (int i = 0; i < count; ++i) {
        const QRectF tick(area.left() + i * step, area.top(), step - 1, area.height());
        p.fillRect(tick, i < lit ? Alpha(colour, 200) : Alpha(colour, 35));
    }
}

} // namespace style

namespace style {

void MenuPlate(QPainter& p, const QSize& size, const QString& tag, bool lit)
{
    const QRectF all(0, 0, size.width(), size.height());
    const double h = size.height();
    QLinearGradient fill(all.topLeft(), all.bottomLeft());
    if (lit) {
        fill.setColorAt(0.0, QColor(8, 70, 26));
        fill.setColorAt(0.5, QColor(3, 40, 14));
        fill.setColorAt(1.0, QColor(1, 22, 8));
    } else {
        fill.setColorAt(0.0, QColor(20, 26, 32));
        fill.setColorAt(1.0, QColor(7, 9, 12));
    }
    p.fillRect(all, fill);
    p.setPen(QPen(QColor(255, 255, 255, lit ? 14 : 8), 1));
    for (double y = 1.5; y < h; y += 2)
        p.drawLine(QPointF(1, y), QPointF(size.width() - 1, y));

    const QColor edge = lit ? BrightGreen : Alpha(Blue, 170);
    if (lit) {
        // Inner glow along the edges.
        for (int i = 1; i <= 4; ++i) {
            p.setPen(QPen(Alpha(Green, 70 - i * 15), 1));
            p.setBrush(Qt::NoBrush);
            p.drawRect(all.adjusted(i + 0.5, i + 0.5, -i - 0.5, -i - 0.5));
        }
    }
    // Accent bar at the left.
    p.fillRect(QRectF(1, 1, 3, h - 2), lit ? BrightGreen : Alpha(Blue, 200));

    // Plates narrower than 100 px (the 80-wide menus) get tighter margins here and for the
    // chevron.
    double left = size.width() < 100 ? 7 : 10;
    if (!tag.isEmpty()) {
        // The tag box is at least 18 px wide. A 43-high item gets 26.66 px, with a font of max(8,
        // 11.18) px; a 1-px divider covering the middle half of the height follows 5 px before the
        // box's end.
        const double tagWidth = std::max(18.0, h * 0.62);
        Text(p, QRectF(left, 0, tagWidth, h), tag, Mono(std::max(8.0, h * 0.26), true),
             lit ? BrightGreen : LightBlue, Qt::AlignLeft | Qt::AlignVCenter);
        left += tagWidth;
        p.fillRect(QRectF(left - 5, h * 0.25, 1, h * 0.5), lit ? Alpha(BrightGreen, 150) : Alpha(Blue, 120));
    }
    // A chevron at the right: hollow at rest, doubled and bright when lit.
    const double cx = size.width() - (size.width() < 100 ? 5 : 10);
    const double cy = h / 2;
    // The chevron's half-size is at least 2.5 px; a 43-high plate gives 4.3. When lit, a second
    // chevron is drawn 1.2 half-sizes further left.
    const double s = std::max(2.5, h * 0.1);
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(lit ? BrightGreen : Alpha(Blue, 160), 1.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPolyline(QPolygonF({QPointF(cx - s, cy - s), QPointF(cx, cy), QPointF(cx - s, cy + s)}));
    if (lit)
        p.drawPolyline(QPolygonF({QPointF(cx - 2.2 * s, cy - s), QPointF(cx - 1.2 * s, cy),
                                  QPointF(cx - 2.2 * s, cy + s)}));
    p.restore();

    // The bracket is a third of the height, at most 8: a 20-high menu gets 6.67.
    Frame(p, all, edge, std::min(8.0, h / 3));
}

// When lit, the fill is the accent darkened by factors of 260 and 600, with three inset rectangles
// at alpha 58, 36 and 14 inside the edge. At rest, the fill is a neutral dark gradient.
void ButtonPlate(QPainter& p, const QSize& size, bool lit, const QColor& accent)
{
    const QRectF all(0, 0, size.width(), size.height());
    QLinearGradient fill(all.topLeft(), all.bottomLeft());
    if (lit) {
        fill.setColorAt(0.0, accent.darker(260));
        fill.setColorAt(1.0, accent.darker(600));
    } else {
        fill.setColorAt(0.0, QColor(22, 28, 34));
        fill.setColorAt(1.0, QColor(8, 10, 13));
    }
    p.fillRect(all, fill);
    p.setPen(QPen(QColor(255, 255, 255, 9), 1));
    for (double y = 1.5; y < size.height(); y += 2)
        p.drawLine(QPointF(1, y), QPointF(size.width() - 1, y));
    if (lit) {
        for (int i = 1; i <= 3; ++i) {
            p.setPen(QPen(Alpha(accent, 80 - i * 22), 1));
            p.drawRect(all.adjusted(i + 0.5, i + 0.5, -i - 0.5, -i - 0.5));
        }
    }
    Frame(p, all, lit ? accent.lighter(150) : Alpha(Blue, 190), 6);
}

} // namespace style
