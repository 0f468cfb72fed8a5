// SPDX-License-Identifier: GPL-3.0-or-later
// The control center as a window: its figures and game clock, fast time and the pause, the daily
// charge, saving, leaving and the menu it hides, the developer console, the win sequence, the
// lights and the notice that sound cannot play.
#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>

#include "ControlTestSupport.h"
#include "core/CommonRules.h"
#include "persist/AgentFile.h"
#include "persist/MaskFile.h"
#include "persist/SoldFiles.h"
#include "platform/GameSettings.h"
#include "platform/PictureLoader.h"
#include "platform/Twips.h"
#include "rules/game/GameClock.h"
#include "ui/common/MessageBox.h"
#include "ui/control/ControlLabel.h"
#include "ui/control/GameStart.h"
#include "ui/control/ScoreCardBox.h"

#include <future>

using namespace controltest;

class ControlCenterTest : public QObject {
    Q_OBJECT

    QTemporaryDir m_settings;
    // Made fresh in init and dropped in cleanup, so every test starts with a new control center,
    // session and state.
    std::unique_ptr<ControlFixture> f;

private slots:
    // m_settings is a member, so its temporary directory outlives every test that reads or writes
    // settings.
    void initTestCase() { menutest::IsolateSettings(m_settings); }
    void init() { f = std::make_unique<ControlFixture>(); }
    void cleanup() { f.reset(); }

    void openingStepsTheClockOnceAndEachTickOnceMore()
    {
        ControlCenter* c = f->control;
        // A new agent starts at 12:00 PM of day 1; opening is one step.
        QCOMPARE(TextOf(c, "timeLabel"), QString(" 12:01 PM "));
        QCOMPARE(TextOf(c, "dayLabel"), QString("Day 1"));
        c->clockTick();
        QCOMPARE(TextOf(c, "timeLabel"), QString(" 12:02 PM "));
        // Starting from 12:02 PM, 58 more one-minute ticks give 1:00 PM.
        for (int i = 0; i < 58; ++i)
            c->clockTick();
        QCOMPARE(TextOf(c, "timeLabel"), QString(" 1:00 PM "));

        QCOMPARE(TextOf(c, "agentLabel"), QString("Agent ace"));
        QCOMPARE(TextOf(c, "emailLabel"), QString("ace@x.net"));
        QCOMPARE(TextOf(c, "seedLabel"), QString("Seed 0"));
        QCOMPARE(TextOf(c, "locationLabel"), QString("Here"));
        QCOMPARE(TextOf(c, "cashLabel"), QString("$2000"));
        QCOMPARE(TextOf(c, "cpuLabel"), QString("100 Mhz"));
        QCOMPARE(TextOf(c, "ownedLabel"), QString("0"));
        QCOMPARE(TextOf(c, "rankLabel"), QString("Lamer"));
        QCOMPARE(TextOf(c, "statusLine"), QString("Welcome to your Corvexis Control Center"));
        QCOMPARE(f->session.controlCenter(), c);
        QCOMPARE(f->session.screen(), c);
        // The session's work area origin is the play area's top-left corner, given in twips rather
        // than pixels.
        const TwipPoint workArea = f->session.workAreaOrigin(c);
        QCOMPARE(QPoint(workArea.x, workArea.y),
                 QPoint(PixelsToTwips(Part(c, "playArea")->x()), PixelsToTwips(Part(c, "playArea")->y())));
        QCOMPARE(Part(c, "playArea")->size(), QSize(1024, 768));
    }

