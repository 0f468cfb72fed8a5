// SPDX-License-Identifier: GPL-3.0-or-later
// Adding an address to the quick list as it grows (10 to 10,000 entries, 30 being what an agent
// file brings back), beside two baselines of the same run: a plain push_back and pop_back of the
// same entry, the least any addition can cost, and a copy of a list of 1,000 entries, which touches
// every entry once. Every addition checks the new entry against the whole list, so it must cost
// time in proportion to the list's length, not to its square: the ratios printed at the end show
// which. Run: build-bench/bin/bench_quicklist_bench
#include <benchmark/benchmark.h>

#include "BenchRatios.h"
#include "QuickListEntries.h"

namespace {

constexpr const char* NewEntry = "172.16.0.1 ?";

// One new address added and taken off again, so every iteration sees the same list.
void BM_QuickListAdd(benchmark::State& run)
{
    QuickList list = QuickListOf(run.range(0));
    for (auto _ : run) {
        AddToQuickList(list, NewEntry);
        benchmark::DoNotOptimize(list.data());
        list.pop_back();
    }
}
BENCHMARK(BM_QuickListAdd)->ArgName("entries")->Arg(10)->Arg(30)->Arg(100)->Arg(1000)->Arg(10000);

// An address that is already there (the last one): the list stays as it was.
void BM_QuickListAddRepeat(benchmark::State& run)
{
    QuickList list = QuickListOf(run.range(0));
    const std::string repeat = list.back();
    for (auto _ : run) {
        AddToQuickList(list, repeat);
        benchmark::DoNotOptimize(list.data());
    }
}
BENCHMARK(BM_QuickListAddRepeat)->ArgName("entries")->Arg(1000);

// The same entry appended and taken off without any check.
void BM_QuickListPushBack(benchmark::State& run)
{
    QuickList list = QuickListOf(run.range(0));
    for (auto _ : run) {
        list.push_back(NewEntry);
        benchmark::DoNotOptimize(list.data());
        list.pop_back();
    }
}
BENCHMARK(BM_QuickListPushBack)->ArgName("entries")->Arg(30)->Arg(1000)->Arg(10000);

// A copy of the list touches every entry once, as the duplicate check must.
void BM_QuickListCopy(benchmark::State& run)
{
    const QuickList list = QuickListOf(run.range(0));
    for (auto _ : run) {
        QuickList copy = list;
        benchmark::DoNotOptimize(copy.data());
    }
}
BENCHMARK(BM_QuickListCopy)->ArgName("entries")->Arg(1000);

} // namespace

int main(int argc, char** argv)
{
    return benchratios::RunWithRatios(argc, argv, {
        {"BM_QuickListAdd/entries:1000", "BM_QuickListAdd/entries:100",
         "ten times the entries: 8 to 20 when each entry is looked at once (the longer list fits the "
         "caches less well), about 100 if every pair were compared"},
        {"BM_QuickListAdd/entries:10000", "BM_QuickListAdd/entries:1000", "the same step further up: 8 to 20"},
        {"BM_QuickListAdd/entries:1000", "BM_QuickListAdd/entries:10",
         "a hundred times the entries: 70 to 200 (the table's fixed start-up weighs on 10 entries), where a pairwise check would give about 10,000"},
        {"BM_QuickListAdd/entries:1000", "BM_QuickListCopy/entries:1000",
         "one addition against one copy of the list: 1 to 3 with one flat table of the keys (one "
         "look at each entry); about 10 with a node-based hashed set, near a thousand for a "
         "pairwise check"},
        {"BM_QuickListAddRepeat/entries:1000", "BM_QuickListAdd/entries:1000",
         "a repeat against a new entry: about 1 (both look at every entry once)"},
        {"BM_QuickListAdd/entries:30", "BM_QuickListPushBack/entries:30",
         "the check against a bare append at an agent file's 30 entries: the price of the check"},
        {"BM_QuickListAdd/entries:1000", "BM_QuickListPushBack/entries:1000",
         "the same at 1,000 entries"},
        {"BM_QuickListAdd/entries:10000", "BM_QuickListPushBack/entries:10000",
         "the same at 10,000 entries"},
    });
}
