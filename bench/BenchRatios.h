// SPDX-License-Identifier: GPL-3.0-or-later
// Prints, after the usual table, the time of one benchmark over the time of another from the same
// run. CPU time, as the code measured runs on one thread and the machine may be busy with others. A ratio says how the code scales (a longer list, a full rebuild instead of an append) on
// whatever machine runs it, where a time in microseconds only says how fast that machine is.
#pragma once
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdint>
#include <iomanip>
#include <map>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace benchratios {

struct Ratio {
    std::string measured;  // a benchmark's name as the table prints it, e.g. "BM_Add/entries:1000"
    std::string baseline;
    std::string reading;   // what the figure means, and what to expect of it
    bool realTime = false; // wall-clock time instead, where waiting costs as much as working
};

class Reporter : public benchmark::ConsoleReporter {
public:
    explicit Reporter(std::vector<Ratio> ratios)
        : ConsoleReporter(isatty(STDOUT_FILENO) ? OO_ColorTabular : OO_Tabular), m_ratios(std::move(ratios))
    {
    }

    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs)
            if (run.run_type == Run::RT_Iteration && !run.error_occurred && run.iterations > 0) {
                Total& total = m_totals[run.benchmark_name()];
                total.seconds += run.cpu_accumulated_time;
                total.realSeconds += run.real_accumulated_time;
                total.iterations += run.iterations;
            }
        ConsoleReporter::ReportRuns(runs);
    }

    void Finalize() override
    {
        ConsoleReporter::Finalize();
        std::ostream& out = GetOutputStream();
        out << "\nRatios (time per iteration, this run; CPU time unless marked real):\n";
        for (const Ratio& ratio : m_ratios) {
            const auto measured = m_totals.find(ratio.measured);
            const auto baseline = m_totals.find(ratio.baseline);
            out << "  " << ratio.measured << " / " << ratio.baseline << (ratio.realTime ? " (real)" : "") << " = ";
            if (measured == m_totals.end() || baseline == m_totals.end() || baseline->second.seconds <= 0)
                out << "(not run)\n";
            else
                out << std::fixed << std::setprecision(2)
                    << measured->second.PerIteration(ratio.realTime) / baseline->second.PerIteration(ratio.realTime) << "\n";
            out << "      " << ratio.reading << "\n";
        }
    }

private:
    struct Total {
        double seconds = 0;
        double realSeconds = 0;
        std::int64_t iterations = 0;
        double PerIteration(bool real) const { return (real ? realSeconds : seconds) / static_cast<double>(iterations); }
    };
    std::vector<Ratio> m_ratios;
    std::map<std::string, Total> m_totals;
};

// The body of a benchmark program's main(): the usual flags, the table, then the ratios.
inline int RunWithRatios(int argc, char** argv, std::vector<Ratio> ratios)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    Reporter reporter(std::move(ratios));
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}

} // namespace benchratios
