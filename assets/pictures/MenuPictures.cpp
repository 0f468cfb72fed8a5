// SPDX-License-Identifier: GPL-3.0-or-later
// The main menu: its 1024 x 768 background, the six items (normal and lit), the six boxes and the
// buttons of the sign-up and load boxes, without their words (platform/PictureCaptions). Places follow the menu's layout (pixels inside the play
// area): the scrolling text panel at 24,104; the items at 242,328 and down; the boxes at 528,216,
// 433 x 433; the squares that step around the agency mark at about 283..400, 210..245.
#include <QPainterPath>
#include <cmath>

#include "Catalogue.h"
#include "PictureStyle.h"

using namespace style;

namespace {

void MenuBackground(QPainter& p, const QSize& size)
{
    const QRectF all(0, 0, size.width(), size.height());
    Backdrop(p, all, 1001);

    // The blinking light's socket in the top-left corner; the title across the top.
    LightSocket(p, QRectF(38, 16, 8, 7), "SYS");
    GlowText(p, QRectF(242, 42, 700, 68), "CORVEXIS", Sans(58, true, 10), Green, Qt::AlignLeft | Qt::AlignVCenter, 9);
    GlowText(p, QRectF(250, 104, 400, 30), "H A C K E R", Sans(22, true, 6), LightBlue,
             Qt::AlignLeft | Qt::AlignVCenter, 5);
    Rule(p, 236, 968, 140, Alpha(Blue, 200));
    Text(p, QRectF(528, 144, 433, 16), "NODE 04  ·  LINK SECURE  ·  ENCRYPTION 128-BIT", Mono(10),
         Alpha(LightBlue, 170), Qt::AlignRight | Qt::AlignVCenter);

    // The agency mark, which the two small squares step around.
    AgencyMark(p, QPointF(342, 229), 15, Green, 230);
    p.setPen(QPen(Alpha(Blue, 70), 1, Qt::DotLine));
    p.drawLine(QPointF(250, 229), QPointF(318, 229));
    p.drawLine(QPointF(366, 229), QPointF(450, 229));

    // Scrolling text panel, left column.
    PanelBox(p, QRectF(18, 82, 204, 580), Blue, 235);
    TitleStrip(p, QRectF(19, 83, 202, 18), Blue);

    // Menu column.
    PanelBox(p, QRectF(236, 270, 221, 326), Blue, 170);
    TitleStrip(p, QRectF(237, 271, 219, 20), Green);

    // Frame around the boxes, with a little tab naming the area.
    p.fillRect(QRectF(522, 210, 445, 445), QColor(0, 0, 0, 110));
    Frame(p, QRectF(521, 209, 447, 447), Blue, 16);
    Frame(p, QRectF(516, 204, 457, 457), Alpha(Blue, 90), 24);

    // Status bar along the bottom; the stepping light sits at its right end.
    p.fillRect(QRectF(0, 728, size.width(), 40), QColor(0, 0, 0, 120));
    Rule(p, 0, size.width(), 728, Alpha(Blue, 200));
    Ticks(p, QRectF(24, 742, 190, 6), 24, 15, Green);

    // Top-right corner: minimise and close marks over their click areas.
    Frame(p, QRectF(961, 3, 28, 22), Alpha(LightBlue, 200), 4);
    Frame(p, QRectF(993, 3, 28, 22), Alpha(LightBlue, 200), 4);
    p.setPen(QPen(LightBlue, 2));
    p.drawLine(QPointF(969, 19), QPointF(981, 19));
    p.setPen(QPen(QColor(255, 90, 80), 1.8));
    p.drawLine(QPointF(1002, 9), QPointF(1012, 19));
    p.drawLine(QPointF(1012, 9), QPointF(1002, 19));

    Frame(p, all.adjusted(2, 2, -2, -2), Alpha(Blue, 120), 30);
}

// A box of the main menu: backdrop, a title strip, a frame. Controls start 84 px down.
void BoxPanel(QPainter& p, const QSize& size, unsigned seed)
{
    const QRectF all(0, 0, size.width(), size.height());
    Backdrop(p, all, seed, Green);
    TitleStrip(p, QRectF(1, 14, size.width() - 2, 38), Green);
    AgencyMark(p, QPointF(size.width() - 34, 33), 13, Green, 150);
    Frame(p, all, Blue, 16);
}

// The rule above a box's footer caption.
void Footer(QPainter& p, const QSize& size)
{
    Rule(p, 16, size.width() - 16, size.height() - 30, Alpha(Blue, 140));
}

// The frame of a key in a box's key list; the key caps that are no words ("F2", "ESC") stay in it.
void Bullet(QPainter& p, const QPointF& at, const QString& key = QString())
{
    Frame(p, QRectF(at.x(), at.y(), 62, 18), Alpha(Green, 200), 4);
    if (!key.isEmpty())
        Text(p, QRectF(at.x(), at.y(), 62, 18), key, Mono(10, true), BrightGreen, Qt::AlignCenter);
}

void WelcomeBox(QPainter& p, const QSize& size)
{
    BoxPanel(p, size, 1606);
    Rule(p, 24, size.width() - 24, 172, Alpha(Blue, 150));
    for (const int top : {206, 234, 262, 290})
        Bullet(p, QPointF(24, top));
    Bullet(p, QPointF(24, 318), "ESC");
    Rule(p, 24, size.width() - 24, 352, Alpha(Blue, 150));
    Footer(p, size);
}

void SignUpBox(QPainter& p, const QSize& size)
{
    BoxPanel(p, size, 1101);
    // Slots behind the three text fields (the fields sit at 48,110 / 48,170 / 48,230, 337 x 29).
    for (int top : {110, 170, 230})
        Frame(p, QRectF(44, top - 4, 345, 37), Alpha(Blue, 90), 6);
    Footer(p, size);
}

void LoadBox(QPainter& p, const QSize& size)
{
    BoxPanel(p, size, 1202);
    Frame(p, QRectF(28, 80, 225, 320), Alpha(Blue, 110), 8);
    Frame(p, QRectF(258, 80, 160, 100), Alpha(Blue, 110), 8);
    Footer(p, size);
}

void OptionsBox(QPainter& p, const QSize& size)
{
    BoxPanel(p, size, 1303);
    // Four check boxes, then the display size's two choices side by side.
    for (int top : {104, 156, 208, 260, 312})
        Frame(p, QRectF(48, top - 4, 353, 36), Alpha(Blue, 80), 6);
    Rule(p, 24, size.width() - 24, 354, Alpha(Blue, 150));
    Footer(p, size);
}

void ScoresBox(QPainter& p, const QSize& size)
{
    BoxPanel(p, size, 1404);
    Frame(p, QRectF(28, 80, 392, 292), Alpha(Blue, 110), 8);
    p.fillRect(QRectF(29, 81, 390, 20), Alpha(Blue, 40));
    Footer(p, size);
}

void AboutBox(QPainter& p, const QSize& size)
{
    BoxPanel(p, size, 1505);
    // The keys, each with where it acts: this picture shows on the menu, whose Esc ends the game.
    Rule(p, 24, size.width() - 24, 328, Alpha(Blue, 150));
    Bullet(p, QPointF(24, 336), "F2");
    Bullet(p, QPointF(24, 358), "ESC");
    Bullet(p, QPointF(24, 380), "ESC");
    Footer(p, size);
}

} // namespace

