// SPDX-License-Identifier: GPL-3.0-or-later
// The basic and advanced IP lookups over a running control center: opened from their tool
// menus, stepped through the quick list, looked up with the LOOKUP button, and refused with the
// "Unable to Connect" box.
#include <QTest>

#include "persist/AgentFile.h"
#include "persist/MaskFile.h"
#include "ToolTestGame.h"
#include "ui/tools/AdvancedLookup.h"
#include "ui/tools/BasicLookup.h"

using tooltest::Game;
using tooltest::Child;
using namespace uitest;

namespace {

// Heading and body of the refusal box; TakeMessage matches both when it takes the box.
const QString Unable = "Unable to Connect";
const QString CheckText = "Check you are using the correct IP Address or hostname";

// Grants the IP lookup tool, then opens it through the player's menu path: the Advanced menu's "IP
// Lookup" or the Basic menu's "Basic Lookup". It returns the window that the session opened.
LookupWindow* OpenLookup(Game& game, bool advanced)
{
    game.state.tools.ipLookup = true;
    if (advanced) {
        game.ChooseTool(ToolMenu::Advanced, "IP Lookup");
        return game.session.openToolWindow<AdvancedLookup>();
    }
    game.ChooseTool(ToolMenu::Basic, "Basic Lookup");
    return game.session.openToolWindow<BasicLookup>();
}

// Presses LOOKUP by clicking its centre on the control center, as the player would, rather than
// calling the window directly.
void LookUp(Game& game, LookupWindow* lookup)
{
    Click(game.control, CentreIn(game.control, Child<PictureButton>(lookup, "lookupButton")));
}

QLineEdit* TargetBox(const LookupWindow* lookup)
{
    return Child<QLineEdit>(lookup, "targetBox");
}

QString Value(const LookupWindow* lookup, const char* name)
{
    return Child<QLabel>(lookup, name)->text();
}

// A lookup's result counts as shown only while its result frame is visible.
bool ResultShown(const LookupWindow* lookup)
{
    return Child<QFrame>(lookup, "resultBox")->isVisible();
}

} // namespace

class LookupWindowTest : public QObject {
    Q_OBJECT

private slots:
    // Both tools find the same server; only the advanced one shows its money (700) and file count
    // (2), while the basic one shows "Unknown" for both.
    void stepToAnEntryAndLookItUp_data()
    {
        QTest::addColumn<bool>("advanced");
        QTest::addColumn<QString>("heading");
        QTest::addColumn<QString>("money");
        QTest::addColumn<QString>("files");
        QTest::newRow("basic") << false << "Basic Lookup" << "Unknown" << "Unknown";
        QTest::newRow("advanced") << true << "Advanced IP Lookup" << "700" << "2";
    }
    void stepToAnEntryAndLookItUp()
    {
        QFETCH(bool, advanced);
        QFETCH(QString, heading);
        QFETCH(QString, money);
        QFETCH(QString, files);
        Game game;
        // Quick-list entries may carry a mark after a space (" *", " ?") that the target box
        // drops.
        game.state.quickList = {"10.3.3.3 *", "RED.Fox.com ?", "10.1.1.10"};
        LookupWindow* lookup = OpenLookup(game, advanced);
        QVERIFY(lookup);
        QCOMPARE(lookup->findChild<QLabel*>("heading")->text(), heading);
        QCOMPARE(TargetBox(lookup)->text(), QString("Enter Target"));
        QVERIFY(!ResultShown(lookup));

        // The first ">" shows the second entry, without its mark.
        Click(game.control, CentreIn(game.control, Child<PictureButton>(lookup, "onButton")));
        // The entry's case is kept here and changed only when it is looked up.
        QCOMPARE(TargetBox(lookup)->text(), QString("RED.Fox.com"));
        LookUp(game, lookup);
        // Looking up lowercases the target: "RED.Fox.com" becomes "red.fox.com", which matches its
        // server.
        QCOMPARE(TargetBox(lookup)->text(), QString("red.fox.com"));
        QVERIFY(ResultShown(lookup));
        QCOMPARE(Value(lookup, "addressValue"), QString("10.1.1.1"));
        QCOMPARE(Value(lookup, "hostnameValue"), QString("red.fox.com"));
        QCOMPARE(Value(lookup, "traceTimeValue"), QString("40"));
        QCOMPARE(Value(lookup, "moneyValue"), money);
        QCOMPARE(Value(lookup, "fileCountValue"), files);
        // A found target raises no message box.
        QVERIFY(Game::MessageBoxes().empty());

        // Nothing matches: the previous result goes and the box says why.
        TargetBox(lookup)->setText("0.0.0");
        LookUp(game, lookup);
        QVERIFY(!ResultShown(lookup));
        QVERIFY(Game::TakeMessage(Unable, CheckText));

        // A server without a password is found all the same.
        Click(game.control, CentreIn(game.control, Child<PictureButton>(lookup, "backButton")));
        QCOMPARE(TargetBox(lookup)->text(), QString("10.3.3.3"));
        LookUp(game, lookup);
        QVERIFY(ResultShown(lookup));
        QCOMPARE(Value(lookup, "hostnameValue"), QString("open.door.org"));

        // Blanks only: the box keeps its result and the text is left as typed.
        TargetBox(lookup)->setText("   ");
        LookUp(game, lookup);
        QVERIFY(ResultShown(lookup));
        QCOMPARE(TargetBox(lookup)->text(), QString("   "));
        QVERIFY(Game::TakeMessage(Unable, CheckText));
    }

