// SPDX-License-Identifier: GPL-3.0-or-later
// The control center: its 1024 x 768 play area, the five menu pictures (normal and lit), the three
// trace lights and the exit image, without their words (platform/PictureCaptions). Places follow the control center's layout (pixels inside the play
// area): tool menus at 24,96 and 24,128; the quick list below them; the trace column at 184,104
// down to 633; the status line at 480,64; the four figure panels along the bottom from y 644; the
// tutorial box at 855,533; the tool windows float over the area right of x 221.
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>
#include <random>

#include "Catalogue.h"
#include "PictureStyle.h"

using namespace style;

namespace {

// Faint world map of the network: nodes and links scattered over the work area.
void NetworkMap(QPainter& p, const QRectF& area)
{
    std::mt19937 random(5050);
    std::uniform_real_distribution<double> x(area.left() + 20, area.right() - 20);
    std::uniform_real_distribution<double> y(area.top() + 20, area.bottom() - 20);
    std::vector<QPointF> nodes;
    for (int i = 0; i < 46; ++i)
        nodes.emplace_back(x(random), y(random));
    p.save();
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        for (std::size_t j = i + 1; j < nodes.size(); ++j) {
            const double d = std::hypot(nodes[i].x() - nodes[j].x(), nodes[i].y() - nodes[j].y());
            if (d < 95) {
                p.setPen(QPen(Alpha(Blue, static_cast<int>(34 - d / 4)), 1));
                p.drawLine(nodes[i], nodes[j]);
            }
        }
    }
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        const bool hot = i % 9 == 0;
        p.setPen(Qt::NoPen);
        p.setBrush(Alpha(hot ? Green : LightBlue, hot ? 90 : 50));
        p.drawEllipse(nodes[i], hot ? 2.6 : 1.6, hot ? 2.6 : 1.6);
        if (hot) {
            p.setBrush(Qt::NoBrush);
            p.setPen(QPen(Alpha(Green, 45), 1));
            p.drawEllipse(nodes[i], 7, 7);
        }
    }
    p.restore();
}

void PlayArea(QPainter& p, const QSize& size)
{
    const QRectF all(0, 0, size.width(), size.height());
    Backdrop(p, all, 5005);

    // Header: the blinking light's socket, the agency mark and title, top left; status line frame
    // to the right.
    LightSocket(p, QRectF(38, 16, 8, 7), "SYS");
    AgencyMark(p, QPointF(60, 50), 13, Green, 220);
    GlowText(p, QRectF(80, 30, 140, 24), "CORVEXIS", Sans(17, true, 3), Green, Qt::AlignLeft | Qt::AlignVCenter, 4);
    p.fillRect(QRectF(232, 58, 780, 28), QColor(0, 0, 0, 120));
    Frame(p, QRectF(232, 58, 780, 28), Alpha(Blue, 160), 8);
    Rule(p, 232, 1012, 92, Alpha(Blue, 120));

    // Left column: tool menus, quick list, password, lower menu pictures.
    PanelBox(p, QRectF(14, 88, 165, 540), Blue, 200);
    Rule(p, 18, 176, 161, Alpha(Blue, 170));
    // The quick list's caption "Servers with a * have not been cracked." runs from y 424 to the
    // password box at 456: nothing of the picture's own goes there.
    p.fillRect(QRectF(24, 456, 145, 25), QColor(11, 11, 11));

    // Trace column.
    PanelBox(p, QRectF(178, 96, 44, 542), Red.darker(130), 220);
    Rule(p, 180, 220, 152, QColor(255, 60, 40, 150));
    for (int i = 0; i < 36; ++i) {
        const double top = (9360 - 165 * (37 - (i + 1))) / 15.0;
        p.fillRect(QRectF(184, top, 30, 9), QColor(255, 255, 255, 9));
    }

    // Work area where the tools float.
    const QRectF work(232, 100, 610, 530);
    p.fillRect(work, QColor(0, 0, 0, 70));
    NetworkMap(p, work);
    AgencyMark(p, work.center(), 110, Blue, 18);
    Frame(p, work, Alpha(Blue, 130), 18);

    // Right column: signal meters. The tutorial box below them draws its own frame, so hiding
    // it (F2) leaves no empty frame behind.
    PanelBox(p, QRectF(852, 100, 160, 420), Blue, 160);
    TitleStrip(p, QRectF(853, 101, 158, 18), Blue);
    std::mt19937 random(777);
    std::uniform_int_distribution<int> level(3, 18);
    for (int row = 0; row < 12; ++row) {
        const double y = 132 + row * 30;
        Text(p, QRectF(858, y - 4, 52, 14), QString("NODE %1").arg(row + 1, 2, 10, QChar('0')), Mono(SmallestCaptionPixels),
             Alpha(LightBlue, 150));
        Ticks(p, QRectF(912, y, 92, 6), 20, level(random), row % 4 == 0 ? Green : Blue);
    }

    // The four figure panels along the bottom.
    struct PanelSpec {
        double left;
        double width;
    };
    const PanelSpec panels[] = {{14, 448}, {466, 182}, {652, 96}, {752, 94}};
    for (const PanelSpec& panel : panels) {
        PanelBox(p, QRectF(panel.left, 640, panel.width, 100), Blue, 200);
        TitleStrip(p, QRectF(panel.left + 1, 641, panel.width - 2, 18), Blue);
    }

    // Bottom rule and the stepping light's track at the lower right.
    Rule(p, 0, size.width(), 752, Alpha(Blue, 160));
    Frame(p, all.adjusted(2, 2, -2, -2), Alpha(Blue, 120), 30);
}