    void fastTimeChangesOnlyTheClockInterval()
    {
        ControlCenter* c = f->control;
        QVERIFY(c->clockTimer().isActive());
        QCOMPARE(c->clockTimer().interval(), 1000);
        c->fastTime();
        QCOMPARE(c->clockTimer().interval(), 100);
        QVERIFY(c->clockTimer().isActive());
        // Only the clock timer speeds up; the trace timer stays at one second, so fast time does
        // not hasten a trace.
        QCOMPARE(c->traceTimer().interval(), 1000);
        c->normalTime();
        QCOMPARE(c->clockTimer().interval(), 1000);

        // A click goes through the window system too.
        QWidget* fast = Part(c, "fastTimeButton");
        uitest::Click(c, fast->mapTo(c, fast->rect().center()));
        // The click arrives as an event, so the event loop must run before the new interval can be
        // seen.
        QCoreApplication::processEvents();
        QCOMPARE(c->clockTimer().interval(), 100);
        // The panel shows which speed is on.
        auto lit = [c](const char* mark) { return Part(c, mark)->styleSheet().contains("#00ff00"); };
        QVERIFY(lit("fastTimeMark") && !lit("normalTimeMark"));
        c->normalTime();
        QVERIFY(lit("normalTimeMark") && !lit("fastTimeMark"));
    }

    void longNamesAndLargeSumsStayInsideTheirPanels()
    {
        ControlCenter* c = f->control;
        AgentState& agent = f->session.state().agent;
        // A 60-character name and a cash figure near the smallest int test elision and width.
        agent.codename = std::string(60, 'w');
        agent.cash = -2147483647;
        c->clockTick();
        auto* name = Part<QLabel>(c, "agentLabel");
        auto* cash = Part<QLabel>(c, "cashLabel");
        // The visible name is cut with an ellipsis, while the tooltip keeps the whole "Agent "
        // plus name.
        QVERIFY(name->text().endsWith(QChar(0x2026)));
        QCOMPARE(name->toolTip(), "Agent " + QString(60, 'w'));
        QCOMPARE(cash->text(), QString("$-2147483647"));
        for (QLabel* label : {name, cash})
            QVERIFY(label->fontMetrics().horizontalAdvance(label->text()) <= label->width());
        QVERIFY(cash->geometry().right() < Part(c, "tutorialBox")->geometry().left());
    }

    void pauseStopsTheClockUntilItsBoxIsClosed()
    {
        ControlCenter* c = f->control;
        const QString before = TextOf(c, "timeLabel");
        QString heading;
        QString text;
        bool clockRanInside = true;
        // pauseGame returns only once its box is closed, so the checks run inside the modal loop
        // and close the box themselves.
        InsideModal inside(1, [&] {
            const auto boxes = OpenWindows<MessageBox>(c);
            QCOMPARE(boxes.size(), 1);
            heading = boxes.front()->heading();
            text = boxes.front()->text();
            clockRanInside = c->clockTimer().isActive();
            c->fastTime();  // fast time while paused changes the interval only
            boxes.front()->close();
        });
        c->pauseGame();
        QVERIFY(inside.Ran());
        QCOMPARE(heading, QString("Program is Paused"));
        QCOMPARE(text, QString("Click \"close\" to close this window and continue."));
        QVERIFY(!clockRanInside);
        // The time label has not moved, because no tick ran while the pause box was open.
        QCOMPARE(TextOf(c, "timeLabel"), before);
        QVERIFY(c->clockTimer().isActive());
        // The interval set during the pause holds once the clock is started again.
        QCOMPARE(c->clockTimer().interval(), 100);
    }

    void dailyChargeShowsItsBoxAndKeepsTheClockRunning()
    {
        ControlCenter* c = f->control;
        // 11:59 PM of day 1, so the single tick crosses midnight into day 2 and charges $200,
        // taking 100 down to -100.
        f->state.clock = {1, 11, 59, true};
        f->state.agent.cash = 100;
        c->clockTick();
        QCOMPARE(f->state.agent.cash, -100);
        QCOMPARE(TextOf(c, "dayLabel"), QString("Day 2"));
        QCOMPARE(TextOf(c, "timeLabel"), QString(" 12:00 AM "));
        const auto boxes = OpenWindows<MessageBox>(c);
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(boxes.front()->heading(), QString("Daily Payment Charged"));
        QCOMPARE(boxes.front()->text(),
                 QString("$200 has just been TAKEN OUT of your Corvexis Account.\n\n"
                         "This cost covers hire of our equipment and operation services."));
        // The charge box is not modal, so the clock keeps ticking while it is open, and closing it
        // leaves the clock running.
        QCOMPARE(ModalDepth(), 0);  // beside the game
        QVERIFY(c->clockTimer().isActive());
        c->clockTick();
        QCOMPARE(TextOf(c, "cashLabel"), QString("$-100"));
        boxes.front()->close();
        QVERIFY(c->clockTimer().isActive());
    }

