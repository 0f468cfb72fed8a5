// SPDX-License-Identifier: GPL-3.0-or-later
// What the trace says aloud to a player who cannot watch the bar: an announcement when a trace
// starts, at 30, 15, 10 and 5 seconds left, when it is lost and when it catches the player, each
// with a short warning tone that rises as time runs out. The trace rules decide the moments; the
// control center words it ("Trace: 10 seconds left") where a screen reader hears it and plays
// the tone.
#pragma once
#include <optional>

#include "rules/control/TraceRules.h"

enum class TraceMoment { Started, SecondsLeft, Lost, Caught };

struct TraceAnnouncement {
    TraceMoment moment = TraceMoment::Started;
    int seconds = 0;  // the seconds left (Started, SecondsLeft)
    int tone = 0;     // 0 (the lowest: the trace is lost) to TraceToneCount - 1 (caught)

    bool operator==(const TraceAnnouncement&) const = default;
};

// The seconds left at which a running trace speaks up, highest first.
inline constexpr int AnnouncedSeconds[] = {30, 15, 10, 5};
// The warning tones, lowest to highest; each is a sound file of its own.
inline constexpr int TraceToneCount = 7;

// A trace has started with `seconds` to run.
TraceAnnouncement AnnounceTraceStart(int seconds);
// A trace has ended without catching the player.
TraceAnnouncement AnnounceTraceLost();
// What one second of the trace has to say: at the announced seconds left and when it catches
// the player; nothing on the other seconds or while no trace runs.
std::optional<TraceAnnouncement> AnnounceTraceTick(const TraceTickResult& tick);
