// SPDX-License-Identifier: GPL-3.0-or-later
// The game's icon for the desktop's launcher: the agency's emblem in green on a dark rounded
// square, drawn afresh at every size so each stays sharp.
#include "Catalogue.h"
#include "PictureStyle.h"

using namespace style;

void DrawIcon(QPainter& p, const QSize& size)
{
    const double side = size.width();
    const QRectF tile(side * 0.04, side * 0.04, side * 0.92, side * 0.92);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient shade(tile.topLeft(), tile.bottomRight());
    shade.setColorAt(0, QColor(10, 26, 18));
    shade.setColorAt(1, QColor(2, 8, 6));
    p.setPen(QPen(QColor(0, 200, 90), std::max(1.0, side / 40)));
    p.setBrush(shade);
    p.drawRoundedRect(tile, side * 0.16, side * 0.16);
    AgencyMark(p, tile.center(), side * 0.34, QColor(40, 255, 120));
}
