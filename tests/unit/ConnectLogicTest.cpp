// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <limits>

#include "persist/AgentFile.h"
#include "persist/MaskFile.h"
#include "rules/tools/Connection.h"
#include "TempHome.h"

namespace {

// Builds a server with the file plans.txt and a last field of 40. The password test reads that 40
// back as the time a new connection trace starts with.
ServerRecord Server(std::string ip, std::string host, std::string password, int money)
{
    return ServerRecord{std::move(ip), std::move(host), std::move(password), money,
                        "plans.txt", "", 1, 40};
}

class Connect : public ::testing::Test {
protected:
    Connect()
    {
        state.paths = home.paths();
        state.agent.codename = "ace";
        state.agent.cash = 2000;
        state.servers[1] = Server("10.1.1.10", "ten.net", "tentenab", 300);
        state.servers[4] = Server("10.1.1.1", "red.fox.com", "abcdefgh", 700);
        state.servers[9] = Server("10.5.5.5", "open.door.org", "", 50);
    }

    TempHome home;
    GameState state;
    TraceState trace;
};

} // namespace

TEST_F(Connect, TypedTargetsGetTheirAnswer)
{
    // This address is in no table slot, yet typing its host name still answers ShutDown, with no
    // target address.
    ShutDownServer(state, "10.8.8.8", "gone.away.com");
    struct Case {
        const char* typed;
        ConnectOutcome outcome;
        const char* targetText;
        const char* ip;
    };
    // Typed text is trimmed and host names lower-cased into targetText, so "  RED.fox.Com "
    // connects as red.fox.com to 10.1.1.1. Blank text gives UnableToConnect with empty text, and
    // an address in no slot gives UnknownTarget. A server with an empty password gives NoPassword
    // but still returns its record.
    const Case cases[] = {
        {"10.1.1.1", ConnectOutcome::Connected, "10.1.1.1", "10.1.1.1"},
        {"  RED.fox.Com ", ConnectOutcome::Connected, "red.fox.com", "10.1.1.1"},
        {"10.1.1.10", ConnectOutcome::Connected, "10.1.1.10", "10.1.1.10"},
        {"", ConnectOutcome::UnableToConnect, "", ""},
        {"    ", ConnectOutcome::UnableToConnect, "", ""},
        {"0.0.0", ConnectOutcome::UnknownTarget, "0.0.0", ""},
        {"10.1.1.2", ConnectOutcome::UnknownTarget, "10.1.1.2", ""},
        {"10.5.5.5", ConnectOutcome::NoPassword, "10.5.5.5", "10.5.5.5"},
        {" Gone.Away.com", ConnectOutcome::ShutDown, "gone.away.com", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        const ConnectAttempt attempt = AttemptConnection(state, trace, c.typed);
        EXPECT_EQ(attempt.outcome, c.outcome);
        EXPECT_EQ(attempt.targetText, c.targetText);
        EXPECT_EQ(attempt.target.ip, c.ip);
    }
}

// A running cracker trace refuses with AlreadyConnected even for blank text, so the trace is
// checked before the typed text.
TEST_F(Connect, RefusesWhileAnyTraceRuns)
{
    trace.traceActive = true;
    trace.traceKind = TraceKind::Cracker;
    EXPECT_EQ(AttemptConnection(state, trace, "10.1.1.1").outcome, ConnectOutcome::AlreadyConnected);
    EXPECT_EQ(AttemptConnection(state, trace, "").outcome, ConnectOutcome::AlreadyConnected);
}

// A password attempt starts a trace when none runs or when the cracker's trace runs. It starts
// none only while the connection's own trace already runs.
TEST(ConnectTrace, OnlyTheConnectionsOwnTraceIsKeptAtAPasswordAttempt)
{
    TraceState trace;
    EXPECT_TRUE(PasswordAttemptStartsTrace(trace));
    trace.traceActive = true;
    trace.traceKind = TraceKind::Cracker;
    EXPECT_TRUE(PasswordAttemptStartsTrace(trace));
    trace.traceKind = TraceKind::Connection;
    EXPECT_FALSE(PasswordAttemptStartsTrace(trace));
}

TEST_F(Connect, EveryAttemptRunsTheConnectionsTraceAndOnlyTheRightPasswordLogsIn)
{
    const struct {
        const char* name;
        TraceKind running;  // None: no trace runs
        const char* typed;
        bool loggedIn;
    } cases[] = {
        {"first attempt, wrong", TraceKind::None, "wrong", false},
        {"first attempt, right", TraceKind::None, " ABCDEFGH", true},
        {"over the cracker's trace", TraceKind::Cracker, "abcdefgh", true},
        {"the connection's trace runs on", TraceKind::Connection, "wrong", false},
    };
    const ServerRecord target = state.servers[4];
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from an empty trace. A running trace is started on slot 1 with 5
        // seconds left, owned by token 7 for the cracker or by ConnectionTraceToken for the
        // connection.
        state.trace = TraceState{};
        if (c.running != TraceKind::None) {
            StartTrace(state.trace, state.servers[1], c.running == TraceKind::Cracker ? 7 : ConnectionTraceToken,
                       c.running);
            state.trace.traceSeconds = 5;
        }
        state.quickList = {"10.1.1.1 *", "10.1.1.10 *"};
        EXPECT_EQ(TryPassword(state, target, c.typed), c.loggedIn);
        // Whatever ran before, the connection's trace runs after the attempt, so a cracker's trace
        // is replaced by it.
        EXPECT_TRUE(state.trace.traceActive);
        EXPECT_EQ(state.trace.traceKind, TraceKind::Connection);
        EXPECT_EQ(state.trace.traceOwner, ConnectionTraceToken);
        // A new trace runs the target's full time; the connection's own keeps counting.
        EXPECT_EQ(state.trace.traceSeconds, c.running == TraceKind::Connection ? 5 : 40);
        EXPECT_EQ(state.quickList, c.loggedIn ? (std::vector<std::string>{"10.1.1.1", "10.1.1.10 *"})
                                              : (std::vector<std::string>{"10.1.1.1 *", "10.1.1.10 *"}));
    }
}

