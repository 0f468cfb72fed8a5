// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <vector>

#include "rules/control/TraceRules.h"

namespace {

ServerRecord Server(int traceTime)
{
    // The ip is fixed and no test here checks it; only traceTime varies.
    ServerRecord record;
    record.ip = "10.1.2.3";
    record.traceTime = traceTime;
    return record;
}

// Ticks until caught (at most `limit` ticks) and returns every result.
std::vector<TraceTickResult> RunOut(TraceState& trace, int limit = 200)
{
    std::vector<TraceTickResult> ticks;
    // The limit ends a trace that never catches, so it fails the size check instead of hanging the
    // test.
    while (static_cast<int>(ticks.size()) < limit) {
        ticks.push_back(TraceTick(trace));
        if (ticks.back().step == TraceStep::Caught)
            break;
    }
    return ticks;
}

} // namespace

TEST(Trace, WarningsRedLightAndCatchOneSecondAfterZero)
{
    // With trace time T, ticks 0 to T-1 report T-1 down to 0 seconds left, and tick T+1 is the
    // catch. For example, T=10 gives seconds 9 to 0, a single warning at 8, and a red light from
    // the very first tick because 9 is at most 15. T=0 is caught on its only tick, with no
    // warning, so firstRed stays -1.
    struct Case {
        int traceTime;
        std::vector<int> warnedAt;  // seconds left at each Warning
        int firstRed;               // seconds left at the first red tick
    };
    const Case cases[] = {{20, {15, 8}, 15}, {10, {8}, 9}, {50, {15, 8}, 15}, {0, {}, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.traceTime);
        TraceState trace;
        StartTrace(trace, Server(c.traceTime), 3, TraceKind::Cracker);
        EXPECT_TRUE(trace.traceActive);
        EXPECT_EQ(trace.traceKind, TraceKind::Cracker);
        EXPECT_EQ(trace.traceOwner, 3);

        const auto ticks = RunOut(trace);
        ASSERT_EQ(static_cast<int>(ticks.size()), c.traceTime + 1);  // caught at tick T + 1
        EXPECT_EQ(ticks.back().step, TraceStep::Caught);
        EXPECT_FALSE(trace.traceActive);
        EXPECT_EQ(trace.traceKind, TraceKind::None);

        std::vector<int> warned;
        int firstRed = -1;
        for (std::size_t i = 0; i + 1 < ticks.size(); ++i) {
            const int left = c.traceTime - 1 - static_cast<int>(i);
            EXPECT_EQ(ticks[i].seconds, left);
            if (ticks[i].step == TraceStep::Warning)
                warned.push_back(left);
            if (ticks[i].redLight && firstRed < 0)
                firstRed = left;
            // The red light is on exactly when 15 or fewer seconds are left.
            EXPECT_EQ(ticks[i].redLight, left <= 15);
        }
        EXPECT_EQ(warned, c.warnedAt);
        EXPECT_EQ(firstRed, c.firstRed);
    }
}

// TraceBarCut is 0 while 36 or more seconds are left, 36 minus the seconds from 35 down to 0, and
// 0 again outside that range, such as -1 or 100. After each tick is trimmed, the bar therefore
// holds the smaller of the seconds left and its segment count.
TEST(Trace, BarShowsAllSegmentsUntil35LeftThenOneLessEachSecond)
{
    TraceState trace;
    TraceBar bar;
    FillTraceBar(bar);
    StartTrace(trace, Server(50), 0, TraceKind::Connection);
    for (int left = 49; left >= 0; --left) {
        const TraceTickResult tick = TraceTick(trace);
        TrimTraceBar(bar, tick.seconds);
        SCOPED_TRACE(left);
        EXPECT_EQ(tick.cutSegments, TraceBarCut(left));
        EXPECT_EQ(bar.Count(), std::min(left, TraceSegments));
        if (left < TraceSegments) {
            // Segments are numbered from the top, so with n seconds left, segments 1 to
            // TraceSegments-n are gone and the last one stays until zero.
            EXPECT_FALSE(bar.Present(TraceSegments - left));  // the top ones go first
            EXPECT_EQ(bar.Present(TraceSegments), left > 0);  // the bottom one goes last
        }
    }
    EXPECT_EQ(TraceBarCut(36), 0);
    EXPECT_EQ(TraceBarCut(35), 1);
    EXPECT_EQ(TraceBarCut(0), 36);
    EXPECT_EQ(TraceBarCut(-1), 0);
    EXPECT_EQ(TraceBarCut(100), 0);
}

