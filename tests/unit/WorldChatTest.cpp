// SPDX-License-Identifier: GPL-3.0-or-later
// Chat users and public files: the rebuilt lists behind the Chat Server and the dark market.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "core/Text.h"
#include "world/ServerListRefresh.h"
#include "WorldFixture.h"

class ChatUsersTest : public WorldFixture {};

// Every slot is set to "stale" before each refresh, so a slot the refresh fails to overwrite shows
// up as an error. The users fill slots from 1 upward with known handles, and every later slot up
// to PostSlots is emptied.
TEST_F(ChatUsersTest, OneToFiveUsersFromTheTopWithTwoTheLikeliest)
{
    std::set<std::string> handles;
    for (int number = 1; number <= ChatHandleCount; ++number)
        handles.insert(std::string(ChatHandle(number)));
    std::map<int, int> crowds;
    for (int i = 0; i < 10000; ++i) {
        for (std::string& user : state.chatUsers)
            user = "stale";
        RefreshChatUsers(state);
        int count = 0;
        // The crowd is the count of non-blank slots from slot 1 on, so it stops at the first blank
        // slot.
        while (count < PostSlots && !Trim(state.chatUsers[count + 1]).empty())
            ++count;
        ++crowds[count];
        for (int slot = 1; slot <= count; ++slot)
            EXPECT_TRUE(handles.count(state.chatUsers[slot])) << state.chatUsers[slot];
        for (int slot = count + 1; slot <= PostSlots; ++slot)
            EXPECT_EQ(state.chatUsers[slot], "") << slot;
    }
    EXPECT_EQ(crowds.begin()->first, 1);
    EXPECT_EQ(crowds.rbegin()->first, 5);
    // R(5): 0 (turned into 2) and 5 one time in ten, 1 to 4 two times in ten each.
    EXPECT_NEAR(crowds[1], 2000, 200);
    EXPECT_NEAR(crowds[2], 3000, 200);
    EXPECT_NEAR(crowds[3], 2000, 200);
    EXPECT_NEAR(crowds[4], 2000, 200);
    EXPECT_NEAR(crowds[5], 1000, 150);
}

// With 70000 draws over 71 handles, the first and the last handle each come up about 500 times,
// half as often as a middle handle such as Ice at about 1000.
TEST_F(ChatUsersTest, SeventyOneHandlesWithTheEndsHalfAsLikely)
{
    EXPECT_EQ(ChatHandle(1), "MSN User");
    EXPECT_EQ(ChatHandle(6), "127.0.0.1");
    EXPECT_EQ(ChatHandle(41), "h@cker");
    EXPECT_EQ(ChatHandle(59), "angler ed");
    EXPECT_EQ(ChatHandle(66), "mIcr0$0ft");
    EXPECT_EQ(ChatHandle(71), "br4k3");
    std::map<std::string, int> counts;
    for (int i = 0; i < 70000; ++i)
        ++counts[RandomChatHandle(state)];
    EXPECT_EQ(counts.size(), 71u);
    EXPECT_NEAR(counts["MSN User"], 500, 120);
    EXPECT_NEAR(counts["br4k3"], 500, 120);
    EXPECT_NEAR(counts["Ice"], 1000, 150);
}

TEST_F(ChatUsersTest, PublicFilesAreFourFreshPicks)
{
    for (std::string& name : state.publicFiles)
        name = "old.txt";
    // With no game files at all, each of the four slots is emptied.
    RefreshPublicFiles(state);
    for (const std::string& name : state.publicFiles)
        EXPECT_EQ(name, "");  // no game files at all

    writeGameFile("a.txt", "1\n");
    writeGameFile("b.txt", "1\n");
    std::set<std::string> seen;
    // With two files, every pick is one of them, and twenty refreshes are enough for both to
    // appear.
    for (int i = 0; i < 20; ++i) {
        RefreshPublicFiles(state);
        for (const std::string& name : state.publicFiles) {
            EXPECT_TRUE(name == "a.txt" || name == "b.txt") << name;
            seen.insert(name);
        }
    }
    EXPECT_EQ(seen.size(), 2u);
}
