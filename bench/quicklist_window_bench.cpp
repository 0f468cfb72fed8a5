// SPDX-License-Identifier: GPL-3.0-or-later
// The control center's quick list with its list box, offscreen: adding an address to a list of 10
// and 1,000 entries, beside the same addition without the window and beside rebuilding the list
// box from the whole list. The list box keeps the rows that still match and appends the new one,
// so an addition to a long list must cost less than a rebuild; the ratios printed at the end show
// how much less. Run: build-bench/bin/bench_quicklist_window_bench
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QListWidget>
#include <QPointer>

#include "BenchRatios.h"
#include "ControlScreen.h"
#include "QuickListEntries.h"

namespace {

ControlScreen* screen = nullptr;

// The list box shows `entries` addresses before the benchmark starts.
ControlCenter& ShowingEntries(long entries)
{
    screen->state.quickList = QuickListOf(entries);
    screen->control->showQuickList();
    return *screen->control;
}

// One new address added through the window and taken off again outside the timing.
void BM_WindowQuickListAdd(benchmark::State& run)
{
    ControlCenter& control = ShowingEntries(run.range(0));
    for (auto _ : run) {
        control.addToQuickList("172.16.0.1 ?");
        run.PauseTiming();
        screen->state.quickList.pop_back();
        control.showQuickList();
        run.ResumeTiming();
    }
}
BENCHMARK(BM_WindowQuickListAdd)->ArgName("entries")->Arg(10)->Arg(1000);

// The same addition to the list alone, paused the same way.
void BM_QuickListAdd(benchmark::State& run)
{
    QuickList list = QuickListOf(run.range(0));
    for (auto _ : run) {
        AddToQuickList(list, "172.16.0.1 ?");
        run.PauseTiming();
        list.pop_back();
        run.ResumeTiming();
    }
}
BENCHMARK(BM_QuickListAdd)->ArgName("entries")->Arg(1000);

// What the list box would cost if every addition showed the whole list again.
void BM_ListBoxRebuild(benchmark::State& run)
{
    ControlCenter& control = ShowingEntries(run.range(0));
    QuickList list = screen->state.quickList;
    list.push_back("172.16.0.1 ?");
    for (auto _ : run) {
        QStringList rows;
        for (const std::string& entry : list)
            rows << QString::fromUtf8(entry.data(), static_cast<qsizetype>(entry.size()));
        control.findChild<QListWidget*>("quickList")->clear();
        control.findChild<QListWidget*>("quickList")->addItems(rows);
    }
}
BENCHMARK(BM_ListBoxRebuild)->ArgName("entries")->Arg(1000);

} // namespace

int main(int argc, char** argv)
{
    PrepareWindowBench();
    QApplication app(argc, argv);
    ControlScreen control;
    screen = &control;
    return benchratios::RunWithRatios(argc, argv, {
        {"BM_WindowQuickListAdd/entries:1000", "BM_ListBoxRebuild/entries:1000",
         "an addition against showing the whole list again: below 1 while the rows are kept (the kept rows "
         "are still compared one by one); 1 or more means the list box is rebuilt"},
        {"BM_WindowQuickListAdd/entries:1000", "BM_WindowQuickListAdd/entries:10",
         "a hundred times the entries, list box included: about 100 or less when each row is looked at once"},
        {"BM_WindowQuickListAdd/entries:1000", "BM_QuickListAdd/entries:1000",
         "the window's addition against the list's alone: what the list box adds on top"},
    });
}
