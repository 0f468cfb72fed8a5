// SPDX-License-Identifier: GPL-3.0-or-later
// The words the control center and the debrief give what the rules report, in English with no
// translation loaded: exactly as the game has always said them, one second and many alike.
#include <QTest>

#include "rules/control/TraceAnnouncements.h"
#include "rules/control/Tutorial.h"
#include "ui/career/CareerTexts.h"
#include "ui/control/ControlTexts.h"

// Each slot builds the rule results by hand and compares the English text character for character,
// so a changed word, space or singular form fails here.
class ControlTextsTest : public QObject {
    Q_OBJECT

private slots:
    void traceAnnouncements()
    {
        // Only the step and the seconds are set; the other fields of a tick result keep their
        // defaults.
        TraceTickResult tenLeft;
        tenLeft.step = TraceStep::Counting;
        tenLeft.seconds = 10;
        // A caught tick needs only its step; no seconds are set.
        TraceTickResult caught;
        caught.step = TraceStep::Caught;
        // The 45 and 1 pair checks the plural against the singular. Both ticks are dereferenced,
        // so the test expects a counting tick and a caught tick each to yield an announcement.
        const std::pair<TraceAnnouncement, const char*> cases[] = {
            {AnnounceTraceStart(45), "Trace started: 45 seconds left"},
            {AnnounceTraceStart(1), "Trace started: 1 second left"},
            {*AnnounceTraceTick(tenLeft), "Trace: 10 seconds left"},
            {*AnnounceTraceTick(caught), "Caught by the trace"},
            {AnnounceTraceLost(), "Trace lost"},
        };
        for (const auto& [announcement, text] : cases)
            QCOMPARE(TraceAnnouncementText(announcement), QString(text));
    }

    void jobEventsOnTheTimeline()
    {
        using enum JobEventKind;
        JobLog job;
        job.target = "10.2.3.4";
        // Each event gives a kind, the elapsed seconds, a figure, a flag and a file name. The
        // expected text shows how they read: the figure is seconds for traces, cracks and
        // disconnects and dollars for a transfer, and the flag reads proxy on or off. The two
        // events at 12 seconds show that events are listed as given, not re-sorted.
        job.events = {{TraceStarted, 0, 30, false, ""}, {Cracked, 12, 1, false, ""},
                      {TraceStarted, 12, 45, true, ""}, {CrackStopped, 15, 3, false, ""},
                      {LoggedIn, 59, 0, false, ""},     {Transferred, 60, 1200, false, ""},
                      {Ripped, 605, 0, false, "memo.txt"}, {Disconnected, 750, 41, false, ""}};
        // Elapsed seconds print as minutes:seconds with unpadded minutes: 605 is 10 minutes 5
        // seconds, so "10:05"; 750 gives "12:30". Lines join with "\n" with none after the last,
        // and two spaces follow the time.
        QCOMPARE(JobTimelineText(job), QString("0:00  Trace started: 30 seconds, proxy off\n"
                                               "0:12  Password cracked in 1 second\n"
                                               "0:12  Trace started: 45 seconds, proxy on\n"
                                               "0:15  Crack stopped after 3 seconds\n"
                                               "0:59  Logged in\n"
                                               "1:00  Transferred $1200\n"
                                               "10:05  Ripped memo.txt\n"
                                               "12:30  Disconnected with 41 seconds to spare"));
    }

    void jobSummaries()
    {
        using enum JobEventKind;
        const JobEvent started{TraceStarted, 0, 30, false, ""};
        // One row per way a job can end, with the summary each must read.
        const struct {
            std::string target;
            std::vector<JobEvent> events;
            const char* summary;
        } cases[] = {
            {"10.2.3.4", {started, {Disconnected, 16, 1, false, ""}},
             "Job on 10.2.3.4: disconnected with 1 second to spare"},
            {"10.2.3.4", {started, {Caught, 31, 0, false, ""}}, "Job on 10.2.3.4: caught after 31 seconds"},
            {"10.2.3.4", {started}, "Job on 10.2.3.4: under way"},
            {"", {}, "Job on an unknown server: nothing happened"},
        };
        for (const auto& c : cases) {
            JobLog job;
            job.target = c.target;
            job.events = c.events;
            QCOMPARE(JobSummaryText(job), QString(c.summary));
        }
    }

    void saveNoticesNameTheFile()
    {
        QCOMPARE(SaveStatusText(SaveStatus::Saved, "ace.mlk"), QString("Game Saved [ace.mlk]"));
        QCOMPARE(SaveStatusText(SaveStatus::NotSaved, "ace.mlk"), QString("Game NOT Saved [ace.mlk]"));
        // No save status gives no text at all, whatever file name is passed.
        QVERIFY(SaveStatusText(SaveStatus::None, "ace.mlk").isEmpty());
    }

    void theDayTheDailyChargeAndTheScoreCard()
    {
        // Only the day number of the clock reaches the caption.
        QCOMPARE(DayCaptionText(GameClock{5, 3, 7, true}), QString("Day 5"));
        QCOMPARE(DailyPaymentHeadingText(), QString("Daily Payment Charged"));
        // The lines break with "\r\n", and the test keeps them.
        QCOMPARE(DailyPaymentText(), QString("$200 has just been TAKEN OUT of your Corvexis Account.\r\n\r\n"
                                             "This cost covers hire of our equipment and operation services."));
        // The fields read agent, date, seed, cash, servers, files and days: the date 20261213
        // prints as 2026-12-13, and the cash -120 prints as "$-120", with the sign after the
        // dollar.
        const ScoreCard card{"ace", 20261213, 20261213, -120, 12, 2, 2};
        QCOMPARE(ScoreCardText(card), QString("Corvexis daily contract 2026-12-13 (seed 20261213): agent ace, "
                                              "cash $-120, servers owned 12, files sold 2, days 2"));
    }

    void tutorialSteps()
    {
        QCOMPARE(TutorialCounterText(5), QString("Step 5 of 11"));
        QVERIFY(TutorialStepText(1).endsWith("first server.\n\nClick the arrow button to continue."));
        QVERIFY(TutorialStepText(TutorialSteps).endsWith("\n\nGood Luck, Agent."));
        // Steps run from 1 to TutorialSteps; 0 and one past the last give an empty text.
        QVERIFY(TutorialStepText(0).isEmpty());
        QVERIFY(TutorialStepText(TutorialSteps + 1).isEmpty());
    }
};

QTEST_MAIN(ControlTextsTest)
#include "ControlTextsTest.moc"
