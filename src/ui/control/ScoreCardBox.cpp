// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/control/ScoreCardBox.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>

#include "core/GamePaths.h"
#include "core/WorldSeed.h"
#include "platform/GameFont.h"
#include "platform/PictureLoader.h"
#include "platform/Twips.h"
#include "ui/common/PictureButton.h"
#include "ui/common/PlainLabel.h"
#include "ui/control/ControlTexts.h"

// The box builds its heading, its figures, the read-only line and its two buttons as children, and
// centres itself on the screen only after everything is placed.
ScoreCardBox::ScoreCardBox(const GamePaths& paths, const ScoreCard& card, QWidget* screen)
    : FloatingWindow(screen, 5400, 3855)
{
    setObjectName("ScoreCardBox");
    // The message box's picture, stretched to this larger box.
    if (const QPixmap picture = LoadPicture(paths.assetFile("i-01.imz")); !picture.isNull()) {
        const qreal ratio = picture.devicePixelRatio();
        QPixmap stretched = picture.scaled(size() * ratio, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        stretched.setDevicePixelRatio(ratio);
        setBackground(stretched);
    }

    PlainLabel(this, "heading", tr("Contract Complete"), TwipRect(240, 120, 4920, 375), GameFont(14.25))
        ->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    // The chained arg calls fill %1 with the contract date and then %2 with the seed.
    PlainLabel(this, "contractDay",
              tr("Daily contract %1  \u00b7  seed %2")
                  .arg(QString::fromStdString(ContractDateText(card.contractDate)))
                  .arg(card.seed),
              TwipRect(240, 600, 4920, 255), GameFont(8.25, true), "#8aa6ff")
        ->setAlignment(Qt::AlignHCenter | Qt::AlignTop);

    // The four figures, caption left and value right, one row each.
    const struct {
        const char* name;
        QString caption;
        QString value;
    } figures[] = {
        {"cashFigure", tr("Cash"), "$" + QString::number(card.cash)},
        {"ownedFigure", tr("Servers owned"), QString::number(card.serversOwned)},
        {"soldFigure", tr("Files sold"), QString::number(card.filesSold)},
        {"daysFigure", tr("Days"), QString::number(card.days)},
    };
    // Rows start 1020 twips down and step 330 twips. Each row is 285 tall, so the rows sit at
    // 1020, 1350, 1680 and 2010, and the last one ends at 2295, above the line at 2460.
    int top = 1020;
    for (const auto& figure : figures) {
        // Captions get an empty object name; only the values are named, one per figure.
        PlainLabel(this, "", figure.caption, TwipRect(960, top, 2040, 285), GameFont(9.75), "#8aa6ff");
        PlainLabel(this, figure.name, figure.value, TwipRect(3000, top, 1440, 285), GameFont(9.75, true), "#33ff66")
            ->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        top += 330;
    }

    m_line = new QLineEdit(ScoreCardText(card), this);
    m_line->setObjectName("scoreLine");
    m_line->setGeometry(TwipRect(240, 2460, 4920, 360));
    m_line->setFont(GameFont(8.25));
    m_line->setReadOnly(true);
    // The cursor goes to the start so a line wider than the box shows its beginning. The tooltip
    // carries the whole text.
    m_line->setCursorPosition(0);
    m_line->setToolTip(m_line->text());
    m_line->setAccessibleName(tr("Score card line"));
    m_line->setStyleSheet("QLineEdit { color: #e8fff0; background: #050a07; border: 1px solid #3e6aee; padding: 0 3px; }"
                          "QLineEdit:focus { border: 1px solid #33ff66; }");

    m_copied = PlainLabel(this, "copiedNote", "", TwipRect(240, 3060, 2280, 255), GameFont(8.25, true), "#33ff66");

    m_copyButton = new PictureButton(tr("COPY"), this);
    m_copyButton->setObjectName("copyButton");
    m_copyButton->setAccessibleName(tr("Copy the score card line"));
    m_copyButton->setGeometry(TwipRect(2640, 3000, 1215, 585));
    connect(m_copyButton, &PictureButton::clicked, this, &ScoreCardBox::copyLine);
    m_okButton = new PictureButton(tr("OK"), this);
    m_okButton->setObjectName("okButton");
    m_okButton->setGeometry(TwipRect(4035, 3000, 1125, 585));
    connect(m_okButton, &PictureButton::clicked, this, &QWidget::close);

    centreOnScreen();
}

void ScoreCardBox::copyLine()
{
    // The clipboard is used only when the application returns one. The note is set in both cases.
    if (QClipboard* clipboard = QGuiApplication::clipboard())
        clipboard->setText(m_line->text());
    m_copied->setText(tr("Copied to the clipboard"));
}

// Escape, Return and keypad Enter close the box and report the key as handled. Every other key
// returns false and is left to normal handling.
bool ScoreCardBox::keyPreview(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Escape:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        close();
        return true;
    default:
        return false;
    }
}
