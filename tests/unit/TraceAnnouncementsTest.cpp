// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "rules/control/TraceAnnouncements.h"

namespace {

// A trace of `traceTime` seconds run to its end, one tick a second without waiting: the start's
// announcement and every tick's, in order.
std::vector<TraceAnnouncement> Announcements(int traceTime, bool proxy = false)
{
    TraceState trace;
    trace.proxyActive = proxy;
    ServerRecord server;
    server.traceTime = traceTime;
    StartTrace(trace, server, 3, TraceKind::Cracker);
    std::vector<TraceAnnouncement> said{AnnounceTraceStart(trace.traceSeconds)};
    for (int tick = 0; tick < 200; ++tick) {
        const TraceTickResult result = TraceTick(trace);
        if (const std::optional<TraceAnnouncement> announcement = AnnounceTraceTick(result))
            said.push_back(*announcement);
        if (result.step == TraceStep::Caught)
            break;
    }
    return said;
}

} // namespace

TEST(TraceAnnouncements, ComeAtTheStartTheListedSecondsAndTheCatch)
{
    struct Case {
        int traceTime;
        bool proxy;
        std::vector<int> secondsSaid;  // the start's seconds, then each SecondsLeft
    };
    const Case cases[] = {
        {40, false, {40, 30, 15, 10, 5}},
        {30, true, {45, 30, 15, 10, 5}},  // the proxy's longer trace
        {30, false, {30, 15, 10, 5}},     // starting at 30 is said once, by the start
        {12, false, {12, 10, 5}},
        {3, false, {3}},
        {0, false, {0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.traceTime);
        const std::vector<TraceAnnouncement> said = Announcements(c.traceTime, c.proxy);
        ASSERT_GE(said.size(), 2u);
        EXPECT_EQ(said.front().moment, TraceMoment::Started);
        EXPECT_EQ(said.back().moment, TraceMoment::Caught);
        std::vector<int> seconds;
        for (std::size_t i = 0; i + 1 < said.size(); ++i)
            seconds.push_back(said[i].seconds);
        EXPECT_EQ(seconds, c.secondsSaid);
        // The tone rises with every announcement until the catch.
        for (std::size_t i = 1; i < said.size(); ++i)
            EXPECT_GT(said[i].tone, said[i - 1].tone) << said[i].seconds;
        EXPECT_EQ(said.back().tone, TraceToneCount - 1);
    }
}

TEST(TraceAnnouncements, TheLostTrace)
{
    // The lost trace is the lowest tone: the all-clear under every warning. (The words each
    // moment is said in are the control center's: ControlTextsTest.)
    EXPECT_EQ(AnnounceTraceLost().tone, 0);
    EXPECT_EQ(AnnounceTraceLost().moment, TraceMoment::Lost);
    EXPECT_LT(AnnounceTraceLost().tone, AnnounceTraceStart(30).tone);
}

TEST(TraceAnnouncements, NothingWhileNoTraceRuns)
{
    TraceState trace;
    EXPECT_FALSE(AnnounceTraceTick(TraceTick(trace)).has_value());
}
