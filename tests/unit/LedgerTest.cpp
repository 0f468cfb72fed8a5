// SPDX-License-Identifier: GPL-3.0-or-later
// The agent's ledger and job record: a day's row comes from what the rules did (a robbery, a sale,
// the charge, an escape, a catch, the proxy); the ledger file round-trips, starts at the next day
// for an agent saved without one, reports damaged lines like the other files, rides with the
// pair as its previous save and is finished by the next load when a save was cut off before it;
// the debrief's timeline says what happened when.
#include <gtest/gtest.h>

#include <functional>

#include "persist/AgentFile.h"
#include "persist/LedgerFile.h"
#include "persist/LineCodec.h"
#include "persist/LineFile.h"
#include "persist/SavePair.h"
#include "rules/control/TraceRules.h"
#include "rules/economy/MarketSale.h"
#include "rules/game/CareerLog.h"
#include "rules/game/GameClock.h"
#include "rules/tools/Connection.h"
#include "rules/tools/FileTools.h"
#include "rules/tools/PasswordCrack.h"
#include "world/ServerTable.h"
#include "TempHome.h"

namespace fs = std::filesystem;

namespace {

const ServerRecord Target{"10.2.3.4", "bank.com", "secret", 1200, "memo.txt", "", 1, 30};

class Ledger : public ::testing::Test {
public:  // the table's plays act on the fixture
    Ledger()
    {
        state.paths = home.paths();
        state.agent.codename = "ace";
        state.agent.cash = 1000;
        state.clock = GameClock{3, 11, 58, true};
        state.career = StartCareer(true);
        StoreTarget(state.servers, Target);  // the cracker finds it in the server table
        home.write("id/files/memo.txt", "250\nhello\n");
    }

    // Runs the clock past midnight: the day ends with its charge.
    void EndDay()
    {
        while (AdvanceClock(state) != ClockStep::DailyCharge) {
        }
    }

    // Logs in to the target (the attempt starts the connection's trace), lets `seconds` pass.
    void Connect(int seconds)
    {
        ASSERT_TRUE(TryPassword(state, target, "secret"));
        for (int i = 0; i < seconds; ++i)
            TraceTick(state);
    }

    AgentLoad Load(GameState& loaded) const
    {
        loaded.paths = home.paths();
        return LoadAgentFile(loaded, home.dir() / "saved/ace.mlk");
    }

    TempHome home;
    GameState state;
    ServerRecord target = Target;
};

} // namespace

