// SPDX-License-Identifier: GPL-3.0-or-later
// What the start-up programs share: the time since a moment, and ending the process at once (no
// teardown), so that a whole-process time is the time to the moment it ends, and the CPU time of
// the process and of the calling thread.
#pragma once
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>

inline double MillisecondsSince(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// Milliseconds of CPU time of `clock`: CLOCK_PROCESS_CPUTIME_ID or CLOCK_THREAD_CPUTIME_ID.
inline double CpuMilliseconds(clockid_t clock)
{
    timespec now{};
    clock_gettime(clock, &now);
    return static_cast<double>(now.tv_sec) * 1000.0 + static_cast<double>(now.tv_nsec) / 1e6;
}

// The process's peak resident memory so far (VmHWM), in KiB; 0 if unknown.
inline long PeakResidentKib()
{
    long kib = 0;
    if (std::FILE* status = std::fopen("/proc/self/status", "r")) {
        char line[256];
        while (std::fgets(line, sizeof line, status))
            if (std::sscanf(line, "VmHWM: %ld", &kib) == 1)
                break;
        std::fclose(status);
    }
    return kib;
}

// Prints the process's CPU time so far (all its threads) and its peak resident memory, then ends
// it.
inline void EndProcessNow()
{
    std::printf("process-cpu-ms %.2f\n", CpuMilliseconds(CLOCK_PROCESS_CPUTIME_ID));
    std::printf("peak-rss-kib %ld\n", PeakResidentKib());
    std::fflush(stdout);
    std::_Exit(0);
}