// The typed text is trimmed and compared without case, but inner spaces stay, so "abcd efgh"
// fails; an empty entry fails too.
TEST(ConnectPassword, ComparesTrimmedAndCaseBlind)
{
    const ServerRecord server = Server("10.1.1.1", "red.fox.com", "abcdefgh", 1);
    EXPECT_TRUE(PasswordMatches(server, "abcdefgh"));
    EXPECT_TRUE(PasswordMatches(server, "  ABCdefgh "));
    EXPECT_FALSE(PasswordMatches(server, "abcdefg"));
    EXPECT_FALSE(PasswordMatches(server, "abcd efgh"));
    EXPECT_FALSE(PasswordMatches(server, ""));
}

TEST(ConnectQuickList, LoggingInStripsTheMarksOfThatAddressOnly)
{
    std::vector<std::string> list = {"10.1.1.1 *", "10.1.1.10 *", "red.fox.com ?", "10.1.1.1 ?",
                                     "10.1.1.10", "0.1.1.1 *", "10.1.1.1"};
    StripQuickListMarks(list, " 10.1.1.1 ");
    const std::vector<std::string> expected = {"10.1.1.1", "10.1.1.10 *", "red.fox.com ?", "10.1.1.1",
                                               "10.1.1.10", "0.1.1.1 *", "10.1.1.1"};
    EXPECT_EQ(list, expected);
}

// The code must equal the bank code character for character. A leading or trailing space, a
// letter, empty text or a full-width digit each give InvalidAccount.
TEST(ConnectBankCode, OnlyTheExactCodeIsAccepted)
{
    const ServerRecord rich = Server("10.1.1.1", "h.com", "p", 10);
    for (const char* code : {" 482690", "482690 ", "48269a", "", "482691", "４82690"})
        EXPECT_EQ(CheckTransfer(rich, code), TransferRefusal::InvalidAccount) << code;
    EXPECT_EQ(CheckTransfer(rich, "482690"), TransferRefusal::None);
    // The bank code is checked first, the money second.
    const ServerRecord empty = Server("10.1.1.1", "h.com", "p", 0);
    // With the wrong code an empty account still gives InvalidAccount. With the right code, money
    // of 0 or below gives AccountEmpty.
    EXPECT_EQ(CheckTransfer(empty, "xx"), TransferRefusal::InvalidAccount);
    EXPECT_EQ(CheckTransfer(empty, "482690"), TransferRefusal::AccountEmpty);
    EXPECT_EQ(CheckTransfer(Server("10.1.1.1", "h.com", "p", -5), "482690"), TransferRefusal::AccountEmpty);
}

