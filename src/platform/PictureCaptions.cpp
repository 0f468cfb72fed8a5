// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/PictureCaptions.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <utility>

#include "platform/CaptionStyle.h"

using namespace style;

namespace {

constexpr int Left = Qt::AlignLeft | Qt::AlignVCenter;
constexpr int Right = Qt::AlignRight | Qt::AlignVCenter;
constexpr int Wrapped = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;

constexpr QSize PlayArea(1024, 768);
constexpr QSize Box(433, 433);
constexpr QSize MenuItem(209, 43);

// Builds the table of captions, a row at a time, in the looks the pictures give them.
class Table {
public:
    std::vector<PictureCaption> take() { return std::move(m_rows); }

    // A one-line caption, fitted to its whole room.
    void text(const char* picture, QSize size, const char* english, const QRectF& area, const QFont& font,
              const QColor& colour, int alignment = Left, double glow = 0)
    {
        m_rows.push_back({picture, size, english, area, font, area.width(), colour, alignment, glow});
    }
    // Running text: its own size, wrapped to its room or broken by hand.
    void running(const char* picture, QSize size, const char* english, const QRectF& area, const QFont& font,
                 const QColor& colour, int alignment = Wrapped)
    {
        m_rows.push_back({picture, size, english, area, font, 0, colour, alignment, 0});
    }

    // The caption of a menu plate (the main menu's items, the control center's menu pictures):
    // right of the index tag, clear of the chevron; lit plates glow.
    void menuPlate(const char* picture, QSize size, bool tagged, double pixels, bool lit, const char* english)
    {
        const bool small = size.width() < 100;
        const double left = (small ? 7 : 10) + (tagged ? std::max(18.0, size.height() * 0.62) : 0);
        const QRectF area(left, 0, size.width() - left - (small ? 10 : 16), size.height());
        m_rows.push_back({picture, size, english, area, Sans(pixels, true, pixels > 12 ? 1.6 : 0.8), area.width() - 4,
                        lit ? BrightGreen : QColor(196, 222, 206), Left, lit ? 4.0 : 0.0});
    }

    // The caption of a push button picture, centred; the lit look glows.
    void button(const char* picture, QSize size, const QColor& accent, bool lit, const char* english)
    {
        m_rows.push_back({picture, size, english, QRectF(QPointF(), size),
                        Sans(std::min(13.0, size.height() * 0.42), true, 1.2), size.width() - 16.0,
                        lit ? accent.lighter(150) : accent.lighter(120), Qt::AlignCenter, lit ? 4.0 : 0.0});
    }

    // A box of the main menu: title (clear of the agency mark at the right), subtitle and footer.
    void box(const char* picture, const char* title, const char* subtitle, const char* footer)
    {
        text(picture, Box, title, QRectF(20, 14, Box.width() - 70, 38), Sans(22, true, 3), BrightGreen, Left, 5);
        text(picture, Box, subtitle, QRectF(20, 56, Box.width() - 40, 16), Mono(10), Alpha(LightBlue, 210));
        text(picture, Box, footer, QRectF(20, Box.height() - 26, Box.width() - 40, 18), Mono(9), Alpha(DimGreen, 220));
    }

    // A section heading inside a box.
    void section(const char* picture, double top, const char* english)
    {
        text(picture, Box, english, QRectF(24, top, 300, 18), Mono(11, true), LightBlue);
    }

    // A line of a box's key list: the key in its frame (62 px), the explanation beside it.
    void bullet(const char* picture, double top, const char* key, const char* english)
    {
        if (key)
            text(picture, Box, key, QRectF(24, top, 62, 18), Mono(10, true), BrightGreen, Qt::AlignCenter);
        text(picture, Box, english, QRectF(96, top, 300, 18), Sans(11, false), Paper);
    }

