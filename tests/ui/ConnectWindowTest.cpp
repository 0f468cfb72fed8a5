// SPDX-License-Identifier: GPL-3.0-or-later
// The connection window over a running control center: refusals, the password and its trace,
// logging in, the money transfer, shutting a server down and disconnecting, driven through its
// handlers and timer handlers.
#include <QTest>

#include "persist/AgentFile.h"
#include "persist/MaskFile.h"
#include "ToolTestGame.h"
#include "ui/tools/ConnectionWindow.h"
#include "ui/tools/PasswordCracker.h"
#include "ui/tools/ToolControls.h"

using tooltest::ConnectTo;
using tooltest::Game;
using tooltest::LogIn;

namespace {

// Shows the window as soon as it is made, because the tests judge panels with isVisible, which is
// false for every child of a window that was never shown.
ConnectionWindow* OpenConnection(Game& game)
{
    auto* connection = new ConnectionWindow(game.session);
    connection->show();
    return connection;
}

// The child widget of the window with the object name `name`, as the tests read it.
template <typename Widget = QWidget>
Widget* Child(const ConnectionWindow* connection, const char* name)
{
    return tooltest::Child<Widget>(connection, name);
}

bool Shown(const ConnectionWindow* connection, const char* name)
{
    // True only while the child and every ancestor up to the window are shown, so a panel hidden
    // by its parent also counts as not shown.
    return Child(connection, name)->isVisible();
}

QString StatusText(const ConnectionWindow* connection)
{
    return Child<QLabel>(connection, "statusLabel")->text();
}

// The refusal box text that the blank targets below expect; unknown but well-formed targets get a
// status line instead of a box.
const QString UnableText = "Check you are using the correct IP Address or hostname";

} // namespace

class ConnectWindowTest : public QObject {
    Q_OBJECT

private slots:
    void refusesWhileATraceRuns()
    {
        Game game;
        // A cracker's trace running against the server of servers[1] is what makes the window
        // refuse. The connection itself starts no trace here.
        tracetest::StartTraceFor(game.control, game.state.servers[1], 4, TraceKind::Cracker);
        ConnectionWindow* connection = OpenConnection(game);
        // The connection is refused before any lookup, so the password panel never opens and the
        // status keeps its idle text.
        ConnectTo(connection, "10.1.1.1");
        QVERIFY(Game::TakeMessage("Already Connected",
                                  "You are already connected to a computer on the password cracker. "
                                  "Please wait until that operation is complete."));
        QVERIFY(!Shown(connection, "passwordPanel"));
        QCOMPARE(StatusText(connection), QString("Not Connected"));
    }

    void badTargetsGetTheirAnswer()
    {
        Game game;
        ConnectionWindow* connection = OpenConnection(game);
        // Blank or all-space targets get the box and leave the typed text as it was. The three
        // spaces stay untrimmed, unlike the unknown targets below.
        for (const char* blank : {"", "   "}) {
            ConnectTo(connection, blank);
            QVERIFY(Game::TakeMessage("Unable to Connect", UnableText));
            QCOMPARE(Child<QLineEdit>(connection, "targetBox")->text(), QString(blank));
        }
        for (const char* unknown : {"0.0.0", " 10.9.9.9 "}) {
            ConnectTo(connection, unknown);
            QVERIFY(Game::MessageBoxes().empty());
            QCOMPARE(Child<QLineEdit>(connection, "targetBox")->text(), QString(unknown).trimmed());
            QCOMPARE(StatusText(connection), QString("Unable to Connect - Unknown Target"));
            QVERIFY(connection->unknownTargetTimer().isActive());
            connection->unknownTargetTick();
            QVERIFY(!connection->unknownTargetTimer().isActive());
            QCOMPARE(StatusText(connection), QString("Not Connected"));
        }
        // Checks also that no trace starts for this host, so reaching a server without a password
        // costs nothing.
        ConnectTo(connection, "OPEN.door.org");  // not password protected: nothing at all
        QVERIFY(Game::MessageBoxes().empty());
        QCOMPARE(StatusText(connection), QString("Not Connected"));
        QVERIFY(!Shown(connection, "passwordPanel"));
        QVERIFY(!game.control->state().trace.traceActive);
    }

