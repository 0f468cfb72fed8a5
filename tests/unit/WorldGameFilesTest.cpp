// The game files of id/files: the random pick with its fresh listing, the price on line 1 and
// the text read item by item.
#include <gtest/gtest.h>

#include <map>

#include "WorldFixture.h"
#include "world/GameFiles.h"

class GameFilesTest : public WorldFixture {};

TEST_F(GameFilesTest, PickSeesOnlyPlainFilesAndFilesAddedSinceTheLastPick)
{
    EXPECT_EQ(PickServerFile(state), "");  // no folder at all
    std::filesystem::create_directories(home.dir() / "id/files/sub");
    EXPECT_EQ(PickServerFile(state), "");  // a folder holding only a subfolder
    WriteGameFile(".hidden", "1\nx\n");
    WriteGameFile("sub/inner.txt", "1\nx\n");
    WriteGameFile("memo.txt", "1\nx\n");
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(PickServerFile(state), "memo.txt");

    WriteGameFile("later.log", "1\nx\n");
    std::map<std::string, int> counts;
    for (int i = 0; i < 2000; ++i)
        ++counts[PickServerFile(state)];
    EXPECT_EQ(counts.size(), 2u);
    EXPECT_NEAR(counts["memo.txt"], 1000, 100);
    EXPECT_NEAR(counts["later.log"], 1000, 100);
}

TEST_F(GameFilesTest, PriceIsTheLeadingNumberOfLine1)
{
    struct Case {
        std::string firstLine;
        std::int16_t price;
    };
    const std::vector<Case> cases{
        {"250", 250},          {"  99 dollars", 99}, {"12.5", 12},       {"13.5", 14},
        {"-40", -40},          {"price: 10", 0},     {"", 0},            {"32767", 32767},
        {"32768", 0},          {"-32768", -32768},   {"-32769", 0},      {"99999999999", 0},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.firstLine);
        WriteGameFile("f.txt", test.firstLine + "\r\ntext\r\n");
        EXPECT_EQ(ReadFilePrice(state.paths, "f.txt"), test.price);
    }
    EXPECT_EQ(ReadFilePrice(state.paths, "missing.txt"), 0);
    WriteGameFile("empty.txt", "");
    EXPECT_EQ(ReadFilePrice(state.paths, "empty.txt"), 0);
}

TEST_F(GameFilesTest, NamesThatLeaveTheFolderAreTreatedAsMissing)
{
    // An agent file can hold any "gxfile:" name; it must not open files outside id/files.
    home.write("id/secret.txt", "500\nnot a game file\n");
    home.write("outside.txt", "700\nnot a game file\n");
    for (const std::string name : {"../secret.txt", "../../outside.txt", "..", ".", "", "files/../../outside.txt"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(ReadFilePrice(state.paths, name), 0);
        EXPECT_EQ(ReadFileText(state.paths, name), "");
    }
    EXPECT_EQ(ReadFilePrice(state.paths, std::string("a\0b", 3)), 0);
}

TEST_F(GameFilesTest, TextIsReadItemByItem)
{
    struct Case {
        std::string body;  // everything after the price line
        std::string text;
    };
    const std::vector<Case> cases{
        {"hello\r\nworld\r\n", "hello\r\nworld\r\n"},
        {"no final line end", "no final line end\r\n"},
        {"one, two,three\n", "one\r\ntwo\r\nthree\r\n"},
        {"   indented\n", "indented\r\n"},
        {"\"quoted, kept\"\n", "quoted, kept\r\n"},
        {"  \"  inner blanks  \" dropped, next\n", "  inner blanks  \r\nnext\r\n"},
        {"\"unclosed, quote\n", "unclosed, quote\r\n"},
        {"a\n\nb\n", "a\r\n\r\nb\r\n"},
        {"trailing,\n", "trailing\r\n\r\n"},
        {"said \"hi\" there\n", "said \"hi\" there\r\n"},
        {"", ""},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.body);
        WriteGameFile("f.txt", "100\r\n" + test.body);
        EXPECT_EQ(ReadFileText(state.paths, "f.txt"), test.text);
    }
    EXPECT_EQ(ReadFileText(state.paths, "missing.txt"), "");
}
