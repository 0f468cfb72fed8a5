// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "core/GameState.h"
#include "rules/servers/PostRowMap.h"
#include "rules/servers/ServerBrowserRules.h"
#include "world/ServerLists.h"

// AddToServerList fills hacker slots from 12 downward, so with three posts the shown slots are 10
// to 12.
TEST(ServerBrowserRules, HackerRowsOpenTheSlotTheyShow)
{
    GameState state;
    for (const char* post : {"Day 1 (3 AM) first", "Day 1 (6 AM) second", "Day 1 (9 AM) third"})
        AddToServerList(state, post, ServerListKind::Hacker);  // slots 12, 11, 10
    ASSERT_EQ(state.hackerPosts[10], "Day 1 (9 AM) third");

    const ServerListing listing = ListServer(state, ServerMode::Hacker);
    const int items = ShownRowCount(listing);
    ASSERT_EQ(items, 3);
    EXPECT_EQ(listing.rowMap.slotAt(1), 12);  // registered last
    EXPECT_EQ(listing.rowMap.slotAt(3), 10);
    // The rows come out mirrored. Row 0 reads place 1 of the map, which holds slot 12, and
    // MirrorHackerSlot(12, 3) gives 10, the newest post.
    for (int row = 0; row < 3; ++row) {
        SCOPED_TRACE(row);
        EXPECT_EQ(PostSlotForRow(ServerMode::Hacker, row, listing.rowMap, items), 10 + row);
    }
}

TEST(ServerBrowserRules, SingleHackerPostAndFullList)
{
    GameState state;
    AddToServerList(state, "Day 1 (3 AM) only", ServerListKind::Hacker);
    const ServerListing single = ListServer(state, ServerMode::Hacker);
    ASSERT_EQ(ShownRowCount(single), 1);
    // With one post, MirrorHackerSlot sends any slot to 12 (see the table below), so every row,
    // even an empty one, opens it.
    for (int row = 0; row < 12; ++row)
        EXPECT_EQ(PostSlotForRow(ServerMode::Hacker, row, single.rowMap, 1), 12);

    // Fifteen posts in all, but the list and the display hold twelve. With 12 items the mirror
    // maps t to 13 - t, so row r opens slot r + 1.
    for (int i = 0; i < 14; ++i)
        AddToServerList(state, "Day 2 (3 AM) post " + std::to_string(i), ServerListKind::Hacker);
    const ServerListing full = ListServer(state, ServerMode::Hacker);
    ASSERT_EQ(ShownRowCount(full), 12);
    for (int row = 0; row < 12; ++row) {
        SCOPED_TRACE(row);
        EXPECT_EQ(PostSlotForRow(ServerMode::Hacker, row, full.rowMap, 12), row + 1);
    }
}

TEST(ServerBrowserRules, MirroredSlotsAndRowMapShifts)
{
    // With `items` posts the shown slots are 13 - items through 12. A t inside that range maps to
    // 25 - items - t, so 12 of 3 gives 10 and 11 of 2 gives 12. A t outside it, such as 9 of 3 or
    // 7 of 0, is returned as it is. With one item every t, even 0, gives 12.
    const struct {
        int t, items, slot;
    } cases[] = {
        {12, 3, 10}, {11, 3, 11}, {10, 3, 12}, {9, 3, 9}, {0, 3, 0},
        {5, 1, 12}, {0, 1, 12}, {7, 0, 7}, {1, 12, 12}, {12, 12, 1}, {12, 2, 11}, {11, 2, 12}, {10, 2, 10},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.t) + " of " + std::to_string(c.items));
        EXPECT_EQ(MirrorHackerSlot(c.t, c.items), c.slot);
    }

    // Thirteen registrations into twelve places: place 1 holds the newest slot, and the oldest
    // drops off the far end. shiftDown moves each slot one place further and leaves 0 in place 1.
    // clear sets every place to 0.
    PostRowMap rowMap;
    for (int slot = 1; slot <= 13; ++slot)
        rowMap.registerRow(slot);
    EXPECT_EQ(rowMap.slotAt(1), 13);
    EXPECT_EQ(rowMap.slotAt(12), 2);  // slot 1 fell out of place 12
    rowMap.shiftDown();
    EXPECT_EQ(rowMap.slotAt(1), 0);
    EXPECT_EQ(rowMap.slotAt(12), 3);
    rowMap.clear();
    EXPECT_EQ(rowMap.slotAt(12), 0);
}

