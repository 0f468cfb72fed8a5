// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/LabelColour.h"

#include <QLabel>

#include "platform/Twips.h"

void SetTextColour(QLabel* label, const QColor& colour)
{
    // colour.name() gives "#rrggbb", so alpha is dropped; the sheet replaces the label's earlier
    // one.
    label->setStyleSheet(QStringLiteral("color: %1; background: transparent;").arg(colour.name()));
}

void SetTextColour(QLabel* label, std::uint32_t bbggrr)
{
    SetTextColour(label, BgrColour(bbggrr));
}
