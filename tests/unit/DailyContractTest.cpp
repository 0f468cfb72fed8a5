// SPDX-License-Identifier: GPL-3.0-or-later
// The daily contract: over three game days after the sign-up at noon, never for free play; the
// score card with the files sold counted from the sold-files list, and its one line.
#include <gtest/gtest.h>

#include "persist/SoldFiles.h"
#include "rules/game/DailyContract.h"
#include "TempHome.h"

TEST(DailyContract, IsOverThreeGameDaysAfterTheSignUpAndNeverInFreePlay)
{
    const struct {
        GameClock clock;
        bool over;
    } cases[] = {
        {{1, 12, 0, true}, false},   // the sign-up
        {{4, 11, 59, false}, false}, // one minute short
        {{4, 12, 0, true}, true},
        {{4, 12, 1, true}, true},
        {{9, 3, 0, false}, true},
    };
    for (const auto& c : cases) {
        GameState state;
        state.clock = c.clock;
        state.agent.contractDate = 20261213;
        EXPECT_EQ(ContractOver(state), c.over) << "day " << c.clock.day << " " << c.clock.hour << ":" << c.clock.minute;
        state.agent.contractDate = 0;
        EXPECT_FALSE(ContractOver(state));
    }
}

TEST(DailyContract, ScoreCardCountsTheFilesSoldAndReadsAsOneLine)
{
    TempHome home;
    GameState state;
    state.paths = home.paths();
    state.agent.codename = "ace";
    state.agent.cash = -120;
    state.agent.owned = 12;
    state.agent.worldSeed = 20261213;
    state.agent.contractDate = 20261213;
    state.clock = GameClock{3, 6, 30, true};  // two days and six and a half hours in
    EXPECT_EQ(MakeScoreCard(state).filesSold, 0);  // no list yet
    ASSERT_TRUE(RecordSoldFile(state, "memo.txt"));
    ASSERT_TRUE(RecordSoldFile(state, "memo.txt"));  // sold twice counts twice

    const ScoreCard card = MakeScoreCard(state);
    EXPECT_EQ(card, (ScoreCard{"ace", 20261213, 20261213, -120, 12, 2, 2}));
    state.clock = GameClock{5, 1, 0, true};
    EXPECT_EQ(MakeScoreCard(state).days, ContractDays);
}