std::vector<Picture> MenuPictures()
{
    std::vector<Picture> pictures = {
        {"m-01.imz", {1024, 768}, [](QPainter& p, const QSize& s) { MenuBackground(p, s); }},
    };
    for (int item = 1; item <= 6; ++item) {
        const QString tag = QString("0%1").arg(item);
        for (bool lit : {false, true})
            pictures.push_back({(lit ? "m-s" : "m-") + std::to_string(item) + "0.imz", {209, 43},
                                [tag, lit](QPainter& p, const QSize& s) {
                                    MenuPlate(p, s, tag, lit);
                                }});
    }
    pictures.push_back({"a-01.imz", {433, 433}, [](QPainter& p, const QSize& s) { SignUpBox(p, s); }});
    pictures.push_back({"a-02.imz", {433, 433}, [](QPainter& p, const QSize& s) { LoadBox(p, s); }});
    pictures.push_back({"a-03.imz", {433, 433}, [](QPainter& p, const QSize& s) { OptionsBox(p, s); }});
    pictures.push_back({"a-04.imz", {433, 433}, [](QPainter& p, const QSize& s) { ScoresBox(p, s); }});
    pictures.push_back({"a-05.imz", {433, 433}, [](QPainter& p, const QSize& s) { AboutBox(p, s); }});
    pictures.push_back({"a-06.imz", {433, 433}, [](QPainter& p, const QSize& s) { WelcomeBox(p, s); }});

    struct ButtonSpec {
        const char* number;
        QSize size;
        QColor accent;
    };
    const ButtonSpec buttons[] = {
        {"03", {145, 35}, Green},
        {"04", {137, 31}, Green},
        {"07", {137, 31}, LightBlue},
        {"08", {137, 31}, QColor(255, 80, 60)},
    };
    for (const ButtonSpec& button : buttons)
        for (bool lit : {false, true})
            pictures.push_back({std::string(lit ? "m-s" : "m-") + button.number + ".imz", button.size,
                                [button, lit](QPainter& p, const QSize& s) {
                                    ButtonPlate(p, s, lit, button.accent);
                                }});
    return pictures;
}
