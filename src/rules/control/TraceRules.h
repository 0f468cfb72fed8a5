// SPDX-License-Identifier: GPL-3.0-or-later
// The trace: the one countdown a target server runs against the player while he cracks its
// password or logs in to it, and the 36-segment bar the control center draws for it. Counts real
// seconds (one TraceTick a second, whatever the game clock does) and knows nothing of windows:
// each operation changes the record and says what the control center has to show.
#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "core/GameState.h"
#include "core/TraceState.h"

// Starts (or replaces) the trace with the record's traceTime, lengthened by half (rounded half to
// even: 30 -> 45, 47 -> 71) while the proxy runs. Does not look at traceActive: callers refuse
// first where they must.
void StartTrace(TraceState& trace, const ServerRecord& record, int token, TraceKind kind);

// The same, kept on the agent's record: the trace counts for the day and the job (rules/game/CareerLog).
void StartTrace(GameState& state, const ServerRecord& record, int token, TraceKind kind);

// Ends the trace when `token` owns it; returns whether it did. A foreign token changes nothing,
// so closing one window never ends a trace another window started.
bool StopTrace(TraceState& trace, int token);
// The same, kept on the agent's record: a running trace stopped by its owner is an escape, and the
// connection's ends the job. `cracked` says a cracker's trace stopped because the password was found.
bool StopTrace(GameState& state, int token, bool cracked = false);

// What a window that draws the trace must show since it last looked, given the start and stop
// counts it drew then: at most one loss and one start, ordered so that the display ends as the
// last of them left it (a trace that runs now was started last).
enum class TraceNotice { Started, Lost };
std::vector<TraceNotice> TraceNoticesSince(const TraceState& trace, std::uint32_t startsShown,
                                           std::uint32_t stopsShown);

enum class TraceStep {
    Idle,      // no trace runs: the bar plays its idle animation
    Counting,  // one second less; nothing special to say
    Warning,   // 15 or 8 seconds left: "Trace Warning" in red, and the status line flashes
    Caught,    // the count passed 0: the trace has ended and the player is caught
};

struct TraceTickResult {
    TraceStep step = TraceStep::Counting;
    int seconds = 0;          // the countdown to show (not for Idle or Caught)
    bool redLight = false;    // 15 seconds or less
    int cutSegments = 0;      // the top segments gone from the bar (TrimTraceBar); 0 leaves the bar
};

// One real second of the trace. Without a running trace the tick is Idle and changes nothing. A
// trace started with T seconds shows T - 1 after the first tick, 0 after T ticks and catches at
// tick T + 1. On Caught the trace is already ended (traceActive false, kind None); the caller runs
// the rest of the caught sequence.
TraceTickResult TraceTick(TraceState& trace);
// The same, kept on the agent's record: the second counts for the job, and a catch ends it.
TraceTickResult TraceTick(GameState& state);

// The number of top segments a bar showing `seconds` has lost: 36 - seconds for 0..35, else 0.
int TraceBarCut(int seconds);

// The trace bar, segments 1 (the top) to 36 (the bottom), and its idle animation: while no trace
// runs the top shrinks by one segment a second to five removed and grows back.
constexpr int TraceSegments = 36;

struct TraceBar {
    std::array<bool, TraceSegments + 1> present{};  // [1..36]; [0] unused
    enum class Direction { Removing, Adding } direction = Direction::Removing;
    int depth = 0;  // 0..5

    bool Present(int segment) const { return present[static_cast<std::size_t>(segment)]; }
    int Count() const;
};

// Every segment present; the animation state is kept.
void FillTraceBar(TraceBar& bar);
// Removes segments 1..TraceBarCut(seconds); segments already gone are skipped.
void TrimTraceBar(TraceBar& bar, int seconds);
// All 36 segments again and the animation restarted (removing, depth 0).
void RestartTraceBar(TraceBar& bar);

// One step of the idle animation. A step that finds its segment in the wrong state (removed
// already, as after a trace) rebuilds the bar with RestartTraceBar instead; returns false then.
bool TraceIdleStep(TraceBar& bar);

// Place and colour of segment i (1..36), in twips on the play area and as red, green, blue.
constexpr int TraceSegmentLeft = 2760;
constexpr int TraceSegmentWidth = 450;
constexpr int TraceSegmentHeight = 135;
int TraceSegmentTop(int segment);

struct TraceColour {
    int red = 0;
    int green = 0;
    int blue = 0;

    bool operator==(const TraceColour&) const = default;
};
TraceColour TraceSegmentColour(int segment);
