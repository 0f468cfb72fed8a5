// SPDX-License-Identifier: GPL-3.0-or-later
// The agent file and the mask file saved as one step: a failed or cut-off save, the temporary files
// it leaves, the mode of the files, the previous save that each save keeps and its restore, save
// numbers past their largest value, and the pair of a copy loaded under another name.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <limits>

#include "persist/AgentFile.h"
#include "persist/AgentPaths.h"
#include "persist/AtomicFile.h"
#include "persist/LineCodec.h"
#include "persist/MaskFile.h"
#include "persist/SavedAgents.h"
#include "persist/SavePair.h"
#include "TempHome.h"

namespace fs = std::filesystem;

namespace {

class SavePair : public ::testing::Test {
protected:
    SavePair()
    {
        state.paths = home.paths();
        state.agent.codename = "ace";
        state.clock = GameClock{1, 12, 0, true};
    }

    // A save whose cash and robbed servers tell which save it was.
    FileResult Save(int n, const ChunkWriter& writer = {})
    {
        state.agent.cash = n;
        state.crackedCount = 0;
        for (int i = 1; i <= n % 5; ++i)
            RecordCrackedServer(state, ServerRecord{"10.0.0." + std::to_string(i), "h", "p", 0, "", "", 0, 30},
                                RecordOrigin::MaskFileLoad);
        return SaveAgentFile(state, writer);
    }

    AgentLoad Load(GameState& loaded, const char* file = "ace.mlk") const
    {
        loaded.paths = home.paths();
        return LoadAgentFile(loaded, home.dir() / "saved" / file);
    }

    fs::path Saved(const std::string& name) const { return home.dir() / "saved" / name; }
    PairPaths Pair() const { return PairOfAgentFile(Saved("ace.mlk")); }

