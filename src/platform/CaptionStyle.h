// SPDX-License-Identifier: GPL-3.0-or-later
// The look of the words on the game's pictures, shared by the picture generator (which draws the
// pictures at build time) and the game (which draws their captions at run time, translated, at the
// size they are shown): the colours, the two faces, fitting a caption to its room, glowing text.
#pragma once
#include <QColor>
#include <QFont>
#include <QPainter>
#include <QRectF>
#include <QString>
#include <QStringList>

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

// Text with a soft glow of the same colour around it.
void GlowText(QPainter& p, const QRectF& area, const QString& text, const QFont& font,
              const QColor& colour, int alignment = Qt::AlignCenter, double glow = 6);

// Plain text.
void Text(QPainter& p, const QRectF& area, const QString& text, const QFont& font, const QColor& colour,
          int alignment = Qt::AlignLeft | Qt::AlignVCenter);

// The same two without the measuring below, for a caption already fitted to its room.
void DrawGlowText(QPainter& p, const QRectF& area, const QString& text, const QFont& font,
                  const QColor& colour, int alignment, double glow);
void DrawText(QPainter& p, const QRectF& area, const QString& text, const QFont& font, const QColor& colour,
              int alignment);

// Every text drawn is measured against the area it is drawn in (the helpers above do it; a picture
// that draws text itself calls this). A text that does not fit whole is noted: the generator then
// writes no picture, so no caption of the game is ever cut off.
void CheckTextFits(const QRectF& area, const QString& text, const QFont& font, int alignment);
// The texts that did not fit, each with the room it needed and the room it had.
const QStringList& TextsCutOff();
// Notes a text cut off that the caller measured itself.
void NoteTextCutOff(const QString& text);

} // namespace style
