#include <gtest/gtest.h>

#include "persist/LineCodec.h"
#include "persist/SoldFiles.h"
#include "TempHome.h"

TEST(SoldFiles, ResaleFetchesHalfPlusOne)
{
    TempHome home;
    GameState state;
    state.paths = home.paths();
    state.agent.codename = "ace";

    EXPECT_EQ(OfferPrice(state, "memo.txt", 250), 250);  // no list yet
    RecordSoldFile(state, "  Memo.TXT ");
    RecordSoldFile(state, "zero.txt");
    RecordSoldFile(state, "one.txt");
    EXPECT_EQ(home.read("saved/ace.mls"), EncodeLine("soldfile:memo.txt") + "\r\n" + EncodeLine("soldfile:zero.txt")
                                              + "\r\n" + EncodeLine("soldfile:one.txt") + "\r\n");

    const std::tuple<const char*, std::int16_t, std::int16_t> cases[] = {
        {"memo.txt", 250, 126}, {" MEMO.txt", 250, 126}, {"zero.txt", 0, 1}, {"one.txt", 1, 1},
        {"one.txt", -3, -1}, {"other.txt", 250, 250}, {"memo", 250, 250},
    };
    for (const auto& [name, price, offer] : cases) {
        SCOPED_TRACE(name);
        EXPECT_EQ(OfferPrice(state, name, price), offer);
    }
}

TEST(SoldFiles, MissingFolderSavesTheAgentInstead)
{
    TempHome home;
    GameState state;
    state.paths = home.paths();
    state.agent.codename = "ace";
    std::filesystem::remove_all(home.dir() / "saved");
    RecordSoldFile(state, "memo.txt");
    EXPECT_TRUE(std::filesystem::exists(home.dir() / "saved/ace.mlk"));
    EXPECT_FALSE(std::filesystem::exists(home.dir() / "saved/ace.mls"));
}

TEST(SoldFiles, CleanListEntry)
{
    EXPECT_EQ(CleanListEntry("10.1.1.1 *"), "10.1.1.1");
    EXPECT_EQ(CleanListEntry(" 10.1.1.1 ?"), "10.1.1.1");
    EXPECT_EQ(CleanListEntry("a*b?c"), "abc");
    EXPECT_EQ(CleanListEntry("**"), "");
}
