// SPDX-License-Identifier: GPL-3.0-or-later
// Positions and sizes are written in twips, as the game's layouts give them, and converted to pixels
// here: one pixel is 15 twips. Colours are written as &H00BBGGRR& values (blue, green, red from the
// left) and converted with BgrColour.
#pragma once
#include <QColor>
#include <QPoint>
#include <QRect>
#include <cstdint>

constexpr int TwipsPerPixel = 15;

// Rounded to the nearest pixel (15 is odd, so there are no halves to break).
int TwipsToPixels(int twips);
int PixelsToTwips(int pixels);
QRect TwipRect(int left, int top, int width, int height);
QPoint TwipPointToPixels(int x, int y);

// &H00BBGGRR&: &H00EE6A3E& is (62, 106, 238), a blue. The top byte is ignored.
QColor BgrColour(std::uint32_t bbggrr);
