// SPDX-License-Identifier: GPL-3.0-or-later
// The game clock: the day roll with its charge, the hour wrap, the 3:00 and 9:00 renewals, the
// post schedule and its AM/PM order, and one whole simulated day.
#include <gtest/gtest.h>

#include <climits>

#include "core/Text.h"
#include "rules/game/GameClock.h"
#include "world/ServerTable.h"
#include "WorldFixture.h"

namespace {

// Counts the entries that are not blank once trimmed, so the empty slots of a post list add
// nothing and the result is the number of posts written.
int CountPosts(const PostList& list)
{
    int count = 0;
    for (const std::string& post : list)
        count += Trim(post).empty() ? 0 : 1;
    return count;
}

} // namespace

// Gtest builds a fresh fixture for each TEST_F, so the world state and the charge count start over
// in every test.
class ClockTest : public WorldFixture {
protected:
    ClockTest()
    {
        writeCodedWords(1800);
    }
    // Steps the clock, counting the steps that report the daily charge.
    void Advance()
    {
        if (AdvanceClock(state) == ClockStep::DailyCharge)
            ++charges;
    }

    int charges = 0;
};

TEST_F(ClockTest, OneStepFromEdgeTimes)
{
    struct Case {
        const char* name;
        GameClock before;
        std::int32_t cash;
        GameClock after;
        std::int32_t cashAfter;
        int charges;
        bool chatRenewed;
    };
    // Each clock is {day, hour, minute, pm}. At 11:59 AM the step gives 12:00 PM of the same day
    // with no charge. At 11:59 PM it gives 12:00 AM of the next day and takes 200, so 2000 becomes
    // 1800 and 100 becomes -100. At INT32_MIN + 100, taking 200 would pass the lowest int32, so
    // the charge is reported but the cash stays. On day INT32_MAX the day stays. The chat renews
    // only on reaching 3:00 or 9:00 in either half of the day, not on leaving 3:00.
    const std::vector<Case> cases{
        {"11:59 AM", {4, 11, 59, false}, 2000, {4, 12, 0, true}, 2000, 0, false},
        {"11:59 PM", {4, 11, 59, true}, 2000, {5, 12, 0, false}, 1800, 1, false},
        {"11:59 PM, cash 100", {4, 11, 59, true}, 100, {5, 12, 0, false}, -100, 1, false},
        {"charge at the lowest cash", {4, 11, 59, true}, INT32_MIN + 100, {5, 12, 0, false}, INT32_MIN + 100, 1, false},
        {"12:59 PM", {4, 12, 59, true}, 2000, {4, 1, 0, true}, 2000, 0, false},
        {"12:59 AM", {4, 12, 59, false}, 2000, {4, 1, 0, false}, 2000, 0, false},
        {"3:07 PM", {4, 3, 7, true}, 2000, {4, 3, 8, true}, 2000, 0, false},
        {"2:59 PM", {4, 2, 59, true}, 2000, {4, 3, 0, true}, 2000, 0, true},
        {"2:59 AM", {4, 2, 59, false}, 2000, {4, 3, 0, false}, 2000, 0, true},
        {"8:59 PM", {4, 8, 59, true}, 2000, {4, 9, 0, true}, 2000, 0, true},
        {"8:59 AM", {4, 8, 59, false}, 2000, {4, 9, 0, false}, 2000, 0, true},
        {"3:00 PM", {4, 3, 0, true}, 2000, {4, 3, 1, true}, 2000, 0, false},
        {"last day", {INT32_MAX, 11, 59, true}, 2000, {INT32_MAX, 12, 0, false}, 1800, 1, false},
        // A clock out of its ranges is brought into them before the step: the nearer end of the
        // hour's and the minute's ranges, day 1 for a day below it.
        {"minute above 59", {4, 5, 75, true}, 2000, {4, 6, 0, true}, 2000, 0, false},
        {"hour above 12", {4, 14, 10, true}, 2000, {4, 12, 11, true}, 2000, 0, false},
        {"largest hour and minute", {4, INT32_MAX, INT32_MAX, false}, 2000, {4, 1, 0, false}, 2000, 0, false},
        {"smallest hour and minute", {4, INT32_MIN, INT32_MIN, true}, 2000, {4, 1, 1, true}, 2000, 0, false},
        {"negative hour", {4, -3, 20, true}, 2000, {4, 1, 21, true}, 2000, 0, false},
        {"negative minute", {4, 7, -1, true}, 2000, {4, 7, 1, true}, 2000, 0, false},
        {"negative day", {-6, 3, 7, true}, 2000, {1, 3, 8, true}, 2000, 0, false},
        {"smallest day at 11:59 PM", {INT32_MIN, 11, 59, true}, 2000, {2, 12, 0, false}, 1800, 1, false},
    };
    // Out of range, minute 75 reads as 59 and steps to 6:00. Hour 14 reads as 12, so 12:10 steps
    // to 12:11. Hour and minute at INT32_MIN read as 1:00 and step to 1:01. Day INT32_MIN reads as
    // day 1, so 11:59 PM steps to day 2.
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        state.clock = test.before;
        state.agent.cash = test.cash;
        // Advance adds to the count across calls, so it is reset before each single step is
        // checked.
        charges = 0;
        // The chat list is emptied first, so a user in slot 1 afterwards can only come from a
        // renewal during this step.
        state.chatUsers = {};
        Advance();
        EXPECT_EQ(state.clock.day, test.after.day);
        EXPECT_EQ(state.clock.hour, test.after.hour);
        EXPECT_EQ(state.clock.minute, test.after.minute);
        EXPECT_EQ(state.clock.pm, test.after.pm);
        EXPECT_EQ(state.agent.cash, test.cashAfter);
        // The charge is taken before the step reports it, so the box shows the lower cash.
        EXPECT_EQ(charges, test.charges);
        EXPECT_EQ(!state.chatUsers[1].empty(), test.chatRenewed);
    }
}

