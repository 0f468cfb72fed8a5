// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <array>

#include "core/Text.h"
#include "persist/AgentFile.h"
#include "persist/MaskFile.h"
#include "rules/tools/PasswordCrack.h"
#include "rules/tools/ToolTarget.h"
#include "TempHome.h"

namespace {

// Builds a ServerRecord from the given address, host name and password, with 500 in its fourth
// field, no file names, a file count of 0 and a trace time of 40 unless one is given; the 40 is
// the trace length that BeginCrack is expected to start.
ServerRecord Server(std::string ip, std::string host, std::string password, int traceTime = 40)
{
    return ServerRecord{std::move(ip), std::move(host), std::move(password), 500, "", "", 0, traceTime};
}

// The fixture fills slots 2, 3, 5, 6 and 7 so that one table covers the matching rules: slot 3's
// host name equals slot 5's address, slot 6 has only blanks for a password, and slot 7 has a blank
// address. TempHome gives the state its paths, so saved files land in a throwaway home.
class CrackTarget : public ::testing::Test {
protected:
    CrackTarget()
    {
        state.paths = home.paths();
        state.agent.codename = "ace";
        state.servers[2] = Server("10.1.1.1", "red.fox.com", "abcdefgh");
        state.servers[3] = Server("10.9.9.9", "10.2.2.2", "slotthre");   // a host name that looks like an ip
        state.servers[5] = Server("10.2.2.2", "blue.jay.net", "slotfive");
        // A password of blanks counts as no password: PrepareCrack finds this server but refuses
        // it with NoPassword.
        state.servers[6] = Server("10.3.3.3", "open.door.org", "  ");
        // A cleared slot keeps its stale host name and password.
        state.servers[7] = Server("  ", "stale.host.com", "stalepwd");
    }

    TempHome home;
    GameState state;
    TraceState trace;
};

} // namespace

