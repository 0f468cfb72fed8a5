// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "core/CommonRules.h"
#include "core/GameState.h"
#include "core/Text.h"
#include "world/ServerLists.h"
#include "world/ServerTable.h"

TEST(RankTitle, EveryBound)
{
    // Titles step up at owned counts 2, 5, 10, 15, 20, 25, 35, 50, 75, 100, 150, 200, 300, 400 and
    // 500. Counts below 2, negatives included, give Lamer, and anything from 500 up gives Godlike.
    const std::pair<int, const char*> cases[] = {
        {-5, "Lamer"}, {0, "Lamer"}, {1, "Lamer"}, {2, "Novice"}, {4, "Novice"}, {5, "Cyberpunk"},
        {10, "Apprentice"}, {15, "Intermediate"}, {20, "Hacker"}, {25, "Skilled"}, {35, "Experienced"},
        {50, "Agent"}, {75, "Dark Agent"}, {99, "Dark Agent"}, {100, "Elite"}, {150, "Elite Hacker"},
        {200, "Experienced Hacker"}, {300, "Unmatched"}, {399, "Unmatched"}, {400, "Elite Agent"},
        {499, "Elite Agent"}, {500, "Godlike"}, {100000, "Godlike"},
    };
    for (const auto& [owned, title] : cases) {
        SCOPED_TRACE(owned);
        EXPECT_EQ(RankTitle(owned), title);
    }
}

TEST(TextRules, LineBreaksAndFirstLine)
{
    // Each % becomes a CR LF pair, so %% leaves a blank line. FirstTextLine keeps the text before
    // the first %, which is empty when the text starts with one.
    EXPECT_EQ(ExpandLineBreaks("a%%b"), "a\r\n\r\nb");
    EXPECT_EQ(ExpandLineBreaks("end%"), "end\r\n");
    EXPECT_EQ(ExpandLineBreaks("no marks"), "no marks");
    EXPECT_EQ(FirstTextLine("%starts"), "");
    EXPECT_EQ(FirstTextLine("Day 1 (3 PM) head%rest"), "Day 1 (3 PM) head");
    EXPECT_EQ(FirstTextLine("whole"), "whole");
}

TEST(TextRules, Codenames)
{
    for (const char* bad : {"a:b", "say \"hi\"", "x/y", "x\\y", "a|b", "<a", "a>", "what?", "st*r", "../x"}) {
        SCOPED_TRACE(bad);
        EXPECT_TRUE(IsInvalidCodename(bad));
        EXPECT_FALSE(IsUsableCodename(bad));
    }
    EXPECT_FALSE(IsInvalidCodename("new agent"));
    EXPECT_FALSE(IsInvalidCodename("   "));
    EXPECT_FALSE(IsInvalidCodename(""));
    for (const char* unusable : {"", "   ", ".", "..", " .. "})
        EXPECT_FALSE(IsUsableCodename(unusable)) << '"' << unusable << '"';
    EXPECT_TRUE(IsUsableCodename("Jürgen"));
}

TEST(TextRules, WrapListIndex)
{
    // Minus one wraps to the last index and the count wraps to 0. With a count of 0 the index
    // comes back unchanged.
    EXPECT_EQ(WrapListIndex(-1, 3), 2);
    EXPECT_EQ(WrapListIndex(3, 3), 0);
    EXPECT_EQ(WrapListIndex(1, 3), 1);
    EXPECT_EQ(WrapListIndex(-1, 0), -1);
    EXPECT_EQ(WrapListIndex(0, 0), 0);
}

TEST(TextRules, Numbers)
{
    struct Case {
        const char* text;
        std::optional<std::int32_t> leading;
        std::optional<std::int32_t> whole;
    };
    // LeadingNumber reads the number at the start, ignores what follows and gives 0 when there is
    // none. WholeNumber needs the whole trimmed text to be a number. Both round halves to the even
    // neighbour (3.5 gives 4, -2.5 gives -2) and give no value outside the int32 range.
    const Case cases[] = {
        {"7", 7, 7},
        {"7x", 7, std::nullopt},
        {"", 0, std::nullopt},
        {"abc", 0, std::nullopt},
        {" -12 ", -12, -12},
        {"2.5", 2, 2},   // halves to even
        {"3.5", 4, 4},
        {"-2.5", -2, -2},
        {"2147483647", 2147483647, 2147483647},
        {"2147483648", std::nullopt, std::nullopt},
        {"99999999999999999999", std::nullopt, std::nullopt},
        {"-2147483648", -2147483648, -2147483648},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(LeadingNumber(c.text), c.leading);
        EXPECT_EQ(WholeNumber(c.text), c.whole);
    }
    // AddMoney gives no value when the sum would pass either end of the int32 range.
    EXPECT_EQ(AddMoney(2147483000, 647), 2147483647);
    EXPECT_EQ(AddMoney(2147483000, 648), std::nullopt);
    EXPECT_EQ(AddMoney(-2147483647, -2), std::nullopt);
}

namespace {

// The hostname is the address plus .com, so a moved record can be told apart by its hostname as
// well as its address.
ServerRecord Server(const std::string& ip)
{
    ServerRecord record;
    record.ip = ip;
    record.hostname = ip + ".com";
    record.money = 5;
    return record;
}

} // namespace

