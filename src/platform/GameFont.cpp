// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/GameFont.h"

#include <QFontDatabase>
#include <QStringList>
#include <algorithm>
#include <cmath>

namespace {

// The layouts' typeface first, then what stands in for it, in the order Qt takes substitutes.
const QStringList Typefaces{"Verdana", "DejaVu Sans", "Bitstream Vera Sans"};

QString g_family = Typefaces.front();

} // namespace

QString InstalledGameFamily(const QStringList& installed)
{
    for (const QString& wanted : Typefaces)
        for (const QString& family : installed)
            // A family held by several foundries is listed once for each, as "Name [Foundry]".
            if (QStringView(family).left(family.indexOf(" [")).compare(wanted, Qt::CaseInsensitive) == 0)
                return wanted;
    return Typefaces.front();
}

void InstallFontSubstitutions()
{
    QFont::insertSubstitutions(Typefaces.front(), Typefaces.mid(1));
    // A font asks for the family that is installed: Qt looks a family it does not hold up through
    // fontconfig's fallbacks (a substitution pass and a sort of every font, twice) before it takes
    // a substitute, on the first text drawn. Where none is installed it asks for Verdana as before.
    g_family = InstalledGameFamily(QFontDatabase::families());
}

QFont GameFont(double pointSize, bool bold)
{
    QFont font(g_family);
    font.setStyleHint(QFont::SansSerif);
    // 96 pixels an inch, 72 points an inch.
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(pointSize * 96.0 / 72.0))));
    font.setBold(bold);
    return font;
}