    void autosaveAndTheSaveButtonWriteTheAgentFile()
    {
        ControlCenter* c = f->control;
        std::filesystem::remove(f->AgentFile());
        c->autosaveTick();
        QVERIFY(std::filesystem::exists(f->AgentFile()));
        // The autosave timer fires once a minute and keeps running after it has saved.
        QCOMPARE(c->autosaveTimer().interval(), 60000);
        QVERIFY(c->autosaveTimer().isActive());

        std::filesystem::remove(f->AgentFile());
        c->menuImageClicked(MenuImage::SaveGame);
        QVERIFY(std::filesystem::exists(f->AgentFile()));
        QCOMPARE(TextOf(c, "statusLine"), QString("Game Saved [ace.mlk]"));
    }

    void aFailedSaveIsToldOnceUntilASaveSucceeds()
    {
        ControlCenter* c = f->control;
        AgentState& agent = f->session.state().agent;
        // Counts only boxes still open and visible, so boxes closed earlier in the test do not
        // count.
        auto boxes = [c] {
            QStringList texts;
            for (MessageBox* box : c->findChildren<MessageBox*>())
                if (!box->isClosed() && box->isVisible())
                    texts << box->heading();
            return texts;
        };
        // A name too long for the file system: every save of it fails.
        agent.codename = std::string(300, 'a');
        c->autosaveTick();
        QVERIFY(TextOf(c, "statusLine").startsWith("Game NOT Saved"));
        QCOMPARE(boxes(), QStringList{"Agent Not Saved"});
        // A second failing autosave adds no box. An explicit save by the player does, and then the
        // status must not claim success.
        c->autosaveTick();  // a minute later: no second box
        QCOMPARE(boxes().size(), 1);
        c->menuImageClicked(MenuImage::SaveGame);  // the player asks: he is told again
        QCOMPARE(boxes().size(), 2);
        QVERIFY(!TextOf(c, "statusLine").startsWith("Game Saved"));
        for (MessageBox* box : c->findChildren<MessageBox*>())
            box->close();

        // One good save resets the state, so the next failure is reported again with a new box.
        agent.codename = "ace";
        c->autosaveTick();
        QVERIFY(std::filesystem::exists(f->AgentFile()));
        agent.codename = std::string(300, 'a');
        c->autosaveTick();  // failing again after a success is news
        QCOMPARE(boxes(), QStringList{"Agent Not Saved"});
    }

    void leavingSavesOnlyWhenSaveOnExitIsOn_data()
    {
        // An empty value means nothing is written to the settings, which tests the default: the
        // "never stored" row expects a save.
        QTest::addColumn<QString>("stored");  // empty: never stored
        QTest::addColumn<bool>("saves");
        QTest::newRow("never stored") << QString() << true;
        QTest::newRow("on") << QString("1") << true;
        QTest::newRow("off") << QString("0") << false;
    }
    void leavingSavesOnlyWhenSaveOnExitIsOn()
    {
        QFETCH(QString, stored);
        QFETCH(bool, saves);
        if (!stored.isEmpty())
            GameSettings().setValue(SettingKey::SaveOnExit, stored);
        std::filesystem::remove(f->AgentFile());
        f->menu->hide();
        // Counts returnedToMenu, which leaveToMenu must emit once.
        QSignalSpy back(f->control.data(), &ControlCenter::returnedToMenu);

        f->control->leaveToMenu();
        QCOMPARE(std::filesystem::exists(f->AgentFile()), saves);
        QCOMPARE(back.count(), 1);
        QVERIFY(!f->control->isVisible());
        // Leaving sets the shared closeAllTools flag so open tool windows close themselves, and
        // the menu comes back as the session's screen.
        QVERIFY(f->state.closeAllTools);
        QVERIFY(f->menu->isVisible() && !f->menu->isMinimized());
        QCOMPARE(f->session.controlCenter(), nullptr);
        QCOMPARE(f->session.screen(), f->menu.get());
        f->Settle();
        QVERIFY(!f->control);  // the window deletes itself
    }