// What the light says besides its colour: a dash while no trace runs, a dot while one runs, an
// exclamation mark from 15 seconds down, so the state never rests on colour alone.
enum class LightMark { Dash, Dot, Exclamation };

void TraceLight(QPainter& p, const QSize& size, const QColor& colour, LightMark mark)
{
    const QRectF all(0, 0, size.width(), size.height());
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(16, 18, 20));
    p.drawRoundedRect(all, 4, 4);
    const QRectF lamp = all.adjusted(3, 3, -3, -3);
    QRadialGradient glow(lamp.center(), lamp.width() / 1.6);
    glow.setColorAt(0.0, colour.lighter(170));
    glow.setColorAt(0.45, colour);
    glow.setColorAt(1.0, colour.darker(300));
    p.setBrush(glow);
    p.drawRoundedRect(lamp, 3, 3);
    // Highlight on the glass.
    p.setBrush(QColor(255, 255, 255, 80));
    p.drawRoundedRect(QRectF(lamp.left() + 3, lamp.top() + 1.5, lamp.width() - 6, lamp.height() / 3), 2, 2);
    // The mark, dark on the glass with a pale edge, so it reads on every colour.
    const QPointF centre = lamp.center();
    const double unit = lamp.height() / 8.0;
    QPainterPath shape;
    switch (mark) {
    case LightMark::Dash:
        shape.addRoundedRect(QRectF(centre.x() - 3 * unit, centre.y() - unit, 6 * unit, 2 * unit), unit / 2, unit / 2);
        break;
    case LightMark::Dot:
        shape.addEllipse(centre, 2.2 * unit, 2.2 * unit);
        break;
    case LightMark::Exclamation:
        shape.addRoundedRect(QRectF(centre.x() - unit, centre.y() - 3.4 * unit, 2 * unit, 4.4 * unit), unit / 2, unit / 2);
        shape.addEllipse(QPointF(centre.x(), centre.y() + 2.6 * unit), unit, unit);
        break;
    }
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(255, 255, 255, 170), 0.8));
    p.setBrush(QColor(12, 12, 16, 230));
    p.drawPath(shape);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(120, 130, 140), 1));
    p.drawRoundedRect(all.adjusted(0.5, 0.5, -0.5, -0.5), 4, 4);
}

void ExitImage(QPainter& p, const QSize& size, bool lit)
{
    const QColor colour = lit ? QColor(255, 90, 70) : LightBlue;
    const QPointF centre(size.width() / 2.0, size.height() / 2.0 + 1);
    if (lit) {
        p.setPen(QPen(Alpha(colour, 70), 4));
        p.drawEllipse(centre, 6, 6);
    }
    p.setPen(QPen(colour, 1.6, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRectF(centre.x() - 6, centre.y() - 6, 12, 12), 120 * 16, 300 * 16);
    p.drawLine(centre + QPointF(0, -8), centre + QPointF(0, -1));
}

} // namespace

std::vector<Picture> ControlPictures()
{
    std::vector<Picture> pictures = {
        {"m-05.imz", {1024, 768}, [](QPainter& p, const QSize& s) { PlayArea(p, s); }},
        {"m-06.imz", {17, 20}, [](QPainter& p, const QSize& s) { ExitImage(p, s, false); }},
        {"m-ss06.imz", {17, 20}, [](QPainter& p, const QSize& s) { ExitImage(p, s, true); }},
        {"m-12.imz", {30, 19}, [](QPainter& p, const QSize& s) { TraceLight(p, s, QColor(40, 110, 255), LightMark::Dash); }},
        {"m-13.imz", {30, 19}, [](QPainter& p, const QSize& s) { TraceLight(p, s, Orange, LightMark::Dot); }},
        {"m-14.imz", {30, 19}, [](QPainter& p, const QSize& s) { TraceLight(p, s, QColor(255, 20, 10), LightMark::Exclamation); }},
    };
    // Advanced tools, basic tools, connect, mask file, save game.
    const QSize menus[] = {{145, 26}, {145, 26}, {80, 20}, {80, 20}, {145, 25}};
    for (int i = 0; i < 5; ++i) {
        const QSize size = menus[i];
        for (bool lit : {false, true})
            pictures.push_back({(lit ? "l-s1" : "l-1") + std::to_string(i + 1) + ".imz", size,
                                [lit](QPainter& p, const QSize& s) { MenuPlate(p, s, QString(), lit); }});
    }
    return pictures;
}
