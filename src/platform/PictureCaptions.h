// SPDX-License-Identifier: GPL-3.0-or-later
// The words on the game's pictures. The picture generator draws the pictures without them; the
// game draws them over each picture as it is loaded, translated (context "Captions"), at the size
// the picture is shown, so they read in the player's language and stay sharp at every scale. The
// generator measures the English ones against their room when it draws the pictures.
//
// Kept in the pictures, as ornaments rather than words to read: the game's name ("CORVEXIS",
// "H A C K E R"), the "SYS" tag beside the blinking light, the network meter's "NODE 01".."NODE 12",
// the menu's "NODE 04 · LINK SECURE · ENCRYPTION 128-BIT" line, the menu items' numbers, the key
// caps "F2" and "ESC" and the caught screen's "!".
#pragma once
#include <QColor>
#include <QFont>
#include <QRectF>
#include <QSize>
#include <QString>
#include <string_view>
#include <vector>

class QImage;
class QPainter;

struct PictureCaption {
    const char* picture;  // the picture's file name in the id folder
    QSize pictureSize;    // its size in window pixels, as drawn
    const char* english;  // the caption as the English game shows it
    QRectF area;          // its room, in the picture's pixels
    QFont font;           // as designed; a caption too long for its room is drawn smaller
    double fitWidth;      // the width the caption is fitted to; 0: running text, word-wrapped or broken by hand
    QColor colour;
    int alignment;
    double glow;          // the glow's spread in pixels; 0: plain text
};

// Every caption of every picture, English. Made on first use (fonts need the application object).
const std::vector<PictureCaption>& PictureCaptions();

// The caption in the player's language.
QString TranslatedCaption(const PictureCaption& caption);

// How `text` sits in a caption's room when drawn at `ratio` display pixels per picture pixel: made
// smaller down to the smallest caption size where too wide (a running text keeps its size), then
// elided where it still does not fit.
struct CaptionFit {
    QFont font;       // the font it is drawn in
    bool whole;       // it fits its room without eliding
    QString shown;    // the text as drawn
    QString problem;  // for a text not whole: what it needs and what it has
};
CaptionFit FitCaption(const PictureCaption& caption, const QString& text, double ratio = 1.0);

// Draws `text` as `caption` (fitted first).
void DrawCaption(QPainter& painter, const PictureCaption& caption, const QString& text);

// Draws the translated captions of the picture `name` (the file's name) onto `image`, which holds
// that picture at its device pixel ratio. A picture of another size than designed is left alone.
// Safe on any thread.
void DrawPictureCaptions(QImage& image, std::string_view name);