    void escLeavesAndF2IsTheTutorials()
    {
        ControlCenter* c = f->control;
        c->activateWindow();
        c->setFocus();
        // After F2 the tutorial box is hidden; after Escape the game closes. Because the window
        // may be deleted already, the check allows a null pointer.
        uitest::Key(c, Qt::Key_F2);
        QVERIFY(!Part(c, "tutorialBox")->isVisible());
        uitest::Key(c, Qt::Key_Escape);
        QCoreApplication::processEvents();
        QVERIFY(!f->control || !f->control->isVisible());  // closed, and maybe deleted already
        QCOMPARE(f->session.controlCenter(), nullptr);
        QVERIFY(!f->menu->isMinimized());
    }

    void theMenuHidesWhileAGameRunsAndComesBackHoweverItEnds()
    {
        // A game started from the menu hides it: not minimised, where a task switcher reaches it.
        delete f->control.data();
        f->menu->show();
        QPointer<ControlCenter> c = StartGame(f->session, f->menu.get(), GameStartKind::LoadedAgent);
        QVERIFY(c && c->isVisible());
        QVERIFY(!f->menu->isVisible());
        QCOMPARE(f->session.screen(), c.data());

        // Closed by the window manager rather than left: the menu comes back all the same, so the
        // program does not end with no window.
        c->close();
        QVERIFY(f->menu->isVisible() && !f->menu->isMinimized());
        QCOMPARE(f->session.controlCenter(), nullptr);
        f->Settle();
    }

    void soundThatCannotPlayIsToldOnceOnTheStatusLine_data()
    {
        QTest::addColumn<bool>("answers");
        QTest::addColumn<QString>("notice");
        // One row has a device set-up that answers at once with an error. In the other, set-up
        // blocks until the test ends, and the game must give up on it by its own clock.
        QTest::newRow("no audio device") << true << "Sound is unavailable: no audio device (test)";
        QTest::newRow("a sound system that never answers") << false << "Sound is unavailable: the sound system did not answer";
    }
    void soundThatCannotPlayIsToldOnceOnTheStatusLine()
    {
        QFETCH(bool, answers);
        QFETCH(QString, notice);
        ControlCenter* c = f->control;
        MediaCommands& media = f->session.sound().media();
        std::int64_t now = 0;
        // The media commands read this counter as their clock, so the test can step past the
        // answer limit without waiting.
        media.setClock([&now] { return now; });
        std::promise<void> testOver;
        const std::shared_future<void> over = testOver.get_future().share();
        media.device().setSetUp([answers, over] {
            if (!answers)
                over.wait();  // the game never waits for it: were it to, this test would hang
            return DeviceSetUpResult{nullptr, "no audio device (test)"};
        });
        f->session.sound().prepareAudio(true);
        // When set-up answers, the test waits for it (up to 20 seconds) so the failure is known
        // before the status checks.
        if (answers)
            QVERIFY(media.device().waitForSetUp(20000));
        // One millisecond past the limit, an unanswered set-up counts as failed.
        now += MediaDevice::SetUpAnswerLimitMs + 1;

        // The welcome text stands its six seconds first; then the notice takes its place, once.
        c->clockTick();
        QCOMPARE(TextOf(c, "statusLine"), QString("Welcome to your Corvexis Control Center"));
        c->statusTick();
        QCOMPARE(TextOf(c, "statusLine"), notice);
        // A later status message replaces the notice, and the ticks that follow must not bring the
        // notice back.
        c->showStatus("Game Saved [ace.mlk]");
        c->statusTick();
        c->clockTick();
        QCOMPARE(TextOf(c, "statusLine"), QString("Game Saved [ace.mlk]"));
        // The session is destroyed while the blocking set-up may still wait. Releasing the promise
        // afterwards lets that call return so the test can end.
        f.reset();  // the session goes while the set-up may still hang
        testOver.set_value();
    }

