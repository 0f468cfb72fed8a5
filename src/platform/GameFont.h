// SPDX-License-Identifier: GPL-3.0-or-later
// The game's typeface. Layouts name "Verdana"; on Linux it is drawn with DejaVu Sans, whose metrics
// are close. Sizes are given in points as the layouts write them and converted at 96 dots per inch
// (15 twips a pixel), so text fits its twip-sized labels whatever the desktop's DPI setting.
#pragma once
#include <QFont>
#include <QStringList>

// Makes "Verdana" resolve to DejaVu Sans, and GameFont name the first of Verdana, DejaVu Sans and
// Bitstream Vera Sans that is installed; call once after the application object exists.
void InstallFontSubstitutions();
// The first of Verdana, DejaVu Sans and Bitstream Vera Sans among the `installed` families (as
// QFontDatabase::families() lists them); Verdana when none is.
QString InstalledGameFamily(const QStringList& installed);

QFont GameFont(double pointSize, bool bold = false);