// The starts are 12:00 and 7:00 in both halves, 3:00 PM and 1:01 PM. 1 PM is on the news schedule
// of the full-day test, so the 1:01 start shows that a scheduled hour writes nothing past its
// first minute.
TEST_F(ClockTest, NoPostAtHoursOffTheSchedule)
{
    for (const GameClock start : {GameClock{2, 12, 0, true}, GameClock{2, 12, 0, false},
                                  GameClock{2, 7, 0, true}, GameClock{2, 7, 0, false},
                                  GameClock{2, 3, 0, true}, GameClock{2, 1, 1, true}}) {
        SCOPED_TRACE(TimeCaption(start));
        state.clock = start;
        Advance();
        EXPECT_EQ(CountPosts(state.newsPosts) + CountPosts(state.hackerPosts), 0);
        // No post also means no new target, so slot 1 of the server table stays empty.
        EXPECT_EQ(state.servers[1].ip, "");
    }
}

TEST_F(ClockTest, AfternoonWritesNewsFirstMorningHackerFirst)
{
    // The first post written makes the first target, which takes slot 1 of the empty table.
    struct Case {
        GameClock before;
        bool newsFirst;
    };
    // All five hours are on both schedules. At 4:00 PM and 11:00 PM the news post is written
    // before the hacker post. At 3:00, 8:00 and 11:00 AM the hacker post comes first.
    for (const Case test : {Case{{2, 4, 0, true}, true}, Case{{2, 11, 0, true}, true},
                            Case{{2, 3, 0, false}, false}, Case{{2, 8, 0, false}, false},
                            Case{{2, 11, 0, false}, false}}) {
        SCOPED_TRACE(TimeCaption(test.before));
        state.clock = test.before;
        state.newsPosts = {};
        state.hackerPosts = {};
        // Both lists and the table are emptied per case. The single news post then sits in slot 1,
        // the single hacker post in slot 12 and the first target in table slot 1.
        ClearServerTable(state.servers);
        Advance();
        ASSERT_EQ(CountPosts(state.newsPosts), 1);
        ASSERT_EQ(CountPosts(state.hackerPosts), 1);
        const std::string& first = test.newsFirst ? state.newsPosts[1] : state.hackerPosts[12];
        const std::string& second = test.newsFirst ? state.hackerPosts[12] : state.newsPosts[1];
        // A post without a target (news template 14) cannot show the order: skip such a draw.
        if (first.ends_with("%%0.0.0"))
            continue;
        // The post written first must contain the address in table slot 1, and the one written
        // second must not.
        EXPECT_NE(first.find(state.servers[1].ip), std::string::npos) << first;
        EXPECT_EQ(second.find(state.servers[1].ip), std::string::npos) << second;
    }
}

