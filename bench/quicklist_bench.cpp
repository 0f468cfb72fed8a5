// Adding an address to the quick list as it grows (10 to 10,000 entries), beside a plain copy of a
// list of 1,000 entries. Every addition checks the new entry against the whole list, so it must
// cost time in proportion to the list's length, not to its square: the ratios printed at the end
// show which. Run: build-bench/bin/bench_quicklist_bench
#include <benchmark/benchmark.h>

#include "BenchRatios.h"
#include "QuickListEntries.h"

namespace {

// One new address added and taken off again, so every iteration sees the same list.
void BM_QuickListAdd(benchmark::State& run)
{
    QuickList list = QuickListOf(run.range(0));
    for (auto _ : run) {
        zAdD(list, "172.16.0.1 ?");
        benchmark::DoNotOptimize(list.data());
        list.pop_back();
    }
}
BENCHMARK(BM_QuickListAdd)->ArgName("entries")->Arg(10)->Arg(100)->Arg(1000)->Arg(10000);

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
         "ten times the entries: 10 to 20 when each entry is looked at once (the longer list fits the "
         "caches less well), about 100 if every pair were compared"},
        {"BM_QuickListAdd/entries:10000", "BM_QuickListAdd/entries:1000", "the same step further up: 10 to 20"},
        {"BM_QuickListAdd/entries:1000", "BM_QuickListAdd/entries:10",
         "a hundred times the entries: 100 to 200, where a pairwise check would give about 10,000"},
        {"BM_QuickListAdd/entries:1000", "BM_QuickListCopy/entries:1000",
         "one addition against one copy of the list: tens (one hashed look at each entry); a pairwise "
         "check would be near a thousand"},
    });
}