    void wrongPasswordsBlinkAndTheFirstStartsTheTrace()
    {
        Game game;
        ConnectionWindow* connection = OpenConnection(game);
        // The typed host is trimmed and lower-cased in the box, while the status line names the IP
        // address it resolved to.
        ConnectTo(connection, " Red.Fox.COM");
        QCOMPARE(Child<QLineEdit>(connection, "targetBox")->text(), QString("red.fox.com"));
        QCOMPARE(StatusText(connection), QString("Connected to 10.1.1.1"));
        QVERIFY(Shown(connection, "passwordPanel"));
        QVERIFY(Shown(connection, "disconnectButton") && !Shown(connection, "connectButton"));
        QVERIFY(!game.control->state().trace.traceActive);  // no trace before the first attempt

        // Any text other than the server's password counts as wrong. The box is emptied after each
        // attempt, as checked below.
        Child<QLineEdit>(connection, "passwordBox")->setText("abcdefgx");
        connection->tryPassword();
        // A reference into the control center's live state, so the later reads of traceSeconds see
        // the values after each tick.
        const TraceState& trace = game.control->state().trace;
        QVERIFY(trace.traceActive);
        QCOMPARE(trace.traceKind, TraceKind::Connection);
        // The trace is owned by the connection's token, which is how disconnecting later knows
        // this trace is its own to end.
        QCOMPARE(trace.traceOwner, ConnectionTraceToken);
        QVERIFY(Shown(connection, "passwordError"));
        QCOMPARE(Child<QLineEdit>(connection, "passwordBox")->text(), QString());
        // Shown, then toggled every 400 ms and hidden for good after the fifth toggle.
        const bool expected[] = {false, true, false, true, false};
        for (bool visible : expected) {
            QVERIFY(connection->errorBlinkTimer().isActive());
            connection->errorBlinkTick();
            QCOMPARE(Shown(connection, "passwordError"), visible);
        }
        QVERIFY(!connection->errorBlinkTimer().isActive());

        game.control->traceTick();
        QCOMPARE(trace.traceSeconds, 39);
        // Three more wrong attempts must neither restart the count at 40 nor close the password
        // panel.
        for (int attempt = 0; attempt < 3; ++attempt) {
            Child<QLineEdit>(connection, "passwordBox")->setText("wrong");
            connection->tryPassword();
        }
        QCOMPARE(trace.traceSeconds, 39);  // later attempts keep the running trace
        QVERIFY(Shown(connection, "passwordPanel"));

        // The window's own tick copies the countdown into its status line and colours it red.
        connection->traceTick();
        QCOMPARE(StatusText(connection), QString("You are being traced... (39)"));
        QVERIFY(Child<QLabel>(connection, "statusLabel")->styleSheet().contains("#ff0000"));
    }

    void loggingInStripsTheMarksOfThatServerOnly()
    {
        Game game;
        for (const char* entry : {"10.1.1.1 *", "10.1.1.10 *", "10.1.1.1 ?", "red.fox.com *"})
            game.control->addToQuickList(entry);
        ConnectionWindow* connection = OpenConnection(game);
        // The password is accepted with surrounding blanks and in capitals, so the check trims it
        // and ignores case.
        LogIn(connection, "10.1.1.1", "  ABCDEFGH ");
        QVERIFY(!Shown(connection, "passwordPanel"));
        QVERIFY(Shown(connection, "menuPanel"));
        QVERIFY(Shown(connection, "filesIcon") && Shown(connection, "filesEntry"));
        const std::vector<std::string> expected = {"10.1.1.1", "10.1.1.10 *", "10.1.1.1", "red.fox.com *"};
        QCOMPARE(game.state.quickList, expected);
        // The control center's list widget is checked after the game window is shown, so that it
        // reflects the marks already stripped from game.state.quickList.
        game.Shown();
        QCOMPARE(game.control->findChild<QListWidget*>("quickList")->item(0)->text(), QString("10.1.1.1"));
        QCOMPARE(game.control->findChild<QListWidget*>("quickList")->item(2)->text(), QString("10.1.1.1"));
        QCOMPARE(game.control->findChild<QListWidget*>("quickList")->item(1)->text(), QString("10.1.1.10 *"));

        // A server without files offers no file browser.
        connection->disconnectFromServer();
        // Uses a second server after disconnecting, so the menu panel is rebuilt for a server that
        // has no files rather than reused.
        LogIn(connection, "10.4.4.4", "ab.defgh");
        QVERIFY(Shown(connection, "menuPanel"));
        QVERIFY(!Shown(connection, "filesIcon") && !Shown(connection, "filesEntry"));
    }

