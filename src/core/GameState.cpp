// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/GameState.h"

#include <algorithm>

bool BringClockIntoRange(GameClock& clock)
{
    // The clock as read, kept so the comparison below can tell whether any field moved; pm is
    // never changed here.
    const GameClock before = clock;
    clock.day = std::max(clock.day, std::int32_t{1});
    clock.hour = std::clamp(clock.hour, std::int32_t{1}, std::int32_t{12});
    clock.minute = std::clamp(clock.minute, std::int32_t{0}, std::int32_t{59});
    // A clock of day 0, hour 13, minute 30 becomes day 1, hour 12, minute 30 and returns true.
    return clock.day != before.day || clock.hour != before.hour || clock.minute != before.minute;
}
