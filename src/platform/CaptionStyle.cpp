// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/CaptionStyle.h"

#include <QFontMetricsF>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

namespace style {

// Unpacks a BGR-ordered value: the low byte is red, the next green, the next blue, and the top
// byte is ignored. For example, 0x00112233 gives QColor(0x33, 0x22, 0x11).
QColor Vb(unsigned bbggrr)
{
    return QColor(static_cast<int>(bbggrr & 0xFF), static_cast<int>((bbggrr >> 8) & 0xFF),
                  static_cast<int>((bbggrr >> 16) & 0xFF));
}

const QColor Ink(4, 8, 7);
const QColor Panel = Vb(0x00141414);
const QColor PanelLine = Vb(0x002C2C2C);
const QColor Green = Vb(0x0000C000);
const QColor BrightGreen = Vb(0x0080FF80);
const QColor DimGreen = Vb(0x0037A247);
const QColor Blue = Vb(0x00EE6A3E);
const QColor LightBlue = Vb(0x00EF8850);
const QColor SteelBlue = Vb(0x00CC7840);
const QColor Red = Vb(0x000000FF);
const QColor Orange(255, 150, 20);
const QColor Paper(232, 244, 236);

QFont Sans(double pixelSize, bool bold, double letterSpacing)
{
    QFont font("DejaVu Sans");
    // Qt takes whole pixel sizes, so the request is rounded to the nearest one: 10.4 gives 10 and
    // 10.5 gives 11.
    font.setPixelSize(static_cast<int>(std::lround(pixelSize)));
    font.setBold(bold);
    // Only a non-zero spacing is set, so the default leaves the font's own spacing alone.
    if (letterSpacing != 0.0)
        font.setLetterSpacing(QFont::AbsoluteSpacing, letterSpacing);
    font.setHintingPreference(QFont::PreferFullHinting);
    return font;
}

QFont Mono(double pixelSize, bool bold)
{
    QFont font("DejaVu Sans Mono");
    // The request is raised to SmallestCaptionPixels before rounding, so asking for 8 pixels gives
    // 11.
    font.setPixelSize(static_cast<int>(std::lround(std::max(pixelSize, SmallestCaptionPixels))));
    font.setBold(bold);
    return font;
}

QFont FitFont(QFont font, const QString& text, double width)
{
    // The font shrinks one pixel at a time while the text is too wide, stopping at the smallest
    // caption size; a font passed in below that size is never enlarged. Each shrinking step also
    // scales spacing above 0.5 by 0.7: 2.0 becomes 1.4, 0.98, 0.686, then 0.48, and stays there.
    while (font.pixelSize() > SmallestCaptionPixels && QFontMetricsF(font).horizontalAdvance(text) > width) {
        font.setPixelSize(font.pixelSize() - 1);
        if (font.letterSpacing() > 0.5)
            font.setLetterSpacing(QFont::AbsoluteSpacing, font.letterSpacing() * 0.7);
    }
    // At the smallest size: tighter letters, then narrower ones, never smaller ones.
    if (QFontMetricsF(font).horizontalAdvance(text) > width)
        font.setLetterSpacing(QFont::AbsoluteSpacing, 0.0);
    // Stretch steps through 95, 90, and so on down to 70 percent, stopping at the first that fits.
    // If even 70 does not fit, the font is returned at 70 and the text is still too wide.
    for (int stretch = 95; stretch >= 70 && QFontMetricsF(font).horizontalAdvance(text) > width; stretch -= 5)
        font.setStretch(stretch);
    return font;
}

QColor Alpha(QColor colour, int alpha)
{
    colour.setAlpha(alpha);
    return colour;
}

namespace {

// A function-local static, made on first use and kept for the program's life. It is shared by
// CheckTextFits, NoteTextCutOff and TextsCutOff, and nothing shown ever removes an entry.
QStringList& CutOff()
{
    static QStringList texts;
    return texts;
}

} // namespace

void CheckTextFits(const QRectF& area, const QString& text, const QFont& font, int alignment)
{
    // Half a pixel of leeway for rounding; a wrapped text may use the whole height, no more.
    constexpr double Leeway = 0.5;
    // Lays the text out in the area with the same alignment flags the drawing uses, so the
    // rectangle is the room the drawn text takes.
    const QRectF needed = QFontMetricsF(font).boundingRect(area, alignment, text);
    // With area 120 x 14, a needed width of 120.4 passes but 120.6 is noted as "needs 120.6 x
    // 14.0, has 120.0 x 14.0".
    if (needed.width() > area.width() + Leeway || needed.height() > area.height() + Leeway)
        CutOff() << QString("\"%1\" needs %2 x %3, has %4 x %5")
                        .arg(text)
                        .arg(needed.width(), 0, 'f', 1)
                        .arg(needed.height(), 0, 'f', 1)
                        .arg(area.width(), 0, 'f', 1)
                        .arg(area.height(), 0, 'f', 1);
}

const QStringList& TextsCutOff()
{
    return CutOff();
}

void NoteTextCutOff(const QString& text)
{
    CutOff() << text;
}

void GlowText(QPainter& p, const QRectF& area, const QString& text, const QFont& font,
              const QColor& colour, int alignment, double glow)
{
    // The text is drawn even when it was just noted as cut off.
    CheckTextFits(area, text, font, alignment);
    DrawGlowText(p, area, text, font, colour, alignment, glow);
}

void DrawGlowText(QPainter& p, const QRectF& area, const QString& text, const QFont& font,
                  const QColor& colour, int alignment, double glow)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const QFontMetricsF metrics(font);
    const QRectF bounds = metrics.boundingRect(area, alignment, text);
    // Lay the text out as a path so the glow can be stroked around the letter shapes.
    QPainterPath path;
    // The path is built line by line, breaking only at explicit newlines, so each line can be
    // placed on its own.
    const QStringList lines = text.split('\n');
    // The first baseline lies one ascent below the laid-out top, and each later line drops by the
    // font's line spacing.
    double y = bounds.top() + metrics.ascent();
    for (const QString& line : lines) {
        const double width = metrics.horizontalAdvance(line);
        double x = bounds.left();
        // Centring and right alignment are worked out per line within the area; left-aligned lines
        // start at the bounds' left edge.
        if (alignment & Qt::AlignHCenter)
            x = area.left() + (area.width() - width) / 2;
        else if (alignment & Qt::AlignRight)
            x = area.right() - width;
        path.addText(QPointF(x, y), font, line);
        y += metrics.lineSpacing();
    }
    // Strokes are drawn from widest to narrowest, each with alpha 110 / glow. With glow 6, the
    // spreads 6, 4.5, 3 and 1.5 give pens 12, 9, 6 and 3 wide, each at alpha 18. The overlaps
    // build up strength nearest the letters, and a glow below 1.5 draws no halo at all.
    for (double spread = glow; spread >= 1.5; spread -= 1.5) {
        p.setPen(QPen(Alpha(colour, static_cast<int>(110 / glow)), spread * 2, Qt::SolidLine, Qt::RoundCap,
                      Qt::RoundJoin));
        p.setBrush(Qt::NoBrush);
        p.drawPath(path);
    }
    // The letters are filled last, in full colour, so they sit on top of the halo.
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawPath(path);
    p.restore();
}

void Text(QPainter& p, const QRectF& area, const QString& text, const QFont& font, const QColor& colour,
          int alignment)
{
    CheckTextFits(area, text, font, alignment);
    DrawText(p, area, text, font, colour, alignment);
}

void DrawText(QPainter& p, const QRectF& area, const QString& text, const QFont& font, const QColor& colour,
              int alignment)
{
    p.save();
    // Drawn with QPainter's own text drawing rather than a path, since no glow is needed.
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setFont(font);
    p.setPen(colour);
    p.drawText(area, alignment, text);
    p.restore();
}

} // namespace style
