// SPDX-License-Identifier: GPL-3.0-or-later
// The password cracker over a running control center: the crack's pace and length, completion,
// cancel, failure, refusals and the tool-menu entry, driven through its timer handlers.
#include <QTest>

#include "core/Text.h"
#include "persist/AgentFile.h"
#include "persist/MaskFile.h"
#include "platform/Twips.h"
#include "ToolTestGame.h"
#include "ui/tools/PasswordCracker.h"

using tooltest::Game;
using tooltest::Child;

namespace {

// The box whose text startCrack trims and lower-cases, and which it leaves as typed when it
// refuses.
QLineEdit* TargetBox(const PasswordCracker* cracker)
{
    return Child<QLineEdit>(cracker, "targetBox");
}

// Letters are named from "letter1" up; position 1 is the first letter of the password.
QLabel* Letter(const PasswordCracker* cracker, int position)
{
    return Child<QLabel>(cracker, qPrintable(QStringLiteral("letter%1").arg(position)));
}

QLabel* StatusLabel(const PasswordCracker* cracker)
{
    return Child<QLabel>(cracker, "statusLabel");
}

// isVisible holds only while the cracker itself is shown, which is why OpenCracker shows it.
bool Shown(const PasswordCracker* cracker, const char* name)
{
    return Child<QWidget>(cracker, name)->isVisible();
}

PasswordCracker* OpenCracker(Game& game)
{
    auto* cracker = new PasswordCracker(game.session);
    cracker->show();
    return cracker;
}

// Ticks until the crack timer stops; -1 when it is still running after `limit` ticks.
int RunCrack(PasswordCracker* cracker, int limit = 400)
{
    // The tick that stops the timer is counted, so a crack that ends on its first tick returns 1.
    for (int tick = 1; tick <= limit; ++tick) {
        cracker->crackTick();
        if (!cracker->crackTimer().isActive())
            return tick;
    }
    return -1;
}

// A letter counts as found when its style sheet carries white.
bool IsWhite(const QLabel* label)
{
    return label->styleSheet().contains("#ffffff");
}

// Each lower-case letter counts its place in the alphabet: "abcdefgh" sums to 1+2+…+8 = 36 and
// "zzzzzzzz" to 8 × 26 = 208. That is the number of ticks the tests expect a crack to take, and it
// assumes a password of lower-case letters only.
int LetterSum(const std::string& password)
{
    int sum = 0;
    for (char c : password)
        sum += c - 'a' + 1;
    return sum;
}

} // namespace

class CrackerWindowTest : public QObject {
    Q_OBJECT

private slots:
    // Each row pairs a CPU speed with the tick interval expected once the crack is under way; the
    // faster CPU gets the shorter interval.
    void crackRunsAtTheCpuPaceAndEndsInTheQuickList_data()
    {
        QTest::addColumn<int>("cpuSpeed");
        QTest::addColumn<int>("interval");
        QTest::newRow("100 MHz") << 100 << 300;
        QTest::newRow("333 MHz") << 333 << 90;
    }
    void crackRunsAtTheCpuPaceAndEndsInTheQuickList()
    {
        QFETCH(int, cpuSpeed);
        QFETCH(int, interval);
        Game game;
        game.state.agent.cpuSpeed = cpuSpeed;
        PasswordCracker* cracker = OpenCracker(game);
        // Blanks and capitals in the target are stripped before the lookup, as the next check of
        // the box shows.
        TargetBox(cracker)->setText("  RED.Fox.com ");
        cracker->startCrack();

        QCOMPARE(TargetBox(cracker)->text(), QString("red.fox.com"));
        QVERIFY(cracker->crackTimer().isActive());
        QCOMPARE(cracker->crackTimer().interval(), 100);  // the first tick comes after the old interval
        QVERIFY(Shown(cracker, "letterBox"));
        QVERIFY(Shown(cracker, "cancelButton"));
        const TraceState& trace = game.control->state().trace;
        QVERIFY(trace.traceActive);
        QCOMPARE(trace.traceKind, TraceKind::Cracker);
        // The trace belongs to this cracker through its token, which stays within 1 to 10, and
        // runs for 40 seconds.
        QCOMPARE(trace.traceOwner, cracker->crackerToken());
        QVERIFY(cracker->crackerToken() >= 1 && cracker->crackerToken() <= 10);
        QCOMPARE(trace.traceSeconds, 40);

        cracker->crackTick();
        QCOMPARE(cracker->crackTimer().interval(), interval);
        QCOMPARE(StatusLabel(cracker)->text(), QString("You are being traced... (40)"));
        // The manual tick above plus RunCrack's count must equal 36 for "abcdefgh": one tick per
        // alphabet step of each letter.
        const int ticks = 1 + RunCrack(cracker);
        QCOMPARE(ticks, LetterSum("abcdefgh"));

        QCOMPARE(StatusLabel(cracker)->text(), QString("Password Cracked"));
        QVERIFY(!Shown(cracker, "cancelButton"));
        QVERIFY(!trace.traceActive);
        game.Shown();
        QCOMPARE(game.control->findChild<QLabel*>("statusLine")->text(), QString("Trace Lost..."));
        QCOMPARE(game.control->findChild<QLabel*>("crackedPassword")->text(), QString("abcdefgh"));
        // The cracked server enters the quick list by its IP with a " *" mark, even though a host
        // name was typed.
        QCOMPARE(game.state.quickList, std::vector<std::string>{"10.1.1.1 *"});
        QCOMPARE(game.control->findChild<QListWidget*>("quickList")->count(), 1);
        // Found letters show as capitals, A to H here, each white.
        for (int i = 1; i <= PasswordPositions; ++i) {
            QCOMPARE(Letter(cracker, i)->text(), QString(QChar('A' + i - 1)));
            QVERIFY(IsWhite(Letter(cracker, i)));
        }
        QVERIFY(!cracker->activityRunning());
    }

