// The agent file and the mask file saved as one step: a failed or cut-off save, the temporary files
// it leaves, the mode of the files, the kept previous save and its restore.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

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
    FileResult Save(int n)
    {
        state.agent.cash = n;
        state.crackedCount = 0;
        for (int i = 1; i <= n % 5; ++i)
            RecordCrackedServer(state, ServerRecord{"10.0.0." + std::to_string(i), "h", "p", 0, "", "", 0, 30},
                                RecordOrigin::MaskFileLoad);
        return SaveAgentFile(state);
    }

    AgentLoad Load(GameState& loaded) const
    {
        loaded.paths = home.paths();
        return LoadAgentFile(loaded, home.dir() / "saved/ace.mlk");
    }

    std::vector<std::string> SavedFiles() const
    {
        std::vector<std::string> names;
        for (const fs::directory_entry& entry : fs::directory_iterator(home.dir() / "saved"))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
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

} // namespace

TEST_F(SavePair, AFailureWhileWritingEitherFileKeepsTheOldPairWhole)
{
    ASSERT_TRUE(Save(1));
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
        state.agent.cash = 99;
        const FileResult result = SaveAgentFile(state, failing);
        EXPECT_FALSE(result);
        EXPECT_NE(result.error.find("No space left on device"), std::string::npos) << result.error;
        EXPECT_EQ(home.read("saved/ace.mlk"), agentBefore);
        EXPECT_EQ(home.read("saved/ace.msk"), maskBefore);
        // The kept copy of the previous save was made before the failure, from the same pair.
        EXPECT_EQ(SavedFiles(), (std::vector<std::string>{"ace.mlk", "ace.mlk.bak", "ace.msk", "ace.msk.bak"}));
    }
}

TEST_F(SavePair, ALoadFinishesASaveCutOffBetweenItsTwoRenames)
{
    ASSERT_TRUE(Save(3));
    const std::string oldMask = home.read("saved/ace.msk");
    ASSERT_TRUE(Save(4));
    // The agent file of save 4 is in place; its mask file is still the temporary file.
    fs::rename(home.dir() / "saved/ace.msk", home.dir() / "saved/.ace.msk.Ab12Cd");
    home.write("saved/ace.msk", oldMask);
    home.write("saved/.ace.mlk.zz99ZZ", home.read("saved/ace.mlk").substr(0, 40));  // a torn leftover

    GameState loaded;
    const AgentLoad load = Load(loaded);
    ASSERT_TRUE(load);
    EXPECT_TRUE(load.report.clean()) << load.report.listing();
    ASSERT_EQ(load.report.repairs.size(), 1u);
    EXPECT_EQ(loaded.agent.cash, 4);
    EXPECT_EQ(loaded.agent.owned, 4);
    EXPECT_EQ(loaded.savedPair.count, 2u);
    EXPECT_EQ(SavedFiles(), (std::vector<std::string>{"ace.mlk", "ace.mlk.bak", "ace.msk", "ace.msk.bak"}));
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
    EXPECT_EQ(load.report.listing(),
              "ace.mlk: save number: is from save 2, the mask file from save 1\n");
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
    EXPECT_EQ(SavedFiles(), (std::vector<std::string>{".acex.mlk.a1B2c3", "ace.mlk", "ace.msk"}));

    leave();
    GameState loaded;
    ASSERT_TRUE(Load(loaded));
    EXPECT_EQ(SavedFiles(), (std::vector<std::string>{".acex.mlk.a1B2c3", "ace.mlk", "ace.msk"}));

    ASSERT_TRUE(Save(2));  // now with a kept previous save
    leave();
    home.write("saved/ace.mls", "sold");
    EXPECT_EQ(DeleteAgentFiles(home.dir() / "saved", "ace.mlk"), 7);
    EXPECT_EQ(SavedFiles(), (std::vector<std::string>{".acex.mlk.a1B2c3"}));
}

TEST_F(SavePair, SavesKeepTheFilesModeAndNewFilesFollowTheUmask)
{
    const mode_t umaskBefore = ::umask(027);
    ASSERT_TRUE(Save(1));
    EXPECT_EQ(ModeOf(home.dir() / "saved/ace.mlk"), 0640u);
    EXPECT_EQ(ModeOf(home.dir() / "saved/ace.msk"), 0640u);
    ::umask(umaskBefore);

    fs::permissions(home.dir() / "saved/ace.mlk", fs::perms::owner_read | fs::perms::owner_write);
    fs::permissions(home.dir() / "saved/ace.msk", fs::perms::owner_read | fs::perms::owner_write);
    ASSERT_TRUE(Save(2));
    ASSERT_TRUE(Save(3));
    for (const char* name : {"ace.mlk", "ace.msk", "ace.mlk.bak", "ace.msk.bak"})
        EXPECT_EQ(ModeOf(home.dir() / "saved" / name), 0600u) << name;
}

TEST_F(SavePair, EachSaveKeepsThePreviousGoodPairForRestore)
{
    ASSERT_TRUE(Save(1));
    EXPECT_FALSE(HasPreviousSave(home.dir() / "saved/ace.mlk"));  // a first save has none
    ASSERT_TRUE(Save(2));
    ASSERT_TRUE(Save(3));
    const std::string third = home.read("saved/ace.mlk");
    EXPECT_EQ(DecodeLine(SplitLines(home.read("saved/ace.mlk.bak")).back()), "savecount:2");
    EXPECT_EQ(DecodeLine(SplitLines(home.read("saved/ace.msk.bak")).end()[-2]), "savecount:2");

    // A damaged pair loaded anyway is never kept: the previous save stays save 2.
    home.write("saved/ace.mlk", third.substr(0, third.size() / 2));
    GameState damaged;
    const AgentLoad load = Load(damaged);
    ASSERT_TRUE(load);
    ASSERT_FALSE(load.report.clean());
    ASSERT_TRUE(SaveAgentFile(damaged));
    EXPECT_EQ(DecodeLine(SplitLines(home.read("saved/ace.mlk.bak")).back()), "savecount:2");

    ASSERT_TRUE(RestorePreviousSave(home.dir() / "saved/ace.mlk"));
    GameState restored;
    const AgentLoad again = Load(restored);
    ASSERT_TRUE(again);
    EXPECT_TRUE(again.report.clean()) << again.report.listing();
    EXPECT_EQ(restored.agent.cash, 2);
    EXPECT_EQ(restored.agent.owned, 2);
    EXPECT_TRUE(fs::exists(home.dir() / "saved/ace.mlk.bak"));
}

TEST_F(SavePair, OlderSavesWithoutSaveNumbersLoadClean)
{
    ASSERT_TRUE(Save(3));
    for (const char* name : {"saved/ace.mlk", "saved/ace.msk"}) {
        std::string bytes;
        for (const std::string& line : SplitLines(home.read(name)))
            if (!DecodeLine(line).starts_with("savecount:"))
                bytes += line + "\r\n";
        home.write(name, bytes);
    }
    GameState loaded;
    const AgentLoad load = Load(loaded);
    ASSERT_TRUE(load);
    EXPECT_TRUE(load.report.clean()) << load.report.listing();
    EXPECT_EQ(loaded.agent.cash, 3);
    EXPECT_EQ(loaded.agent.owned, 3);
    EXPECT_TRUE(loaded.savedPair.good);
}