TEST_F(CrackTarget, TypedTargetsGetTheirAnswer)
{
    struct Case {
        const char* typed;
        CrackRefusal refusal;
        const char* targetText;
        const char* password;  // of the server found
    };
    const Case cases[] = {
        {"10.1.1.1", CrackRefusal::None, "10.1.1.1", "abcdefgh"},
        {"  10.1.1.1  ", CrackRefusal::None, "10.1.1.1", "abcdefgh"},
        {"RED.Fox.COM", CrackRefusal::None, "red.fox.com", "abcdefgh"},
        {"10.2.2.2", CrackRefusal::None, "10.2.2.2", "slotthre"},  // the lower slot wins
        {"10.3.3.3", CrackRefusal::NoPassword, "10.3.3.3", "  "},
        {"10.1.1.10", CrackRefusal::UnableToConnect, "10.1.1.10", ""},
        {"0.0.0", CrackRefusal::UnableToConnect, "0.0.0", ""},
        {"", CrackRefusal::UnableToConnect, "", ""},
        {"   ", CrackRefusal::UnableToConnect, "", ""},
        {"stale.host.com", CrackRefusal::UnableToConnect, "stale.host.com", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        // The fixture's own TraceState is passed here, not state.trace, so these cases run with no
        // trace active.
        const CrackStart start = PrepareCrack(state, trace, c.typed);
        EXPECT_EQ(start.refusal, c.refusal);
        EXPECT_EQ(start.targetText, c.targetText);
        EXPECT_EQ(start.target.password, c.password);
    }
}

// Either kind of active trace refuses with AlreadyConnected, and targetText stays empty, so the
// typed text is never even trimmed.
TEST_F(CrackTarget, AnyRunningTraceRefusesBeforeTheTargetIsTouched)
{
    for (TraceKind kind : {TraceKind::Cracker, TraceKind::Connection}) {
        trace.traceActive = true;
        trace.traceKind = kind;
        const CrackStart start = PrepareCrack(state, trace, " 10.1.1.1 ");
        EXPECT_EQ(start.refusal, CrackRefusal::AlreadyConnected);
        EXPECT_EQ(start.targetText, "");
    }
}

// RecordCrackedServer alone does not change what PrepareCrack finds. Only after SaveAgentFile does
// the recorded copy replace the slot's password and trace time (25 instead of 40).
TEST_F(CrackTarget, TheMaskFileCopyWinsOnceSaved)
{
    ServerRecord robbed = Server("10.1.1.1", "red.fox.com", "maskpass", 25);
    robbed.money = 0;
    RecordCrackedServer(state, robbed);
    EXPECT_EQ(PrepareCrack(state, trace, "10.1.1.1").target.password, "abcdefgh");  // not saved yet
    ASSERT_TRUE(SaveAgentFile(state));
    const CrackStart start = PrepareCrack(state, trace, "10.1.1.1");
    EXPECT_EQ(start.target.password, "maskpass");
    EXPECT_EQ(start.target.traceTime, 25);
}

// BeginCrack with owner 4 resets the shown letters to '?' unless a running trace refuses it. It
// starts a Cracker trace owned by 4, lasting the target's 40 seconds, only when nothing at all is
// refused.
TEST_F(CrackTarget, BeginningStartsTheLettersAfreshAndTheTraceOnlyWhenNothingIsRefused)
{
    const struct {
        const char* typed;
        TraceKind running;  // None: no trace runs
        CrackRefusal refusal;
        bool lettersAfresh;
        bool crackersTrace;
    } cases[] = {
        {"10.1.1.1", TraceKind::None, CrackRefusal::None, true, true},
        {"10.9.8.7", TraceKind::None, CrackRefusal::UnableToConnect, true, false},
        {"10.3.3.3", TraceKind::None, CrackRefusal::NoPassword, true, false},
        {"10.1.1.1", TraceKind::Connection, CrackRefusal::AlreadyConnected, false, false},
        {"10.1.1.1", TraceKind::Cracker, CrackRefusal::AlreadyConnected, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed + std::to_string(static_cast<int>(c.running)));
        // Each case starts from an empty trace, so a trace begun by the previous case cannot
        // change this one.
        state.trace = TraceState{};
        // The running trace gets owner token 9, so the check further down that the owner is not 4
        // shows BeginCrack left it alone.
        if (c.running != TraceKind::None)
            StartTrace(state.trace, state.servers[5], 9, c.running);
        // Seeding 'Q' into the first shown letter makes a reset visible. Shown(1) reads that same
        // letter, so the positions are counted from 1.
        state.crack.shown[0] = 'Q';
        EXPECT_EQ(BeginCrack(state, 4, c.typed).refusal, c.refusal);
        EXPECT_EQ(state.crack.Shown(1), c.lettersAfresh ? '?' : 'Q');
        if (c.crackersTrace) {
            EXPECT_TRUE(state.trace.traceActive);
            EXPECT_EQ(state.trace.traceKind, TraceKind::Cracker);
            EXPECT_EQ(state.trace.traceOwner, 4);
            EXPECT_EQ(state.trace.traceSeconds, 40);
        } else {
            EXPECT_EQ(state.trace.traceActive, c.running != TraceKind::None);
            EXPECT_NE(state.trace.traceOwner, 4);
        }
    }
}

// "baaaaaaa" completes after 2 + 7 = 9 ticks. "ba.aaaaa" fails at position 3 after 1 + 2 + 26 = 29
// ticks. The 300-tick cap only stops a crack that never ends. A complete crack records its
// password and appends the address, marked " *", to the quick list; a failed one leaves both as
// they were. The trace stops unless a connection trace has replaced the cracker's own.
TEST_F(CrackTarget, AnEndedCrackStopsItsOwnTraceAndOnlyACompleteOnePassesItsPassword)
{
    const struct {
        const char* password;
        bool takenOver;  // a password attempt in the connection window took the trace meanwhile
        CrackOutcome outcome;
        bool traceRuns;
    } cases[] = {
        {"baaaaaaa", false, CrackOutcome::Complete, false},
        {"ba.aaaaa", false, CrackOutcome::Failed, false},
        {"baaaaaaa", true, CrackOutcome::Complete, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.password);
        state.servers[2].password = c.password;
        state.quickList = {"10.5.5.5"};
        state.lastCrackedPassword = "earlier1";
        state.trace = TraceState{};
        ASSERT_EQ(BeginCrack(state, 4, "10.1.1.1").refusal, CrackRefusal::None);
        // ConnectionTraceToken as owner stands for a password attempt that took the trace during
        // the crack; AdvanceCrack must then leave that trace running.
        if (c.takenOver)
            StartTrace(state.trace, state.servers[2], ConnectionTraceToken, TraceKind::Connection);
        CrackOutcome outcome = CrackOutcome::Searching;
        for (int tick = 0; tick < 300 && outcome == CrackOutcome::Searching; ++tick)
            outcome = AdvanceCrack(state, state.servers[2], 4);
        EXPECT_EQ(outcome, c.outcome);
        EXPECT_EQ(state.trace.traceActive, c.traceRuns);
        const bool complete = c.outcome == CrackOutcome::Complete;
        EXPECT_EQ(state.lastCrackedPassword, complete ? "baaaaaaa" : "earlier1");
        EXPECT_EQ(state.quickList, complete ? (std::vector<std::string>{"10.5.5.5", "10.1.1.1 *"})
                                            : std::vector<std::string>{"10.5.5.5"});
    }
}

// StopCrack marks the crack Cancelled, keeps the letters already found, and stops the trace only
// while owner 4 still holds it.
TEST_F(CrackTarget, CancellingStopsTheCrackAndOnlyItsOwnTrace)
{
    ASSERT_EQ(BeginCrack(state, 4, "10.1.1.1").refusal, CrackRefusal::None);
    // The first letter of "abcdefgh" is 'a', which the first tick tries, so one tick finds
    // position 1.
    AdvanceCrack(state, state.servers[2], 4);  // A found at 1
    StopCrack(state, 4);
    EXPECT_EQ(state.crack.outcome, CrackOutcome::Cancelled);
    EXPECT_TRUE(state.crack.Found(1));
    EXPECT_FALSE(state.trace.traceActive);

    ASSERT_EQ(BeginCrack(state, 4, "10.1.1.1").refusal, CrackRefusal::None);
    StartTrace(state.trace, state.servers[2], ConnectionTraceToken, TraceKind::Connection);
    StopCrack(state, 4);
    EXPECT_TRUE(state.trace.traceActive);  // the connection's trace goes on
}

// The fixed seed makes the 2000 draws repeatable; they must stay within 1 to 10 and reach every
// value at least once.
TEST(CrackerToken, DrawnFromOneToTen)
{
    RandomSource random;
    random.seed(3);
    std::array<int, 11> seen{};
    for (int draw = 0; draw < 2000; ++draw) {
        const int token = DrawCrackerToken(random);
        ASSERT_GE(token, 1);
        ASSERT_LE(token, 10);
        ++seen[static_cast<std::size_t>(token)];
    }
    for (int token = 1; token <= 10; ++token)
        EXPECT_GT(seen[static_cast<std::size_t>(token)], 0) << token;
}

// The expected values are 30000 divided by the speed, truncated: 30000 / 333 = 90.09 gives 90, and
// 30000 / 240 = 125. A speed of zero or less gives no interval.
TEST(CrackInterval, FollowsTheCpuSpeed)
{
    EXPECT_EQ(CrackIntervalMs(100), 300);
    EXPECT_EQ(CrackIntervalMs(333), 90);
    EXPECT_EQ(CrackIntervalMs(500), 60);
    EXPECT_EQ(CrackIntervalMs(400), 75);
    EXPECT_EQ(CrackIntervalMs(240), 125);
    EXPECT_EQ(CrackIntervalMs(2'000'000'000), 1);  // never 0, which would stop the timer
    EXPECT_EQ(CrackIntervalMs(0), std::nullopt);
    EXPECT_EQ(CrackIntervalMs(-100), std::nullopt);
}

namespace {

// Maps 'a' to 1 through 'z' to 26; it is meaningful only for lowercase letters, which is why
// callers trim and lowercase first.
int LetterSum(const std::string& password)
{
    int sum = 0;
    for (char c : password)
        sum += c - 'a' + 1;
    return sum;
}

// Ticks until the crack ends; -1 when it has not ended after `limit` ticks.
int TicksToEnd(CrackProgress& progress, const ServerRecord& target, int limit = 1000)
{
    // Counting from 1 makes the returned value the number of CrackTick calls, the ending one
    // included.
    for (int tick = 1; tick <= limit; ++tick) {
        CrackTick(progress, target);
        if (progress.outcome != CrackOutcome::Searching)
            return tick;
    }
    return -1;
}

} // namespace

// Each position tries the letters A to Z one per tick, so a password costs the sum of its letters'
// places: "aaaaaaaa" takes 8 ticks and "zzzzzzzz" takes 208. The padded mixed-case password is
// cracked as "hellowor", 108 ticks.
TEST(CrackTick, TakesTheSumOfTheLetterPositions)
{
    for (const char* password : {"aaaaaaaa", "zzzzzzzz", "mqzbtkea", " HeLLoWor "}) {
        SCOPED_TRACE(password);
        const ServerRecord target = Server("10.1.1.1", "h.com", password);
        CrackProgress progress;
        const int ticks = TicksToEnd(progress, target);
        EXPECT_EQ(progress.outcome, CrackOutcome::Complete);
        // The tick compares against the trimmed, lowercased password, so the expected count and
        // result are built the same way.
        const std::string clean = ToLowerAscii(Trim(password));
        EXPECT_EQ(ticks, LetterSum(clean));
        EXPECT_EQ(CrackedPassword(progress), clean);
        for (int pos = 1; pos <= PasswordPositions; ++pos)
            EXPECT_TRUE(progress.Found(pos));
    }
}

// "cbaaaaaa" shows A and then B at position 1 before C is found on the third tick. The crack then
// moves to position 2 at letter 1. Letters show in upper case, and positions not yet reached show
// '?'.
TEST(CrackTick, ShowsEachLetterInTurnAndKeepsWhatWasFound)
{
    const ServerRecord target = Server("10.1.1.1", "h.com", "cbaaaaaa");
    CrackProgress progress;
    CrackTick(progress, target);  // A at 1
    CrackTick(progress, target);  // B at 1
    EXPECT_EQ(progress.Shown(1), 'B');
    EXPECT_FALSE(progress.Found(1));
    CrackTick(progress, target);  // C at 1: found
    EXPECT_TRUE(progress.Found(1));
    EXPECT_EQ(progress.position, 2);
    EXPECT_EQ(progress.letter, 1);
    CrackTick(progress, target);  // A at 2
    EXPECT_EQ(progress.Shown(2), 'A');
    EXPECT_FALSE(progress.Found(2));
    EXPECT_EQ(progress.Shown(3), '?');
}

// A character outside a to z, or a position past the end of a short password, is tried against all
// 26 letters before the crack fails there, leaving 'Z' shown. "o'neills" takes 15 ticks for 'o'
// and then 26 more, 41 in all. An empty password fails at position 1 after 26 ticks.
TEST(CrackTick, ACharacterOutsideAToZFailsTheCrackAtItsPosition)
{
    struct Case {
        const char* password;
        int failsAtTick;
        int position;
    };
    const Case cases[] = {
        {"ab.defgh", 1 + 2 + 26, 3},
        {"o'neills", 15 + 26, 2},
        {"abcdefg1", 28 + 26, 8},   // the last position: the crack still ends
        {"abc", 6 + 26, 4},         // shorter than eight
        {"", 26, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.password);
        const ServerRecord target = Server("10.1.1.1", "h.com", c.password);
        CrackProgress progress;
        EXPECT_EQ(TicksToEnd(progress, target), c.failsAtTick);
        EXPECT_EQ(progress.outcome, CrackOutcome::Failed);
        EXPECT_EQ(progress.position, c.position);
        EXPECT_EQ(progress.Shown(c.position), 'Z');
        EXPECT_FALSE(progress.Found(c.position));
        // A further tick changes nothing.
        const CrackProgress before = progress;
        CrackTick(progress, target);
        EXPECT_EQ(progress.shown, before.shown);
        EXPECT_EQ(progress.letter, before.letter);
    }
}

// Cancelling freezes the shown and found letters. CancelCrack on a crack that has already
// completed leaves it Complete with its password.
TEST(CrackTick, ACancelledCrackTicksNoMoreAndAnEndedOneStaysEnded)
{
    const ServerRecord target = Server("10.1.1.1", "h.com", "baaaaaaa");
    CrackProgress progress;
    CrackTick(progress, target);
    CrackTick(progress, target);  // B found at 1
    CancelCrack(progress);
    EXPECT_EQ(progress.outcome, CrackOutcome::Cancelled);
    const CrackProgress cancelled = progress;
    CrackTick(progress, target);
    EXPECT_EQ(progress.shown, cancelled.shown);
    EXPECT_TRUE(progress.Found(1));

    CrackProgress complete;
    EXPECT_EQ(TicksToEnd(complete, target), 2 + 7);
    CancelCrack(complete);  // closing the cracker after the crack has ended
    EXPECT_EQ(complete.outcome, CrackOutcome::Complete);
    EXPECT_EQ(CrackedPassword(complete), "baaaaaaa");
}

// Only the prompt itself counts: trimmed and case-blind, but with exactly one space between the
// words, so "enter  target" and "enter targets" are kept.
TEST(TargetBox, OnlyItsOwnPromptIsClearedOnFocus)
{
    for (const char* prompt : {"Enter Target", " enter TARGET  ", "ENTER TARGET"})
        EXPECT_TRUE(IsPlaceholderTarget(prompt)) << prompt;
    for (const char* typed : {"", "enter", "enter targets", "enter  target", "10.1.1.1"})
        EXPECT_FALSE(IsPlaceholderTarget(typed)) << typed;
}

// StepQuickList moves the index before it returns the entry, so the first On from 0 gives entry 1.
// It wraps at both ends and returns the entry without its trailing mark or surrounding blanks. On
// an empty list it returns nothing in either direction.
TEST(QuickListArrows, StepAndWrapWithoutMarks)
{
    const std::vector<std::string> list = {"10.1.1.1 *", " red.fox.com ?", "10.2.2.2"};
    int index = 0;
    EXPECT_EQ(StepQuickList(list, index, ListStep::On), "red.fox.com");
    EXPECT_EQ(StepQuickList(list, index, ListStep::On), "10.2.2.2");
    EXPECT_EQ(StepQuickList(list, index, ListStep::On), "10.1.1.1");
    EXPECT_EQ(index, 0);
    EXPECT_EQ(StepQuickList(list, index, ListStep::Back), "10.2.2.2");
    EXPECT_EQ(index, 2);

    const std::vector<std::string> empty;
    index = 0;
    EXPECT_EQ(StepQuickList(empty, index, ListStep::Back), std::nullopt);
    EXPECT_EQ(StepQuickList(empty, index, ListStep::On), std::nullopt);
}
