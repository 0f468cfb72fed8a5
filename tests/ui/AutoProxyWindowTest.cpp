// SPDX-License-Identifier: GPL-3.0-or-later
// The automatic proxy over a running control center: on exactly while its window is open, off
// whichever way the window goes, and only traces started while it is on are longer.
#include <QTest>

#include "ToolTestGame.h"
#include "ui/servers/PostViewer.h"
#include "ui/servers/ServerWindows.h"
#include "ui/tools/AutoProxy.h"

using tooltest::Game;
using namespace uitest;

namespace {

AutoProxy* OpenProxy(Game& game)
{
    game.state.tools.autoProxy = true;
    game.ChooseTool(ToolMenu::Advanced, "Auto Proxy");
    return game.session.openToolWindow<AutoProxy>();
}

ServerRecord WithTraceTime(int seconds)
{
    return tooltest::Server("10.7.7.7", "slow.net", "abcdefgh", 10, "", "", 0, seconds);
}

} // namespace

class AutoProxyWindowTest : public QObject {
    Q_OBJECT

private slots:
    void openCentredAndOn()
    {
        Game game;
        RegisterServerWindows(game.session);
        QVERIFY(!game.state.trace.proxyActive);
        AutoProxy* proxy = OpenProxy(game);
        QVERIFY(proxy);
        QVERIFY(game.state.trace.proxyActive);
        QCOMPARE(proxy->findChild<QLabel*>("heading")->text(), QString("Autoproxy is Active..."));
        QCOMPARE(proxy->size(), QSize(251, 82));
        QVERIFY((proxy->geometry().center() - game.control->rect().center()).manhattanLength() <= 2);

        Click(game.control, CentreIn(game.control, proxy->findChild<PictureButton*>("closeButton")));
        const auto viewers = OpenWindowsOf<PostViewer>(game.control);
        QCOMPARE(viewers.size(), std::size_t{1});
        QCOMPARE(viewers[0]->findChild<QLabel*>("heading")->text(), QString("Automatic Proxy"));
        QVERIFY(viewers[0]->bodyText().endsWith(
            "by at least several seconds, which is usually all the time you need."));
        QVERIFY(!proxy->isClosed() && game.state.trace.proxyActive);
    }

    void everyWayOfClosingSwitchesItOff_data()
    {
        QTest::addColumn<QString>("route");
        for (const char* route : {"cross", "hot area", "Esc", "close all", "reopen", "control center"})
            QTest::newRow(route) << QString(route);
    }
    void everyWayOfClosingSwitchesItOff()
    {
        QFETCH(QString, route);
        Game game;
        QPointer<AutoProxy> proxy = OpenProxy(game);
        QPointer<ControlCenter> next;
        if (route == "cross") {
            Click(game.control, CentreIn(game.control, proxy->findChild<PictureButton*>("closeCross")));
        } else if (route == "hot area") {
            Click(game.control, proxy->findChild<HotSpot*>("closeHotArea")->mapTo(game.control, QPoint(2, 2)));
        } else if (route == "Esc") {
            proxy->setFocus();
            Key(game.control, Qt::Key_Escape);
        } else if (route == "close all") {
            game.session.closeGameWindows();
        } else if (route == "reopen") {
            AutoProxy* fresh = OpenProxy(game);
            QVERIFY(fresh && fresh != proxy);
            QVERIFY(!proxy || proxy->isClosed());
            QCOMPARE(OpenWindowsOf<AutoProxy>(game.control).size(), std::size_t{1});
            QVERIFY(game.state.trace.proxyActive);
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);  // the old one goes
            QVERIFY(!proxy);
            QVERIFY(game.state.trace.proxyActive);
            return;
        } else {
            next = new ControlCenter(game.session);
        }
        QVERIFY(!game.state.trace.proxyActive);
        // A control center that closes takes its windows with it once events run.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!proxy || proxy->isClosed());
        QVERIFY(!game.state.trace.proxyActive);
        if (next)
            next->close();
    }

    void aRunningTraceKeepsItsLength()
    {
        Game game;
        // Opened during a trace: that trace stays as it is; the next one is half as long again.
        tracetest::StartTraceFor(game.control, WithTraceTime(30), 3, TraceKind::Cracker);
        QPointer<AutoProxy> proxy = OpenProxy(game);
        QCOMPARE(game.state.trace.traceSeconds, 30);
        tracetest::StartTraceFor(game.control, WithTraceTime(25), 3, TraceKind::Cracker);
        QCOMPARE(game.state.trace.traceSeconds, 37);

        // Closed during a trace: the trace keeps its length; the next one is normal again.
        proxy->close();
        QCOMPARE(game.state.trace.traceSeconds, 37);
        QVERIFY(game.state.trace.traceActive);
        tracetest::StopTraceFor(game.control, 3);
        tracetest::StartTraceFor(game.control, WithTraceTime(30), 3, TraceKind::Cracker);
        QCOMPARE(game.state.trace.traceSeconds, 30);
    }
};

QTEST_MAIN(AutoProxyWindowTest)
#include "AutoProxyWindowTest.moc"