    // The footer caption of a tool window, left of its CLOSE button.
    void toolFooter(const char* picture, QSize size, const char* english)
    {
        text(picture, size, english, QRectF(44, size.height() - 30, size.width() - 120, 16), Mono(9), Alpha(DimGreen, 200));
    }

private:
    std::vector<PictureCaption> m_rows;
};

std::vector<PictureCaption> MakeCaptions()
{
    Table t;

    // The main menu's play area.
    t.text("m-01.imz", PlayArea, QT_TRANSLATE_NOOP("Captions", "CORVEXIS DIGITAL AGENCY  //  FIELD AGENT TERMINAL"),
           QRectF(528, 112, 433, 18), Mono(11), Alpha(DimGreen, 230), Right);
    t.text("m-01.imz", PlayArea, QT_TRANSLATE_NOOP("Captions", "// AGENCY FEED"), QRectF(26, 83, 190, 18),
           Mono(10, true), LightBlue);
    t.text("m-01.imz", PlayArea, QT_TRANSLATE_NOOP("Captions", "// MAIN MENU"), QRectF(244, 271, 200, 20),
           Mono(10, true), BrightGreen);
    t.text("m-01.imz", PlayArea, QT_TRANSLATE_NOOP("Captions", "UP / DOWN  ·  ENTER"), QRectF(244, 300, 205, 20),
           Mono(9), Alpha(LightBlue, 170), Right);
    t.text("m-01.imz", PlayArea,
           QT_TRANSLATE_NOOP("Captions", "SYSTEM READY  ·  SIGN UP A NEW AGENT OR LOAD AN AGENT FILE TO BEGIN"),
           QRectF(236, 736, 640, 22), Mono(11), Alpha(Green, 220));
    t.text("m-01.imz", PlayArea, QT_TRANSLATE_NOOP("Captions", "ACTIVITY"), QRectF(880, 736, 70, 22), Mono(9),
           Alpha(LightBlue, 180), Right);

    // The main menu's six items, normal (m-N0) and lit (m-sN0).
    const char* const items[] = {
        QT_TRANSLATE_NOOP("Captions", "NEW AGENT"), QT_TRANSLATE_NOOP("Captions", "LOAD AGENT"),
        QT_TRANSLATE_NOOP("Captions", "OPTIONS"),   QT_TRANSLATE_NOOP("Captions", "TOP AGENTS"),
        QT_TRANSLATE_NOOP("Captions", "ABOUT"),     QT_TRANSLATE_NOOP("Captions", "EXIT"),
    };
    const char* const itemPictures[][2] = {{"m-10.imz", "m-s10.imz"}, {"m-20.imz", "m-s20.imz"},
                                           {"m-30.imz", "m-s30.imz"}, {"m-40.imz", "m-s40.imz"},
                                           {"m-50.imz", "m-s50.imz"}, {"m-60.imz", "m-s60.imz"}};
    for (int item = 0; item < 6; ++item)
        for (const bool lit : {false, true})
            t.menuPlate(itemPictures[item][lit ? 1 : 0], MenuItem, true, 16, lit, items[item]);

    // The boxes of the main menu.
    t.box("a-01.imz", QT_TRANSLATE_NOOP("Captions", "NEW AGENT"),
          QT_TRANSLATE_NOOP("Captions", "SIGN-UP REQUEST // CDA RECRUITMENT"),
          QT_TRANSLATE_NOOP("Captions", "YOUR REQUEST IS SENT TO THE AGENCY ENCRYPTED"));
    t.box("a-02.imz", QT_TRANSLATE_NOOP("Captions", "AGENT FILES"),
          QT_TRANSLATE_NOOP("Captions", "LOAD OR DELETE A SAVED AGENT"),
          QT_TRANSLATE_NOOP("Captions", "DELETE ASKS FOR CONFIRMATION WITHIN 5 SECONDS"));
    t.box("a-03.imz", QT_TRANSLATE_NOOP("Captions", "OPTIONS"),
          QT_TRANSLATE_NOOP("Captions", "SOUND, SAVING AND DISPLAY"),
          QT_TRANSLATE_NOOP("Captions", "SETTINGS APPLY TO EVERY AGENT ON THIS COMPUTER"));
    t.running("a-03.imz", Box,
              QT_TRANSLATE_NOOP("Captions", "Changes take effect at once and are kept for the next session; a new display "
                                            "size brings the game back to this menu. Your agent is also saved every "
                                            "minute of play."),
              QRectF(28, 358, Box.width() - 56, 44), Sans(10, false), Alpha(Paper, 210));
    t.box("a-04.imz", QT_TRANSLATE_NOOP("Captions", "TOP AGENTS"),
          QT_TRANSLATE_NOOP("Captions", "THE AGENCY'S BEST, BY CASH"),
          QT_TRANSLATE_NOOP("Captions", "RANKED FROM THE FIRST NINE AGENT FILES"));

    t.box("a-05.imz", QT_TRANSLATE_NOOP("Captions", "ABOUT"),
          QT_TRANSLATE_NOOP("Captions", "CORVEXIS HACKER // FIELD TERMINAL 1.0"),
          QT_TRANSLATE_NOOP("Captions", "CORVEXIS DIGITAL AGENCY  ·  ALL ACTIVITY DENIED"));
    t.running("a-05.imz", Box,
              QT_TRANSLATE_NOOP("Captions", "A hacking simulation. Everything in it, the servers, their passwords, money "
                                            "and files, the posts and the chat users, is made up by the game itself; "
                                            "nothing ever leaves this computer."),
              QRectF(24, 90, Box.width() - 48, 60), Sans(12, false), Paper);
    t.section("a-05.imz", 152, QT_TRANSLATE_NOOP("Captions", "THE TOOLS"));
    t.running("a-05.imz", Box,
              QT_TRANSLATE_NOOP("Captions", "News and Hacker Servers name the targets. The Pass Cracker finds a password "
                                            "while the trace runs. Connect to log in, move the money to bank code 482690 "
                                            "and take the files; sell them on the Dark Market. Buy tools and faster CPUs "
                                            "in the shops."),
              QRectF(24, 172, Box.width() - 48, 80), Sans(11, false), Alpha(Paper, 220));
    t.section("a-05.imz", 254, QT_TRANSLATE_NOOP("Captions", "THE RANKS"));
    t.running("a-05.imz", Box,
              QT_TRANSLATE_NOOP("Captions", "Every server you rob raises your rank, from Lamer to Godlike. The hundredth "
                                            "makes you an Elite Agent. A trace that runs out ends your career."),
              QRectF(24, 274, Box.width() - 48, 52), Sans(11, false), Alpha(Paper, 220));
    t.bullet("a-05.imz", 336, nullptr, QT_TRANSLATE_NOOP("Captions", "In the game: show or hide the tutorial"));
    t.bullet("a-05.imz", 358, nullptr, QT_TRANSLATE_NOOP("Captions", "In the game: back to this menu"));
    t.bullet("a-05.imz", 380, nullptr, QT_TRANSLATE_NOOP("Captions", "On this menu: quit Corvexis Hacker"));

    t.box("a-06.imz", QT_TRANSLATE_NOOP("Captions", "WELCOME, AGENT"),
          QT_TRANSLATE_NOOP("Captions", "CDA FIELD AGENT TERMINAL // READY"),
          QT_TRANSLATE_NOOP("Captions", "OWN 100 SERVERS TO JOIN THE ELITE RANKS"));
    t.running("a-06.imz", Box,
              QT_TRANSLATE_NOOP("Captions", "The Corvexis Digital Agency pays its agents for what they take from the "
                                            "servers named on its news and hacker boards. Crack a target's password "
                                            "before the trace reaches you, move its money to your bank code, sell its "
                                            "files, and get out in time."),
              QRectF(24, 92, Box.width() - 48, 78), Sans(12, false), Paper);
    t.section("a-06.imz", 180, QT_TRANSLATE_NOOP("Captions", "TO BEGIN"));
    t.bullet("a-06.imz", 206, QT_TRANSLATE_NOOP("Captions", "NEW"), QT_TRANSLATE_NOOP("Captions", "Sign up as a new agent"));
    t.bullet("a-06.imz", 234, QT_TRANSLATE_NOOP("Captions", "LOAD"),
             QT_TRANSLATE_NOOP("Captions", "Continue with a saved agent file"));
    t.bullet("a-06.imz", 262, QT_TRANSLATE_NOOP("Captions", "UP/DN"), QT_TRANSLATE_NOOP("Captions", "Choose a menu item"));
    t.bullet("a-06.imz", 290, QT_TRANSLATE_NOOP("Captions", "ENTER"), QT_TRANSLATE_NOOP("Captions", "Open the chosen item"));
    t.bullet("a-06.imz", 318, nullptr, QT_TRANSLATE_NOOP("Captions", "Quit Corvexis Hacker"));
    t.running("a-06.imz", Box, QT_TRANSLATE_NOOP("Captions", "\"The agency does not know you.\nKeep it that way.\""),
              QRectF(24, 360, Box.width() - 48, 36), Sans(11, false), Alpha(BrightGreen, 200), Qt::AlignCenter);

    // The sign-up and load boxes' buttons, normal (m-NN) and lit (m-sNN).
    const QColor deleteRed(255, 80, 60);
    for (const bool lit : {false, true}) {
        t.button(lit ? "m-s03.imz" : "m-03.imz", {145, 35}, Green, lit, QT_TRANSLATE_NOOP("Captions", "SUBMIT"));
        t.button(lit ? "m-s04.imz" : "m-04.imz", {137, 31}, Green, lit, QT_TRANSLATE_NOOP("Captions", "LOAD AGENT"));
        t.button(lit ? "m-s07.imz" : "m-07.imz", {137, 31}, LightBlue, lit, QT_TRANSLATE_NOOP("Captions", "DELETE"));
        t.button(lit ? "m-s08.imz" : "m-08.imz", {137, 31}, deleteRed, lit,
                 QT_TRANSLATE_NOOP("Captions", "CONFIRM DELETE"));
    }

    // The control center's play area.
    t.text("m-05.imz", PlayArea, QT_TRANSLATE_NOOP("Captions", "CONTROL CENTER"), QRectF(81, 54, 140, 14),
           Mono(9, true), LightBlue);
    t.text("m-05.imz", PlayArea, QT_TRANSLATE_NOOP("Captions", "STATUS"), QRectF(240, 58, 200, 28), Mono(10, true),
           Alpha(LightBlue, 200));
    t.text("m-05.imz", PlayArea, QT_TRANSLATE_NOOP("Captions", "WORKSPACE // TOOL WINDOWS OPEN HERE"),
           QRectF(240, 612, 300, 14), Mono(9), Alpha(LightBlue, 120));
    t.text("m-05.imz", PlayArea, QT_TRANSLATE_NOOP("Captions", "NETWORK"), QRectF(859, 101, 148, 18), Mono(10, true),
           LightBlue);
    t.text("m-05.imz", PlayArea, QT_TRANSLATE_NOOP("Captions", "LINK"), QRectF(860, 742, 100, 14), Mono(8, true),
           Alpha(LightBlue, 170), Right);

    // The control center's five menu pictures, normal (l-1N) and lit (l-s1N).
    for (const bool lit : {false, true}) {
        t.menuPlate(lit ? "l-s11.imz" : "l-11.imz", {145, 26}, false, 11, lit, QT_TRANSLATE_NOOP("Captions", "ADVANCED TOOLS"));
        t.menuPlate(lit ? "l-s12.imz" : "l-12.imz", {145, 26}, false, 11, lit, QT_TRANSLATE_NOOP("Captions", "BASIC TOOLS"));
        t.menuPlate(lit ? "l-s13.imz" : "l-13.imz", {80, 20}, false, 11, lit, QT_TRANSLATE_NOOP("Captions", "CONNECT"));
        t.menuPlate(lit ? "l-s14.imz" : "l-14.imz", {80, 20}, false, 11, lit, QT_TRANSLATE_NOOP("Captions", "MASK FILE"));
        t.menuPlate(lit ? "l-s15.imz" : "l-15.imz", {145, 25}, false, 11, lit, QT_TRANSLATE_NOOP("Captions", "SAVE GAME"));
    }

    // The floating windows.
    t.text("i-01.imz", {251, 197}, QT_TRANSLATE_NOOP("Captions", "CDA // SECURE MESSAGE"), QRectF(12, 175, 150, 14),
           Mono(9), Alpha(DimGreen, 210));
    // The connection window's footer carries no caption: its status line ("Not Connected") lies there.
    t.toolFooter("i-06.imz", {660, 580}, QT_TRANSLATE_NOOP("Captions", "CDA // AGENT DOSSIER"));
    t.toolFooter("i-07.imz", {360, 256}, QT_TRANSLATE_NOOP("Captions", "JOB DEBRIEF"));

    // The caught screen: the alert and the lock share the top strip, half each; the glowing lines
    // keep a margin for their glow.
    const QSize caught(336, 281);
    t.text("m-16.imz", caught, QT_TRANSLATE_NOOP("Captions", "!! TRACE ALERT"), QRectF(12, 11, 168, 20),
           Mono(12, true), QColor(255, 120, 110));
    t.text("m-16.imz", caught, QT_TRANSLATE_NOOP("Captions", "NODE LOCKED"), QRectF(184, 11, 140, 20), Mono(10),
           QColor(255, 90, 80), Right);
    t.text("m-16.imz", caught, QT_TRANSLATE_NOOP("Captions", "TRACE COMPLETE"), QRectF(12, 106, 312, 30),
           Sans(24, true, 1.5), QColor(255, 40, 30), Qt::AlignCenter, 8);
    t.text("m-16.imz", caught, QT_TRANSLATE_NOOP("Captions", "YOU HAVE BEEN CAUGHT"), QRectF(12, 138, 312, 24),
           Sans(17, true, 2), QColor(255, 70, 60), Qt::AlignCenter, 6);
    t.running("m-16.imz", caught,
              QT_TRANSLATE_NOOP("Captions", "Your connection was traced back to your location.\nThe Corvexis Digital "
                                            "Agency denies all knowledge\nof your activities. Play since your last save "
                                            "is lost."),
              QRectF(26, 178, 284, 58), Sans(10, false), QColor(255, 205, 200), Qt::AlignHCenter | Qt::AlignTop);
    t.text("m-16.imz", caught, QT_TRANSLATE_NOOP("Captions", "CLICK TO RETURN TO THE MENU"), QRectF(0, 254, 336, 18),
           Mono(10, true), QColor(255, 150, 140), Qt::AlignCenter);

    return t.take();
}

} // namespace

