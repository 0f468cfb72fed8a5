// SPDX-License-Identifier: GPL-3.0-or-later
// The world's cost: one target, and one game day of the clock (1440 steps with its 21 posts,
// their targets and four chat-user renewals), with the word list kept in memory or read from the
// file at every use. Beside them, in the same run: one pick of a game file, and one plain listing
// of id/files (open, read and sort the folder), which a day would pay about 40 times if every
// pick listed the folder afresh. Uses the staged id folder, as the game does.
#include <benchmark/benchmark.h>

#include "BenchRatios.h"

#include "core/GameState.h"
#include "rules/game/GameClock.h"
#include "world/GameFiles.h"
#include "world/TargetGeneration.h"
#include "world/WordList.h"

namespace {

GameState BenchState()
{
    GameState state;
    state.paths.assetDir = CORVEXIS_BENCH_ASSET_DIR;
    state.worldRandom.seed(1);
    state.agent.cash = 2000;
    state.clock = GameClock{1, 12, 0, true};
    return state;
}

LineReading Reading(const benchmark::State& bench)
{
    return bench.range(0) == 0 ? LineReading::Kept : LineReading::EachUse;
}

void BM_MakeTarget(benchmark::State& bench)
{
    GameState state = BenchState();
    state.wordList.setReading(Reading(bench));
    for (auto _ : bench)
        benchmark::DoNotOptimize(MakeTarget(state));
}
BENCHMARK(BM_MakeTarget)->ArgName("eachUse")->Arg(0)->Arg(1);

void BM_GameDay(benchmark::State& bench)
{
    GameState state = BenchState();
    state.wordList.setReading(Reading(bench));
    for (auto _ : bench) {
        for (int minute = 0; minute < 1440; ++minute)
            benchmark::DoNotOptimize(AdvanceClock(state));
        // Keep the cash where a new agent has it, so every day draws the same kind of world.
        state.agent.cash = 2000;
    }
}
BENCHMARK(BM_GameDay)->ArgName("eachUse")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// One random game file for a server or a public slot.
void BM_PickServerFile(benchmark::State& bench)
{
    GameState state = BenchState();
    for (auto _ : bench)
        benchmark::DoNotOptimize(PickServerFile(state));
}
BENCHMARK(BM_PickServerFile);

// The folder listed from scratch: the baseline for a pick and for a day's picks.
void BM_ListGameFiles(benchmark::State& bench)
{
    const GameState state = BenchState();
    for (auto _ : bench)
        benchmark::DoNotOptimize(ListGameFiles(state.paths));
}
BENCHMARK(BM_ListGameFiles);

} // namespace

int main(int argc, char** argv)
{
    return benchratios::RunWithRatios(argc, argv, {
        {"BM_PickServerFile", "BM_ListGameFiles",
         "a pick against a fresh listing: about 1 when every pick lists the folder; well below 1 when "
         "a pick only asks whether the folder changed"},
        {"BM_GameDay/eachUse:0", "BM_ListGameFiles",
         "a day in fresh listings: above 40 when every one of its ~40 picks lists the folder, 10 to 20 "
         "when the listing is kept and every pick asks for the folder's time, below 10 when a clock "
         "step asks once and the server table moves its records instead of copying them"},
        {"BM_GameDay/eachUse:1", "BM_GameDay/eachUse:0",
         "the word list read from its file at every use against kept in memory"},
    });
}