    void consoleArmsShowsAndActsOnOneCharacter()
    {
        ControlCenter* c = f->control;
        c->activateWindow();
        c->setFocus();
        auto* console = Part<QLineEdit>(c, "consoleBox");
        // The show key does nothing until the arm key has been pressed first.
        uitest::Key(c, ControlCenter::ConsoleShowKey);
        QVERIFY(!console->isVisible());  // not armed yet
        uitest::Key(c, ControlCenter::ConsoleArmKey);
        uitest::Key(c, ControlCenter::ConsoleShowKey);
        QVERIFY(console->isVisible());
        QVERIFY(console->hasFocus());

        f->state.agent.cash = 20;
        // With focus in the console, one key acts at once: Z takes cash 20 to -20 and leaves the
        // box empty.
        uitest::Key(c, Qt::Key_Z);
        QCoreApplication::processEvents();
        QCOMPARE(f->state.agent.cash, -20);
        QCOMPARE(TextOf(c, "cashLabel"), QString("$-20"));
        QCOMPARE(console->text(), QString());

        struct Case {
            const char* typed;
            int cash;
            int owned;
        };
        // Starting at -20, "m" and "C" each add 100 (to 80, then 180), "x" changes nothing, and
        // "O" and "o" each add one owned server. Two records make the rank Novice.
        const Case cases[] = {{"m", 80, 0}, {"C", 180, 0}, {"x", 180, 0}, {"O", 180, 1}, {"o", 180, 2}};
        for (const Case& k : cases) {
            c->consoleTyped(k.typed);
            QCOMPARE(f->state.agent.cash, k.cash);
            QCOMPARE(f->state.agent.owned, k.owned);
        }
        QCOMPARE(f->state.crackedCount, 2);
        QCOMPARE(TextOf(c, "ownedLabel"), QString("2"));
        QCOMPARE(TextOf(c, "rankLabel"), QString("Novice"));
    }

    void winSequenceRunsAtTheHundredthRecordOnly()
    {
        ControlCenter* c = f->control;
        // With 98 records the first "o" makes the 99th, which must open nothing, so the next "o"
        // is the hundredth.
        f->state.crackedCount = 98;
        c->consoleTyped("o");
        QCOMPARE(OpenWindows<MessageBox>(c).size(), 0);

        QStringList seen;
        bool timersOffThroughout = true;
        int modalBoxes = 0;
        QTimer answerer;
        answerer.setInterval(0);
        // Fires from every event loop, including modal ones. Each time a modal loop runs it
        // records and closes the top box or win screen, and notes whether both game timers stayed
        // stopped.
        connect(&answerer, &QTimer::timeout, [&] {
            if (ModalDepth() == 0)
                return;
            timersOffThroughout = timersOffThroughout && !c->clockTimer().isActive() && !c->traceTimer().isActive();
            if (const auto boxes = OpenWindows<MessageBox>(c); !boxes.isEmpty()) {
                seen << boxes.back()->heading() + "|" + boxes.back()->text();
                ++modalBoxes;
                boxes.back()->close();
            } else if (const auto wins = OpenWindows<WinScreen>(c); !wins.isEmpty()) {
                seen << "WinScreen";
                wins.back()->close();
            }
        });
        answerer.start();
        c->consoleTyped("o");  // the 100th
        // The sequence is queued: nothing modal runs underneath the handler that recorded the win.
        QVERIFY(seen.isEmpty());
        QCOMPARE(f->state.agent.owned, 100);
        // The queued sequence runs here: a box, the win screen, then a second box, with the
        // answerer closing each.
        QCoreApplication::processEvents();
        answerer.stop();
        QCOMPARE(seen, QStringList({"Elite Agent|What is this...?", "WinScreen",
                                    "Elite Agent|This will not be shown again.\n\nUsername: vomba\nPassword: trisk"}));
        QVERIFY(timersOffThroughout);
        // Both timers run again once the sequence is over.
        QVERIFY(c->clockTimer().isActive());
        QVERIFY(c->traceTimer().isActive());
        QCOMPARE(f->state.agent.owned, 100);
        QCOMPARE(TextOf(c, "rankLabel"), QString("Elite"));

        // Later records keep counting but must not repeat the sequence.
        c->consoleTyped("o");  // the 101st: nothing more
        QCoreApplication::processEvents();
        QCOMPARE(f->state.agent.owned, 101);
        QCOMPARE(ModalDepth(), 0);
        QCOMPARE(OpenWindows<WinScreen>(c).size(), 0);
    }

