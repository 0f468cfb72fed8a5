// SPDX-License-Identifier: GPL-3.0-or-later
// The mask viewer's scroll ticks: four fine moves or one coarse move, each skipped at the start
// of the text and stopped at its end; the caret between the report and the box that shows it.
#include <gtest/gtest.h>

#include <vector>

#include "rules/tools/MaskScroll.h"

TEST(MaskScroll, TicksMoveTheCaret)
{
    constexpr auto Up = MaskScrollDirection::Up;
    constexpr auto Down = MaskScrollDirection::Down;
    struct Case {
        int caret;
        int length;
        MaskScrollDirection direction;
        int fine;    // after one fine tick
        int coarse;  // after one coarse tick
    };
    const Case cases[] = {
        {0, 1000, Down, 25, 20},
        {100, 1000, Down, 125, 120},
        {990, 1000, Down, 1000, 1000},  // the end stops every move
        {1000, 1000, Down, 1000, 1000},
        {100, 1000, Up, 75, 80},
        {0, 1000, Up, 0, 0},            // held at the start, the caret stays at 0
        {10, 1000, Up, 1, 10},          // 12 skipped, 8 -> 2, 4 skipped, 1 -> 1; 20 skipped
        {13, 1000, Up, 0, 13},          // 12 -> 1, 8 and 4 skipped, 1 -> 0
        {25, 1000, Up, 0, 5},
        {0, 0, Down, 0, 0},             // an empty report
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.caret << (c.direction == Up ? " up" : " down"));
        EXPECT_EQ(FineScrollTick(c.caret, c.length, c.direction), c.fine);
        EXPECT_EQ(CoarseScrollTick(c.caret, c.length, c.direction), c.coarse);
    }
}

TEST(MaskScroll, TheCaretCountsEachLineBreakAsTwoCharacters)
{
    // "abc" CR LF "" CR LF "de": nine characters in the report, seven in the box.
    const std::vector<int> lines{3, 0, 2};
    EXPECT_EQ(MaskReportLength(lines), 9);
    struct Case {
        int report;
        int shown;
    };
    const Case cases[] = {
        {0, 0}, {3, 3},  // on the first line
        {4, 3},          // between CR and LF: the end of its line
        {5, 4},          // the empty line
        {6, 4},          // between its CR and LF
        {7, 5}, {9, 7},  // the last line and its end
        {50, 7},         // past the end: the end
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.report);
        EXPECT_EQ(ShownCaret(c.report, lines), c.shown);
    }
    // Back from the box: every place of the box is a place of the report, never inside a break.
    const int reportOfShown[] = {0, 1, 2, 3, 5, 7, 8, 9};
    for (int shown = 0; shown < 8; ++shown) {
        SCOPED_TRACE(shown);
        EXPECT_EQ(ReportCaret(shown, lines), reportOfShown[shown]);
        EXPECT_EQ(ShownCaret(ReportCaret(shown, lines), lines), shown);
    }
    EXPECT_EQ(MaskReportLength({}), 0);
    EXPECT_EQ(ShownCaret(3, {}), 0);
}
