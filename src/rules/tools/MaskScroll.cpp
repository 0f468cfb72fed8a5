// SPDX-License-Identifier: GPL-3.0-or-later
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
    // Each move starts from the previous result. At caret 10 going up, 12 is skipped, 8 gives 2, 4
    // is skipped, and 1 gives 1.
    for (const int distance : FineScrollMoves)
        caret = MoveMaskCaret(caret, length, direction, distance);
    return caret;
}

int CoarseScrollTick(int caret, int length, MaskScrollDirection direction)
{
    return MoveMaskCaret(caret, length, direction, CoarseScrollMove);
}

namespace {

constexpr int ReportBreak = 2;  // CR LF
constexpr int ShownBreak = 1;

} // namespace

int MaskReportLength(std::span<const int> lineLengths)
{
    int length = 0;
    for (const int line : lineLengths)
        length += line + ReportBreak;
    return lineLengths.empty() ? 0 : length - ReportBreak;
}

int ReportCaret(int shown, std::span<const int> lineLengths)
{
    int report = 0;
    for (const int line : lineLengths) {
        if (shown <= line)
            return report + shown;
        shown -= line + ShownBreak;
        report += line + ReportBreak;
    }
    // A shown caret beyond the last line clamps to the report's end.
    return MaskReportLength(lineLengths);
}

int ShownCaret(int report, std::span<const int> lineLengths)
{
    int shown = 0;
    for (const int line : lineLengths) {
        if (report <= line + 1)  // on the line, or between its CR and LF
            return shown + std::min(report, line);
        report -= line + ReportBreak;
        shown += line + ShownBreak;
    }
    // A report caret past every line lands on the shown text's end; the break added after the last
    // line is taken back.
    return shown > 0 ? shown - ShownBreak : 0;
}
