// SPDX-License-Identifier: GPL-3.0-or-later
// The drawing vocabulary shared by every generated picture, so that menus, tool windows, message
// boxes and end screens read as one machine: near-black panels with a faint grid and scanlines,
// thin bright borders with corner brackets, phosphor-green and cool-blue accents, bold captions.
#pragma once
#include <QColor>
#include <QFont>
#include <QPainter>
#include <QRectF>
#include <QString>

#include "platform/CaptionStyle.h"

namespace style {

// Background of a whole picture: dark vertical gradient, grid, scanlines, a little grain and a
// vignette. `seed` keeps the grain the same from build to build.
void Backdrop(QPainter& p, const QRectF& area, unsigned seed, const QColor& tint = Green);

// A raised panel: darker fill, faint scanlines, a thin border and brighter corner brackets.
void PanelBox(QPainter& p, const QRectF& area, const QColor& edge = Blue, double fillAlpha = 215);

// Thin border with brighter corner brackets of `bracket` pixels.
void Frame(QPainter& p, const QRectF& area, const QColor& edge, double bracket = 8);

// A title strip: an accent gradient fading to the right, a bright underline.
void TitleStrip(QPainter& p, const QRectF& area, const QColor& accent = Blue);

// A horizontal rule fading out at both ends.
void Rule(QPainter& p, double x1, double x2, double y, const QColor& colour);

// The agency's mark: a hexagon with a stylised C and a dot.
void AgencyMark(QPainter& p, const QPointF& centre, double radius, const QColor& colour, int alpha = 255);

// The socket a small blinking light of the screen sits in (the light itself is a control of the
// screen, drawn over it), with a short label to its right, so the light reads as part of the panel.
void LightSocket(QPainter& p, const QRectF& light, const QString& label);

// A row of small status ticks, like a meter.
void Ticks(QPainter& p, const QRectF& area, int count, int lit, const QColor& colour);

} // namespace style

namespace style {

// A menu plate: the main menu's items and the control center's menu pictures, without its caption
// (platform/PictureCaptions). `tag` is a small index shown at the left ("01"); lit plates glow green.
void MenuPlate(QPainter& p, const QSize& size, const QString& tag, bool lit);

// A push button picture, without its caption: a smaller plate; `lit` is the look under the mouse.
void ButtonPlate(QPainter& p, const QSize& size, bool lit, const QColor& accent = Green);

} // namespace style
