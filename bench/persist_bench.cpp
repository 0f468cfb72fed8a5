// SPDX-License-Identifier: GPL-3.0-or-later
// Save and load of a full agent (100 servers, 800 robbed servers, 30 quick-list entries, 24 posts)
// beside a baseline that writes the same bytes (the agent file, the mask file and the ledger) with
// one write, flush and rename per file and one flush of the folder, and reads them back with one
// read per file. The ratios print after the
// table. Run: build/bin/bench_persist_bench
#include <benchmark/benchmark.h>

#include "BenchRatios.h"

#include <fcntl.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "persist/AgentFile.h"
#include "persist/AtomicFile.h"
#include "persist/MaskFile.h"

namespace fs = std::filesystem;

namespace {

// Fills one game state to every slot count and saves into a folder under the system temp
// directory, so both the saves and the baselines work on the same amount of data.
struct FullAgent {
    fs::path dir = fs::temp_directory_path() / "corvexis-bench";
    GameState state;

    FullAgent()
    {
        // The saved subfolder must exist before any save or baseline write, since both write
        // straight into it.
        fs::create_directories(dir / "saved");
        // The paths come from the temp folder, so saves land there; only the asset folder is
        // pointed elsewhere.
        state.paths = GamePaths::inFolder(dir);
        state.paths.assetDir = CORVEXIS_BENCH_ASSET_DIR;
        state.agent = AgentState{{"ace", "ace@cda.net", 0, "Lisbon", 123456, 400, 987654321, 0}, "", "memo.txt"};
        state.clock = GameClock{12, 7, 31, true};
        for (int slot = 1; slot <= PostSlots; ++slot) {
            state.hackerPosts[slot] = "Day 12 (7 PM) Hacker Challenge%%Show them we can defeat their *LAME* "
                                      "security%%They are at 10.20.30." + std::to_string(slot);
            state.newsPosts[slot] = "Day 12 (6 PM) InterNIC Report: New IP Address Listed%%10.9.8." + std::to_string(slot);
        }
        for (int entry = 1; entry <= SavedQuickListSlots; ++entry)
            state.quickList.push_back("172.16.4." + std::to_string(entry) + " *");
        for (int slot = 1; slot <= ServerSlots; ++slot)
            state.servers[slot] = ServerRecord{"10.0.1." + std::to_string(slot), "crimsonharbor.com", "tidepool",
                                               4200, "memo.txt", "ledger.txt", 2, 31};
        // Each record gets a distinct address, with record/200 as the third number and record%200
        // as the fourth; for example, record 450 gives 10.1.2.50.
        for (int record = 1; record <= CrackedSlots; ++record)
            RecordCrackedServer(state, ServerRecord{"10.1." + std::to_string(record / 200) + "." + std::to_string(record % 200),
                                                    "silverlake.net", "moonbeam", 0, "memo.txt", "", 1, 25},
                                RecordOrigin::MaskFileLoad);
    }
    // Removes the whole folder, including the base.* files and any leftover .tmp file, so no run
    // sees an earlier run's saves.
    ~FullAgent() { fs::remove_all(dir); }
};

// The baseline's cost for one file: a sibling .tmp file is truncated, written in one call,
// fsynced, closed and renamed over the target.
void WriteFlushRename(const fs::path& path, const std::string& bytes)
{
    const fs::path temp = path.string() + ".tmp";
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    benchmark::DoNotOptimize(::write(fd, bytes.data(), bytes.size()));
    ::fsync(fd);
    ::close(fd);
    ::rename(temp.c_str(), path.c_str());
}

// After the first iteration, every save finds the previous iteration's files already in place.
void BM_SaveAgent(benchmark::State& run)
{
    FullAgent agent;
    for (auto _ : run)
        benchmark::DoNotOptimize(SaveAgentFile(agent.state));
}

void BM_SaveBaseline(benchmark::State& run)
{
    FullAgent agent;
    // A real save is done first so that the baseline writes exactly the bytes a save produces. The
    // files are named after the agent's codename, with three extensions.
    SaveAgentFile(agent.state);
    const std::string agentBytes = ReadWholeFile(agent.dir / "saved/ace.mlk").bytes;
    const std::string maskBytes = ReadWholeFile(agent.dir / "saved/ace.msk").bytes;
    const std::string ledgerBytes = ReadWholeFile(agent.dir / "saved/ace.mlh").bytes;
    // The baseline writes base.* names, so the ace.* files stay as the save left them. As in a
    // save, the folder is synced once after all three files are in.
    for (auto _ : run) {
        WriteFlushRename(agent.dir / "saved/base.mlk", agentBytes);
        WriteFlushRename(agent.dir / "saved/base.msk", maskBytes);
        WriteFlushRename(agent.dir / "saved/base.mlh", ledgerBytes);
        SyncFolder(agent.dir / "saved");
    }
}

void BM_LoadAgent(benchmark::State& run)
{
    FullAgent agent;
    // A save is done outside the timing so that the load has files to read.
    SaveAgentFile(agent.state);
    // A separate state that shares only the paths with the saved one. It is reused, so every load
    // after the first decodes over the result of the previous load.
    GameState loaded;
    loaded.paths = agent.state.paths;
    for (auto _ : run)
        benchmark::DoNotOptimize(LoadAgentFile(loaded, agent.dir / "saved/ace.mlk"));
}

void BM_LoadBaseline(benchmark::State& run)
{
    FullAgent agent;
    SaveAgentFile(agent.state);
    // Reads the same three files a load reads, with no check and no decoding.
    for (auto _ : run) {
        benchmark::DoNotOptimize(ReadWholeFile(agent.dir / "saved/ace.mlk"));
        benchmark::DoNotOptimize(ReadWholeFile(agent.dir / "saved/ace.msk"));
        benchmark::DoNotOptimize(ReadWholeFile(agent.dir / "saved/ace.mlh"));
    }
}

} // namespace

BENCHMARK(BM_SaveAgent)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SaveBaseline)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LoadAgent)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LoadBaseline)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv)
{
    // The first two entries compare the same pair. The second carries the trailing true, which its
    // label describes as the wall-clock comparison.
    return benchratios::RunWithRatios(argc, argv, {
        {"BM_SaveAgent", "BM_SaveBaseline",
         "a save (the files in place checked and kept as the previous save, the three files built, "
         "written, flushed and renamed, the folders flushed) against writing the same bytes plainly"},
        {"BM_SaveAgent", "BM_SaveBaseline",
         "the same in wall-clock time, where the flushes of the disk count as much as the work", true},
        {"BM_LoadAgent", "BM_LoadBaseline",
         "a load (the pair checked, the three files read, checked and decoded into the game) against "
         "reading the same bytes"},
    });
}
