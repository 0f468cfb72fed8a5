// SPDX-License-Identifier: GPL-3.0-or-later
// The game's log: the previous run kept beside this one, entries of several lines and hostile
// characters, the size cap, a run that ended without closing its log, a folder that cannot hold a
// log, and the line a crash leaves.
#include <gtest/gtest.h>

#include <csignal>

#include "platform/GameLog.h"
#include "TempHome.h"

namespace {

int Count(const std::string& text, const std::string& part)
{
    int count = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++count;
    return count;
}

void LogOneRun(const TempHome& home, const std::string& line)
{
    ASSERT_TRUE(OpenGameLog(home.dir() / "state").opened);
    LogLine(line);
    CloseGameLog(0);
}

} // namespace

TEST(GameLog, KeepsThePreviousRunAndDropsTheOneBefore)
{
    TempHome home;
    LogOneRun(home, "first run");
    LogOneRun(home, "second run");
    LogOneRun(home, "third run");
    const std::string now = home.read("state/corvexis.log");
    const std::string previous = home.read("state/corvexis.log.1");
    EXPECT_NE(now.find("third run"), std::string::npos);
    EXPECT_NE(now.find("end: exit status 0"), std::string::npos);
    EXPECT_NE(previous.find("second run"), std::string::npos);
    EXPECT_EQ((now + previous).find("first run"), std::string::npos);
}

TEST(GameLog, KeepsEachEntryOnItsLinesAndControlCharactersInert)
{
    TempHome home;
    ASSERT_TRUE(OpenGameLog(home.dir() / "state").opened);
    LogLine("saved agent \x1b[2Jace\r.mlk");
    LogLine("qt warning: first line\nsecond line\r\nthird line\r\n\n");
    CloseGameLog(0);
    const std::string log = home.read("state/corvexis.log");
    EXPECT_NE(log.find("saved agent \\x1b[2Jace\\x0d.mlk\n"), std::string::npos) << log;
    EXPECT_NE(log.find("first line\n    second line\n    third line\n"), std::string::npos) << log;
    EXPECT_EQ(log.find('\x1b'), std::string::npos);
    EXPECT_EQ(log.find('\r'), std::string::npos);
}

TEST(GameLog, StopsAtItsCapButStillRecordsTheEnd)
{
    TempHome home;
    constexpr std::uintmax_t Cap = 2000;
    ASSERT_TRUE(OpenGameLog(home.dir() / "state", Cap).opened);
    for (int i = 0; i < 200; ++i)
        LogLine("line " + std::to_string(i) + " of a flood of warnings");
    CloseGameLog(3);

    const std::string log = home.read("state/corvexis.log");
    EXPECT_NE(log.find("line 0 of"), std::string::npos);    // the start is kept
    EXPECT_EQ(log.find("line 199 of"), std::string::npos);  // the flood is not
    EXPECT_EQ(Count(log, "log full"), 1);
    EXPECT_NE(log.find("end: exit status 3"), std::string::npos);
    // Past the cap only the notice and the closing line, each one short line.
    EXPECT_LE(log.size(), Cap + 200);
    EXPECT_GT(log.size(), Cap - 100);
}

TEST(GameLog, TellsWhenThePreviousRunEndedWithoutClosingItsLog)
{
    const struct {
        const char* previousLog;  // nullptr: none
        bool unfinished;
    } cases[] = {
        {nullptr, false},
        {"2026-12-13 10:00:00.000 start: Corvexis Hacker\n2026-12-13 10:05:00.000 end: exit status 0\n", false},
        {"2026-12-13 10:00:00.000 start: Corvexis Hacker\ncrash: signal SIGSEGV (invalid memory access); the run ends here\n", false},
        {"2026-12-13 10:00:00.000 start: Corvexis Hacker\n2026-12-13 10:01:00.000 saved agent ace.mlk\n", true},
        {"", true},
    };
    for (const auto& c : cases) {
        TempHome home;
        if (c.previousLog)
            home.write("state/corvexis.log", c.previousLog);
        const LogOpening opening = OpenGameLog(home.dir() / "state");
        CloseGameLog(0);
        EXPECT_TRUE(opening.opened);
        EXPECT_EQ(opening.previousRunUnfinished, c.unfinished) << (c.previousLog ? c.previousLog : "(none)");
        if (c.previousLog) {
            EXPECT_EQ(home.read("state/corvexis.log.1"), c.previousLog);
        }
    }
}

TEST(GameLog, AFolderThatCannotHoldTheLogLeavesTheGameWithoutOne)
{
    TempHome home;
    home.write("state", "a file where the folder should be");
    const LogOpening opening = OpenGameLog(home.dir() / "state");
    EXPECT_FALSE(opening.opened);
    EXPECT_NE(opening.error.find((home.dir() / "state").string()), std::string::npos) << opening.error;
    LogLine("nowhere to go");  // does nothing, harmlessly
    CloseGameLog(0);
    EXPECT_EQ(home.read("state"), "a file where the folder should be");
}

TEST(GameLogDeathTest, ACrashLeavesItsLineAndTheProgramStillDiesOfIt)
{
    TempHome home;
    EXPECT_EXIT(
        {
            OpenGameLog(home.dir() / "state");
            LogCrashes();
            LogLine("about to crash");
            std::raise(SIGABRT);
        },
        testing::KilledBySignal(SIGABRT), "");
    const std::string log = home.read("state/corvexis.log");
    EXPECT_NE(log.find("about to crash"), std::string::npos);
    EXPECT_NE(log.find("crash: signal SIGABRT"), std::string::npos) << log;
    // The next run sees a log that ended in a crash as finished: the crash line says what happened.
    EXPECT_FALSE(OpenGameLog(home.dir() / "state").previousRunUnfinished);
    CloseGameLog(0);
}