    void aDailyContractEndsAfterThreeDaysWithAScoreCardToCopyThenTheMenu()
    {
        // A contract agent one minute before the end of his third day, with one file sold.
        f->state.agent.contractDate = 20261213;
        f->state.agent.worldSeed = 20261213;
        f->state.agent.cash = 4321;
        f->state.agent.owned = 3;
        QVERIFY(RecordSoldFile(f->state, "memo.txt"));
        // Day 4 at 11:58 AM; opening steps to 11:59, and the next tick reaches 12:00 PM, which
        // ends the contract.
        f->state.clock = GameClock{4, 11, 58, false};
        ControlCenter* c = f->Open();  // opening steps the clock to 11:59 AM
        QVERIFY(!c->contractOver());
        QVERIFY(c->clockTimer().isActive());

        QString line;
        QString clipboard;
        bool timersOff = true;
        QTimer answerer;
        answerer.setInterval(0);
        connect(&answerer, &QTimer::timeout, [&] {
            // Read on every firing, because f->control is replaced by the second window further
            // down.
            ControlCenter* open = f->control.data();  // the one of the second game, later
            if (!open || ModalDepth() == 0)
                return;
            const auto cards = OpenWindows<ScoreCardBox>(open);
            if (cards.isEmpty())
                return;
            timersOff = !open->clockTimer().isActive() && !open->traceTimer().isActive();
            line = cards.back()->line();
            // The copy button puts the card's line on the clipboard, which is compared with the
            // line shown.
            QTest::mouseClick(Part<PictureButton>(cards.back(), "copyButton"), Qt::LeftButton);
            clipboard = QGuiApplication::clipboard()->text();
            cards.back()->close();
        });
        answerer.start();
        // The tick that ends the contract stops the clock and saves at once; the score card waits
        // for the event loop.
        c->clockTick();  // 12:00 PM of day 4: three days since the sign-up
        QVERIFY(c->contractOver());
        QVERIFY(!c->clockTimer().isActive());
        // Saved at once, with the clock where the contract ended.
        GameState saved;
        saved.paths = f->state.paths;
        // Loading the saved file into a separate state shows the clock was saved at the moment the
        // contract ended.
        QVERIFY(LoadAgentFile(saved, f->AgentFile()));
        QCOMPARE(saved.clock.day, 4);
        QCOMPARE(saved.clock.hour, 12);
        QVERIFY(line.isEmpty());  // the card runs from the event loop, not under the tick
        QCoreApplication::processEvents();
        answerer.stop();

        const QString expected = "Corvexis daily contract 2026-12-13 (seed 20261213): agent ace, cash $4321, "
                                 "servers owned 3, files sold 1, days 3";
        QCOMPARE(line, expected);
        QCOMPARE(clipboard, expected);
        QVERIFY(timersOff);
        f->Settle();
        // Closing the card takes the game back to the menu and deletes the control center.
        QVERIFY(f->control.isNull());  // closing the card went back to the menu
        QCOMPARE(f->state.clock.hour, 12);

        // Loaded again, the agent goes no further: the card shows at once and the clock stands.
        answerer.start();
        line.clear();
        // Not through Open(): its wait for the window would run the card, which closes the window.
        f->control = new ControlCenter(f->session, f->menu.get());
        f->control->show();
        QCoreApplication::processEvents();
        answerer.stop();
        f->Settle();
        QVERIFY(f->control.isNull());
        QCOMPARE(line, expected);
        QVERIFY(timersOff);
        // The reopened game must not advance the clock, so it stays at 12:00 and the card shows
        // again.
        QCOMPARE(f->state.clock.minute, 0);
        QCOMPARE(f->state.clock.hour, 12);
    }

