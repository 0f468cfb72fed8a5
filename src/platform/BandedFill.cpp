// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/BandedFill.h"

#include <QPainter>
#include <algorithm>

namespace {

// Below the 96 rows from which Qt shares a fill out.
constexpr int BandRows = 64;

} // namespace

void FillInBands(QPainter& painter, const QRect& rect, const QBrush& brush)
{
    // Example: rows 0 to 149 are filled as 0-63, 64-127, then 128-149 (22 rows). A rectangle with
    // bottom above top fills nothing.
    for (int top = rect.top(); top <= rect.bottom(); top += BandRows)
        painter.fillRect(QRect(rect.left(), top, rect.width(), std::min(BandRows, rect.bottom() + 1 - top)), brush);
}

void FrameInBands(QPainter& painter, const QRect& rect, const QColor& colour)
{
    // The +1 takes in the right and bottom edges. The sides skip the top and bottom rows, so each
    // corner pixel is drawn once.
    const int width = rect.width() + 1;
    const int height = rect.height() + 1;
    painter.fillRect(QRect(rect.left(), rect.top(), width, 1), colour);
    painter.fillRect(QRect(rect.left(), rect.top() + height - 1, width, 1), colour);
    FillInBands(painter, QRect(rect.left(), rect.top() + 1, 1, height - 2), colour);
    FillInBands(painter, QRect(rect.left() + width - 1, rect.top() + 1, 1, height - 2), colour);
}