    void transferMovesTheMoneyOnceAndRecordsTheServer()
    {
        Game game;
        ConnectionWindow* connection = OpenConnection(game);
        LogIn(connection, "10.1.1.1", "abcdefgh");
        connection->showBalance();
        QVERIFY(Shown(connection, "moneyPanel"));
        // The server holds $700 and the agent starts with $2000, which gives the $2700 checked
        // after the transfer.
        QCOMPARE(Child<QLabel>(connection, "balanceLabel")->text(), QString("$700"));
        QCOMPARE(Child<QLabel>(connection, "balanceHeading")->text(), QString("Account Balance: 10.1.1.1"));
        QVERIFY(!Shown(connection, "bankCodeBox") && !Shown(connection, "sendButton"));
        connection->openTransfer();
        QVERIFY(Shown(connection, "bankCodeBox") && Shown(connection, "sendButton"));
        // The transfer box comes filled with the agent's bank code, so a plain send would succeed;
        // the steps below replace it with wrong codes first.
        QCOMPARE(Child<QLineEdit>(connection, "bankCodeBox")->text(), QString("482690"));

        // The code typed with a blank before it (the box holds six characters) is refused.
        Child<QLineEdit>(connection, "bankCodeBox")->clear();
        Child<QLineEdit>(connection, "bankCodeBox")->setFocus();
        // Typing " 482690" into a box of six characters keeps " 48269". The message quotes that
        // text, blank included, and no money moves.
        QTest::keyClicks(Child<QLineEdit>(connection, "bankCodeBox"), " 482690");
        connection->transferMoney();
        QVERIFY(Game::TakeMessage("Invalid Account",
                                  "The Bank Code you entered ( 48269) is not recognized by our system. "
                                  "You can check your Bank Code at the bottom of the screen."));
        QCOMPARE(game.state.agent.cash, 2000);
        // A code of the right length with a letter in it is refused in the same way.
        Child<QLineEdit>(connection, "bankCodeBox")->setText("48269a");
        connection->transferMoney();
        QVERIFY(Game::TakeMessage("Invalid Account",
                                  "The Bank Code you entered (48269a) is not recognized by our system. "
                                  "You can check your Bank Code at the bottom of the screen."));

        Child<QLineEdit>(connection, "bankCodeBox")->setText("482690");
        connection->transferMoney();
        QCOMPARE(Child<QLabel>(connection, "balanceLabel")->text(), QString("Transferring..."));
        QCOMPARE(game.state.agent.cash, 2700);
        QCOMPARE(game.state.servers[4].money, 0);
        QCOMPARE(game.state.agent.owned, 1);
        QCOMPARE(game.state.crackedCount, 1);
        QVERIFY(connection->transferTimer().isActive());
        // One tick of the transfer timer ends the "Transferring..." phase and stops that timer.
        connection->transferTick();
        QVERIFY(!connection->transferTimer().isActive());
        QCOMPARE(StatusText(connection), QString("Transfer Complete"));
        // Long enough to read (two seconds of countdown ticks), then the countdown is back.
        for (int tick = 0; tick < 20; ++tick)
            connection->traceTick();
        QCOMPARE(StatusText(connection), QString("Transfer Complete"));
        connection->traceTick();
        QVERIFY(StatusText(connection).startsWith("You are being traced... ("));
        QCOMPARE(Child<QLabel>(connection, "balanceLabel")->text(), QString("$0"));
        QVERIFY(!Shown(connection, "moneyPanel"));

        // A second transfer from the emptied account gives the "Account Empty" box and changes
        // neither cash nor the owned count, so a server is counted once.
        connection->showBalance();
        connection->openTransfer();
        connection->transferMoney();
        QVERIFY(Game::TakeMessage("Account Empty", "There is no money here to transfer."));
        QCOMPARE(game.state.agent.cash, 2700);
        QCOMPARE(game.state.agent.owned, 1);

        // The cash label in the control center shows the new sum only after its clock tick
        // refreshes it.
        game.control->clockTick();
        QVERIFY(game.control->findChild<QLabel*>("cashLabel")->text().contains("2700"));

        // The cracked server is not on record until the agent file is saved. After that, its
        // record holds the password used and the emptied balance.
        QCOMPARE(FindCrackedServer(game.state, "10.1.1.1").ip, std::string());
        QVERIFY(SaveAgentFile(game.state));
        const ServerRecord saved = FindCrackedServer(game.state, "10.1.1.1");
        QCOMPARE(saved.password, std::string("abcdefgh"));
        QCOMPARE(saved.money, 0);
    }

