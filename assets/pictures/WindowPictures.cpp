// SPDX-License-Identifier: GPL-3.0-or-later
// Backgrounds of the floating windows (tool windows, message box, caught screen) and the small
// icons some tools show, without their words (platform/PictureCaptions).
#include <QPainterPath>
#include <cmath>
#include <random>

#include "Catalogue.h"
#include "PictureStyle.h"

using namespace style;

namespace {

// A tool window: title band where the heading sits (8..25 px), a recessed work panel, a footer
// band with room for a caption on the left and for the CLOSE button on the right. The corner glyphs and
// the close cross are drawn by the window itself, so the win screen can share this background.
// The footer caption (when there is one) stays clear of the win screen's button at 88..170.
void ToolBackground(QPainter& p, const QSize& size, unsigned seed)
{
    const QRectF all(0, 0, size.width(), size.height());
    Backdrop(p, all, seed);
    TitleStrip(p, QRectF(1, 1, size.width() - 2, 29), Blue);

    // The work panel: a touch darker, with a faint edge, between title and footer.
    const QRectF work(7, 34, size.width() - 14, size.height() - 34 - 40);
    p.fillRect(work, QColor(0, 0, 0, 70));
    p.setPen(QPen(Alpha(Blue, 38), 1));
    p.drawRect(work.adjusted(0.5, 0.5, -0.5, -0.5));

    // Footer: a rule above the caption's place, left of the CLOSE button.
    Rule(p, 4, size.width() - 4, size.height() - 36, Alpha(Blue, 150));
    Ticks(p, QRectF(44, size.height() - 13, 40, 3), 8, 5, Green);

    Frame(p, all, Blue, 12);
}

void MessageBoxBackground(QPainter& p, const QSize& size)
{
    const QRectF all(0, 0, size.width(), size.height());
    Backdrop(p, all, 101, Blue);
    TitleStrip(p, QRectF(1, 1, size.width() - 2, 40), Green);
    AgencyMark(p, QPointF(size.width() / 2.0, 112), 46, Blue, 26);
    Rule(p, 12, size.width() - 12, 142, Alpha(Blue, 90));
    Frame(p, all, Green, 12);
}

void CaughtScreen(QPainter& p, const QSize& size)
{
    const QRectF all(0, 0, size.width(), size.height());
    Backdrop(p, all, 166, Red);
    // Red wash and glitch bars: the line has been traced.
    QLinearGradient wash(all.topLeft(), all.bottomLeft());
    wash.setColorAt(0.0, QColor(90, 0, 0, 120));
    wash.setColorAt(0.5, QColor(40, 0, 0, 60));
    wash.setColorAt(1.0, QColor(90, 0, 0, 120));
    p.fillRect(all, wash);
    std::mt19937 random(1666);
    std::uniform_int_distribution<int> row(12, size.height() - 12);
    std::uniform_int_distribution<int> length(30, size.width() / 2);
    std::uniform_int_distribution<int> start(0, size.width());
    for (int i = 0; i < 14; ++i)
        p.fillRect(QRect(start(random) - 40, row(random), length(random), 1 + i % 3), QColor(255, 30, 30, 22));

    TitleStrip(p, QRectF(1, 9, size.width() - 2, 24), Red);

    // Warning triangle.
    const QPointF top(size.width() / 2.0, 46);
    QPolygonF triangle;
    triangle << top << top + QPointF(30, 50) << top + QPointF(-30, 50);
    p.setPen(QPen(QColor(255, 0, 0, 60), 7, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPolygon(triangle);
    p.setPen(QPen(QColor(255, 40, 30), 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPolygon(triangle);
    GlowText(p, QRectF(top.x() - 20, top.y() + 14, 40, 34), "!", Sans(28), QColor(255, 60, 50));

    Rule(p, 20, size.width() - 20, 170, QColor(255, 40, 30, 200));
    // The full trace bar, red to the last segment.
    Ticks(p, QRectF(26, 242, size.width() - 52, 6), 36, 36, QColor(255, 30, 20));
    Frame(p, all, QColor(255, 30, 20), 14);
}

void ProxyBackground(QPainter& p, const QSize& size)
{
    const QRectF all(0, 0, size.width(), size.height());
    Backdrop(p, all, 909);
    TitleStrip(p, QRectF(1, 1, size.width() - 2, 29), Green);
    // A relay chain of three linked nodes in the free corner right of the ABOUT AUTOPROXY button
    // (56..205, 40..65); the corner spots' marks take the bottom left.
    const double y = size.height() - 18;
    const double xs[] = {size.width() - 38.0, size.width() - 26.0, size.width() - 14.0};
    p.setPen(QPen(Alpha(Green, 60), 1, Qt::DashLine));
    p.drawLine(QPointF(xs[0], y), QPointF(xs[2], y));
    for (double x : xs) {
        p.setPen(QPen(Alpha(Green, 120), 1));
        p.setBrush(Alpha(Green, 40));
        p.drawEllipse(QPointF(x, y), 3, 3);
    }
    Frame(p, all, Green, 10);
}

void ConnectionBullet(QPainter& p, const QSize& size)
{
    const QPointF centre(size.width() / 2.0, size.height() / 2.0);
    QPolygonF hexagon;
    for (int i = 0; i < 6; ++i) {
        const double angle = M_PI / 6 + i * M_PI / 3;
        hexagon << centre + QPointF(13 * std::cos(angle), 13 * std::sin(angle));
    }
    p.setPen(QPen(Alpha(Green, 60), 4));
    p.setBrush(QColor(4, 24, 8));
    p.drawPolygon(hexagon);
    p.setPen(QPen(Green, 1.4));
    p.drawPolygon(hexagon);
    // A chevron pointing into the menu entry.
    QPolygonF chevron;
    chevron << centre + QPointF(-4, -6) << centre + QPointF(3, 0) << centre + QPointF(-4, 6);
    p.setPen(QPen(BrightGreen, 2.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPolyline(chevron);
}

void ViewIcon(QPainter& p, const QSize& size)
{
    const QPointF centre(size.width() / 2.0, size.height() / 2.0);
    QPainterPath eye;
    eye.moveTo(centre + QPointF(-7, 0));
    eye.quadTo(centre + QPointF(0, -7.5), centre + QPointF(7, 0));
    eye.quadTo(centre + QPointF(0, 7.5), centre + QPointF(-7, 0));
    p.setPen(QPen(LightBlue, 1.3));
    p.setBrush(QColor(10, 20, 40));
    p.drawPath(eye);
    p.setPen(Qt::NoPen);
    p.setBrush(BrightGreen);
    p.drawEllipse(centre, 2.4, 2.4);
}

} // namespace

std::vector<Picture> WindowPictures()
{
    return {
        {"i-01.imz", {251, 197}, [](QPainter& p, const QSize& s) { MessageBoxBackground(p, s); }},
        {"i-02.imz", {251, 231}, [](QPainter& p, const QSize& s) { ToolBackground(p, s, 202); }},
        {"i-04.imz", {409, 231}, [](QPainter& p, const QSize& s) { ToolBackground(p, s, 404); }},  // its buttons fill the footer
        {"i-05.imz", {349, 301}, [](QPainter& p, const QSize& s) { ToolBackground(p, s, 505); }},
        {"i-06.imz", {660, 580}, [](QPainter& p, const QSize& s) { ToolBackground(p, s, 606); }},
        {"i-07.imz", {360, 256}, [](QPainter& p, const QSize& s) { ToolBackground(p, s, 707); }},
        {"m-09.imz", {251, 82}, [](QPainter& p, const QSize& s) { ProxyBackground(p, s); }},
        {"m-15.imz", {32, 32}, [](QPainter& p, const QSize& s) { ConnectionBullet(p, s); }},
        {"m-17.imz", {16, 16}, [](QPainter& p, const QSize& s) { ViewIcon(p, s); }},
        {"m-16.imz", {336, 281}, [](QPainter& p, const QSize& s) { CaughtScreen(p, s); }},
    };
}
