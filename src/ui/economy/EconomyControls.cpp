// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/economy/EconomyControls.h"

#include "platform/GameFont.h"
#include "platform/LabelColour.h"
#include "platform/Twips.h"

QFrame* BlackBox(QWidget* parent, const char* name, const QRect& place)
{
    auto* box = new QFrame(parent);
    box->setObjectName(name);
    box->setGeometry(place);
    // The selector names the frame by its object name, so labels and lists placed inside it
    // (QLabel is itself a QFrame) keep their own backgrounds instead of turning black.
    box->setStyleSheet(QStringLiteral("QFrame#%1 { background: black; border: none; }").arg(name));
    return box;
}

QLabel* BoxTitle(QWidget* box, const QString& text, int topTwips)
{
    auto* title = new QLabel(text, box);
    // The title spans the box's full width at a fixed 255 twips high, with only its top given by
    // the caller, so every box's title lines up the same way.
    title->setGeometry(0, TwipsToPixels(topTwips), box->width(), TwipsToPixels(255));
    title->setAlignment(Qt::AlignCenter);
    title->setFont(GameFont(8.25, true));
    SetTextColour(title, 0x00FFFFFF);
    return title;
}

QListWidget* GreenList(QWidget* parent, const char* name, const QRect& place)
{
    auto* list = new QListWidget(parent);
    list->setObjectName(name);
    list->setGeometry(place);
    list->setFont(GameFont(8.25, true));
    // Entries are never scrolled sideways; the style below gives the vertical bar a 10-pixel width
    // and removes its arrow buttons.
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setStyleSheet(QStringLiteral(
        "QListWidget { color: #00ff00; background: black; border: 1px solid #008000; outline: 0; }"
        "QListWidget::item:selected { color: black; background: #00ff00; }"
        "QScrollBar:vertical { background: black; width: 10px; margin: 0; }"
        "QScrollBar::handle:vertical { background: #008000; min-height: 16px; }"
        "QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical { height: 0; }"));
    return list;
}
