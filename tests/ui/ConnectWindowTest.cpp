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

using tooltest::Game;

namespace {

ConnectionWindow* OpenConnection(Game& game)
{
    auto* connection = new ConnectionWindow(game.session);
    connection->show();
    return connection;
}

void ConnectTo(ConnectionWindow* connection, const QString& target)
{
    connection->txtTarget->setText(target);
    connection->Connect_Now();
}

void LogIn(ConnectionWindow* connection, const QString& target, const QString& password)
{
    ConnectTo(connection, target);
    connection->tpass->setText(password);
    connection->CheckPass();
}

const QString UnableText = "Check you are using the correct IP Address or hostname";

} // namespace

class ConnectWindowTest : public QObject {
    Q_OBJECT

private slots:
    void refusesWhileATraceRuns()
    {
        Game game;
        tracetest::StartTraceFor(game.control, game.state.servers[1], 4, TraceKind::Cracker);
        ConnectionWindow* connection = OpenConnection(game);
        ConnectTo(connection, "10.1.1.1");
        QVERIFY(Game::TakeMessage("Already Connected",
                                  "You are already connected to a computer on the password cracker. "
                                  "Please wait until that operation is complete."));
        QVERIFY(!connection->PassBox->isVisible());
        QCOMPARE(connection->Status->text(), QString("Not Connected"));
    }

    void badTargetsGetTheirAnswer()
    {
        Game game;
        ConnectionWindow* connection = OpenConnection(game);
        for (const char* blank : {"", "   "}) {
            ConnectTo(connection, blank);
            QVERIFY(Game::TakeMessage("Unable to Connect", UnableText));
            QCOMPARE(connection->txtTarget->text(), QString(blank));
        }
        for (const char* unknown : {"0.0.0", " 10.9.9.9 "}) {
            ConnectTo(connection, unknown);
            QVERIFY(Game::MessageBoxes().empty());
            QCOMPARE(connection->txtTarget->text(), QString(unknown).trimmed());
            QCOMPARE(connection->Status->text(), QString("Unable to Connect - Unknown Target"));
            QVERIFY(connection->tmrx.isActive());
            connection->tmrx_Timer();
            QVERIFY(!connection->tmrx.isActive());
            QCOMPARE(connection->Status->text(), QString("Not Connected"));
        }
        ConnectTo(connection, "OPEN.door.org");  // not password protected: nothing at all
        QVERIFY(Game::MessageBoxes().empty());
        QCOMPARE(connection->Status->text(), QString("Not Connected"));
        QVERIFY(!connection->PassBox->isVisible());
        QVERIFY(!game.control->state().trace.traceActive);
    }

    void wrongPasswordsBlinkAndTheFirstStartsTheTrace()
    {
        Game game;
        ConnectionWindow* connection = OpenConnection(game);
        ConnectTo(connection, " Red.Fox.COM");
        QCOMPARE(connection->txtTarget->text(), QString("red.fox.com"));
        QCOMPARE(connection->Status->text(), QString("Connected to 10.1.1.1"));
        QVERIFY(connection->PassBox->isVisible());
        QVERIFY(connection->Image9->isVisible() && !connection->Image7->isVisible());
        QVERIFY(!game.control->state().trace.traceActive);  // no trace before the first attempt

        connection->tpass->setText("abcdefgx");
        connection->CheckPass();
        const TraceState& trace = game.control->state().trace;
        QVERIFY(trace.traceActive);
        QCOMPARE(trace.traceKind, TraceKind::Connection);
        QCOMPARE(trace.traceOwner, ConnectionTraceToken);
        QVERIFY(connection->Label2->isVisible());
        QCOMPARE(connection->tpass->text(), QString());
        // Shown, then toggled every 400 ms and hidden for good after the fifth toggle.
        const bool expected[] = {false, true, false, true, false};
        for (bool visible : expected) {
            QVERIFY(connection->tmrError.isActive());
            connection->tmrError_Timer();
            QCOMPARE(connection->Label2->isVisible(), visible);
        }
        QVERIFY(!connection->tmrError.isActive());

        game.control->traceTick();
        QCOMPARE(trace.traceSeconds, 39);
        for (int attempt = 0; attempt < 3; ++attempt) {
            connection->tpass->setText("wrong");
            connection->CheckPass();
        }
        QCOMPARE(trace.traceSeconds, 39);  // later attempts keep the running trace
        QVERIFY(connection->PassBox->isVisible());

        connection->traceTick();
        QCOMPARE(connection->Status->text(), QString("You are being traced... (39)"));
        QVERIFY(connection->Status->styleSheet().contains("#ff0000"));
    }

