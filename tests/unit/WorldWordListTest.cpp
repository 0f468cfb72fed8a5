// The word list kept in memory: it must give exactly what reading the file at every use gives,
// and a list changed on disk must be read again.
#include <gtest/gtest.h>

#include "world/TargetGeneration.h"
#include "world/WordList.h"
#include "WorldFixture.h"

class WordListTest : public WorldFixture {
protected:
    ~WordListTest() override { SetWordListReading(WordListReading::Once); }
};

TEST_F(WordListTest, KeptListAndReadingAtEachUseMakeTheSameWorld)
{
    WriteCodedWords(1200);  // short: some draws run past the end
    auto makeWorld = [this](WordListReading reading) {
        SetWordListReading(reading);
        state.random.seed(77);
        std::vector<std::string> words;
        for (int i = 0; i < 300; ++i) {
            words.push_back(MakeHostWord(state));
            words.push_back(MakeWordPassword(state));
        }
        return words;
    };
    EXPECT_EQ(makeWorld(WordListReading::Once), makeWorld(WordListReading::EachUse));
}

TEST_F(WordListTest, LineNumbersAreOneBasedAndStopAtTheEnd)
{
    WriteWords({"first", "  second  ", "third"});
    for (WordListReading reading : {WordListReading::Once, WordListReading::EachUse}) {
        SetWordListReading(reading);
        const WordListView view = WordListView::Open(home.dir() / "id/x-09.imz");
        EXPECT_EQ(view.Line(1), "first");
        EXPECT_EQ(view.Line(2), "  second  ");  // as written; the generators trim
        EXPECT_EQ(view.Line(3), "third");
        EXPECT_EQ(view.Line(4), std::nullopt);
        EXPECT_EQ(view.Line(0), std::nullopt);
        EXPECT_EQ(WordListView::Open(home.dir() / "id/none.imz").Line(1), std::nullopt);
    }
}

TEST_F(WordListTest, ListChangedOnDiskIsReadAgain)
{
    const std::filesystem::path path = home.dir() / "id/x-09.imz";
    home.write("id/x-09.imz", "alpha\n");
    EXPECT_EQ(WordListView::Open(path).Line(1), "alpha");

    // Rewritten in place with the same size: the modification time tells.
    home.write("id/x-09.imz", "gamma\n");
    std::filesystem::last_write_time(path, std::filesystem::last_write_time(path) + std::chrono::seconds(5));
    EXPECT_EQ(WordListView::Open(path).Line(1), "gamma");

    // Replaced by another file of the same size and time: the inode tells.
    const auto time = std::filesystem::last_write_time(path);
    home.write("id/new.imz", "delta\n");
    std::filesystem::last_write_time(home.dir() / "id/new.imz", time);
    std::filesystem::rename(home.dir() / "id/new.imz", path);
    EXPECT_EQ(WordListView::Open(path).Line(1), "delta");

    std::filesystem::remove(path);
    EXPECT_EQ(WordListView::Open(path).Line(1), std::nullopt);
}
