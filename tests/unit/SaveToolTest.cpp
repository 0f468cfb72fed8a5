// corvexis-save check: the summary of a whole save, the line-numbered report and exit code 1 of a
// damaged one, and a hostile codename refused without reaching the terminal.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>

#include "persist/AgentFile.h"
#include "persist/LineCodec.h"
#include "TempHome.h"

namespace {

int RunCheck(const TempHome& home, const std::string& file)
{
    const std::string command = std::string(CORVEXIS_TEST_BIN_DIR) + "/corvexis-save check "
        + (home.dir() / "saved" / file).string() + " > " + (home.dir() / "out.txt").string() + " 2>&1";
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

} // namespace

TEST(SaveTool, CheckReportsWhatTheLoadSkippedAndFailsForIt)
{
    TempHome home;
    GameState state;
    state.paths = home.paths();
    state.agent.codename = "ace";
    state.agent.cash = 321;
    state.clock = GameClock{1, 12, 0, true};
    ASSERT_TRUE(SaveAgentFile(state));

    EXPECT_EQ(RunCheck(home, "ace.mlk"), 0) << home.read("out.txt");
    EXPECT_EQ(home.read("out.txt"),
              "codename: ace\ncash: 321\nowned: 0\nservers: 0\nquick-list entries: 0\nposts: 0\n");

    const std::string whole = home.read("saved/ace.mlk");
    home.write("saved/ace.mlk", EncodeLine("junk") + "\r\n" + whole.substr(0, whole.size() / 2));
    EXPECT_EQ(RunCheck(home, "ace.mlk"), 1);
    EXPECT_EQ(home.read("out.txt"),
              "codename: ace\ncash: 321\nowned: 0\nservers: 0\nquick-list entries: 0\nposts: 0\n"
              "ace.mlk:1: unknown line: skipped\n"
              "ace.mlk:21: end of file: the line was cut short, skipped\n"
              "ace.mlk: save number: ends before its save number: the end of the file is missing\n");
}

TEST(SaveTool, CheckRefusesACodenameWithControlCharacters)
{
    TempHome home;
    home.write("saved/esc.mlk", EncodeLine("agent:\x1b]0;owned\x07") + "\r\n");
    EXPECT_EQ(RunCheck(home, "esc.mlk"), 1);
    const std::string out = home.read("out.txt");
    EXPECT_NE(out.find("codename holds a control character"), std::string::npos) << out;
    EXPECT_EQ(out.find('\x1b'), std::string::npos);
}
