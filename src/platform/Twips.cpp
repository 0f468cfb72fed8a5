// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Twips.h"

#include <cmath>

int TwipsToPixels(int twips)
{
    // Divides by 15 and rounds to the nearest pixel: 22 twips gives 1.47 and so 1 pixel, and 23
    // gives 1.53 and so 2.
    return static_cast<int>(std::lround(static_cast<double>(twips) / TwipsPerPixel));
}

int PixelsToTwips(int pixels)
{
    // Exact, with no rounding: 10 pixels is 150 twips.
    return pixels * TwipsPerPixel;
}

QRect TwipRect(int left, int top, int width, int height)
{
    // Each of the four values is rounded on its own, so the width is the rounded width and not the
    // distance between rounded edges.
    return QRect(TwipsToPixels(left), TwipsToPixels(top), TwipsToPixels(width), TwipsToPixels(height));
}

QPoint TwipPointToPixels(int x, int y)
{
    return QPoint(TwipsToPixels(x), TwipsToPixels(y));
}

QColor BgrColour(std::uint32_t bbggrr)
{
    const int red = static_cast<int>(bbggrr & 0xFFu);
    const int green = static_cast<int>((bbggrr >> 8) & 0xFFu);
    const int blue = static_cast<int>((bbggrr >> 16) & 0xFFu);
    return QColor(red, green, blue);
}
