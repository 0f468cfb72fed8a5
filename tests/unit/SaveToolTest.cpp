// SPDX-License-Identifier: GPL-3.0-or-later
// corvexis-save: check sums up a whole save, lists a damaged one line by line with exit code 1,
// says what a load would mend and never writes; a hostile codename never reaches the terminal;
// decode and encode round-trip a save, and encode closes edited lines with a fresh checksum.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <map>

#include "persist/AgentFile.h"
#include "persist/LineCodec.h"
#include "TempHome.h"

namespace fs = std::filesystem;

namespace {

// Runs the tool with `arguments` (and standard input from `input`, a file in the home, when
// given); its output goes to out.txt in the home. Returns the exit code.
int RunTool(const TempHome& home, const std::string& arguments, const std::string& input = {})
{
    std::string command = std::string(CORVEXIS_TEST_BIN_DIR) + "/corvexis-save " + arguments;
    if (!input.empty())
        command += " < " + (home.dir() / input).string();
    command += " > " + (home.dir() / "out.txt").string() + " 2>&1";
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

int RunCheck(const TempHome& home, const std::string& file)
{
    return RunTool(home, "check " + (home.dir() / "saved" / file).string());
}

// Every file and folder under `saved`, with the bytes of each file.
std::map<std::string, std::string> Snapshot(const TempHome& home)
{
    std::map<std::string, std::string> files;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(home.dir() / "saved")) {
        const std::string name = fs::relative(entry.path(), home.dir()).string();
        files[name] = entry.is_directory() ? "(folder)" : home.read(name);
    }
    return files;
}

class SaveTool : public ::testing::Test {
protected:
    SaveTool()
    {
        state.paths = home.paths();
        state.agent.codename = "ace";
        state.agent.cash = 321;
        state.clock = GameClock{1, 12, 0, true};
    }

    TempHome home;
    GameState state;
};

} // namespace

TEST_F(SaveTool, CheckReportsWhatTheLoadSkippedAndFailsForIt)
{
    ASSERT_TRUE(SaveAgentFile(state));

    EXPECT_EQ(RunCheck(home, "ace.mlk"), 0) << home.read("out.txt");
    EXPECT_EQ(home.read("out.txt"),
              "codename: ace\ncash: 321\nowned: 0\nservers: 0\nquick-list entries: 0\nposts: 0\nledger days: 0\n");

    const std::string whole = home.read("saved/ace.mlk");
    home.write("saved/ace.mlk", EncodeLine("junk") + "\r\n" + whole.substr(0, whole.size() / 2));
    EXPECT_EQ(RunCheck(home, "ace.mlk"), 1);
    EXPECT_EQ(home.read("out.txt"),
              "codename: ace\ncash: 321\nowned: 0\nservers: 0\nquick-list entries: 0\nposts: 0\nledger days: 0\n"
              "ace.mlk:1: unknown line: skipped\n"
              "ace.mlk:22: end of file: the line was cut short, skipped\n"
              "ace.mlk: save number: ends before its save number: the end of the file is missing\n");
}

TEST_F(SaveTool, CheckRefusesACodenameWithControlCharacters)
{
    // Scrambled by hand: the game's own encoder writes no control character at all.
    std::string hostile;
    for (const char c : std::string("agent:\x1b]0;owned\x07"))
        hostile += static_cast<char>(static_cast<unsigned char>(c) + CodecOffset);
    home.write("saved/esc.mlk", hostile + "\r\n");
    EXPECT_EQ(RunCheck(home, "esc.mlk"), 1);
    const std::string out = home.read("out.txt");
    EXPECT_NE(out.find("codename holds a control character"), std::string::npos) << out;
    EXPECT_EQ(out.find('\x1b'), std::string::npos);
}