    void connectRefusesWhileConnected()
    {
        ControlCenter* c = f->control;
        int opened = 0;
        // The Connect tool opener is replaced with a counter, so the test can see whether a window
        // would have opened.
        f->session.setToolOpener(ToolEntry::Connect, [&](GameSession&, QWidget*) { ++opened; });
        ServerRecord target;
        target.traceTime = 30;
        // A trace owned by the connection token makes the control center refuse to open another
        // connection.
        tracetest::StartTraceFor(c, target, ConnectionTraceToken, TraceKind::Connection);
        c->menuImageClicked(MenuImage::Connect);
        QCOMPARE(opened, 0);
        const auto boxes = OpenWindows<MessageBox>(c);
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(boxes.front()->heading(), QString("Already Connected"));
        QCOMPARE(boxes.front()->text(),
                 QString("You are already connected to a computer. Please disconnect from that system first.."));

        // The same click with a cracker's trace running opens the tool.
        tracetest::StartTraceFor(c, target, 4, TraceKind::Cracker);  // a crack's trace does not refuse
        c->menuImageClicked(MenuImage::Connect);
        QCOMPARE(opened, 1);
    }

    void statusFlashBlinksThreeTimesThenHides()
    {
        ControlCenter* c = f->control;
        QWidget* status = Part(c, "statusLine");
        // The status text is trimmed, and the status timer starts as it is shown.
        c->showStatus("  Trace Warning ");
        QCOMPARE(TextOf(c, "statusLine"), QString("Trace Warning"));
        QVERIFY(c->statusTimer().isActive());
        c->flashStatus();
        QVERIFY(c->flashTimer().isActive());
        QList<bool> shown;
        for (int tick = 0; tick < 7; ++tick) {
            c->flashTick();
            shown << status->isVisible();
        }
        // Seven flash ticks alternate hidden and shown, starting and ending hidden, and then the
        // flash timer stops.
        QCOMPARE(shown, QList<bool>({false, true, false, true, false, true, false}));
        QVERIFY(!c->flashTimer().isActive());
        // A new status message makes the line visible again after the flash left it hidden.
        c->showStatus("back");
        QVERIFY(status->isVisible());
    }

    void everyRankTitleFitsWholeInTheGameStatusPanel()
    {
        ControlCenter* c = f->control;
        auto* rank = Part<QLabel>(c, "rankLabel");
        // The panel the picture draws for it, 752 to 846 pixels, left of the tutorial box.
        const QRect panel(752, rank->y(), 94, rank->height());
        // Each owned count is set and the clock ticked, so the rank label is refreshed and its
        // title measured.
        for (const int owned : {0, 15, 35, 150, 250, 450, 600}) {
            f->state.agent.owned = owned;
            c->clockTick();
            const QString title = QString::fromStdString(RankTitle(owned));
            QCOMPARE(rank->text(), title);
            QVERIFY2(panel.contains(rank->geometry()), qPrintable(title));
            QVERIFY2(rank->fontMetrics().horizontalAdvance(title) <= rank->width(), qPrintable(title));
        }
    }

