// SPDX-License-Identifier: GPL-3.0-or-later
// The word list kept in memory: it must give exactly what reading the file at every use gives,
// and a list changed on disk must be read again.
#include <gtest/gtest.h>

#include "world/TargetGeneration.h"
#include "world/WordList.h"
#include "WorldFixture.h"

using WordListTest = WorldFixture;

TEST_F(WordListTest, KeptListAndReadingAtEachUseMakeTheSameWorld)
{
    writeCodedWords(1200);  // short: some draws run past the end
    auto makeWorld = [this](LineReading reading) {
        state.wordList.setReading(reading);
        state.worldRandom.seed(77);
        std::vector<std::string> words;
        for (int i = 0; i < 300; ++i) {
            words.push_back(MakeHostWord(state));
            words.push_back(MakeWordPassword(state));
        }
        return words;
    };
    EXPECT_EQ(makeWorld(LineReading::Kept), makeWorld(LineReading::EachUse));
}

TEST_F(WordListTest, LineNumbersAreOneBasedAndStopAtTheEnd)
{
    writeWords({"first", "  second  ", "third"});
    for (LineReading reading : {LineReading::Kept, LineReading::EachUse}) {
        state.wordList.setReading(reading);
        const WordListView view = WordListView::open(state.wordList, home.dir() / "id/x-09.imz");
        EXPECT_EQ(view.line(1), "first");
        EXPECT_EQ(view.line(2), "  second  ");  // as written; the generators trim
        EXPECT_EQ(view.line(3), "third");
        EXPECT_EQ(view.line(4), std::nullopt);
        EXPECT_EQ(view.line(0), std::nullopt);
        EXPECT_EQ(WordListView::open(state.wordList, home.dir() / "id/none.imz").line(1), std::nullopt);
    }
}

TEST_F(WordListTest, ListChangedOnDiskIsReadAgain)
{
    const std::filesystem::path path = home.dir() / "id/x-09.imz";
    home.write("id/x-09.imz", "alpha\n");
    EXPECT_EQ(WordListView::open(state.wordList, path).line(1), "alpha");

    // Rewritten in place with the same size: the modification time tells.
    home.write("id/x-09.imz", "gamma\n");
    std::filesystem::last_write_time(path, std::filesystem::last_write_time(path) + std::chrono::seconds(5));
    EXPECT_EQ(WordListView::open(state.wordList, path).line(1), "gamma");

    // Replaced by another file of the same size and time: the inode tells.
    const auto time = std::filesystem::last_write_time(path);
    home.write("id/new.imz", "delta\n");
    std::filesystem::last_write_time(home.dir() / "id/new.imz", time);
    std::filesystem::rename(home.dir() / "id/new.imz", path);
    EXPECT_EQ(WordListView::open(state.wordList, path).line(1), "delta");

    std::filesystem::remove(path);
    EXPECT_EQ(WordListView::open(state.wordList, path).line(1), std::nullopt);
}

// A clock step holds the check: the file is looked at once in the step, and a change made during
// it is read at the next step.
TEST_F(WordListTest, AChangeWithinAHeldCheckIsReadOnceTheCheckIsLetGo)
{
    const std::filesystem::path path = home.dir() / "id/x-09.imz";
    home.write("id/x-09.imz", "alpha\n");
    state.wordList.holdCheck();
    EXPECT_EQ(WordListView::open(state.wordList, path).line(1), "alpha");
    home.write("id/x-09.imz", "gamma-delta\n");
    EXPECT_EQ(WordListView::open(state.wordList, path).line(1), "alpha");
    state.wordList.releaseCheck();
    EXPECT_EQ(WordListView::open(state.wordList, path).line(1), "gamma-delta");

    // Each hold checks afresh; a list gone stays gone for the whole hold.
    state.wordList.holdCheck();
    home.write("id/x-09.imz", "epsilon-zeta-eta\n");
    EXPECT_EQ(WordListView::open(state.wordList, path).line(1), "epsilon-zeta-eta");
    state.wordList.releaseCheck();
    std::filesystem::remove(path);
    state.wordList.holdCheck();
    EXPECT_EQ(WordListView::open(state.wordList, path).line(1), std::nullopt);
    EXPECT_EQ(WordListView::open(state.wordList, path).line(1), std::nullopt);
    state.wordList.releaseCheck();
}
