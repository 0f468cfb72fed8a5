// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/GameFont.h"

#include <QStringList>
#include <algorithm>
#include <cmath>

void InstallFontSubstitutions()
{
    QFont::insertSubstitutions("Verdana", {"DejaVu Sans", "Bitstream Vera Sans"});
}

QFont GameFont(double pointSize, bool bold)
{
    QFont font("Verdana");
    font.setStyleHint(QFont::SansSerif);
    // 96 pixels an inch, 72 points an inch.
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(pointSize * 96.0 / 72.0))));
    font.setBold(bold);
    return font;
}
