// Keyboard selection wrap and the squares' walk on the start screen and the main menu.
#include <gtest/gtest.h>

#include "rules/menu/MenuNavigation.h"

TEST(MenuNavigation, SelectionWrapsAtBothEnds)
{
    EXPECT_EQ(NextSelection(1, MenuItemCount), 2);
    EXPECT_EQ(NextSelection(6, MenuItemCount), 1);
    EXPECT_EQ(PreviousSelection(1, MenuItemCount), 6);
    EXPECT_EQ(PreviousSelection(6, MenuItemCount), 5);
    EXPECT_EQ(NextSelection(3, StartChoiceCount), 1);
    EXPECT_EQ(PreviousSelection(1, StartChoiceCount), 3);
}

TEST(MenuNavigation, SquaresVisitTheFourPositionsInOrder)
{
    SquareWalk walk;
    EXPECT_EQ(walk.Current(), (SquarePositions{{4640, 3150}, {5500, 3150}}));
    EXPECT_EQ(walk.MoveSquare(), (SquarePositions{{4640, 3560}, {5500, 3560}}));
    EXPECT_EQ(walk.MoveSquare(), (SquarePositions{{4240, 3560}, {5890, 3560}}));
    EXPECT_EQ(walk.MoveSquare(), (SquarePositions{{4240, 3150}, {5890, 3150}}));
    EXPECT_EQ(walk.MoveSquare(), (SquarePositions{{4640, 3150}, {5500, 3150}}));
    EXPECT_EQ(walk.Step(), 1);
}