    void aFewDollarsStillCount()
    {
        Game game;
        // A balance of only 3 dollars still makes the server owned and adds 3 to the starting
        // 2000.
        game.state.servers[1].money = 3;
        game.state.agent.owned = 0;
        ConnectionWindow* connection = OpenConnection(game);
        LogIn(connection, "10.1.1.10", "tentenab");
        connection->showBalance();
        connection->openTransfer();
        connection->transferMoney();
        QCOMPARE(game.state.agent.owned, 1);
        QCOMPARE(game.state.agent.cash, 2003);
    }

    void shutDownServersNoLongerAnswer()
    {
        Game game;
        ConnectionWindow* connection = OpenConnection(game);
        LogIn(connection, "10.1.1.1", "abcdefgh");
        // Shutting down ends the connection and its trace, and brings back the connect button.
        connection->shutDownServer();
        QCOMPARE(StatusText(connection), QString("Server has been shut down and is no longer accessible."));
        QVERIFY(!Shown(connection, "menuPanel"));
        QVERIFY(!game.control->state().trace.traceActive);
        QVERIFY(Shown(connection, "connectButton"));

        // The shut-down mark follows the server, not the typed text, so its host name in another
        // case and with a trailing blank is refused too; another server still answers.
        for (const char* target : {"10.1.1.1", "RED.FOX.COM "}) {
            ConnectTo(connection, target);
            QCOMPARE(StatusText(connection), QString("Server Not Responding (Offline or Shut Down)"));
            QVERIFY(!Shown(connection, "passwordPanel"));
        }
        ConnectTo(connection, "10.1.1.10");
        QCOMPARE(StatusText(connection), QString("Connected to 10.1.1.10"));

        // A fresh window still knows: the list lives as long as the program.
        connection->close();
        ConnectionWindow* fresh = OpenConnection(game);
        ConnectTo(fresh, "red.fox.com");
        QCOMPARE(StatusText(fresh), QString("Server Not Responding (Offline or Shut Down)"));
    }

    void disconnectLeavesTheCrackersTrace()
    {
        Game game;
        auto* cracker = new PasswordCracker(game.session);
        cracker->show();
        tooltest::Child<QLineEdit>(cracker, "targetBox")->setText("10.1.1.10");
        cracker->startCrack();
        ConnectionWindow* connection = OpenConnection(game);
        // Disconnecting with no connection open, and then closing, must leave a trace the
        // connection does not own.
        connection->disconnectFromServer();
        QVERIFY(game.control->state().trace.traceActive);
        QCOMPARE(game.control->state().trace.traceKind, TraceKind::Cracker);
        QVERIFY(connection->close());
        QVERIFY(game.control->state().trace.traceActive);
        QCOMPARE(game.control->state().trace.traceOwner, cracker->crackerToken());
    }

    void aPasswordAttemptTakesOverTheCrackersTrace()
    {
        Game game;
        ConnectionWindow* connection = OpenConnection(game);
        ConnectTo(connection, "10.1.1.1");  // password box open, no trace yet
        auto* cracker = new PasswordCracker(game.session);
        cracker->show();
        tooltest::Child<QLineEdit>(cracker, "targetBox")->setText("10.1.1.10");
        cracker->startCrack();
        Child<QLineEdit>(connection, "passwordBox")->setText("abcdefgh");
        connection->tryPassword();
        QCOMPARE(game.control->state().trace.traceKind, TraceKind::Connection);
        QCOMPARE(game.control->state().trace.traceSeconds, 40);
        // Because the trace now belongs to the connection, cancelling the crack must not end it.
        // Only the connection's disconnect does.
        cracker->cancelCrack();  // its token no longer owns the trace
        QVERIFY(game.control->state().trace.traceActive);
        connection->disconnectFromServer();
        QVERIFY(!game.control->state().trace.traceActive);
    }