TEST_F(Ledger, ADaysRowHoldsWhatTheRulesDidThatDay)
{
    const struct {
        const char* name;
        std::function<void(Ledger&)> play;
        LedgerDay row;
    } cases[] = {
        {"nothing happened", [](Ledger&) {}, {3, 800, 0, 0, 0, 0, 0, 200, 0, 0, std::nullopt, 0}},
        {"a robbery, a rip, a sale and an escape",
         [](Ledger& t) {
             t.Connect(5);
             ASSERT_EQ(TransferServerMoney(t.state, t.target), CrackedOutcome::Recorded);
             t.state.agent.heldFile = "memo.txt";
             StoreHeldFile(t.state);
             ASSERT_EQ(SellHeldFile(t.state).result, SaleResult::Sold);
             EXPECT_TRUE(StopTrace(t.state, ConnectionTraceToken));
         },
         {3, 2250, 1, 1, 1200, 1, 250, 200, 1, 1, 25, 0}},
        {"two escapes keep the closest; a crack's trace counts too",
         [](Ledger& t) {
             ASSERT_EQ(BeginCrack(t.state, 4, "10.2.3.4").refusal, CrackRefusal::None);
             for (int i = 0; i < 22; ++i)
                 TraceTick(t.state);
             StopCrack(t.state, 4);
             t.Connect(10);
             StopTrace(t.state, ConnectionTraceToken);
             StopTrace(t.state, ConnectionTraceToken);  // nothing runs any more: no second escape
         },
         {3, 800, 0, 0, 0, 0, 0, 200, 2, 2, 8, 0}},
        {"a trace under the proxy that catches",
         [](Ledger& t) {
             t.state.trace.proxyActive = true;
             t.Connect(46);
         },
         {3, 800, 0, 0, 0, 0, 0, 200, 1, 0, std::nullopt, 1}},
        {"cash too low for the charge still makes a row",
         [](Ledger& t) { t.state.agent.cash = 100; },
         {3, -100, 0, 0, 0, 0, 0, 200, 0, 0, std::nullopt, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Ledger& t = *this;
        t.state.agent.cash = 1000;
        t.state.agent.owned = 0;
        t.state.crackedCount = 0;
        t.state.trace = TraceState{};
        t.state.clock = GameClock{3, 11, 58, true};
        t.state.career = StartCareer(true);
        t.target = Target;
        c.play(t);
        EndDay();
        ASSERT_EQ(state.career.ledger.size(), 1u);
        EXPECT_EQ(state.career.ledger.front(), c.row);
        EXPECT_EQ(state.career.today, DayTally{});  // the next day starts from nothing
    }
}

TEST_F(Ledger, TheJobTimelineSaysWhatHappenedWhenAndHowItEnded)
{
    ASSERT_EQ(BeginCrack(state, 4, "10.2.3.4").refusal, CrackRefusal::None);
    for (int i = 0; i < 12; ++i)
        TraceTick(state);
    StopTrace(state, 4, true);  // the password was found
    state.trace.proxyActive = true;
    Connect(3);
    ASSERT_EQ(TransferServerMoney(state, target), CrackedOutcome::Recorded);
    TraceTick(state);
    state.agent.heldFile = "memo.txt";
    StoreHeldFile(state);
    StoreHeldFile(state);  // a second press rips nothing new
    EXPECT_EQ(state.career.jobsEnded, 0u);
    StopTrace(state, ConnectionTraceToken);

    EXPECT_EQ(state.career.jobsEnded, 1u);
    EXPECT_FALSE(state.career.job.open);
    // What happened, when (trace seconds since the job began) and with which figure; the debrief's
    // words for it are ui/career/CareerTexts' (CareerWindowTest).
    using enum JobEventKind;
    EXPECT_EQ(state.career.lastJob.target, "10.2.3.4");
    EXPECT_EQ(state.career.lastJob.events,
              (std::vector<JobEvent>{{TraceStarted, 0, 30, false, ""}, {Cracked, 12, 12, false, ""},
                                     {TraceStarted, 12, 45, true, ""}, {LoggedIn, 12, 0, false, ""},
                                     {Transferred, 15, 1200, false, ""}, {Ripped, 16, 0, false, "memo.txt"},
                                     {Disconnected, 16, 41, false, ""}}));

    state.trace.proxyActive = false;
    target = Target;
    Connect(30);
    Connect(0);  // logged in again: the connection's trace runs on, no new one starts
    EXPECT_EQ(state.career.jobsEnded, 1u);
    TraceTick(state);  // the trace of 30 seconds catches at its 31st tick
    EXPECT_EQ(state.career.jobsEnded, 2u);
    EXPECT_EQ(state.career.lastJob.target, "10.2.3.4");
    EXPECT_EQ(state.career.lastJob.events,
              (std::vector<JobEvent>{{TraceStarted, 0, 30, false, ""}, {LoggedIn, 0, 0, false, ""},
                                     {LoggedIn, 30, 0, false, ""}, {Caught, 31, 0, false, ""}}));

    // A crack given up on one server and a login to another: the job is the second server's alone.
    const ServerRecord other{"10.9.9.9", "other.net", "secret", 50, "", "", 0, 20};
    StoreTarget(state.servers, other);
    ASSERT_EQ(BeginCrack(state, 4, "10.2.3.4").refusal, CrackRefusal::None);
    TraceTick(state);
    StopCrack(state, 4);
    target = other;
    Connect(2);
    StopTrace(state, ConnectionTraceToken);
    EXPECT_EQ(state.career.lastJob.target, "10.9.9.9");
    EXPECT_EQ(state.career.lastJob.events,
              (std::vector<JobEvent>{{TraceStarted, 0, 20, false, ""}, {LoggedIn, 0, 0, false, ""},
                                     {Disconnected, 2, 18, false, ""}}));
}

TEST_F(Ledger, TheLedgerIsSavedAndLoadedWithTheAgent)
{
    state.career.ledger = {{1, 800, 0, 0, 0, 0, 0, 200, 0, 0, std::nullopt, 0},
                           {2, 2250, 1, 1, 1200, 1, 250, 200, 3, 2, 0, 1}};
    state.career.today = DayTally{1, 500, 0, 0, 2, 1, 17, 2, true};
    ASSERT_TRUE(SaveAgentFile(state));

    GameState loaded;
    const AgentLoad load = Load(loaded);
    ASSERT_TRUE(load);
    EXPECT_TRUE(load.report.clean()) << load.report.listing();
    EXPECT_EQ(loaded.career.ledger, state.career.ledger);
    EXPECT_EQ(loaded.career.today, state.career.today);
    EXPECT_EQ(LedgerCsv(loaded.career),
              "day,cash,servers owned,servers robbed,money taken,files sold,takings,charge,traces started,"
              "traces escaped,closest escape,proxy traces\n"
              "1,800,0,0,0,0,0,200,0,0,,0\n"
              "2,2250,1,1,1200,1,250,200,3,2,0,1\n");
}

TEST_F(Ledger, AnAgentLoadedWithoutALedgerStartsItAtItsNextDay)
{
    state.career.today.robbed = 4;  // a tally from before the load must not leak into the ledger
    ASSERT_TRUE(SaveAgentFile(state));
    fs::remove(home.dir() / "saved/ace.mlh");

    GameState& loaded = state;
    const AgentLoad load = Load(loaded);
    ASSERT_TRUE(load);
    EXPECT_TRUE(load.report.clean()) << load.report.listing();  // no ledger is no damage
    EXPECT_TRUE(loaded.career.ledger.empty());
    EXPECT_FALSE(loaded.career.today.wholeDay);

    EndDay();  // the day it was loaded on is only part of a day: no row
    EXPECT_TRUE(loaded.career.ledger.empty());
    EXPECT_TRUE(loaded.career.today.wholeDay);
    EndDay();
    ASSERT_EQ(loaded.career.ledger.size(), 1u);
    EXPECT_EQ(loaded.career.ledger.front().day, 4);
    EXPECT_EQ(loaded.career.ledger.front().robbed, 0);
}

TEST_F(Ledger, DamagedLedgerLinesAreReportedLikeOtherDamageAndTheRestIsKept)
{
    const std::string good1 = "day:1,800,0,0,0,0,0,200,0,0,,0";
    const std::string good2 = "day:3,600,0,0,0,0,0,200,0,0,,0";
    const struct {
        const char* line;
        const char* problem;
    } cases[] = {
        {"day:2,abc,0,0,0,0,0,200,0,0,,0", "ace.mlh:2: day: not a day's figures that fit, skipped\n"},
        {"day:2,800,0,0,0,0,0,200,0,0,,0,7", "ace.mlh:2: day: not a day's figures that fit, skipped\n"},
        {"day:2,99999999999,0,0,0,0,0,200,0,0,,0", "ace.mlh:2: day: not a day's figures that fit, skipped\n"},
        {"day:2,800,-1,0,0,0,0,200,0,0,,0", "ace.mlh:2: day: not a day's figures that fit, skipped\n"},
        {"day:1,800,0,0,0,0,0,200,0,0,,0", "ace.mlh:2: day: day 1 does not come after the day before, skipped\n"},
        {"today:1,2,3", "ace.mlh:2: today: not the day's figures that fit, skipped\n"},
        {"cash:5", "ace.mlh:2: unknown line: skipped\n"},
    };
    ASSERT_TRUE(SaveAgentFile(state));
    const std::string count = SaveCountLine(*ReadSavedFileFacts(home.dir() / "saved/ace.mlk").count);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        std::string bytes = EncodeLines({good1, c.line, good2, "today:0,0,0,0,0,0,,0,1", count});
        AppendChecksumLine(bytes);
        home.write("saved/ace.mlh", bytes);
        GameState loaded;
        const AgentLoad load = Load(loaded);
        ASSERT_TRUE(load);
        EXPECT_EQ(load.report.listing(), c.problem);
        ASSERT_EQ(loaded.career.ledger.size(), 2u);
        EXPECT_EQ(loaded.career.ledger.back().day, 3);
    }

    // A ledger changed by hand fails its checksum; one from another save says so.
    std::string edited = EncodeLines({good1, "today:0,0,0,0,0,0,,0,1", count});
    AppendChecksumLine(edited);
    edited += EncodeLine("day:9,1,0,0,0,0,0,200,0,0,,0") + "\r\n";
    home.write("saved/ace.mlh", edited);
    GameState loaded;
    EXPECT_NE(Load(loaded).report.listing().find("ace.mlh: checksum: "), std::string::npos);

    std::string older = EncodeLines({good1, "today:0,0,0,0,0,0,,0,1", SaveCountLine(0)});
    AppendChecksumLine(older);
    home.write("saved/ace.mlh", older);
    EXPECT_NE(Load(loaded).report.listing().find("ace.mlh: save number: is from save 0"), std::string::npos);
}

TEST_F(Ledger, TheLedgerIsKeptWithThePreviousSaveAndPutBackWithIt)
{
    state.career.ledger = {{1, 800, 0, 0, 0, 0, 0, 200, 0, 0, std::nullopt, 0}};
    ASSERT_TRUE(SaveAgentFile(state));
    const std::string first = home.read("saved/ace.mlh");
    state.career.ledger.push_back({2, 600, 0, 0, 0, 0, 0, 200, 0, 0, std::nullopt, 0});
    ASSERT_TRUE(SaveAgentFile(state));

    const std::optional<PreviousSave> previous = FindPreviousSave(PairOfAgentFile(home.dir() / "saved/ace.mlk"));
    ASSERT_TRUE(previous);
    EXPECT_EQ(home.read(fs::relative(previous->files.ledger, home.dir())), first);

    ASSERT_TRUE(RestorePreviousSave(home.dir() / "saved/ace.mlk"));
    GameState loaded;
    const AgentLoad load = Load(loaded);
    EXPECT_TRUE(load.report.clean()) << load.report.listing();
    EXPECT_EQ(loaded.career.ledger.size(), 1u);
}

TEST_F(Ledger, ASaveCutOffBeforeTheLedgerIsRenamedIsFinishedByTheNextLoad)
{
    state.career.ledger = {{1, 800, 0, 0, 0, 0, 0, 200, 0, 0, std::nullopt, 0}};
    ASSERT_TRUE(SaveAgentFile(state));
    const std::string before = home.read("saved/ace.mlh");
    state.career.ledger.push_back({2, 600, 0, 0, 0, 0, 0, 200, 0, 0, std::nullopt, 0});
    ASSERT_TRUE(SaveAgentFile(state));
    // As a save stopped between the mask file's rename and the ledger's leaves it.
    fs::rename(home.dir() / "saved/ace.mlh", home.dir() / "saved/.ace.mlh.Xy12Zw");
    home.write("saved/ace.mlh", before);

    GameState loaded;
    const AgentLoad load = Load(loaded);
    ASSERT_TRUE(load);
    EXPECT_TRUE(load.report.clean()) << load.report.listing();
    EXPECT_EQ(load.report.repairs, std::vector<std::string>{"repaired: the ledger was completed from the save that was cut off"});
    EXPECT_EQ(loaded.career.ledger.size(), 2u);
    EXPECT_FALSE(fs::exists(home.dir() / "saved/.ace.mlh.Xy12Zw"));
}