    std::vector<std::string> SavedFiles() const
    {
        std::vector<std::string> names;
        for (const fs::directory_entry& entry : fs::directory_iterator(home.dir() / "saved"))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    // The cash of the previous save (which tells which save it was), and its number; -1 for none.
    std::pair<std::int32_t, std::int64_t> Previous() const
    {
        const std::optional<PreviousSave> previous = FindPreviousSave(Pair());
        if (!previous)
            return {-1, -1};
        GameState copy;
        return {ReadAgentFile(copy, previous->files.agent).agent.cash, static_cast<std::int64_t>(previous->count)};
    }

    // Puts the pair of the last save back as a save cut off between its two renames leaves it: its
    // agent file in place, its mask file still a temporary file, the one before in its place.
    void CutBetweenRenames(const std::string& maskBefore)
    {
        fs::rename(Saved("ace.msk"), Saved(".ace.msk.Ab12Cd"));
        home.write("saved/ace.msk", maskBefore);
    }

    TempHome home;
    GameState state;
};

mode_t ModeOf(const fs::path& path)
{
    struct stat info {};
    ::stat(path.c_str(), &info);
    return info.st_mode & 0777;
}

std::vector<std::string> WithoutLinesStarting(const std::string& bytes, std::initializer_list<std::string_view> keys)
{
    std::vector<std::string> kept;
    for (const std::string& line : SplitLines(bytes)) {
        const std::string plain = DecodeLine(line);
        if (std::none_of(keys.begin(), keys.end(), [&plain](std::string_view key) { return plain.starts_with(key); }))
            kept.push_back(plain);
    }
    return kept;
}

} // namespace

TEST_F(SavePair, AFailureWhileWritingEitherFileKeepsTheOldPairAndThePreviousSave)
{
    ASSERT_TRUE(Save(1));
    ASSERT_TRUE(Save(2));
    const std::string agentBefore = home.read("saved/ace.mlk");
    const std::string maskBefore = home.read("saved/ace.msk");
    for (int failingWrite : {1, 2}) {
        SCOPED_TRACE(failingWrite);
        int writes = 0;
        const ChunkWriter failing = [&](int fd, std::string_view bytes) {
            if (++writes < failingWrite)
                return ::write(fd, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size());
            (void)!::write(fd, bytes.data(), bytes.size() / 2);
            errno = ENOSPC;
            return false;
        };
        const FileResult result = Save(99, failing);
        EXPECT_FALSE(result);
        EXPECT_NE(result.error.find("No space left on device"), std::string::npos) << result.error;
        EXPECT_EQ(home.read("saved/ace.mlk"), agentBefore);
        EXPECT_EQ(home.read("saved/ace.msk"), maskBefore);
        EXPECT_EQ(SavedFiles(), (std::vector<std::string>{"ace.mlh", "ace.mlk", "ace.msk", "ace.previous"}));
        EXPECT_EQ(Previous(), std::make_pair(1, std::int64_t{1}));
    }
}

TEST_F(SavePair, ALoadFinishesASaveCutOffBetweenItsTwoRenames)
{
    ASSERT_TRUE(Save(3));
    const std::string oldMask = home.read("saved/ace.msk");
    ASSERT_TRUE(Save(4));
    CutBetweenRenames(oldMask);
    home.write("saved/.ace.mlk.zz99ZZ", home.read("saved/ace.mlk").substr(0, 40));  // a torn leftover

    GameState loaded;
    const AgentLoad load = Load(loaded);
    ASSERT_TRUE(load);
    EXPECT_TRUE(load.report.clean()) << load.report.listing();
    EXPECT_EQ(load.report.listing(),
              "repaired: the agent file and the mask file were completed from save 2, which was cut off\n"
              "removed 1 temporary file of interrupted saves\n");
    EXPECT_EQ(loaded.agent.cash, 4);
    EXPECT_EQ(loaded.agent.owned, 4);
    EXPECT_EQ(loaded.savedPair.count, 2u);
    EXPECT_EQ(SavedFiles(), (std::vector<std::string>{"ace.mlh", "ace.mlk", "ace.msk", "ace.previous"}));
    EXPECT_EQ(Previous(), std::make_pair(3, std::int64_t{1}));
}

TEST_F(SavePair, ASaveNeverThrowsAwayWhatAnInterruptedSaveLeftForTheNextLoad)
{
    ASSERT_TRUE(Save(3));
    const std::string oldMask = home.read("saved/ace.msk");
    ASSERT_TRUE(Save(4));
    CutBetweenRenames(oldMask);  // save 2's mask rename failed
    const ChunkWriter failsAtOnce = [](int, std::string_view) {
        errno = EIO;
        return false;
    };
    ASSERT_FALSE(Save(5, failsAtOnce));

    GameState loaded;
    const AgentLoad load = Load(loaded);
    ASSERT_TRUE(load);
    EXPECT_TRUE(load.report.clean()) << load.report.listing();
    EXPECT_EQ(loaded.agent.cash, 4);
    EXPECT_EQ(loaded.agent.owned, 4);
    EXPECT_EQ(Previous(), std::make_pair(3, std::int64_t{1}));
}

TEST_F(SavePair, APairOutOfStepWithoutItsPartnerIsReported)
{
    ASSERT_TRUE(Save(3));
    const std::string oldMask = home.read("saved/ace.msk");
    ASSERT_TRUE(Save(4));
    home.write("saved/ace.msk", oldMask);

    GameState loaded;
    const AgentLoad load = Load(loaded);
    ASSERT_TRUE(load);
    EXPECT_EQ(load.report.listing(), "ace.mlk: save number: is from save 2, the mask file from save 1\n");
}

TEST_F(SavePair, AMissingMaskFileIsSaidAsSuchAndThePreviousSaveOutlivesTheNextSave)
{
    ASSERT_TRUE(Save(1));
    ASSERT_TRUE(Save(2));
    fs::remove(Saved("ace.msk"));

    GameState loaded;
    const AgentLoad load = Load(loaded);
    ASSERT_TRUE(load);
    EXPECT_EQ(load.report.listing(), "ace.msk: missing file: the mask file is missing\n");
    EXPECT_EQ(load.report.summary(), "ace.msk: the mask file is missing");
    EXPECT_TRUE(HasPreviousSave(Saved("ace.mlk")));

    // Played on and saved: the pair without its mask file is not kept, save 1 stays the previous.
    ASSERT_TRUE(SaveAgentFile(loaded));
    EXPECT_EQ(Previous(), std::make_pair(1, std::int64_t{1}));
    ASSERT_TRUE(SaveAgentFile(loaded));
    EXPECT_EQ(Previous(), std::make_pair(2, std::int64_t{3}));
}

TEST_F(SavePair, TemporaryFilesGoAtTheNextLoadSaveAndDelete)
{
    const std::vector<std::string> leftovers{".ace.mlk.a1B2c3", ".ace.msk.Z9y8X7"};
    const auto leave = [&] {
        for (const std::string& name : leftovers)
            home.write("saved/" + name, "torn");
        home.write("saved/.acex.mlk.a1B2c3", "another agent's");
    };
    leave();
    ASSERT_TRUE(Save(1));
    EXPECT_EQ(SavedFiles(), (std::vector<std::string>{".acex.mlk.a1B2c3", "ace.mlh", "ace.mlk", "ace.msk"}));

    leave();
    home.write("saved/ace.previous/.1.mlk.Qq11Qq", "a copy cut short");
    GameState loaded;
    ASSERT_TRUE(Load(loaded));
    EXPECT_EQ(SavedFiles(), (std::vector<std::string>{".acex.mlk.a1B2c3", "ace.mlh", "ace.mlk", "ace.msk", "ace.previous"}));
    EXPECT_TRUE(fs::is_empty(Saved("ace.previous")));

    ASSERT_TRUE(Save(2));  // now with a previous save
    leave();
    home.write("saved/ace.mls", "sold");
    EXPECT_EQ(DeleteAgentFiles(home.dir() / "saved", "ace.mlk"), 9);  // the ledger and its copy too
    EXPECT_EQ(SavedFiles(), (std::vector<std::string>{".acex.mlk.a1B2c3"}));
}

TEST_F(SavePair, SavesKeepTheFilesModeAndNewFilesFollowTheUmask)
{
    const mode_t umaskBefore = ::umask(027);
    ASSERT_TRUE(Save(1));
    EXPECT_EQ(ModeOf(Saved("ace.mlk")), 0640u);
    EXPECT_EQ(ModeOf(Saved("ace.msk")), 0640u);
    ::umask(umaskBefore);

    fs::permissions(Saved("ace.mlk"), fs::perms::owner_read | fs::perms::owner_write);
    fs::permissions(Saved("ace.msk"), fs::perms::owner_read | fs::perms::owner_write);
    ASSERT_TRUE(Save(2));
    ASSERT_TRUE(Save(3));
    for (const char* name : {"ace.mlk", "ace.msk", "ace.previous/2.mlk", "ace.previous/2.msk"})
        EXPECT_EQ(ModeOf(Saved(name)), 0600u) << name;
}

TEST_F(SavePair, EachSaveKeepsThePreviousGoodPairForRestore)
{
    ASSERT_TRUE(Save(1));
    EXPECT_FALSE(HasPreviousSave(Saved("ace.mlk")));  // a first save has none
    ASSERT_TRUE(Save(2));
    ASSERT_TRUE(Save(3));
    EXPECT_EQ(Previous(), std::make_pair(2, std::int64_t{2}));
    // Only the previous save is kept (agent, mask and ledger), not every save before it.
    EXPECT_EQ(std::distance(fs::directory_iterator(Saved("ace.previous")), fs::directory_iterator()), 3);

    // A damaged pair loaded anyway is never kept: the previous save stays save 2.
    const std::string third = home.read("saved/ace.mlk");
    home.write("saved/ace.mlk", third.substr(0, third.size() / 2));
    GameState damaged;
    const AgentLoad load = Load(damaged);
    ASSERT_TRUE(load);
    ASSERT_FALSE(load.report.clean());
    ASSERT_TRUE(SaveAgentFile(damaged));
    EXPECT_EQ(Previous(), std::make_pair(2, std::int64_t{2}));

    ASSERT_TRUE(RestorePreviousSave(Saved("ace.mlk")));
    GameState restored;
    const AgentLoad again = Load(restored);
    ASSERT_TRUE(again);
    EXPECT_TRUE(again.report.clean()) << again.report.listing();
    EXPECT_EQ(restored.agent.cash, 2);
    EXPECT_EQ(restored.agent.owned, 2);
    // Put back, it is the pair in place; the save before it is gone, so none is offered.
    EXPECT_FALSE(HasPreviousSave(Saved("ace.mlk")));
    ASSERT_TRUE(SaveAgentFile(restored));
    EXPECT_EQ(Previous(), std::make_pair(2, std::int64_t{2}));
}

TEST_F(SavePair, OlderSavesWithoutSaveNumbersOrChecksumsLoadClean)
{
    ASSERT_TRUE(Save(3));
    for (const char* name : {"saved/ace.mlk", "saved/ace.msk"})
        home.write(name, EncodeLines(WithoutLinesStarting(home.read(name), {"savecount:", "checksum:"})));
    fs::remove(Saved("ace.mlh"));  // older games kept no ledger
    GameState loaded;
    const AgentLoad load = Load(loaded);
    ASSERT_TRUE(load);
    EXPECT_TRUE(load.report.clean()) << load.report.listing();
    EXPECT_EQ(loaded.agent.cash, 3);
    EXPECT_EQ(loaded.agent.owned, 3);
    EXPECT_TRUE(loaded.savedPair.good);

    // Its next save keeps it, under the number before its own.
    ASSERT_TRUE(SaveAgentFile(loaded));
    EXPECT_EQ(Previous(), std::make_pair(3, std::int64_t{0}));
}

TEST_F(SavePair, ThePairAnOlderGameKeptIsThePreviousSaveUntilTheNextSave)
{
    ASSERT_TRUE(Save(1));
    const std::string agent = home.read("saved/ace.mlk");
    const std::string mask = home.read("saved/ace.msk");
    ASSERT_TRUE(Save(2));
    fs::remove_all(Saved("ace.previous"));
    home.write("saved/ace.mlk.bak", agent);
    home.write("saved/ace.msk.bak", mask);
    EXPECT_EQ(Previous(), std::make_pair(1, std::int64_t{1}));

    GameState loaded;
    ASSERT_TRUE(Load(loaded));
    ASSERT_TRUE(SaveAgentFile(loaded));
    EXPECT_EQ(Previous(), std::make_pair(2, std::int64_t{2}));
    EXPECT_EQ(SavedFiles(), (std::vector<std::string>{"ace.mlh", "ace.mlk", "ace.msk", "ace.previous"}));
}

TEST_F(SavePair, TheSaveNumberRunsOnPastItsLargestValue)
{
    state.savedPair = {"ace", std::numeric_limits<std::uint64_t>::max() - 1, false};
    ASSERT_TRUE(Save(1));  // save 18446744073709551615
    ASSERT_TRUE(Save(2));  // save 0
    EXPECT_EQ(WithoutLinesStarting(home.read("saved/ace.mlk"), {"checksum:"}).back(), "savecount:0");
    EXPECT_EQ(Previous(), std::make_pair(1, static_cast<std::int64_t>(-1)));  // the largest number, read back

    // A save cut off between its renames is still seen and finished past the turn.
    const std::string maskBefore = home.read("saved/ace.msk");
    ASSERT_TRUE(Save(3));  // save 1
    CutBetweenRenames(maskBefore);
    GameState loaded;
    const AgentLoad load = Load(loaded);
    ASSERT_TRUE(load);
    EXPECT_TRUE(load.report.clean()) << load.report.listing();
    EXPECT_EQ(loaded.agent.cash, 3);
    EXPECT_EQ(loaded.savedPair.count, 1u);
    EXPECT_EQ(Previous(), std::make_pair(2, std::int64_t{0}));
}

TEST_F(SavePair, ACopyLoadsItsOwnPairAndItsSaveKeepsTheAgentsPreviousSave)
{
    ASSERT_TRUE(Save(1));
    ASSERT_TRUE(Save(2));  // ace.mlk is save 2, its previous save 1; ace.msk holds 2 records
    const std::string whole = home.read("saved/ace.mlk");
    home.write("saved/half.mlk", whole.substr(0, whole.size() / 2));

    GameState loaded;
    const AgentLoad load = Load(loaded, "half.mlk");
    ASSERT_TRUE(load);
    EXPECT_EQ(load.report.summary(), "half.mlk: 1 line skipped or changed\r\nFields: end of file");
    EXPECT_EQ(loaded.agent.codename, "ace");
    EXPECT_EQ(loaded.crackedCount, 0);  // half.msk is missing; ace.msk is not mixed in
    EXPECT_FALSE(HasPreviousSave(Saved("half.mlk")));

    // Played on as ace: the save goes to ace's files and keeps save 2, the one it replaces.
    ASSERT_TRUE(SaveAgentFile(loaded));
    EXPECT_EQ(WithoutLinesStarting(home.read("saved/ace.mlk"), {"checksum:"}).back(), "savecount:3");
    EXPECT_EQ(Previous(), std::make_pair(2, std::int64_t{2}));
}

// The previous save is kept without copying its bytes where the file system allows: whatever then
// writes the files in place, after a save or after one that failed, must not change it.
TEST_F(SavePair, WritingThePairInPlaceNeverChangesThePreviousSave)
{
    ASSERT_TRUE(Save(1));
    ASSERT_TRUE(Save(2));
    ASSERT_TRUE(Save(3));
    const auto writeInPlace = [this](int cash) {
        GameState other;
        other.paths = home.paths();
        other.agent.codename = "ace";
        other.agent.cash = cash;
        std::ofstream(Saved("ace.mlk"), std::ios::binary | std::ios::in | std::ios::trunc)
            << EncodeLines(BuildAgentLines(other));
    };
    writeInPlace(70);
    EXPECT_EQ(Previous(), std::make_pair(2, std::int64_t{2}));

    // A save that fails keeps the pair in place first; the pair in place then changes in place, and
    // a later save takes the kept pair as the previous save (a failed save leaves the pair unkept).
    ASSERT_TRUE(Save(4));
    const ChunkWriter failing = [](int, std::string_view) {
        errno = ENOSPC;
        return false;
    };
    ASSERT_FALSE(Save(5, failing));
    writeInPlace(80);
    ASSERT_TRUE(Save(6));
    EXPECT_EQ(Previous(), std::make_pair(4, std::int64_t{4}));
}