TEST_F(SaveTool, CheckSaysWhatALoadWouldMendAndLeavesTheFolderAsItWas)
{
    state.agent.cash = 1;
    ASSERT_TRUE(SaveAgentFile(state));
    const std::string maskBefore = home.read("saved/ace.msk");
    state.agent.cash = 2;
    ASSERT_TRUE(SaveAgentFile(state));
    // Save 2 cut off between its renames, a torn temporary file, a copy of a previous save cut short.
    fs::rename(home.dir() / "saved/ace.msk", home.dir() / "saved/.ace.msk.Ab12Cd");
    home.write("saved/ace.msk", maskBefore);
    home.write("saved/.ace.mlk.zz99ZZ", "torn");
    home.write("saved/ace.previous/.2.mlk.Qq11Qq", "half a copy");
    const std::map<std::string, std::string> before = Snapshot(home);

    EXPECT_EQ(RunCheck(home, "ace.mlk"), 0) << home.read("out.txt");
    EXPECT_EQ(home.read("out.txt"),
              "codename: ace\ncash: 2\nowned: 0\nservers: 0\nquick-list entries: 0\nposts: 0\nledger days: 0\n"
              "a load would complete the agent file and the mask file from save 2, which was cut off\n"
              "a load would remove 2 temporary files of interrupted saves\n");
    EXPECT_EQ(Snapshot(home), before);

    // A damaged file is reported and left as it is too.
    home.write("saved/ace.mlk", home.read("saved/ace.mlk").substr(0, 100));
    const std::map<std::string, std::string> damaged = Snapshot(home);
    EXPECT_EQ(RunCheck(home, "ace.mlk"), 1);
    EXPECT_EQ(Snapshot(home), damaged);
}

TEST_F(SaveTool, DecodeAndEncodeRoundTripAndAnEditedSaveLoadsClean)
{
    ServerRecord robbed{"1.1.1.1", "a.com", "aaaaaaaa", 0, "", "", 0, 30};
    state.cracked[1] = robbed;
    state.crackedCount = 1;
    ASSERT_TRUE(SaveAgentFile(state));

    for (const char* file : {"ace.mlk", "ace.msk"}) {
        SCOPED_TRACE(file);
        ASSERT_EQ(RunTool(home, std::string("decode ") + (home.dir() / "saved" / file).string()), 0);
        home.write("plain.txt", home.read("out.txt"));
        ASSERT_EQ(RunTool(home, "encode", "plain.txt"), 0);
        EXPECT_EQ(home.read("out.txt"), home.read(std::string("saved/") + file));
    }

    // A hand edit of the cash: the old checksum in the plain lines is replaced by a fresh one.
    ASSERT_EQ(RunTool(home, "decode " + (home.dir() / "saved/ace.mlk").string()), 0);
    std::string plain = home.read("out.txt");
    plain.replace(plain.find("score:321"), 9, "score:5000");
    home.write("plain.txt", plain);
    ASSERT_EQ(RunTool(home, "encode", "plain.txt"), 0);
    home.write("saved/ace.mlk", home.read("out.txt"));
    GameState edited;
    edited.paths = home.paths();
    const AgentLoad load = LoadAgentFile(edited, home.dir() / "saved/ace.mlk");
    ASSERT_TRUE(load);
    EXPECT_TRUE(load.report.clean()) << load.report.listing();
    EXPECT_EQ(edited.agent.cash, 5000);
}

// The check run again and again while the game saves the agent: no save fails for it, and no save
// under way is taken for damage.
TEST_F(SaveTool, CheckWhileTheGameSavesHindersNoSave)
{
    ASSERT_TRUE(SaveAgentFile(state));
    constexpr int Saves = 40;
    const pid_t game = ::fork();
    ASSERT_GE(game, 0);
    if (game == 0) {
        int failed = 0;
        for (int n = 0; n < Saves; ++n) {
            state.agent.cash = n;
            failed += SaveAgentFile(state) ? 0 : 1;
        }
        std::_Exit(failed);
    }
    int checks = 0;
    int damaged = 0;
    int status = 0;
    while (::waitpid(game, &status, WNOHANG) == 0) {
        ++checks;
        damaged += RunCheck(home, "ace.mlk") == 0 ? 0 : 1;
    }
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "saves failed";
    EXPECT_EQ(damaged, 0) << home.read("out.txt");
    EXPECT_GT(checks, 0);
}