const std::vector<PictureCaption>& PictureCaptions()
{
    static const std::vector<PictureCaption> captions = MakeCaptions();
    return captions;
}

QString TranslatedCaption(const PictureCaption& caption)
{
    return QCoreApplication::translate("Captions", caption.english);
}

namespace {

// The room `text` takes in `font` inside the caption's area, laid out as a painter lays it out on
// a picture of `ratio` display pixels per window pixel.
QRectF Needed(const PictureCaption& caption, const QString& text, const QFont& font, double ratio)
{
    QImage canvas(QSize(1, 1), QImage::Format_ARGB32_Premultiplied);
    canvas.setDevicePixelRatio(ratio);
    QPainter painter(&canvas);
    painter.setFont(font);
    return painter.boundingRect(caption.area, caption.alignment, text);
}

// The width a caption may take: a one-line caption's fitted width, a running text's whole area.
double RoomWidth(const PictureCaption& caption)
{
    return caption.fitWidth > 0 ? caption.fitWidth : caption.area.width();
}

bool Fits(const PictureCaption& caption, const QRectF& needed)
{
    // Half a pixel of leeway for rounding.
    constexpr double Leeway = 0.5;
    return needed.width() <= RoomWidth(caption) + Leeway && needed.height() <= caption.area.height() + Leeway;
}

} // namespace

