// SPDX-License-Identifier: GPL-3.0-or-later
// Boxes, patches and label colours set without a style sheet take the pixels the style sheets they
// stand for take, over a ground that shows through what is translucent.
#include <QFont>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QTest>
#include <functional>

#include "ui/common/PaintedBox.h"

namespace {

// Each piece is one row of the data test below, and Drawn builds it either through PaintedBox or
// through the style sheet it stands for.
enum class Piece { TranslucentBox, OpaqueBox, PictureBox, Patch, TextColour };

// A ground of its own colour with the piece on it, made as `painted` says: by PaintedBox, or by
// the style sheet.
QImage Drawn(Piece piece, bool painted)
{
    // The ground fills itself with its own colour, so what a piece leaves translucent blends with
    // the same known colour in both drawings.
    QWidget ground;
    ground.resize(120, 90);
    QPalette palette = ground.palette();
    palette.setColor(QPalette::Window, QColor(40, 30, 20));
    ground.setPalette(palette);
    ground.setAutoFillBackground(true);

    const QColor green(51, 255, 102);
    const QColor blue(62, 106, 238);
    QWidget* widget = nullptr;
    switch (piece) {
    case Piece::TranslucentBox:
    case Piece::OpaqueBox: {
        // The opaque fill hides the ground. The translucent one is the edge green at alpha 18 of
        // 255, so the ground shows through it.
        const QColor fill = piece == Piece::OpaqueBox ? QColor(3, 6, 4) : QColor(51, 255, 102, 18);
        if (painted) {
            widget = new EdgedBox(fill, green, &ground);
        } else {
            widget = new QFrame(&ground);
            // This is the sheet EdgedBox must match: a 1px border in the edge colour over an rgba
            // background, for example rgba(51, 255, 102, 18) for the translucent box.
            widget->setStyleSheet(QString("QFrame { border: 1px solid %1; background: rgba(%2, %3, %4, %5); }")
                                      .arg(green.name())
                                      .arg(fill.red())
                                      .arg(fill.green())
                                      .arg(fill.blue())
                                      .arg(fill.alpha()));
        }
        break;
    }
    case Piece::PictureBox: {
        // The picture is smaller than the label and partly translucent, so both its centring and
        // its blending over the box fill show up in the pixels.
        QPixmap picture(31, 20);
        picture.fill(Qt::transparent);
        {
            QPainter painter(&picture);
            painter.fillRect(3, 4, 20, 10, QColor(51, 255, 102, 120));
        }
        QLabel* label = painted ? new EdgedPictureLabel(QColor(3, 6, 4), blue, &ground) : new QLabel(&ground);
        if (!painted)
            label->setStyleSheet("background: #030604; border: 1px solid #3e6aee;");
        label->setAlignment(Qt::AlignCenter);
        label->setPixmap(picture);
        widget = label;
        break;
    }
    case Piece::Patch:
        widget = new QWidget(&ground);
        painted ? FillWithColour(widget, green) : widget->setStyleSheet("background: #33ff66;");
        break;
    case Piece::TextColour: {
        auto* label = new QLabel("// Start the game", &ground);
        QFont font = label->font();
        font.setBold(true);
        label->setFont(font);
        painted ? SetPaletteTextColour(label, green) : label->setStyleSheet("color: #33ff66; background: transparent;");
        widget = label;
        break;
    }
    }
    // Geometry is set after the piece is made, and it is the same for every piece and both ways of
    // drawing, so the two images cover the same area of the 120 by 90 ground.
    widget->setGeometry(7, 9, 97, 64);
    // grab renders the ground and its children without showing a window.
    return ground.grab().toImage();
}

} // namespace

class PaintedBoxTest : public QObject {
    Q_OBJECT

private slots:
    void takesTheStyleSheetsPixels_data()
    {
        QTest::addColumn<Piece>("piece");
        QTest::newRow("translucent box in an edge") << Piece::TranslucentBox;
        QTest::newRow("opaque box in an edge") << Piece::OpaqueBox;
        QTest::newRow("picture centred in a box") << Piece::PictureBox;
        QTest::newRow("patch of colour") << Piece::Patch;
        QTest::newRow("text colour") << Piece::TextColour;
    }

    void takesTheStyleSheetsPixels()
    {
        QFETCH(Piece, piece);
        const QImage byStyleSheet = Drawn(piece, false);
        // Any difference in size, format or a single pixel fails the row.
        QCOMPARE(Drawn(piece, true), byStyleSheet);
    }
};

QTEST_MAIN(PaintedBoxTest)
#include "PaintedBoxTest.moc"
