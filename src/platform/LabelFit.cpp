// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/LabelFit.h"

#include <QFontMetrics>

#include "platform/GameFont.h"

void ShowElided(QLabel* label, const QString& text)
{
    // Measured at the label's current width, so size the label first. The tooltip is cleared when
    // nothing was cut.
    const QString shown = label->fontMetrics().elidedText(text, Qt::ElideRight, label->width());
    label->setText(shown);
    label->setToolTip(shown == text ? QString() : text);
}

void ShowFitted(QLabel* label, const QString& text, std::initializer_list<double> points, bool bold)
{
    QFont font;
    // Stops at the first size that fits, else keeps the last; an empty list leaves a default
    // QFont.
    for (const double size : points) {
        font = GameFont(size, bold);
        if (QFontMetrics(font).horizontalAdvance(text) <= label->width())
            break;
    }
    label->setFont(font);
    label->setText(text);
}
