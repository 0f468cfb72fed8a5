// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/control/WinScreen.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>

#include "core/GamePaths.h"
#include "platform/GameFont.h"
#include "platform/PictureLoader.h"
#include "platform/Twips.h"
#include "ui/common/PictureButton.h"

namespace {

const QColor AccountGreen = BgrColour(0x0000C000);

// Each label word-wraps, shows plain text and draws on a transparent background, with its colour
// set through a style sheet. The parent owns the label.
QLabel* MakeLabel(QWidget* parent, const char* name, const QString& text, const QRect& place,
                  const QFont& font, Qt::Alignment alignment, const QColor& colour = Qt::white)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setGeometry(place);
    label->setFont(font);
    label->setAlignment(alignment);
    label->setWordWrap(true);
    label->setTextFormat(Qt::PlainText);
    label->setStyleSheet(QString("color: %1; background: transparent;").arg(colour.name()));
    return label;
}

// The title picture: "ELITE AGENT" in outlined green letters with a soft glow, on a thin rule.
QPixmap TitlePicture(const QSize& size)
{
    // Filled transparent so the window's background shows around the letters.
    QPixmap pixmap = CanvasPixmap(size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    QFont font = GameFont(14.25, true);
    font.setLetterSpacing(QFont::AbsoluteSpacing, 3.0);
    QPainterPath path;
    const QString title = QCoreApplication::translate("WinScreen", "ELITE AGENT");
    const QFontMetricsF metrics(font);
    // x centres the text's advance across the width. y places the baseline so that the span from
    // ascent to descent sits in the middle: for a height of 23, an ascent of 15 and a descent of
    // 4, y = (23 + 15 - 4) / 2 = 17.
    const double x = (size.width() - metrics.horizontalAdvance(title)) / 2.0;
    const double y = (size.height() + metrics.ascent() - metrics.descent()) / 2.0;
    path.addText(x, y, font, title);
    // The outline is stroked at widths 6, 4 and 2 in a faint translucent green. The overlaps build
    // up towards the letters to make the glow, and the solid fill is then drawn over it.
    for (int spread = 6; spread >= 2; spread -= 2) {
        painter.setPen(QPen(QColor(0, 192, 0, 28), spread, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.drawPath(path);
    }
    painter.fillPath(path, QColor(128, 255, 128));
    // The rule is a one-pixel line along the bottom edge that fades to transparent at both ends
    // and is strongest in the middle.
    QLinearGradient rule(0, 0, size.width(), 0);
    rule.setColorAt(0.0, Qt::transparent);
    rule.setColorAt(0.5, BgrColour(0x00EE6A3E));
    rule.setColorAt(1.0, Qt::transparent);
    painter.fillRect(QRect(0, size.height() - 1, size.width(), 1), rule);
    return pixmap;
}

} // namespace

WinScreen::WinScreen(const GamePaths& paths, QWidget* screen) : FloatingWindow(screen, 3765, 3465)
{
    setObjectName("WinScreen");
    setBackground(LoadPicture(paths.assetFile("i-02.imz")));

    const QFont plain = GameFont(8.25);
    const QFont bold = GameFont(8.25, true);
    MakeLabel(this, "congratulations", tr("Congratulations..."), TwipRect(360, 120, 2655, 255), GameFont(9.75, true),
              Qt::AlignCenter);
    // The label gets its geometry before the picture is drawn, because the picture is sized to the
    // label.
    auto* title = new QLabel(this);
    title->setObjectName("eliteTitle");
    title->setGeometry(TwipRect(480, 600, 2805, 345));
    title->setPixmap(TitlePicture(title->size()));
    MakeLabel(this, "topRanksText", tr("You have reached the top ranks of the Corvexis Digital Agency."),
              TwipRect(240, 960, 3255, 615), plain, Qt::AlignHCenter | Qt::AlignTop);
    MakeLabel(this, "agreementText", tr("As a result, you now have access to the corvexis elite agents agreement."),
              TwipRect(240, 1560, 3255, 495), plain, Qt::AlignHCenter | Qt::AlignTop);
    MakeLabel(this, "usernameCaption", tr("Username:"), TwipRect(720, 2400, 1215, 255), bold, Qt::AlignLeft | Qt::AlignTop);
    MakeLabel(this, "username", "vomba", TwipRect(2160, 2400, 855, 255), bold, Qt::AlignRight | Qt::AlignTop,
              AccountGreen);
    MakeLabel(this, "passwordCaption", tr("Password:"), TwipRect(720, 2640, 1215, 255), bold, Qt::AlignLeft | Qt::AlignTop);
    MakeLabel(this, "password", "trisk", TwipRect(2040, 2640, 975, 255), bold, Qt::AlignRight | Qt::AlignTop,
              AccountGreen);

    // The button picture only shows; the larger transparent area over it takes the click.
    auto* closePicture = new PictureButton(tr("CLOSE"), this);
    closePicture->setObjectName("closeButton");
    closePicture->setGeometry(TwipRect(1440, 3000, 825, 300));
    closePicture->setAttribute(Qt::WA_TransparentForMouseEvents);
    // The hot spot is wider and taller than the picture and starts left of it, so clicks near the
    // button still count.
    auto* closeArea = new HotSpot(tr("CLOSE"), this);
    closeArea->setObjectName("closeArea");
    closeArea->setGeometry(TwipRect(1320, 3000, 1215, 375));
    closeArea->setCursor(Qt::PointingHandCursor);
    // close() ends the window; the caller, which shows it modal, then goes on.
    connect(closeArea, &HotSpot::clicked, this, &QWidget::close);

    // Centred after its size and contents are set.
    centreOnScreen();
}
