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

namespace style {

// The game's colours, as its layouts write them (&H00BBGGRR&).
QColor Vb(unsigned bbggrr);

extern const QColor Ink;          // the deepest background
extern const QColor Panel;        // raised panels
extern const QColor PanelLine;    // dividers on panels
extern const QColor Green;        // phosphor green
extern const QColor BrightGreen;
extern const QColor DimGreen;
extern const QColor Blue;         // cool accent blue
extern const QColor LightBlue;
extern const QColor SteelBlue;
extern const QColor Red;
extern const QColor Orange;
extern const QColor Paper;        // near-white text

// No caption drawn in a picture is smaller than the body text's capitals: the game's text is
// Verdana 8.25 (11 pixels at the play area's own size), so no caption font below 11 pixels. Mono
// (the captions' face) and FitFont keep to it; a caption that would not fit is condensed instead
// of shrunk. Sans is also the face of running texts and is taken at the size asked for.
constexpr double SmallestCaptionPixels = 11.0;

QFont Sans(double pixelSize, bool bold = true, double letterSpacing = 0.0);
QFont Mono(double pixelSize, bool bold = false);

// `font` made smaller, step by step, until `text` fits in `width` pixels.
QFont FitFont(QFont font, const QString& text, double width);

// A colour with its alpha replaced.
QColor Alpha(QColor colour, int alpha);

// Background of a whole picture: dark vertical gradient, grid, scanlines, a little grain and a
// vignette. `seed` keeps the grain the same from build to build.
void Backdrop(QPainter& p, const QRectF& area, unsigned seed, const QColor& tint = Green);

// A raised panel: darker fill, faint scanlines, a thin border and brighter corner brackets.
void PanelBox(QPainter& p, const QRectF& area, const QColor& edge = Blue, double fillAlpha = 215);

// Thin border with brighter corner brackets of `bracket` pixels.
void Frame(QPainter& p, const QRectF& area, const QColor& edge, double bracket = 8);

// A title strip: an accent gradient fading to the right, a bright underline.
void TitleStrip(QPainter& p, const QRectF& area, const QColor& accent = Blue);

// Text with a soft glow of the same colour around it.
void GlowText(QPainter& p, const QRectF& area, const QString& text, const QFont& font,
              const QColor& colour, int alignment = Qt::AlignCenter, double glow = 6);

// Plain text.
void Text(QPainter& p, const QRectF& area, const QString& text, const QFont& font, const QColor& colour,
          int alignment = Qt::AlignLeft | Qt::AlignVCenter);

// Every text drawn is measured against the area it is drawn in (the helpers above do it; a picture
// that draws text itself calls this). A text that does not fit whole is noted: the generator then
// writes no picture, so no caption of the game is ever cut off.
void CheckTextFits(const QRectF& area, const QString& text, const QFont& font, int alignment);
// The texts that did not fit, each with the room it needed and the room it had.
const QStringList& TextsCutOff();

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

// A menu plate: the main menu's items and the control center's menu pictures. `tag` is a small
// index shown at the left ("01"); lit plates glow green.
void MenuPlate(QPainter& p, const QSize& size, const QString& caption, const QString& tag, bool lit,
               double captionPixels);

// A push button picture: a smaller plate with a centred caption; `lit` is the look under the mouse.
void ButtonPlate(QPainter& p, const QSize& size, const QString& caption, bool lit, const QColor& accent = Green);

} // namespace style