TEST_F(ClockTest, OneDayWritesTenNewsAndElevenHackerPostsAndTakesOneCharge)
{
    state.clock = GameClock{1, 12, 0, true};
    state.agent.cash = 2000;
    // 1440 one-minute steps make 24 hours, so the clock returns to 12:00 PM of the next day. It
    // passes midnight once, which takes the single charge of 200 from 2000.
    for (int minute = 0; minute < 1440; ++minute)
        Advance();
    EXPECT_EQ(state.clock.day, 2);
    EXPECT_EQ(state.clock.hour, 12);
    EXPECT_EQ(state.clock.minute, 0);
    EXPECT_TRUE(state.clock.pm);
    EXPECT_EQ(charges, 1);
    EXPECT_EQ(state.agent.cash, 1800);

    const std::vector<std::string> newsStamps{
        "Day 1 (1 PM) ", "Day 1 (4 PM) ", "Day 1 (6 PM) ", "Day 1 (9 PM) ", "Day 1 (11 PM) ",
        "Day 2 (1 AM) ", "Day 2 (3 AM) ", "Day 2 (4 AM) ", "Day 2 (8 AM) ", "Day 2 (11 AM) "};
    const std::vector<std::string> hackerStamps{
        "Day 1 (2 PM) ", "Day 1 (4 PM) ", "Day 1 (5 PM) ", "Day 1 (8 PM) ", "Day 1 (10 PM) ",
        "Day 1 (11 PM) ", "Day 2 (2 AM) ", "Day 2 (3 AM) ", "Day 2 (5 AM) ", "Day 2 (8 AM) ",
        "Day 2 (11 AM) "};
    ASSERT_EQ(CountPosts(state.newsPosts), 10);
    ASSERT_EQ(CountPosts(state.hackerPosts), 11);
    // News posts go in at slot 1 and push older ones down, so after ten posts the Day 1 (1 PM)
    // post sits in slot 10.
    for (int i = 0; i < 10; ++i)  // oldest news in slot 10
        EXPECT_TRUE(state.newsPosts[10 - i].starts_with(newsStamps[static_cast<std::size_t>(i)]))
            << state.newsPosts[10 - i];
    // Hacker posts fill from slot 12 upward, so the first of eleven, stamped Day 1 (2 PM), stays
    // in slot 12 and the last sits in slot 2.
    for (int i = 0; i < 11; ++i)  // oldest hacker post in slot 12
        EXPECT_TRUE(state.hackerPosts[12 - i].starts_with(hackerStamps[static_cast<std::size_t>(i)]))
            << state.hackerPosts[12 - i];
}

// The caption has a space at both ends, leaves the hour unpadded, writes minutes with two digits
// and ends with AM or PM. 12:00 with pm false reads 12:00 AM.
TEST(ClockCaptions, TheTimeCaptionKeepsTwoDigitMinutesAndAmPm)
{
    EXPECT_EQ(TimeCaption(GameClock{5, 3, 7, true}), " 3:07 PM ");
    EXPECT_EQ(TimeCaption(GameClock{5, 12, 0, false}), " 12:00 AM ");
    EXPECT_EQ(TimeCaption(GameClock{5, 11, 59, true}), " 11:59 PM ");
}