CaptionFit FitCaption(const PictureCaption& caption, const QString& text, double ratio)
{
    // A font of its own, not sharing the table's: pictures are drawn on the prefetch thread and the
    // UI thread at once, and a shared font keeps the engine of the thread that used it last.
    QFont own = caption.font;
    own.setPixelSize(caption.font.pixelSize());
    CaptionFit fit;
    fit.font = caption.fitWidth > 0 ? FitFont(own, text, caption.fitWidth) : own;
    fit.shown = text;
    const QRectF needed = Needed(caption, text, fit.font, ratio);
    fit.whole = Fits(caption, needed);
    if (!fit.whole) {
        fit.problem = QString("\"%1\" on %2 needs %3 x %4, has %5 x %6 at %7x")
                          .arg(text, caption.picture)
                          .arg(needed.width(), 0, 'f', 1)
                          .arg(needed.height(), 0, 'f', 1)
                          .arg(RoomWidth(caption), 0, 'f', 1)
                          .arg(caption.area.height(), 0, 'f', 1)
                          .arg(ratio);
        // A one-line caption gives up its end; running text is drawn as it comes.
        if (caption.fitWidth > 0)
            fit.shown = QFontMetricsF(fit.font).elidedText(text, Qt::ElideRight, caption.fitWidth);
    }
    return fit;
}