    void theMaskFileCopyIsCrackedWithItsOwnTraceTime()
    {
        Game game;
        // The server is recorded as cracked and saved to the agent file; the crack then runs a
        // 12-second trace instead of the 40 seconds seen above.
        ServerRecord robbed = tooltest::Server("10.1.1.1", "red.fox.com", "zzzzzzzz", 0, "", "", 0, 12);
        RecordCrackedServer(game.state, robbed);
        QVERIFY(SaveAgentFile(game.state));
        PasswordCracker* cracker = OpenCracker(game);
        TargetBox(cracker)->setText("10.1.1.1");
        cracker->startCrack();
        QCOMPARE(game.control->state().trace.traceSeconds, 12);
        // "zzzzzzzz" needs 26 ticks for each of its 8 letters, so 208 ticks.
        QCOMPARE(RunCrack(cracker, 300), 208);
        game.Shown();
        QCOMPARE(game.control->findChild<QLabel*>("crackedPassword")->text(), QString("zzzzzzzz"));
    }

    void cancelKeepsTheFoundLettersWhite()
    {
        Game game;
        // The test relies on servers[4] being the server at 10.1.1.1. With "cb…", position 1 tries
        // A, B, then C over three ticks.
        game.state.servers[4].password = "cbxxxxxx";
        PasswordCracker* cracker = OpenCracker(game);
        TargetBox(cracker)->setText("10.1.1.1");
        cracker->startCrack();
        for (int tick = 0; tick < 3 + 1; ++tick)  // C found at 1, then A tried at 2
            cracker->crackTick();
        cracker->cancelCrack();

        QCOMPARE(StatusLabel(cracker)->text(), QString("Crack Cancelled"));
        QCOMPARE(game.state.crack.outcome, CrackOutcome::Cancelled);
        // The cancel colour is given in BGR order and converted before it is compared with the
        // style sheet.
        QVERIFY(StatusLabel(cracker)->styleSheet().contains(BgrColour(0x00EF8850).name()));
        QVERIFY(!cracker->crackTimer().isActive());
        QVERIFY(!Shown(cracker, "cancelButton"));
        QVERIFY(!game.control->state().trace.traceActive);
        game.Shown();
        // After a cancel the trace-seconds label is blank, not left at its last count.
        QCOMPARE(game.control->findChild<QLabel*>("traceSeconds")->text(), QString());
        QCOMPARE(Letter(cracker, 1)->text(), QString("C"));
        QVERIFY(IsWhite(Letter(cracker, 1)));
        QCOMPARE(Letter(cracker, 2)->text(), QString("A"));
        QVERIFY(!IsWhite(Letter(cracker, 2)));
        QCOMPARE(Letter(cracker, 3)->text(), QString("?"));
        // A cancelled crack adds nothing to the quick list and sets no cracked password.
        QVERIFY(game.state.quickList.empty());
        QCOMPARE(game.control->findChild<QLabel*>("crackedPassword")->text(), QString());
    }

