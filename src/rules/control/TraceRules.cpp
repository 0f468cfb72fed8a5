// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules/control/TraceRules.h"

#include <algorithm>
#include <limits>

#include "core/Random.h"
#include "rules/game/CareerLog.h"

namespace {

// TraceTick reports a Warning step at exactly 15 and 8 seconds left; the red light stays on from
// 15 down.
constexpr int FirstWarning = 15;
constexpr int SecondWarning = 8;
// The deepest segment the idle animation takes away before it grows the bar back.
constexpr int IdleDepth = 5;
// The bottom edge of the bar, a segment's height below the bottom segment; each segment stands 30
// twips above the one below it.
constexpr int TemplateTop = 9360;
constexpr int SegmentPitch = TraceSegmentHeight + 30;

} // namespace

void StartTrace(TraceState& trace, const ServerRecord& record, int token, TraceKind kind)
{
    trace.traceKind = kind;
    trace.traceSeconds = record.traceTime;
    if (trace.proxyActive) {
        // A proxy makes the trace half as long again, the half rounded to even: 30 becomes 45, 25
        // becomes 25 + 12 = 37.
        const double longer = trace.traceSeconds + RoundHalfEven(trace.traceSeconds / 2.0);
        // A trace time near the 32-bit limit (only a damaged file holds one) keeps its length.
        if (longer <= std::numeric_limits<std::int32_t>::max()
            && longer >= std::numeric_limits<std::int32_t>::min())
            trace.traceSeconds = static_cast<int>(longer);
    }
    // Only a StopTrace with this token can end the trace; a stop from any other owner is ignored.
    trace.traceOwner = token;
    trace.traceActive = true;
    // The starts and stops counters let TraceNoticesSince tell what changed since the display last
    // looked.
    ++trace.starts;
}

bool StopTrace(TraceState& trace, int token)
{
    if (token != trace.traceOwner)
        return false;
    trace.traceKind = TraceKind::None;
    trace.traceActive = false;
    ++trace.stops;
    return true;
}

void StartTrace(GameState& state, const ServerRecord& record, int token, TraceKind kind)
{
    StartTrace(state.trace, record, token, kind);
    NoteTraceStarted(state, record);
}

bool StopTrace(GameState& state, int token, bool cracked)
{
    // Copied before the stop, which clears traceKind and traceActive that the career note needs.
    const TraceState before = state.trace;
    if (!StopTrace(state.trace, token))
        return false;
    // A trace that TraceTick already ended by catching the player still stops and counts a stop,
    // but its end is not noted again.
    if (before.traceActive)
        NoteTraceStopped(state, before.traceKind, before.traceSeconds, cracked);
    return true;
}

std::vector<TraceNotice> TraceNoticesSince(const TraceState& trace, std::uint32_t startsShown,
                                           std::uint32_t stopsShown)
{
    const bool started = trace.starts != startsShown;
    const bool lost = trace.stops != stopsShown;
    std::vector<TraceNotice> notices;
    // The notice that matches the present state comes last: Started while a trace runs, Lost when
    // none does.
    if (trace.traceActive) {
        if (lost)
            notices.push_back(TraceNotice::Lost);
        if (started)
            notices.push_back(TraceNotice::Started);
    } else {
        if (started)
            notices.push_back(TraceNotice::Started);
        if (lost)
            notices.push_back(TraceNotice::Lost);
    }
    return notices;
}