// Half the trace time, rounded half to even, is added to it. 45 gives 22.5, which rounds to 22,
// for 67; 47 gives 23.5, which rounds to 24, for 71; 1 gives 0.5, which rounds to 0, for 1.
// Turning the proxy off goes back to the plain time.
TEST(Trace, ProxyLengthensByHalfRoundedToEven)
{
    const std::pair<int, int> cases[] = {{30, 45}, {45, 67}, {47, 71}, {1, 1}, {3, 5}, {0, 0}};
    for (const auto& [traceTime, expected] : cases) {
        SCOPED_TRACE(traceTime);
        TraceState trace;
        trace.proxyActive = true;
        StartTrace(trace, Server(traceTime), 1, TraceKind::Cracker);
        EXPECT_EQ(trace.traceSeconds, expected);
        trace.proxyActive = false;
        StartTrace(trace, Server(traceTime), 1, TraceKind::Cracker);
        EXPECT_EQ(trace.traceSeconds, traceTime);
    }
    TraceState huge;
    huge.proxyActive = true;
    // Adding half of two billion would pass the 32-bit limit, so the time is left as it was.
    StartTrace(huge, Server(2'000'000'000), 1, TraceKind::Cracker);
    EXPECT_EQ(huge.traceSeconds, 2'000'000'000);  // would overflow: kept as it is
}

TEST(Trace, StopOnlyForTheOwnerAndStartReplaces)
{
    TraceState trace;
    StartTrace(trace, Server(30), 4, TraceKind::Cracker);
    // A stop succeeds only with the owner's token: ConnectionTraceToken cannot stop owner 4, and
    // once the trace is replaced, 4 cannot stop it either.
    EXPECT_FALSE(StopTrace(trace, ConnectionTraceToken));
    EXPECT_TRUE(trace.traceActive);
    EXPECT_EQ(trace.traceKind, TraceKind::Cracker);

    // The connection window's password attempt replaces the cracker's trace.
    StartTrace(trace, Server(12), ConnectionTraceToken, TraceKind::Connection);
    EXPECT_EQ(trace.traceSeconds, 12);
    EXPECT_FALSE(StopTrace(trace, 4));
    EXPECT_TRUE(StopTrace(trace, ConnectionTraceToken));
    EXPECT_FALSE(trace.traceActive);
    EXPECT_EQ(trace.traceKind, TraceKind::None);
}

// TraceNoticesSince compares the start and stop counters with a snapshot and returns the changes
// in the order they happened: a start followed by a stop gives Started then Lost, and the reverse
// gives Lost then Started. Two starts in a row give a single Started. A stop with token 9 on a
// fresh state counts for nothing, while token 0 counts as a stop.
TEST(Trace, NoticesSinceTheLastDrawingEndAsTheLastChangeLeftTheTrace)
{
    using Notices = std::vector<TraceNotice>;
    struct Case {
        const char* name;
        void (*change)(TraceState&);
        Notices expected;
    };
    const Case cases[] = {
        {"nothing happened", [](TraceState&) {}, Notices{}},
        {"a crack started", [](TraceState& t) { StartTrace(t, Server(30), 4, TraceKind::Cracker); }, Notices{TraceNotice::Started}},
        {"a foreign stop", [](TraceState& t) { StopTrace(t, 9); }, Notices{}},
        {"started and stopped before a drawing",
         [](TraceState& t) {
             StartTrace(t, Server(30), 4, TraceKind::Cracker);
             StopTrace(t, 4);
         },
         Notices{TraceNotice::Started, TraceNotice::Lost}},
        {"stopped, then a new trace",
         [](TraceState& t) {
             StopTrace(t, 0);
             StartTrace(t, Server(30), 4, TraceKind::Cracker);
         },
         Notices{TraceNotice::Lost, TraceNotice::Started}},
        {"a start replaced by another",
         [](TraceState& t) {
             StartTrace(t, Server(30), 4, TraceKind::Cracker);
             StartTrace(t, Server(12), ConnectionTraceToken, TraceKind::Connection);
         },
         Notices{TraceNotice::Started}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        TraceState trace;
        // The snapshot stands for what the last drawing saw, taken before the change.
        const std::uint32_t starts = trace.starts;
        const std::uint32_t stops = trace.stops;
        test.change(trace);
        EXPECT_EQ(TraceNoticesSince(trace, starts, stops), test.expected);
        // Once drawn, nothing is left to show.
        EXPECT_EQ(TraceNoticesSince(trace, trace.starts, trace.stops), Notices{});
    }
}

TEST(Trace, NegativeTraceTimeStillCatches)
{
    TraceState trace;
    StartTrace(trace, Server(-7), 1, TraceKind::Cracker);
    // A negative time is caught on the first tick instead of counting down.
    EXPECT_EQ(TraceTick(trace).step, TraceStep::Caught);
}

TEST(Trace, TicksWithoutARunningTraceAreIdleAndCountNothing)
{
    TraceState trace;
    trace.traceSeconds = 5;
    // An idle tick does not count down: traceSeconds stays at its value both before any start and
    // after a stop.
    EXPECT_EQ(TraceTick(trace).step, TraceStep::Idle);
    EXPECT_EQ(trace.traceSeconds, 5);

    StartTrace(trace, Server(3), 1, TraceKind::Cracker);
    StopTrace(trace, 1);
    EXPECT_EQ(TraceTick(trace).step, TraceStep::Idle);
    EXPECT_EQ(trace.traceSeconds, 3);

    // Once caught, the trace is over.
    StartTrace(trace, Server(0), 1, TraceKind::Cracker);
    EXPECT_EQ(TraceTick(trace).step, TraceStep::Caught);
    EXPECT_EQ(TraceTick(trace).step, TraceStep::Idle);
}

// RestartTraceBar shows every segment. Each idle step then removes segments 1 to 5 (counts 35 to
// 31) and adds back 5 to 2 (up to 35). From then on the bar cycles between segments 2 and 5, so
// segment 1 stays away.
TEST(TraceBarIdle, ShrinksToFiveAndGrowsBackKeepingTheTopSegmentAway)
{
    TraceBar bar;
    RestartTraceBar(bar);
    // Removing segments 1..5, adding 5..2, then cycling between 2 and 5.
    const int expectedCounts[] = {35, 34, 33, 32, 31, 32, 33, 34, 35, 34, 33, 32, 31, 32, 33, 34, 35};
    for (int expected : expectedCounts) {
        EXPECT_TRUE(TraceIdleStep(bar));
        EXPECT_EQ(bar.Count(), expected);
    }
    EXPECT_FALSE(bar.Present(1));
    EXPECT_TRUE(bar.Present(2));
}

TEST(TraceBarIdle, StepAfterATraceRebuildsTheBar)
{
    TraceBar bar;
    RestartTraceBar(bar);
    TraceIdleStep(bar);
    TraceIdleStep(bar);      // removing, depth 2
    FillTraceBar(bar);       // a trace starts: the whole bar shows
    TrimTraceBar(bar, 20);   // and stops with 20 seconds left: segments 1..16 gone
    // The next idle step would remove segment 3, but the trim already took it. The step then
    // returns false and rebuilds the full bar at depth 0, moving in the removing direction.
    EXPECT_FALSE(TraceIdleStep(bar));  // segment 3 is already gone
    EXPECT_EQ(bar.Count(), TraceSegments);
    EXPECT_EQ(bar.direction, TraceBar::Direction::Removing);
    EXPECT_EQ(bar.depth, 0);

    // Growing back into a segment that is there already also rebuilds.
    for (int i = 0; i < 5; ++i)
        TraceIdleStep(bar);
    FillTraceBar(bar);
    EXPECT_FALSE(TraceIdleStep(bar));
    EXPECT_EQ(bar.depth, 0);
}

TEST(TraceBarLayout, PlacesAndColours)
{
    EXPECT_EQ(TraceSegmentTop(36), 9195);
    // Segment tops are 165 apart, so segment 1 lies 35 steps above segment 36.
    EXPECT_EQ(TraceSegmentTop(1), 9360 - 165 * 36);
    EXPECT_EQ(TraceSegmentColour(1), (TraceColour{42, 42, 46}));
    EXPECT_EQ(TraceSegmentColour(36), (TraceColour{112, 112, 255}));  // blue capped at 255
    EXPECT_EQ(TraceSegmentColour(35), (TraceColour{110, 110, 250}));
}