    // The play area keeps its picture more compactly than a window picture and still shows the
    // picture's own pixels, from its top left corner.
    void thePlayAreaShowsItsPicturePixelForPixel()
    {
        QWidget* play = Part(f->control, "playArea");
        const QImage picture =
            LoadPicture(f->state.paths.assetFile("m-05.imz")).toImage().convertToFormat(QImage::Format_RGB32);
        // The loaded picture must match the play area in device pixels, so a high-DPI screen is
        // accounted for.
        QCOMPARE(picture.size(), play->size() * play->devicePixelRatioF());
        QImage shown(picture.size(), QImage::Format_RGB32);
        shown.setDevicePixelRatio(play->devicePixelRatioF());
        // Filled with red first, so any pixel the play area fails to paint stays red and spoils
        // the comparison.
        shown.fill(Qt::red);
        play->render(&shown, QPoint(), QRegion(), QWidget::DrawWindowBackground);
        QCOMPARE(shown, picture);
    }

    void theBlinkingLightSitsInASocketOfThePicture()
    {
        // Not a stray white block: the play area's picture frames the light's place.
        const QRect light = Part(f->control, "blinkingLight")->geometry();
        const QImage picture = LoadPicture(f->state.paths.assetFile("m-05.imz")).toImage();
        // Averages the grey level of the pixels on the border of a rectangle only, not its inside.
        const auto ringBrightness = [&picture](const QRect& ring) {
            double sum = 0;
            int count = 0;
            for (int x = ring.left(); x <= ring.right(); ++x)
                for (int y = ring.top(); y <= ring.bottom(); ++y)
                    if (x == ring.left() || x == ring.right() || y == ring.top() || y == ring.bottom()) {
                        sum += qGray(picture.pixel(x, y));
                        ++count;
                    }
            return sum / count;
        };
        // A ring 3 pixels outside the light must be clearly brighter than a ring 7 pixels out:
        // more than twice as bright, plus 20.
        const double socket = ringBrightness(light.adjusted(-3, -3, 3, 3));
        const double around = ringBrightness(light.adjusted(-7, -7, 7, 7));
        QVERIFY2(socket > 2 * around + 20, qPrintable(QString("socket %1, around it %2").arg(socket).arg(around)));
    }

    void lightsBlinkAndStep()
    {
        ControlCenter* c = f->control;
        QWidget* stepping = Part(c, "steppingLight");
        QWidget* blinking = Part(c, "blinkingLight");
        QCOMPARE(uitest::PosTwips(stepping), QPoint(14415, 11145));  // 14420 on the pixel grid
        QList<int> lefts;
        // Four ticks take the light through its three places and back to the first.
        for (int tick = 0; tick < 4; ++tick) {
            c->stepLightTick();
            lefts << uitest::PosTwips(stepping).x();
        }
        QCOMPARE(lefts, QList<int>({14565, 14700, 14415, 14565}));  // 14560, 14700, 14420 on the pixel grid
        const bool visible = blinking->isVisible();
        // One blink tick toggles the light, whatever state it started in.
        c->blinkTick();
        QCOMPARE(blinking->isVisible(), !visible);
        QCOMPARE(c->blinkTimer().interval(), 800);
        QCOMPARE(c->stepLightTimer().interval(), 444);
    }

    void messageBoxClosingRestartsTheClockOnlyWhileOpen()
    {
        ControlCenter* c = f->control;
        bool restarted = false;
        InsideModal inside(1, [&] {
            // The pause box stopped the clock; any box that closes starts it again.
            QVERIFY(!c->clockTimer().isActive());
            // Called while the pause box is still open, to show that any closing box restarts a
            // stopped clock.
            f->session.messageBoxClosed();
            restarted = c->clockTimer().isActive();
            OpenWindows<MessageBox>(c).front()->close();
        });
        c->pauseGame();
        QVERIFY(inside.Ran());
        QVERIFY(restarted);

        QPointer<ControlCenter> closed = c;
        c->close();
        // After the window is closed, the same call must not start its clock again, and once the
        // window is deleted there is nothing for it to reach.
        f->session.messageBoxClosed();
        QVERIFY(!closed || !closed->clockTimer().isActive());
        f->Settle();
        QVERIFY(!closed);
        f->session.messageBoxClosed();  // nothing left to call
    }
};

QTEST_MAIN(ControlCenterTest)
#include "ControlCenterTest.moc"
