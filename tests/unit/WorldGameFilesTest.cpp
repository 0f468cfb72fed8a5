// SPDX-License-Identifier: GPL-3.0-or-later
// The game files of id/files: the random pick with its kept listing, the price on line 1 and
// the text read item by item.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>

#include <map>

#include "world/GameFiles.h"
#include "WorldFixture.h"

class GameFilesTest : public WorldFixture {};

TEST_F(GameFilesTest, PickSeesOnlyPlainFilesAndFilesAddedSinceTheLastPick)
{
    EXPECT_EQ(PickServerFile(state), "");  // no folder at all
    std::filesystem::create_directories(home.dir() / "id/files/sub");
    EXPECT_EQ(PickServerFile(state), "");  // a folder holding only a subfolder
    writeGameFile(".hidden", "1\nx\n");
    writeGameFile("sub/inner.txt", "1\nx\n");
    writeGameFile("memo.txt", "1\nx\n");
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(PickServerFile(state), "memo.txt");

    writeGameFile("later.log", "1\nx\n");
    std::map<std::string, int> counts;
    for (int i = 0; i < 2000; ++i)
        ++counts[PickServerFile(state)];
    EXPECT_EQ(counts.size(), 2u);
    EXPECT_NEAR(counts["memo.txt"], 1000, 100);
    EXPECT_NEAR(counts["later.log"], 1000, 100);
}

namespace {

timespec Modified(const std::filesystem::path& folder)
{
    struct stat info {};
    EXPECT_EQ(stat(folder.c_str(), &info), 0);
    return info.st_mtim;
}

// Gives the folder the modification time `when`, whatever the file system's clock did; false when
// the file system cannot keep it to the nanosecond.
bool SetModified(const std::filesystem::path& folder, timespec when)
{
    const timespec times[2] = {{0, UTIME_OMIT}, when};
    if (utimensat(AT_FDCWD, folder.c_str(), times, 0) != 0)
        return false;
    const timespec kept = Modified(folder);
    return kept.tv_sec == when.tv_sec && kept.tv_nsec == when.tv_nsec;
}

using Names = std::vector<std::string>;

} // namespace

TEST_F(GameFilesTest, KeptListingFollowsEveryChangeOfTheFolder)
{
    // Changes that the test dates itself, long ago and a nanosecond apart: the folder's own clock
    // may tick too coarsely to tell them apart, and a recent time is never trusted (below).
    const std::filesystem::path folder = home.dir() / "id/files";
    const std::string path = folder.string();
    writeGameFile("a.txt", "1\nx\n");
    timespec when{1'600'000'000, 5};
    if (!SetModified(folder, when))
        GTEST_SKIP() << "the file system keeps no nanoseconds";
    KeptFolderListing& kept = state.gameFiles;
    EXPECT_EQ(kept.files(path), Names{"a.txt"});

    // While the time holds, the kept names are used, even when the folder's entries changed
    // behind the time's back: the time is all that is asked.
    writeGameFile("b.txt", "1\nx\n");
    SetModified(folder, when);
    EXPECT_EQ(kept.files(path), Names{"a.txt"});

    // One nanosecond later is a changed folder: an added file and a removed one are seen.
    ++when.tv_nsec;
    SetModified(folder, when);
    EXPECT_EQ(kept.files(path), (Names{"a.txt", "b.txt"}));
    std::filesystem::remove(folder / "a.txt");
    ++when.tv_nsec;
    SetModified(folder, when);
    EXPECT_EQ(kept.files(path), Names{"b.txt"});
    EXPECT_EQ(PickServerFile(state), "b.txt");

    // Another folder with the very same time is another listing.
    home.write("other/files/z.txt", "1\nx\n");
    ASSERT_TRUE(SetModified(home.dir() / "other/files", when));
    EXPECT_EQ(kept.files((home.dir() / "other/files").string()), Names{"z.txt"});
    EXPECT_EQ(kept.files(path), Names{"b.txt"});

    // A folder that went away lists nothing, and lists again when it is back.
    std::filesystem::remove_all(folder);
    EXPECT_EQ(PickServerFile(state), "");
    writeGameFile("c.txt", "1\nx\n");
    SetModified(folder, when);
    EXPECT_EQ(PickServerFile(state), "c.txt");
}

TEST_F(GameFilesTest, ARecentlyChangedFolderIsListedAgainAtEveryPick)
{
    // A file added within one tick of the folder's clock leaves the folder its time; while that
    // time is recent, no listing is kept, so the file is seen all the same.
    writeGameFile("a.txt", "1\nx\n");
    const std::filesystem::path folder = home.dir() / "id/files";
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    if (!SetModified(folder, now))
        GTEST_SKIP() << "the file system keeps no nanoseconds";
    EXPECT_EQ(PickServerFile(state), "a.txt");
    writeGameFile("b.txt", "1\nx\n");
    SetModified(folder, now);
    EXPECT_EQ(state.gameFiles.files(folder.string()), (Names{"a.txt", "b.txt"}));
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
        writeGameFile("f.txt", test.firstLine + "\r\ntext\r\n");
        EXPECT_EQ(ReadFilePrice(state.paths, "f.txt"), test.price);
    }
    EXPECT_EQ(ReadFilePrice(state.paths, "missing.txt"), 0);
    writeGameFile("empty.txt", "");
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
        EXPECT_EQ(ReadFileText(state.paths, name, TextLanguage::English), "");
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
        writeGameFile("f.txt", "100\r\n" + test.body);
        EXPECT_EQ(ReadFileText(state.paths, "f.txt", TextLanguage::English), test.text);
    }
    EXPECT_EQ(ReadFileText(state.paths, "missing.txt", TextLanguage::English), "");
}

TEST_F(GameFilesTest, GermanTextComesFromTheGermanSetThePriceAlwaysFromTheEnglishOne)
{
    writeGameFile("memo.txt", "100\nhello, world\n");
    writeGameFile("plans.txt", "250\nplans\n");
    home.write("id/de/files/memo.txt", "999\n\"hallo, Welt\"\n");  // a wrong price must not count

    EXPECT_EQ(ReadFileText(state.paths, "memo.txt", TextLanguage::German), "hallo, Welt\r\n");
    EXPECT_EQ(ReadFileText(state.paths, "memo.txt", TextLanguage::English), "hello\r\nworld\r\n");
    EXPECT_EQ(ReadFileText(state.paths, "plans.txt", TextLanguage::German), "plans\r\n");  // no German copy
    EXPECT_EQ(ReadFileText(state.paths, "missing.txt", TextLanguage::German), "");
    EXPECT_EQ(ReadFilePrice(state.paths, "memo.txt"), 100);
}

// A clock step holds the check: the folder is looked at once in the step, and a file added during
// it takes part from the next step on.
TEST_F(GameFilesTest, AFileAddedWithinAHeldCheckIsPickedOnceTheCheckIsLetGo)
{
    writeGameFile("memo.txt", "1\nx\n");
    state.gameFiles.holdCheck();
    EXPECT_EQ(PickServerFile(state), "memo.txt");
    std::filesystem::remove(home.dir() / "id/files/memo.txt");
    writeGameFile("later.log", "1\nx\n");
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(PickServerFile(state), "memo.txt");
    state.gameFiles.releaseCheck();
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(PickServerFile(state), "later.log");
}
