// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules/control/TraceAnnouncements.h"

#include <algorithm>
#include <iterator>

TraceAnnouncement AnnounceTraceStart(int seconds)
{
    // Tone 1 is one step above the Lost tone 0.
    return {TraceMoment::Started, seconds, 1};
}

TraceAnnouncement AnnounceTraceLost()
{
    return {TraceMoment::Lost, 0, 0};
}

std::optional<TraceAnnouncement> AnnounceTraceTick(const TraceTickResult& tick)
{
    if (tick.step == TraceStep::Caught)
        return TraceAnnouncement{TraceMoment::Caught, 0, TraceToneCount - 1};
    if (tick.step == TraceStep::Idle)
        return std::nullopt;
    // The index in AnnouncedSeconds gives the tone: 30 → 2, 15 → 3, 10 → 4, 5 → 5, leaving 6 for
    // Caught with seven tones.
    const auto* moment = std::find(std::begin(AnnouncedSeconds), std::end(AnnouncedSeconds), tick.seconds);
    if (moment == std::end(AnnouncedSeconds))
        return std::nullopt;
    // 30 seconds sounds one step above the start, 5 seconds one below being caught.
    const int tone = 2 + static_cast<int>(moment - std::begin(AnnouncedSeconds));
    return TraceAnnouncement{TraceMoment::SecondsLeft, tick.seconds, tone};
}
