/*
 * Saves pictures of several windows for viewing; the test makes no checks. It sets a long codename
 * and cash 647 below the largest 32-bit int, then saves the control center at each of 8 tutorial
 * steps and with the tutorial toggled. A connection window then gets two passwords, and the
 * balance and transfer views are saved. A server browser and a message box showing the long
 * codename are saved last. Each picture goes to a fixed folder as a PNG.
 */
#include <QTest>
#include "ToolTestGame.h"
#include "servers/sServer.h"
#include "tools/sConnect.h"
using tooltest::Game;
class ZzShotsTest : public QObject {
    Q_OBJECT
private slots:
    void shots()
    {
        Game game;
        game.state.agent.codename = "averyveryverylongcodenamethatgoesonandon_andonandon";
        game.state.agent.cash = 2147483000;
        game.control->tmrTime_Timer();
        // The picture is grabbed before each advance, so step 1 is saved unadvanced and the last
        // advance is never saved.
        for (int step = 1; step <= 8; ++step) {
            game.control->grab().save(QString("/tmp/shots/cc-step%1.png").arg(step));
            game.control->Image1_Click();
        }
        game.control->ToggleTutorial();
        game.control->grab().save("/tmp/shots/cc-f2.png");
        game.state.servers[4].hostname = "abcdefghij.com";
        game.state.servers[4].money = 2147483000;
        auto* c = new sConnect(game.session);
        c->show();
        c->txtTarget->setText("abcdefghij.com");
        c->Connect_Now();
        c->tpass->setText("wrong");
        c->CheckPass();
        c->grab().save("/tmp/shots/conn-error.png");
        c->tpass->setText("abcdefgh");
        c->CheckPass();
        c->BankBalance_Click();
        c->ShowTransfer_Click();
        c->grab().save("/tmp/shots/conn-balance.png");
        auto* b = new sServer(game.session);
        b->show();
        b->grab().save("/tmp/shots/browser.png");
        SayMessage(game.session, "Welcome to Corvexis", "Congratulations averyveryverylongcodenamethatgoesonandon_andonandon\r\n\r\nYou have been accepted", 0)->grab().save("/tmp/shots/welcome.png");
    }
};
QTEST_MAIN(ZzShotsTest)
#include "ZzShotsTest.moc"