    void aPositionWithoutALetterEndsInCrackFailed()
    {
        Game game;
        // The earlier password must survive a failed crack, as checked below.
        game.state.lastCrackedPassword = "earlier1";
        PasswordCracker* cracker = OpenCracker(game);
        TargetBox(cracker)->setText("odd.word.net");
        cracker->startCrack();
        // The target's password starts with "ab" (1 tick, then 2 ticks), and its third character
        // matches no letter, so all 26 letters are tried before the crack fails: 1 + 2 + 26 = 29
        // ticks.
        QCOMPARE(RunCrack(cracker), 1 + 2 + 26);
        QCOMPARE(StatusLabel(cracker)->text(), QString("Crack Failed"));
        QVERIFY(!game.control->state().trace.traceActive);
        QVERIFY(!Shown(cracker, "cancelButton"));
        // The last letter tried, Z, stays shown but not white.
        QCOMPARE(Letter(cracker, 3)->text(), QString("Z"));
        QVERIFY(!IsWhite(Letter(cracker, 3)));
        game.Shown();
        QCOMPARE(game.control->findChild<QLabel*>("crackedPassword")->text(), QString("earlier1"));
        QVERIFY(game.state.quickList.empty());
        // A new crack can start at once.
        TargetBox(cracker)->setText("10.1.1.1");
        cracker->startCrack();
        QVERIFY(cracker->crackTimer().isActive());
    }

    void refusesWhileAnyTraceRuns_data()
    {
        QTest::addColumn<int>("kind");
        QTest::newRow("connection") << static_cast<int>(TraceKind::Connection);
        QTest::newRow("cracker") << static_cast<int>(TraceKind::Cracker);
    }
    void refusesWhileAnyTraceRuns()
    {
        QFETCH(int, kind);
        Game game;
        // Owner 11 lies outside the 1 to 10 a cracker's token takes, so the running trace is never
        // this cracker's own.
        tracetest::StartTraceFor(game.control, game.state.servers[1], 11, static_cast<TraceKind>(kind));
        PasswordCracker* cracker = OpenCracker(game);
        TargetBox(cracker)->setText(" 10.1.1.1");
        cracker->startCrack();
        QVERIFY(Game::TakeMessage("Already Connected",
                                  "You are already connected to a computer. Please wait until that "
                                  "operation is complete."));
        QVERIFY(!cracker->crackTimer().isActive());
        QVERIFY(!Shown(cracker, "letterBox"));
        // The refusal comes before any trimming, so the leading blank is kept, and the running
        // trace keeps its owner and kind.
        QCOMPARE(TargetBox(cracker)->text(), QString(" 10.1.1.1"));
        QCOMPARE(game.control->state().trace.traceOwner, 11);
        QCOMPARE(static_cast<int>(game.control->state().trace.traceKind), kind);
    }

