#include <gtest/gtest.h>

#include "core/Text.h"
#include "persist/AgentFile.h"
#include "persist/MaskFile.h"
#include "rules/tools/PasswordCrack.h"
#include "rules/tools/ToolTarget.h"
#include "TempHome.h"

namespace {

ServerRecord Server(std::string ip, std::string host, std::string password, int traceTime = 40)
{
    return ServerRecord{std::move(ip), std::move(host), std::move(password), 500, "", "", 0, traceTime};
}

class CrackTarget : public ::testing::Test {
protected:
    CrackTarget()
    {
        state.paths = home.paths();
        state.agent.codename = "ace";
        state.servers[2] = Server("10.1.1.1", "red.fox.com", "abcdefgh");
        state.servers[3] = Server("10.9.9.9", "10.2.2.2", "slotthre");   // a host name that looks like an ip
        state.servers[5] = Server("10.2.2.2", "blue.jay.net", "slotfive");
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
        const CrackStart start = PrepareCrack(state, trace, c.typed);
        EXPECT_EQ(start.refusal, c.refusal);
        EXPECT_EQ(start.targetText, c.targetText);
        EXPECT_EQ(start.target.password, c.password);
    }
}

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
    for (int tick = 1; tick <= limit; ++tick) {
        CrackTick(progress, target);
        if (progress.outcome != CrackOutcome::Searching)
            return tick;
    }
    return -1;
}

} // namespace

TEST(CrackTick, TakesTheSumOfTheLetterPositions)
{
    for (const char* password : {"aaaaaaaa", "zzzzzzzz", "mqzbtkea", " HeLLoWor "}) {
        SCOPED_TRACE(password);
        const ServerRecord target = Server("10.1.1.1", "h.com", password);
        CrackProgress progress;
        const int ticks = TicksToEnd(progress, target);
        EXPECT_EQ(progress.outcome, CrackOutcome::Complete);
        const std::string clean = ToLowerAscii(Trim(password));
        EXPECT_EQ(ticks, LetterSum(clean));
        EXPECT_EQ(CrackedPassword(progress), clean);
        for (int pos = 1; pos <= PasswordPositions; ++pos)
            EXPECT_TRUE(progress.Found(pos));
    }
}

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