TEST(ServerTable, KeepsTheHundredNewestInAgeOrder)
{
    ServerTable servers;
    // A slot of spaces counts as empty, so the first two stores take slots 1 and 2.
    servers[2].ip = "   ";  // blanks only: empty
    EXPECT_EQ(StoreTarget(servers, Server("1.1.1.1")), 1);
    EXPECT_EQ(StoreTarget(servers, Server("2.2.2.2")), 2);
    for (int i = 3; i <= 100; ++i)
        StoreTarget(servers, Server("10.0.0." + std::to_string(i)));

    // Full: the oldest goes, the newest is last.
    EXPECT_EQ(StoreTarget(servers, Server("9.9.9.9")), 100);
    EXPECT_EQ(servers[100].ip, "9.9.9.9");
    EXPECT_EQ(servers[99].ip, "10.0.0.100");
    EXPECT_EQ(servers[1].ip, "2.2.2.2");
    // The dropped oldest address is no longer found, and 0 means not in the table.
    EXPECT_EQ(FindServerIndex(servers, "1.1.1.1"), 0);
    EXPECT_EQ(servers[1].hostname, "2.2.2.2.com");  // whole records move

    ClearServerTable(servers);
    EXPECT_EQ(servers[5].hostname, "10.0.0.6.com");  // stale fields stay
    EXPECT_EQ(StoreTarget(servers, Server("3.3.3.3")), 1);
}

// A table with gaps is filled after its last used slot. Only once slot 100 is used does the next
// store close the gaps, keeping the old order, and put the new target in the first free slot.
TEST(ServerTable, GapsOfALoadedTableCloseUpInOrderOnceTheEndIsReached)
{
    ServerTable servers;
    servers[3] = Server("3.3.3.3");
    servers[50] = Server("50.50.50.50");
    EXPECT_EQ(StoreTarget(servers, Server("51.0.0.1")), 51);  // after the last, not into slot 1

    servers[100] = Server("100.0.0.1");
    EXPECT_EQ(StoreTarget(servers, Server("new.0.0.1")), 5);
    const char* order[] = {"3.3.3.3", "50.50.50.50", "51.0.0.1", "100.0.0.1", "new.0.0.1"};
    for (int slot = 1; slot <= 5; ++slot)
        EXPECT_EQ(servers[slot].ip, order[slot - 1]) << slot;
    for (int slot = 6; slot <= 100; ++slot)
        EXPECT_EQ(servers[slot].ip, "") << slot;
}

TEST(ServerTable, FindServerIndexIgnoresBlankSlots)
{
    ServerTable servers;
    servers[4].ip = " 10.1.1.1 ";
    servers[7].ip = "8.8.8.8";
    EXPECT_EQ(FindServerIndex(servers, "10.1.1.1"), 4);
    EXPECT_EQ(FindServerIndex(servers, "8.8.8.8"), 7);
    EXPECT_EQ(FindServerIndex(servers, "10.1.1.10"), 0);
    EXPECT_EQ(FindServerIndex(servers, ""), 0);
}

// News enters at slot 1 and pushes the rest down, so the first of thirteen falls out of the twelve
// slots. Hacker posts fill from slot 12 upward; once the list is full the newest is in slot 1 and
// hack 1 has fallen out. Clearing empties the news, hacker and chat lists but leaves the public
// files.
TEST(ServerLists, NewsFromTopHackerFromBottomChatFromTop)
{
    GameState state;
    for (int i = 1; i <= 13; ++i)
        AddToServerList(state, "news " + std::to_string(i), ServerListKind::News);
    EXPECT_EQ(state.newsPosts[1], "news 13");
    EXPECT_EQ(state.newsPosts[12], "news 2");  // news 1 pushed out

    for (int i = 1; i <= 3; ++i)
        AddToServerList(state, "hack " + std::to_string(i), ServerListKind::Hacker);
    EXPECT_EQ(state.hackerPosts[12], "hack 1");
    EXPECT_EQ(state.hackerPosts[10], "hack 3");
    AddToServerList(state, "hack 4", ServerListKind::Hacker);
    EXPECT_EQ(state.hackerPosts[9], "hack 4");
    for (int i = 5; i <= 13; ++i)
        AddToServerList(state, "hack " + std::to_string(i), ServerListKind::Hacker);
    EXPECT_EQ(state.hackerPosts[1], "hack 13");
    EXPECT_EQ(state.hackerPosts[12], "hack 2");

    AddToServerList(state, "  ", ServerListKind::Chat);
    AddToServerList(state, " Ice", ServerListKind::Chat);
    EXPECT_EQ(state.chatUsers[1], " Ice");  // stored untrimmed

    state.publicFiles[1] = "memo.txt";
    ClearServerLists(state);
    EXPECT_EQ(state.newsPosts, PostList{});
    EXPECT_EQ(state.hackerPosts, PostList{});
    EXPECT_EQ(state.chatUsers, PostList{});
    EXPECT_EQ(state.publicFiles[1], "memo.txt");
}