    void typedTargetsGetTheirAnswer_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("heading");
        QTest::addColumn<QString>("text");
        // The same answer covers an unknown IP, a malformed address, an empty box and one with
        // only blanks.
        const QString unable = "Check you are using the correct IP Address or hostname";
        QTest::newRow("unknown") << "10.9.9.9" << "10.9.9.9" << "Unable to Connect" << unable;
        QTest::newRow("0.0.0") << "0.0.0" << "0.0.0" << "Unable to Connect" << unable;
        QTest::newRow("empty") << "" << "" << "Unable to Connect" << unable;
        QTest::newRow("blanks") << "   " << "" << "Unable to Connect" << unable;
        // A host name is lower-cased in the box, and the message names the server by its IP.
        QTest::newRow("no password") << "Open.Door.ORG" << "open.door.org" << "No Password"
                                     << "This server (10.3.3.3) is not password protected.";
    }
    void typedTargetsGetTheirAnswer()
    {
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QFETCH(QString, heading);
        QFETCH(QString, text);
        Game game;
        PasswordCracker* cracker = OpenCracker(game);
        // A stray letter is set first, to show that even a refused start resets every position to
        // "?".
        Letter(cracker, 1)->setText("Q");
        TargetBox(cracker)->setText(typed);
        cracker->startCrack();
        QVERIFY(Game::TakeMessage(heading, text));
        QCOMPARE(TargetBox(cracker)->text(), shown);
        QCOMPARE(Letter(cracker, 1)->text(), QString("?"));
        QVERIFY(!cracker->crackTimer().isActive());
        QVERIFY(!game.control->state().trace.traceActive);
        QCOMPARE(StatusLabel(cracker)->text(), QString("Idle"));
    }

    void arrowsStepThroughTheQuickListWithoutMarks()
    {
        Game game;
        game.control->addToQuickList("10.1.1.1 *");
        // Entries carry marks such as " *" and " ?", which the arrows leave off when they fill the
        // target box.
        game.control->addToQuickList("red.fox.com ?");
        game.control->addToQuickList("10.1.1.10");
        PasswordCracker* cracker = OpenCracker(game);
        // The arrow buttons are clicked at their centres in the control center's coordinates, as a
        // pointer would reach them.
        uitest::Click(game.control, uitest::CentreIn(game.control, Child<PictureButton>(cracker, "onButton")));
        QCOMPARE(TargetBox(cracker)->text(), QString("red.fox.com"));
        uitest::Click(game.control, uitest::CentreIn(game.control, Child<PictureButton>(cracker, "backButton")));
        uitest::Click(game.control, uitest::CentreIn(game.control, Child<PictureButton>(cracker, "backButton")));
        QCOMPARE(TargetBox(cracker)->text(), QString("10.1.1.10"));
    }

    void theTargetBoxIsLockedWhileItsOwnCrackRuns()
    {
        Game game;
        PasswordCracker* cracker = OpenCracker(game);
        TargetBox(cracker)->setText("10.1.1.1");
        cracker->startCrack();
        game.control->refresh();  // as when the handler has returned
        QVERIFY(!TargetBox(cracker)->isEnabled());
        // Any cracker's trace locks every cracker, one opened meanwhile included.
        PasswordCracker* second = OpenCracker(game);
        QVERIFY(!TargetBox(second)->isEnabled());
        // Cancelling the one crack unlocks both boxes once the control center refreshes.
        cracker->cancelCrack();
        game.control->refresh();
        QVERIFY(TargetBox(cracker)->isEnabled());
        QVERIFY(TargetBox(second)->isEnabled());
    }

    void closingWhileCrackingEndsItsTraceOnly()
    {
        Game game;
        PasswordCracker* cracker = OpenCracker(game);
        TargetBox(cracker)->setText("10.1.1.1");
        cracker->startCrack();
        // Closing is allowed mid-crack, and it cancels the crack and ends its trace.
        QVERIFY(cracker->close());
        QVERIFY(!game.control->state().trace.traceActive);
        QCOMPARE(game.state.crack.outcome, CrackOutcome::Cancelled);  // the crack ends with its window

        // A closed cracker no longer stops a trace that carries the same token.
        tracetest::StartTraceFor(game.control, game.state.servers[1], cracker->crackerToken(), TraceKind::Cracker);
        // The window is already closed; closing it again leaves the new trace running even though
        // the token is the same.
        QVERIFY(cracker->close());
        QVERIFY(game.control->state().trace.traceActive);
    }

    void theMenuEntryOpensAFreshCracker()
    {
        Game game;
        // Choosing the menu entry while a cracker is open replaces it with a new one.
        game.ChooseTool(ToolMenu::Basic, "Pass Cracker");
        QPointer<PasswordCracker> first = game.session.openToolWindow<PasswordCracker>();
        QVERIFY(first);
        TargetBox(first)->setText("10.1.1.1");
        first->startCrack();
        QVERIFY(game.control->state().trace.traceActive);

        game.ChooseTool(ToolMenu::Basic, "Pass Cracker");
        // The old cracker is deleted later, so the QPointer goes null only after the deferred
        // deletes run.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!first);
        PasswordCracker* second = game.session.openToolWindow<PasswordCracker>();
        QVERIFY(second);
        // The replaced cracker's trace has ended, and the new window starts Idle.
        QVERIFY(!game.control->state().trace.traceActive);
        QCOMPARE(StatusLabel(second)->text(), QString("Idle"));
    }

    // The activity bars step from dark to light blue, each a solid block of its own colour.
    void theActivityBarsAreSolidBlocksFromDarkToLight()
    {
        Game game;
        PasswordCracker* cracker = OpenCracker(game);
        // Bars are visited from 0 until a name is missing, so however many there are, each is
        // checked.
        for (int bar = 0;; ++bar) {
            auto* shown = cracker->findChild<QWidget*>(QStringLiteral("activityBar%1").arg(bar));
            if (!shown)
                break;
            // RGB32 pixels carry full alpha, matching QColor::rgb(). Bar 0 must be (8, 8, 20), bar
            // 1 (12, 12, 30), each step adding 4, 4 and 10.
            const QImage pixels = shown->grab().toImage().convertToFormat(QImage::Format_RGB32);
            const QRgb colour = QColor(4 * bar + 8, 4 * bar + 8, 10 * bar + 20).rgb();
            for (int y = 0; y < pixels.height(); ++y)
                for (int x = 0; x < pixels.width(); ++x)
                    QCOMPARE(pixels.pixel(x, y), colour);
        }
    }

    void closesItselfOnCloseAll()
    {
        Game game;
        QPointer<PasswordCracker> cracker = OpenCracker(game);
        TargetBox(cracker)->setText("10.1.1.1");
        cracker->startCrack();
        game.state.closeAllTools = true;
        // Setting the flag alone does nothing; the cracker acts on it on its next close-all tick,
        // closing itself and ending its trace.
        cracker->closeAllTick();
        QVERIFY(cracker->isClosed());
        QVERIFY(!game.control->state().trace.traceActive);
    }
};

QTEST_MAIN(CrackerWindowTest)
#include "CrackerWindowTest.moc"