    void closingEndsTheConnectionsTrace()
    {
        Game game;
        ConnectionWindow* connection = OpenConnection(game);
        LogIn(connection, "10.1.1.1", "abcdefgh");
        QVERIFY(game.control->state().trace.traceActive);
        // Setting the shared flag is what the window's close-all tick checks; closing the window
        // also ends the trace its login started.
        game.state.closeAllTools = true;
        connection->closeAllTick();
        QVERIFY(connection->isClosed());
        QVERIFY(!game.control->state().trace.traceActive);
    }

    void escClosesTheConnectionEvenAfterItsPasswordBoxWentAway()
    {
        Game game;
        ConnectionWindow* connection = OpenConnection(game);
        ConnectTo(connection, "10.1.1.1");
        connection->activateWindow();
        Child<QLineEdit>(connection, "passwordBox")->setFocus();
        // Enter in the password box logs in, which hides the box that held the focus. The focus
        // must still end up inside the window for Escape to reach it.
        QTest::keyClicks(Child<QLineEdit>(connection, "passwordBox"), "abcdefgh");
        QTest::keyClick(Child<QLineEdit>(connection, "passwordBox"), Qt::Key_Return);  // logged in: the password box hides
        QVERIFY(!Shown(connection, "passwordPanel"));
        QWidget* focus = QApplication::focusWidget();
        QVERIFY(focus == connection || connection->isAncestorOf(focus));

        // Guarded with QPointer, because closing may already have deleted the window by the time
        // of the check.
        QPointer<ConnectionWindow> open = connection;
        QTest::keyClick(focus, Qt::Key_Escape);
        QVERIFY(!open || open->isClosed());
        QVERIFY(!game.state.trace.traceActive);  // closed as its close cross closes it
        QVERIFY(game.control && game.control->isVisible());  // the player is still in the game
    }

    void errorAndBalanceLinesFitTheirPanels()
    {
        Game game;
        // The longest dotted address and a balance near the largest int value are the widest texts
        // these labels can get.
        game.state.servers[4].ip = "255.255.255.255";
        game.state.servers[4].money = 2147483000;
        ConnectionWindow* connection = OpenConnection(game);
        // A wrong password first fills the error label, so its text is measured along with the
        // balance labels.
        LogIn(connection, "255.255.255.255", "wrong");
        LogIn(connection, "255.255.255.255", "abcdefgh");
        connection->showBalance();
        QCOMPARE(Child<QLabel>(connection, "balanceHeading")->text(), QString("Account Balance: 255.255.255.255"));
        for (QLabel* label : {Child<QLabel>(connection, "passwordError"), Child<QLabel>(connection, "balanceHeading"),
                              Child<QLabel>(connection, "balanceLabel")}) {
            // Each label's text must fit its own width, and the label must lie wholly inside its
            // parent panel.
            QVERIFY2(label->fontMetrics().horizontalAdvance(label->text()) <= label->width(), qPrintable(label->text()));
            QVERIFY(label->parentWidget()->rect().contains(label->geometry()));
        }
    }

    void theConnectButtonOpensAFreshWindow()
    {
        Game game;
        // The first click opens a connection window through the session. Connecting without a
        // password attempt starts no trace, so the second click is not refused.
        game.control->menuImageClicked(MenuImage::Connect);
        QPointer<ConnectionWindow> first = game.session.openToolWindow<ConnectionWindow>();
        QVERIFY(first);
        ConnectTo(first, "10.1.1.1");
        game.control->menuImageClicked(MenuImage::Connect);
        // The replaced window is removed by deferred deletion, so the posted delete events must
        // run before the QPointer reads null.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!first);
        QVERIFY(game.session.openToolWindow<ConnectionWindow>());
        QCOMPARE(StatusText(game.session.openToolWindow<ConnectionWindow>()), QString("Not Connected"));
    }
};

QTEST_MAIN(ConnectWindowTest)
#include "ConnectWindowTest.moc"