    void loggingInStripsTheMarksOfThatServerOnly()
    {
        Game game;
        for (const char* entry : {"10.1.1.1 *", "10.1.1.10 *", "10.1.1.1 ?", "red.fox.com *"})
            game.control->addToQuickList(entry);
        ConnectionWindow* connection = OpenConnection(game);
        LogIn(connection, "10.1.1.1", "  ABCDEFGH ");
        QVERIFY(!connection->PassBox->isVisible());
        QVERIFY(connection->Box->isVisible());
        QVERIFY(connection->f2->isVisible() && connection->l2->isVisible());
        const std::vector<std::string> expected = {"10.1.1.1", "10.1.1.10 *", "10.1.1.1", "red.fox.com *"};
        QCOMPARE(game.state.quickList, expected);
        game.Shown();
        QCOMPARE(game.control->findChild<QListWidget*>("quickList")->item(0)->text(), QString("10.1.1.1"));
        QCOMPARE(game.control->findChild<QListWidget*>("quickList")->item(2)->text(), QString("10.1.1.1"));
        QCOMPARE(game.control->findChild<QListWidget*>("quickList")->item(1)->text(), QString("10.1.1.10 *"));

        // A server without files offers no file browser.
        connection->Disconnect();
        LogIn(connection, "10.4.4.4", "ab.defgh");
        QVERIFY(connection->Box->isVisible());
        QVERIFY(!connection->f2->isVisible() && !connection->l2->isVisible());
    }

    void transferMovesTheMoneyOnceAndRecordsTheServer()
    {
        Game game;
        ConnectionWindow* connection = OpenConnection(game);
        LogIn(connection, "10.1.1.1", "abcdefgh");
        connection->BankBalance_Click();
        QVERIFY(connection->MoneyBox->isVisible());
        QCOMPARE(connection->lblMoney->text(), QString("$700"));
        QCOMPARE(connection->lblIP->text(), QString("Account Balance: 10.1.1.1"));
        QVERIFY(!connection->tAcc->isVisible() && !connection->i12->isVisible());
        connection->ShowTransfer_Click();
        QVERIFY(connection->tAcc->isVisible() && connection->i12->isVisible());
        QCOMPARE(connection->tAcc->text(), QString("482690"));

        // The code typed with a blank before it (the box holds six characters) is refused.
        connection->tAcc->clear();
        connection->tAcc->setFocus();
        QTest::keyClicks(connection->tAcc, " 482690");
        connection->Transfer_Click();
        QVERIFY(Game::TakeMessage("Invalid Account",
                                  "The Bank Code you entered ( 48269) is not recognized by our system. "
                                  "You can check your Bank Code at the bottom of the screen."));
        QCOMPARE(game.state.agent.cash, 2000);
        connection->tAcc->setText("48269a");
        connection->Transfer_Click();
        QVERIFY(Game::TakeMessage("Invalid Account",
                                  "The Bank Code you entered (48269a) is not recognized by our system. "
                                  "You can check your Bank Code at the bottom of the screen."));

        connection->tAcc->setText("482690");
        connection->Transfer_Click();
        QCOMPARE(connection->lblMoney->text(), QString("Transferring..."));
        QCOMPARE(game.state.agent.cash, 2700);
        QCOMPARE(game.state.servers[4].money, 0);
        QCOMPARE(game.state.agent.owned, 1);
        QCOMPARE(game.state.crackedCount, 1);
        QVERIFY(connection->tmrOK.isActive());
        connection->tmrOK_Timer();
        QVERIFY(!connection->tmrOK.isActive());
        QCOMPARE(connection->Status->text(), QString("Transfer Complete"));
        // Long enough to read (two seconds of countdown ticks), then the countdown is back.
        for (int tick = 0; tick < 20; ++tick)
            connection->traceTick();
        QCOMPARE(connection->Status->text(), QString("Transfer Complete"));
        connection->traceTick();
        QVERIFY(connection->Status->text().startsWith("You are being traced... ("));
        QCOMPARE(connection->lblMoney->text(), QString("$0"));
        QVERIFY(!connection->MoneyBox->isVisible());

        connection->BankBalance_Click();
        connection->ShowTransfer_Click();
        connection->Transfer_Click();
        QVERIFY(Game::TakeMessage("Account Empty", "There is no money here to transfer."));
        QCOMPARE(game.state.agent.cash, 2700);
        QCOMPARE(game.state.agent.owned, 1);

        game.control->clockTick();
        QVERIFY(game.control->findChild<QLabel*>("cashLabel")->text().contains("2700"));

        QCOMPARE(FindCrackedServer(game.state, "10.1.1.1").ip, std::string());
        QVERIFY(SaveAgentFile(game.state));
        const ServerRecord saved = FindCrackedServer(game.state, "10.1.1.1");
        QCOMPARE(saved.password, std::string("abcdefgh"));
        QCOMPARE(saved.money, 0);
    }

    void aFewDollarsStillCount()
    {
        Game game;
        game.state.servers[1].money = 3;
        game.state.agent.owned = 0;
        ConnectionWindow* connection = OpenConnection(game);
        LogIn(connection, "10.1.1.10", "tentenab");
        connection->BankBalance_Click();
        connection->ShowTransfer_Click();
        connection->Transfer_Click();
        QCOMPARE(game.state.agent.owned, 1);
        QCOMPARE(game.state.agent.cash, 2003);
    }