TEST_F(Connect, TransferMovesTheMoneyOnceAndRecordsTheServer)
{
    ServerRecord target = AttemptConnection(state, trace, "10.1.1.1").target;
    ASSERT_EQ(CheckTransfer(target, BankCode), TransferRefusal::None);
    // The 700 in slot 4 moves to the agent, so 2000 becomes 2700. The passed copy and the table
    // slot both drop to 0 while slot 1 keeps its 300. The server becomes the first cracked record
    // and owned rises to 1.
    EXPECT_EQ(TransferServerMoney(state, target), CrackedOutcome::Recorded);
    EXPECT_EQ(state.agent.cash, 2700);
    EXPECT_EQ(target.money, 0);
    EXPECT_EQ(state.servers[4].money, 0);
    EXPECT_EQ(state.servers[1].money, 300);
    EXPECT_EQ(state.crackedCount, 1);
    EXPECT_EQ(state.agent.owned, 1);
    EXPECT_EQ(state.cracked[1].ip, "10.1.1.1");
    EXPECT_EQ(state.cracked[1].money, 0);
    // The emptied copy now fails the check, so no second transfer can follow.
    EXPECT_EQ(CheckTransfer(target, BankCode), TransferRefusal::AccountEmpty);

    // Found in the mask file only after a save; then a new login uses that record, money 0.
    EXPECT_EQ(FindCrackedServer(state, "10.1.1.1").ip, "");
    ASSERT_TRUE(SaveAgentFile(state));
    EXPECT_EQ(FindCrackedServer(state, "10.1.1.1").password, "abcdefgh");
    const ConnectAttempt again = AttemptConnection(state, trace, "10.1.1.1");
    EXPECT_EQ(again.outcome, ConnectOutcome::Connected);
    EXPECT_EQ(CheckTransfer(again.target, BankCode), TransferRefusal::AccountEmpty);
}

TEST_F(Connect, EveryTransferCountsEvenAFewDollars)
{
    state.servers[4].money = 3;
    ServerRecord target = AttemptConnection(state, trace, "10.1.1.1").target;
    // Even 3 dollars counts as owning a server, taking the cash from 2000 to 2003.
    EXPECT_EQ(TransferServerMoney(state, target), CrackedOutcome::Recorded);
    EXPECT_EQ(state.agent.owned, 1);
    EXPECT_EQ(state.agent.cash, 2003);
}

TEST_F(Connect, ASumPastTheCashRangeLeavesTheCashButStillCounts)
{
    state.agent.cash = std::numeric_limits<std::int32_t>::max() - 100;
    ServerRecord target = AttemptConnection(state, trace, "10.1.1.1").target;
    // Adding 700 to INT32_MAX - 100 would pass the int32 range, so the cash stays as it was. The
    // server's money is still zeroed and owned still rises.
    EXPECT_EQ(TransferServerMoney(state, target), CrackedOutcome::Recorded);
    EXPECT_EQ(state.agent.cash, std::numeric_limits<std::int32_t>::max() - 100);
    EXPECT_EQ(target.money, 0);
    EXPECT_EQ(state.servers[4].money, 0);
    EXPECT_EQ(state.agent.owned, 1);
}

TEST_F(Connect, AShutDownServerAnswersByIpAndHostNameOnly)
{
    // The address and host name are compared trimmed and without case, so any padding or case of
    // either, typed later, answers ShutDown.
    ShutDownServer(state, " 10.1.1.1", "Red.Fox.com ");
    for (const char* typed : {"10.1.1.1", "red.fox.com", " RED.FOX.COM "})
        EXPECT_EQ(AttemptConnection(state, trace, typed).outcome, ConnectOutcome::ShutDown) << typed;
    for (const char* typed : {"10.1.1.10", "0.1.1.1", "10.1.1", "fox.com"})
        EXPECT_FALSE(IsShutDown(state, typed)) << typed;
    EXPECT_EQ(AttemptConnection(state, trace, "10.1.1.10").outcome, ConnectOutcome::Connected);
}