    // Before any step, Back wraps to the last entry and On then wraps from the last to the first.
    void theFirstLeftArrowShowsTheLastEntry()
    {
        Game game;
        game.state.quickList = {"10.3.3.3 *", "RED.Fox.com ?", "10.1.1.10"};
        LookupWindow* lookup = OpenLookup(game, false);
        lookup->stepTarget(ListStep::Back);
        QCOMPARE(TargetBox(lookup)->text(), QString("10.1.1.10"));
        lookup->stepTarget(ListStep::On);
        QCOMPARE(TargetBox(lookup)->text(), QString("10.3.3.3"));
    }

    void theInitialTextMatchesNothingAndEnterDoesNotLookUp()
    {
        Game game;
        LookupWindow* lookup = OpenLookup(game, false);
        TargetBox(lookup)->setFocus();
        // Return in the target box raises no box and leaves the text as it was.
        Key(game.control, Qt::Key_Return);
        QVERIFY(Game::MessageBoxes().empty());
        QCOMPARE(TargetBox(lookup)->text(), QString("Enter Target"));
        // The LOOKUP button lowercases the placeholder to "enter target", which no server matches.
        LookUp(game, lookup);
        QCOMPARE(TargetBox(lookup)->text(), QString("enter target"));
        QVERIFY(Game::TakeMessage(Unable, CheckText));
        QVERIFY(!ResultShown(lookup));
    }

    void theMaskFileRecordWinsAndATraceRunsOn()
    {
        Game game;
        ServerRecord robbed = tooltest::Server("10.1.1.1", "red.fox.com", "maskpass", 0, "", "", 2, 25);
        RecordCrackedServer(game.state, robbed);
        // The game is saved with the record before the lookup runs.
        QVERIFY(SaveAgentFile(game.state));
        // A trace is started and its seconds are kept, to show that the lookup leaves the running
        // trace unchanged.
        tracetest::StartTraceFor(game.control, game.state.servers[8], 3, TraceKind::Cracker);
        const int seconds = game.state.trace.traceSeconds;

        LookupWindow* lookup = OpenLookup(game, true);
        TargetBox(lookup)->setText("10.1.1.1");
        LookUp(game, lookup);
        QCOMPARE(Value(lookup, "moneyValue"), QString("0"));
        QCOMPARE(Value(lookup, "traceTimeValue"), QString("25"));
        QVERIFY(game.state.trace.traceActive);
        QCOMPARE(game.state.trace.traceSeconds, seconds);
    }

    void anOpenLookupKeepsItsStateAndClosesWithTheOthers()
    {
        Game game;
        LookupWindow* lookup = OpenLookup(game, false);
        TargetBox(lookup)->setText("10.4.4.4");
        LookUp(game, lookup);
        // Opening the lookup again returns the same window, with its typed text and its result
        // intact.
        QCOMPARE(OpenLookup(game, false), lookup);
        QCOMPARE(TargetBox(lookup)->text(), QString("10.4.4.4"));
        QVERIFY(ResultShown(lookup));

        // The session's close-all starts the lookup's own 100 ms timer, whose tick closes it.
        QPointer<LookupWindow> guard = lookup;
        QVERIFY(!lookup->closeAllPending());
        game.session.closeAllTools();
        QVERIFY(guard && guard->closeAllPending() && !guard->isClosed());
        QCOMPARE(guard->closeAllTimer().interval(), 100);
        // Ticks by hand instead of waiting out the 100 ms.
        guard->closeAllTick();
        QVERIFY(!guard || guard->isClosed());
    }
};

QTEST_MAIN(LookupWindowTest)
#include "LookupWindowTest.moc"
