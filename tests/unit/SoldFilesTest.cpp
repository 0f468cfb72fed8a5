// SPDX-License-Identifier: GPL-3.0-or-later
// The sold-files list: half price for a name sold before, a list written whole or not at all, and
// a list left cut short by an older game.
#include <gtest/gtest.h>

#include <unistd.h>

#include "persist/LineCodec.h"
#include "persist/SoldFiles.h"
#include "TempHome.h"

TEST(SoldFiles, ResaleFetchesHalfPlusOne)
{
    TempHome home;
    GameState state;
    state.paths = home.paths();
    state.agent.codename = "ace";

    // Without a sold-files list every name fetches its full price.
    EXPECT_EQ(OfferPrice(state, "memo.txt", 250), 250);  // no list yet
    // Names are stored trimmed and lower-cased, each encoded line followed by CRLF, in the order
    // they were sold.
    RecordSoldFile(state, "  Memo.TXT ");
    RecordSoldFile(state, "zero.txt");
    RecordSoldFile(state, "one.txt");
    EXPECT_EQ(home.read("saved/ace.mls"), EncodeLine("soldfile:memo.txt") + "\r\n" + EncodeLine("soldfile:zero.txt")
                                              + "\r\n" + EncodeLine("soldfile:one.txt") + "\r\n");

    // The lookup is trimmed, case-blind and on the whole name, so "memo" does not match
    // "memo.txt". The offers fit halving rounded down plus one: 250 gives 126, 1 gives 0 + 1 = 1,
    // and -3 gives -2 + 1 = -1.
    const std::tuple<const char*, std::int16_t, std::int16_t> cases[] = {
        {"memo.txt", 250, 126}, {" MEMO.txt", 250, 126}, {"zero.txt", 0, 1}, {"one.txt", 1, 1},
        {"one.txt", -3, -1}, {"other.txt", 250, 250}, {"memo", 250, 250},
    };
    for (const auto& [name, price, offer] : cases) {
        SCOPED_TRACE(name);
        EXPECT_EQ(OfferPrice(state, name, price), offer);
    }
}

TEST(SoldFiles, AMissingFolderIsMadeWithTheAgentSavedAndTheSaleWritten)
{
    TempHome home;
    GameState state;
    state.paths = home.paths();
    state.agent.codename = "ace";
    std::filesystem::remove_all(home.dir() / "saved");
    // With the saved folder gone, recording a sale creates the folder, writes the agent file as
    // well, and then writes the list.
    ASSERT_TRUE(RecordSoldFile(state, "memo.txt"));
    EXPECT_TRUE(std::filesystem::exists(home.dir() / "saved/ace.mlk"));
    EXPECT_EQ(home.read("saved/ace.mls"), EncodeLine("soldfile:memo.txt") + "\r\n");
}

TEST(SoldFiles, AFailedWriteLeavesTheListAsItWasAndSaysWhy)
{
    TempHome home;
    GameState state;
    state.paths = home.paths();
    state.agent.codename = "ace";
    ASSERT_TRUE(RecordSoldFile(state, "memo.txt"));
    const std::string before = home.read("saved/ace.mls");
    // The stub writer puts half the bytes on disk and then fails with ENOSPC, like a full disk.
    // The result's error must carry the system's text for that errno.
    const ChunkWriter diskFull = [](int fd, std::string_view bytes) {
        (void)!::write(fd, bytes.data(), bytes.size() / 2);
        errno = ENOSPC;
        return false;
    };
    const FileResult result = RecordSoldFile(state, "payroll.xls", diskFull);
    EXPECT_FALSE(result);
    EXPECT_NE(result.error.find("No space left on device"), std::string::npos) << result.error;
    EXPECT_EQ(home.read("saved/ace.mls"), before);
    // The failed sale is not counted, so a later offer for the name stays at full price.
    EXPECT_EQ(OfferPrice(state, "payroll.xls", 250), 250);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(home.dir() / "saved"), {}), 1);  // no leftovers
}

TEST(SoldFiles, ALineCutShortByAnOlderGameStaysALineOfItsOwn)
{
    TempHome home;
    GameState state;
    state.paths = home.paths();
    state.agent.codename = "ace";
    // The list ends in a cut-off name without a trailing CRLF. The new entry must begin on a line
    // of its own, so the file matches the three lines encoded in full.
    home.write("saved/ace.mls", EncodeLine("soldfile:memo.txt") + "\r\n" + EncodeLine("soldfile:secret-plans-of-t"));
    ASSERT_TRUE(RecordSoldFile(state, "payroll.xls"));
    EXPECT_EQ(home.read("saved/ace.mls"), EncodeLines({"soldfile:memo.txt", "soldfile:secret-plans-of-t",
                                                      "soldfile:payroll.xls"}));
    EXPECT_EQ(OfferPrice(state, "payroll.xls", 250), 126);
    // The cut name matches only itself, so the full file name still fetches full price.
    EXPECT_EQ(OfferPrice(state, "secret-plans-of-the-board.doc", 250), 250);
}

TEST(SoldFiles, CleanListEntry)
{
    // Every '*' and '?' is removed wherever it stands, and the surrounding spaces are trimmed; an
    // entry made only of them becomes empty.
    EXPECT_EQ(CleanListEntry("10.1.1.1 *"), "10.1.1.1");
    EXPECT_EQ(CleanListEntry(" 10.1.1.1 ?"), "10.1.1.1");
    EXPECT_EQ(CleanListEntry("a*b?c"), "abc");
    EXPECT_EQ(CleanListEntry("**"), "");
}
