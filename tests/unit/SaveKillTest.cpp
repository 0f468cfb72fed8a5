// A save killed at any moment: a child process saves in a loop and is killed at random times; after
// every kill the pair loads as one save, whole, and no temporary file outlives the load.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <random>

#include "persist/AgentFile.h"
#include "persist/MaskFile.h"
#include "TempHome.h"

namespace fs = std::filesystem;

namespace {

constexpr int Kills = 300;
constexpr int RecordsCycle = 7;

// The child: loads the agent when there is one, then saves without end. Each save's cash is one
// higher, and its mask file holds cash % RecordsCycle records, so a pair mixed from two saves shows.
[[noreturn]] void SaveForever(const GamePaths& paths)
{
    GameState state;
    state.paths = paths;
    state.agent.codename = "ace";
    state.clock = GameClock{1, 12, 0, true};
    if (fs::exists(paths.savedDir / "ace.mlk"))
        (void)LoadAgentFile(state, paths.savedDir / "ace.mlk");
    for (;;) {
        ++state.agent.cash;
        state.crackedCount = 0;
        state.agent.owned = 0;
        for (int i = 1; i <= state.agent.cash % RecordsCycle; ++i)
            RecordCrackedServer(state, ServerRecord{"10.1.1." + std::to_string(i), "h", "p", 0, "", "", 0, 30},
                                RecordOrigin::MaskFileLoad);
        (void)SaveAgentFile(state);
    }
}

} // namespace

TEST(SaveKill, EveryKillLeavesOneWholeSave)
{
    TempHome home;
    std::mt19937 random(14);
    std::uniform_int_distribution<int> delayMicroseconds(0, 30000);
    int repaired = 0;
    int failures = 0;
    std::int32_t lastCash = 0;
    for (int kill = 0; kill < Kills; ++kill) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0)
            SaveForever(home.paths());
        ::usleep(static_cast<useconds_t>(delayMicroseconds(random)));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);

        if (!fs::exists(home.dir() / "saved/ace.mlk"))
            continue;  // killed before its first save
        GameState loaded;
        loaded.paths = home.paths();
        const AgentLoad load = LoadAgentFile(loaded, home.dir() / "saved/ace.mlk");
        SCOPED_TRACE("kill " + std::to_string(kill));
        const bool whole = load && load.report.clean() && loaded.agent.owned == loaded.agent.cash % RecordsCycle
            && loaded.agent.cash >= lastCash;
        failures += whole ? 0 : 1;
        EXPECT_TRUE(whole) << load.error << load.report.listing() << " cash " << loaded.agent.cash << " owned "
                           << loaded.agent.owned;
        repaired += load.report.repairs.empty() ? 0 : 1;
        lastCash = loaded.agent.cash;
        for (const fs::directory_entry& entry : fs::directory_iterator(home.dir() / "saved"))
            EXPECT_NE(entry.path().filename().string()[0], '.') << entry.path();
    }
    std::cout << "kills " << Kills << ", pairs finished from a cut-off save " << repaired << ", failures "
              << failures << ", last save's cash " << lastCash << "\n";
}
