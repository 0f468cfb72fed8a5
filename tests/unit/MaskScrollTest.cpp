// The mask viewer's scroll ticks: four fine moves or one coarse move, each skipped at the start
// of the text and stopped at its end.
#include <gtest/gtest.h>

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
