// SPDX-License-Identifier: GPL-3.0-or-later
// The IP lookups' decision: which server a typed target names, what goes back into the box, and
// when the "Unable to Connect" box is due.
#include <gtest/gtest.h>

#include "persist/AgentFile.h"
#include "persist/MaskFile.h"
#include "rules/tools/Lookup.h"
#include "TempHome.h"

namespace {

ServerRecord Server(std::string ip, std::string host, std::string password, int money, int fileCount, int traceTime)
{
    return ServerRecord{std::move(ip), std::move(host), std::move(password), money, "", "", fileCount, traceTime};
}

class Lookup : public ::testing::Test {
protected:
    Lookup()
    {
        state.paths = home.paths();
        state.agent.codename = "ace";
        state.servers[2] = Server("10.1.1.1", "red.fox.com", "abcdefgh", 700, 2, 40);
        state.servers[3] = Server("10.5.5.5", "Mixed.Case.ORG", "mixedcas", 100, 1, 30);
        state.servers[6] = Server("10.3.3.3", "open.door.org", "", 900, 0, 50);
        // Robbed and saved: the mask file's copy (money 0, its own trace time) is what a lookup shows.
        RecordCrackedServer(state, Server("10.1.1.1", "red.fox.com", "maskpass", 0, 2, 25));
        // Known only to the mask file: the table has dropped it.
        RecordCrackedServer(state, Server("10.8.8.8", "gone.net", "longgone", 0, 1, 35));
        // A mask record without a password does not count.
        RecordCrackedServer(state, Server("10.3.3.3", "open.door.org", "  ", 0, 0, 11));
        EXPECT_TRUE(SaveAgentFile(state));
    }

    TempHome home;
    GameState state;
};

} // namespace

TEST_F(Lookup, TypedTargetsFindTheirServer)
{
    struct Case {
        const char* typed;
        LookupOutcome outcome;
        const char* targetText;
        const char* ip;         // of the server shown
        const char* hostname;
        int money;
        int traceTime;
    };
    const Case cases[] = {
        {"10.1.1.1", LookupOutcome::Found, "10.1.1.1", "10.1.1.1", "red.fox.com", 0, 25},        // mask wins
        {"10.8.8.8", LookupOutcome::Found, "10.8.8.8", "10.8.8.8", "gone.net", 0, 35},           // mask only
        {"10.3.3.3", LookupOutcome::Found, "10.3.3.3", "10.3.3.3", "open.door.org", 900, 50},    // no password
        {"  MIXED.case.org ", LookupOutcome::Found, "mixed.case.org", "10.5.5.5", "Mixed.Case.ORG", 100, 30},
        {"RED.FOX.COM", LookupOutcome::Found, "red.fox.com", "10.1.1.1", "red.fox.com", 700, 40}, // table by host
        {"Enter Target", LookupOutcome::NoMatch, "enter target", "", "", 0, 0},
        {"0.0.0", LookupOutcome::NoMatch, "0.0.0", "", "", 0, 0},
        {"10.1.1", LookupOutcome::NoMatch, "10.1.1", "", "", 0, 0},
        {"", LookupOutcome::EmptyTarget, "", "", "", 0, 0},
        {"     ", LookupOutcome::EmptyTarget, "", "", "", 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        const LookupResult result = LookUpTarget(state, c.typed);
        EXPECT_EQ(result.outcome, c.outcome);
        EXPECT_EQ(result.targetText, c.targetText);
        EXPECT_EQ(result.server.ip, c.ip);
        EXPECT_EQ(result.server.hostname, c.hostname);
        EXPECT_EQ(result.server.money, c.money);
        EXPECT_EQ(result.server.traceTime, c.traceTime);
    }
}

TEST_F(Lookup, NeitherCostsNorTouchesTheTrace)
{
    state.trace.traceActive = true;
    state.trace.traceKind = TraceKind::Cracker;
    state.trace.traceSeconds = 17;
    const TraceState before = state.trace;
    const int cash = state.agent.cash = 1234;
    EXPECT_EQ(LookUpTarget(state, "10.5.5.5").outcome, LookupOutcome::Found);
    EXPECT_EQ(state.trace.traceSeconds, before.traceSeconds);
    EXPECT_EQ(state.trace.starts, before.starts);
    EXPECT_TRUE(state.trace.traceActive);
    EXPECT_EQ(state.agent.cash, cash);
}