void DrawCaption(QPainter& painter, const PictureCaption& caption, const QString& text)
{
    const CaptionFit fit = FitCaption(caption, text, painter.device() ? painter.device()->devicePixelRatioF() : 1.0);
    if (caption.glow > 0)
        DrawGlowText(painter, caption.area, fit.shown, fit.font, caption.colour, caption.alignment, caption.glow);
    else
        DrawText(painter, caption.area, fit.shown, fit.font, caption.colour, caption.alignment);
}

void DrawPictureCaptions(QImage& image, std::string_view name)
{
    bool converted = false;
    for (const PictureCaption& caption : PictureCaptions()) {
        if (name != caption.picture)
            continue;
        if (image.deviceIndependentSize().toSize() != caption.pictureSize)
            return;
        if (!converted && image.format() != QImage::Format_ARGB32_Premultiplied) {
            // In place where the pixel size stays the same: no second copy of a large picture.
            const double ratio = image.devicePixelRatio();
            image.convertTo(QImage::Format_ARGB32_Premultiplied);
            image.setDevicePixelRatio(ratio);
        }
        converted = true;
        // Drawn through a second image over the same pixels: an image keeps the paint engine it
        // was drawn with (its buffers grow to hundreds of kilobytes with a glow) for as long as
        // it lives, and the picture lives for its window's life; this one goes with the painter.
        QImage canvas(image.bits(), image.width(), image.height(), image.bytesPerLine(), image.format());
        canvas.setDevicePixelRatio(image.devicePixelRatio());
        QPainter painter(&canvas);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::TextAntialiasing);
        DrawCaption(painter, caption, TranslatedCaption(caption));
    }
}