    void shutDownServersNoLongerAnswer()
    {
        Game game;
        ConnectionWindow* connection = OpenConnection(game);
        LogIn(connection, "10.1.1.1", "abcdefgh");
        connection->ShutDown_Click();
        QCOMPARE(connection->Status->text(), QString("Server has been shut down and is no longer accessible."));
        QVERIFY(!connection->Box->isVisible());
        QVERIFY(!game.control->state().trace.traceActive);
        QVERIFY(connection->Image7->isVisible());

        for (const char* target : {"10.1.1.1", "RED.FOX.COM "}) {
            ConnectTo(connection, target);
            QCOMPARE(connection->Status->text(), QString("Server Not Responding (Offline or Shut Down)"));
            QVERIFY(!connection->PassBox->isVisible());
        }
        ConnectTo(connection, "10.1.1.10");
        QCOMPARE(connection->Status->text(), QString("Connected to 10.1.1.10"));

        // A fresh window still knows: the list lives as long as the program.
        connection->close();
        ConnectionWindow* fresh = OpenConnection(game);
        ConnectTo(fresh, "red.fox.com");
        QCOMPARE(fresh->Status->text(), QString("Server Not Responding (Offline or Shut Down)"));
    }

    void disconnectLeavesTheCrackersTrace()
    {
        Game game;
        auto* cracker = new PasswordCracker(game.session);
        cracker->show();
        tooltest::Part<QLineEdit>(cracker, "targetBox")->setText("10.1.1.10");
        cracker->startCrack();
        ConnectionWindow* connection = OpenConnection(game);
        connection->Disconnect();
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
        tooltest::Part<QLineEdit>(cracker, "targetBox")->setText("10.1.1.10");
        cracker->startCrack();
        connection->tpass->setText("abcdefgh");
        connection->CheckPass();
        QCOMPARE(game.control->state().trace.traceKind, TraceKind::Connection);
        QCOMPARE(game.control->state().trace.traceSeconds, 40);
        cracker->cancelCrack();  // its token no longer owns the trace
        QVERIFY(game.control->state().trace.traceActive);
        connection->Disconnect();
        QVERIFY(!game.control->state().trace.traceActive);
    }

    void closingEndsTheConnectionsTrace()
    {
        Game game;
        ConnectionWindow* connection = OpenConnection(game);
        LogIn(connection, "10.1.1.1", "abcdefgh");
        QVERIFY(game.control->state().trace.traceActive);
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
        connection->tpass->setFocus();
        QTest::keyClicks(connection->tpass, "abcdefgh");
        QTest::keyClick(connection->tpass, Qt::Key_Return);  // logged in: the password box hides
        QVERIFY(!connection->PassBox->isVisible());
        QWidget* focus = QApplication::focusWidget();
        QVERIFY(focus == connection || connection->isAncestorOf(focus));

        QPointer<ConnectionWindow> open = connection;
        QTest::keyClick(focus, Qt::Key_Escape);
        QVERIFY(!open || open->isClosed());
        QVERIFY(!game.state.trace.traceActive);  // closed as its close cross closes it
        QVERIFY(game.control && game.control->isVisible());  // the player is still in the game
    }

    void errorAndBalanceLinesFitTheirPanels()
    {
        Game game;
        game.state.servers[4].ip = "255.255.255.255";
        game.state.servers[4].money = 2147483000;
        ConnectionWindow* connection = OpenConnection(game);
        LogIn(connection, "255.255.255.255", "wrong");
        LogIn(connection, "255.255.255.255", "abcdefgh");
        connection->BankBalance_Click();
        QCOMPARE(connection->lblIP->text(), QString("Account Balance: 255.255.255.255"));
        for (QLabel* label : {connection->Label2, connection->lblIP, connection->lblMoney}) {
            QVERIFY2(label->fontMetrics().horizontalAdvance(label->text()) <= label->width(), qPrintable(label->text()));
            QVERIFY(label->parentWidget()->rect().contains(label->geometry()));
        }
    }

    void theConnectButtonOpensAFreshWindow()
    {
        Game game;
        game.control->menuImageClicked(MenuImage::Connect);
        QPointer<ConnectionWindow> first = game.session.openToolWindow<ConnectionWindow>();
        QVERIFY(first);
        ConnectTo(first, "10.1.1.1");
        game.control->menuImageClicked(MenuImage::Connect);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!first);
        QVERIFY(game.session.openToolWindow<ConnectionWindow>());
        QCOMPARE(game.session.openToolWindow<ConnectionWindow>()->Status->text(), QString("Not Connected"));
    }
};

QTEST_MAIN(ConnectWindowTest)
#include "ConnectWindowTest.moc"
