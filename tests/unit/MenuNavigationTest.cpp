// SPDX-License-Identifier: GPL-3.0-or-later
// Keyboard selection wrap and the squares' walk on the start screen and the main menu.
#include <gtest/gtest.h>

#include "rules/menu/MenuNavigation.h"

// NextItem and PreviousItem wrap both ways: Exit moves forward to NewAgent and NewAgent back to
// Exit, while inner items move one place. The start screen's NextChoice and PreviousChoice wrap
// the same way between Exit and StartGame.
TEST(MenuNavigation, SelectionWrapsAtBothEnds)
{
    EXPECT_EQ(NextItem(MenuItem::NewAgent), MenuItem::LoadAgent);
    EXPECT_EQ(NextItem(MenuItem::Exit), MenuItem::NewAgent);
    EXPECT_EQ(PreviousItem(MenuItem::NewAgent), MenuItem::Exit);
    EXPECT_EQ(PreviousItem(MenuItem::Exit), MenuItem::About);
    EXPECT_EQ(NextChoice(StartChoice::Exit), StartChoice::StartGame);
    EXPECT_EQ(NextChoice(StartChoice::StartGame), StartChoice::HowToPlay);
    EXPECT_EQ(PreviousChoice(StartChoice::StartGame), StartChoice::Exit);
}

// Each position is a pair of squares. The walk first moves both squares down from 3150 to 3560,
// then outward to 4240 and 5890, then back up. The fourth advance returns to the first pair, and
// after it step() reports 1.
TEST(MenuNavigation, SquaresVisitTheFourPositionsInOrder)
{
    SquareWalk walk;
    EXPECT_EQ(walk.current(), (SquarePositions{{4640, 3150}, {5500, 3150}}));
    EXPECT_EQ(walk.advance(), (SquarePositions{{4640, 3560}, {5500, 3560}}));
    EXPECT_EQ(walk.advance(), (SquarePositions{{4240, 3560}, {5890, 3560}}));
    EXPECT_EQ(walk.advance(), (SquarePositions{{4240, 3150}, {5890, 3150}}));
    EXPECT_EQ(walk.advance(), (SquarePositions{{4640, 3150}, {5500, 3150}}));
    EXPECT_EQ(walk.step(), 1);
}
