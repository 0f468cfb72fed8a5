// SPDX-License-Identifier: GPL-3.0-or-later
// The one way the windows colour a label's text: a style sheet on the label, so that a style sheet
// of the screen behind it cannot reach in and the colour reads back the same on every platform.
#pragma once
#include <QColor>
#include <cstdint>

class QLabel;

// Text in `colour` on a transparent background.
void SetTextColour(QLabel* label, const QColor& colour);
// The same from an &H00BBGGRR& value.
void SetTextColour(QLabel* label, std::uint32_t bbggrr);
