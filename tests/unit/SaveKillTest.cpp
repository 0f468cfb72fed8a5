// SPDX-License-Identifier: GPL-3.0-or-later
// A save killed at any moment: a child process saves in a loop and is killed at random times; after
// every kill the pair loads as one save, whole, never older than before; its previous save is one
// whole save too, and the one just before it; and no temporary file outlives the load.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <random>

#include "persist/AgentFile.h"
#include "persist/MaskFile.h"
#include "persist/SavePair.h"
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

TEST(SaveKill, EveryKillLeavesOneWholeSaveAndTheSaveBeforeIt)
{
    TempHome home;
    std::mt19937 random(14);
    std::uniform_int_distribution<int> delayMicroseconds(0, 60000);
    int completed = 0;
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

        const fs::path agentFile = home.dir() / "saved/ace.mlk";
        if (!fs::exists(agentFile))
            continue;  // killed before its first save
        GameState loaded;
        loaded.paths = home.paths();
        const AgentLoad load = LoadAgentFile(loaded, agentFile);
        SCOPED_TRACE("kill " + std::to_string(kill));
        bool whole = load && load.report.clean() && loaded.agent.owned == loaded.agent.cash % RecordsCycle
            && loaded.agent.cash >= lastCash;
        EXPECT_TRUE(whole) << load.error << load.report.listing() << " cash " << loaded.agent.cash << " owned "
                           << loaded.agent.owned;

        // The previous save: whole, and the save just before the one in place (the first has none).
        const std::optional<PreviousSave> previous = FindPreviousSave(PairOfAgentFile(agentFile));
        if (loaded.agent.cash > 1 || previous) {
            GameState before;
            before.paths = home.paths();
            const AgentLoad kept = previous ? LoadAgentFile(before, previous->files.agent, LoadMode::ReadOnly) : AgentLoad{};
            const bool previousWhole = previous && kept && kept.report.clean()
                && before.agent.owned == before.agent.cash % RecordsCycle && before.agent.cash == loaded.agent.cash - 1;
            EXPECT_TRUE(previousWhole) << (previous ? kept.report.listing() : "no previous save") << " cash "
                                       << before.agent.cash << " after " << loaded.agent.cash;
            whole = whole && previousWhole;
        }
        failures += whole ? 0 : 1;
        completed += load.report.repairs.empty() || load.report.repairs[0].find("completed") == std::string::npos ? 0 : 1;
        lastCash = loaded.agent.cash;
        for (const fs::path& folder : {home.dir() / "saved", home.dir() / "saved/ace.previous"}) {
            if (!fs::exists(folder))
                continue;
            for (const fs::directory_entry& entry : fs::directory_iterator(folder))
                EXPECT_NE(entry.path().filename().string()[0], '.') << entry.path();
        }
    }
    std::cout << "kills " << Kills << ", pairs finished from a cut-off save " << completed << ", failures "
              << failures << ", last save's cash " << lastCash << "\n";
}