TEST(ServerBrowserRules, NewsRowsAndChatRows)
{
    GameState state;
    // A '%' in a post separates its lines. The newest news post takes slot 1 and row 0.
    AddToServerList(state, "Day 1 (3 AM) older%second line", ServerListKind::News);
    AddToServerList(state, "  Day 1 (6 AM) newer  ", ServerListKind::News);
    const auto news = ServerListRows(state, ServerListKind::News);
    ASSERT_EQ(news.size(), 2u);
    EXPECT_EQ(news[0].slot, 1);
    EXPECT_EQ(news[0].text, "Day 1 (6 AM) newer");  // trimmed
    EXPECT_EQ(news[1].text, "Day 1 (3 AM) older");  // first line only
    PostRowMap unused;
    // News rows are not mirrored: row 1 opens slot 2. A chat row opens no post slot at all.
    EXPECT_EQ(PostSlotForRow(ServerMode::News, 1, unused, 2), 2);
    EXPECT_EQ(PostSlotForRow(ServerMode::Chat, 0, unused, 2), 0);

    state.chatUsers[1] = "Dude";
    // A user name of blanks gives no row, but the rows keep their own slots, so the second row
    // carries slot 3.
    state.chatUsers[2] = "   ";
    state.chatUsers[3] = "angler ed";
    const auto chat = ServerListRows(state, ServerListKind::Chat);
    ASSERT_EQ(chat.size(), 2u);
    EXPECT_EQ(chat[1].text, "angler ed");
    EXPECT_EQ(chat[1].slot, 3);
}

TEST(ServerBrowserRules, RowsOpenThePostsOfTheirFillOrAChat)
{
    GameState state;
    AddToServerList(state, "Day 1 (3 AM) older%second line", ServerListKind::News);
    AddToServerList(state, "  Day 1 (6 AM) newer  ", ServerListKind::News);
    const ServerListing news = ListServer(state, ServerMode::News);
    // A post arriving after the fill pushes the game's list down; the listing keeps its posts.
    AddToServerList(state, "Day 1 (9 AM) newest", ServerListKind::News);
    const RowOpening older = OpenServerRow(news, 1);
    EXPECT_EQ(older.kind, RowOpening::Kind::Post);
    // The heading is PostViewerHead of the untrimmed post, which is 30 characters here and so kept
    // whole. The opened text keeps the '%' and the second line that the row text drops.
    EXPECT_EQ(older.heading, "Day 1 (3 AM) older%second line...");
    EXPECT_EQ(older.text, "Day 1 (3 AM) older%second line");
    EXPECT_EQ(OpenServerRow(news, 0).text, "Day 1 (6 AM) newer");  // trimmed
    // Row -1 and row 2 lie outside the two rows of this listing.
    for (const int row : {-1, 2})
        EXPECT_EQ(OpenServerRow(news, row).kind, RowOpening::Kind::Nothing);

    state.chatUsers[1] = "Dude";
    state.chatUsers[2] = "%blank first line";
    const ServerListing chat = ListServer(state, ServerMode::Chat);
    const RowOpening dude = OpenServerRow(chat, 0);
    EXPECT_EQ(dude.kind, RowOpening::Kind::Chat);
    EXPECT_EQ(dude.talker, "Dude");
    EXPECT_EQ(OpenServerRow(chat, 1).kind, RowOpening::Kind::Nothing);  // the row shows nothing
    EXPECT_EQ(chat.rowMap.slotAt(1), 0);  // chat rows have no posts

    // ServerMode::None lists nothing, so any row opens Nothing.
    const ServerListing none = ListServer(state, ServerMode::None);
    EXPECT_TRUE(none.rows.empty());
    EXPECT_EQ(OpenServerRow(none, 0).kind, RowOpening::Kind::Nothing);
}

// The headings and information boxes are worded by the window (checked in its window test).
TEST(ServerBrowserRules, ModesAndTheirLists)
{
    EXPECT_EQ(ServerListKindFor(ServerMode::Hacker), ServerListKind::Hacker);
    // ServerMode::None has no list kind.
    EXPECT_EQ(ServerListKindFor(ServerMode::None), std::nullopt);
}

TEST(ServerBrowserRules, ViewerHeadIsTheFirst32Characters)
{
    // "..." is always appended, even after a short or an empty text. The second case is cut at
    // exactly 32 characters, ending inside "from".
    EXPECT_EQ(PostViewerHead("Day 1 (3 AM) short"), "Day 1 (3 AM) short...");
    EXPECT_EQ(PostViewerHead("Day 12 (11 PM) ADVERTISEMENT from 10.1.2.3"), "Day 12 (11 PM) ADVERTISEMENT fro...");
    EXPECT_EQ(PostViewerHead(""), "...");
}
