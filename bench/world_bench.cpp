// The world's cost: one target, and one game day of the clock (1440 steps with its 21 posts,
// their targets and four chat-user renewals), with the word list kept in memory or read from the
// file at every use. Uses the staged id folder, as the game does.
#include <benchmark/benchmark.h>

#include "rules/Bas_Clock.h"
#include "core/GameState.h"
#include "world/Bas_Target_Generation.h"
#include "world/WordList.h"

namespace {

GameState BenchState()
{
    GameState state;
    state.paths.assetDir = CORVEXIS_BENCH_ASSET_DIR;
    state.random.Seed(1);
    state.agent.cash = 2000;
    state.clock = GameClock{1, 12, 0, true};
    return state;
}

WordListReading Reading(const benchmark::State& bench)
{
    return bench.range(0) == 0 ? WordListReading::Once : WordListReading::EachUse;
}

void BM_MakeTarget(benchmark::State& bench)
{
    SetWordListReading(Reading(bench));
    GameState state = BenchState();
    for (auto _ : bench)
        benchmark::DoNotOptimize(MakeTarget(state));
    SetWordListReading(WordListReading::Once);
}
BENCHMARK(BM_MakeTarget)->ArgName("eachUse")->Arg(0)->Arg(1);

void BM_GameDay(benchmark::State& bench)
{
    SetWordListReading(Reading(bench));
    GameState state = BenchState();
    for (auto _ : bench) {
        for (int minute = 0; minute < 1440; ++minute)
            benchmark::DoNotOptimize(AdvanceClock(state));
        // Keep the cash where a new agent has it, so every day draws the same kind of world.
        state.agent.cash = 2000;
    }
    SetWordListReading(WordListReading::Once);
}
BENCHMARK(BM_GameDay)->ArgName("eachUse")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

} // namespace
