// SPDX-License-Identifier: GPL-3.0-or-later
// What the start-up programs share: the time since a moment, and ending the process at once (no
// teardown), so that a whole-process time is the time to the moment it ends.
#pragma once
#include <chrono>
#include <cstdio>
#include <cstdlib>

inline double MillisecondsSince(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

inline void EndProcessNow()
{
    std::fflush(stdout);
    std::_Exit(0);
}
