#include "rules/tools/MaskScroll.h"

#include <algorithm>

int MoveMaskCaret(int caret, int length, MaskScrollDirection direction, int distance)
{
    if (direction == MaskScrollDirection::Up)
        return caret - distance < 0 ? caret : caret - distance;
    return std::min(caret + distance, length);
}

int FineScrollTick(int caret, int length, MaskScrollDirection direction)
{
    for (const int distance : FineScrollMoves)
        caret = MoveMaskCaret(caret, length, direction, distance);
    return caret;
}

int CoarseScrollTick(int caret, int length, MaskScrollDirection direction)
{
    return MoveMaskCaret(caret, length, direction, CoarseScrollMove);
}
