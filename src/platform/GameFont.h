// SPDX-License-Identifier: GPL-3.0-or-later
// The game's typeface. Layouts name "Verdana"; on Linux it is drawn with DejaVu Sans, whose metrics
// are close. Sizes are given in points as the layouts write them and converted at 96 dots per inch
// (15 twips a pixel), so text fits its twip-sized labels whatever the desktop's DPI setting.
#pragma once
#include <QFont>

// Makes "Verdana" resolve to DejaVu Sans; call once after the application object exists.
void InstallFontSubstitutions();

QFont GameFont(double pointSize, bool bold = false);