TraceTickResult TraceTick(TraceState& trace)
{
    TraceTickResult result;
    if (!trace.traceActive) {
        result.step = TraceStep::Idle;
        return result;
    }
    // Keeps the decrement from overflowing at the smallest int.
    if (trace.traceSeconds > std::numeric_limits<int>::min())
        --trace.traceSeconds;
    // Below zero rather than exactly -1: a negative trace time from a damaged file must still
    // catch the player instead of counting down for ever.
    if (trace.traceSeconds < 0) {
        trace.traceActive = false;
        trace.traceKind = TraceKind::None;
        result.step = TraceStep::Caught;
        return result;
    }
    if (trace.traceSeconds == FirstWarning || trace.traceSeconds == SecondWarning)
        result.step = TraceStep::Warning;
    result.redLight = trace.traceSeconds <= FirstWarning;
    result.seconds = trace.traceSeconds;
    // Segments are cut only in the last TraceSegments seconds; see TraceBarCut.
    if (trace.traceSeconds <= TraceSegments)
        result.cutSegments = TraceBarCut(trace.traceSeconds);
    return result;
}

TraceTickResult TraceTick(GameState& state)
{
    const TraceTickResult result = TraceTick(state.trace);
    // Every running second is noted, the catching one included, before the catch itself.
    if (result.step != TraceStep::Idle)
        NoteTraceSecond(state);
    if (result.step == TraceStep::Caught)
        NoteCaught(state);
    return result;
}

int TraceBarCut(int seconds)
{
    // Example: TraceSegments - 3 seconds left cuts 3 segments; at TraceSegments or more seconds,
    // or below zero, the cut falls outside 1..TraceSegments and nothing is cut.
    const int cut = TraceSegments - seconds;
    return cut >= 1 && cut <= TraceSegments ? cut : 0;
}

int TraceBar::Count() const
{
    // Slot 0 of present is not a segment; segments are numbered from 1.
    return static_cast<int>(std::count(present.begin() + 1, present.end(), true));
}

void FillTraceBar(TraceBar& bar)
{
    std::fill(bar.present.begin() + 1, bar.present.end(), true);
}

void TrimTraceBar(TraceBar& bar, int seconds)
{
    const int cut = TraceBarCut(seconds);
    // Trimming only takes segments away, starting from segment 1 at the top.
    for (int segment = 1; segment <= cut; ++segment)
        bar.present[static_cast<std::size_t>(segment)] = false;
}

void RestartTraceBar(TraceBar& bar)
{
    FillTraceBar(bar);
    bar.direction = TraceBar::Direction::Removing;
    bar.depth = 0;
}

bool TraceIdleStep(TraceBar& bar)
{
    // A depth outside 0..5 cannot come from these steps, so the bar starts over.
    if (bar.depth < 0 || bar.depth > IdleDepth) {
        RestartTraceBar(bar);
        return false;
    }
    if (bar.direction == TraceBar::Direction::Removing) {
        ++bar.depth;
        // A segment already missing, as after a running trace trimmed the bar, starts the
        // animation over.
        if (!bar.Present(bar.depth)) {
            RestartTraceBar(bar);
            return false;
        }
        // From a restart, steps remove segments 1 to 5, then add back 5 down to 2, then remove 2
        // to 5 again.
        bar.present[static_cast<std::size_t>(bar.depth)] = false;
        if (bar.depth == IdleDepth)
            bar.direction = TraceBar::Direction::Adding;
        return true;
    }
    // Adding expects a depth of 1 or more whose segment is missing; anything else starts over.
    if (bar.depth < 1 || bar.Present(bar.depth)) {
        RestartTraceBar(bar);
        return false;
    }
    bar.present[static_cast<std::size_t>(bar.depth)] = true;
    const int before = bar.depth--;
    // Growing back stops one short of the top: segment 1 stays away after the first round.
    if (before == 2)
        bar.direction = TraceBar::Direction::Removing;
    return true;
}

int TraceSegmentTop(int segment)
{
    // Segment TraceSegments, the bottom one, stands one pitch above TemplateTop; lower numbers
    // stand higher.
    return TemplateTop - SegmentPitch * (TraceSegments + 1 - segment);
}

TraceColour TraceSegmentColour(int segment)
{
    // Segment 10 is (60, 60, 100); blue reaches its 255 cap at segment 36, grey at segment 108.
    const int grey = std::min(255, 2 * segment + 40);
    return {grey, grey, std::min(255, 6 * segment + 40)};
}
