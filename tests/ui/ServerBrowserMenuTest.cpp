// SPDX-License-Identifier: GPL-3.0-or-later
// The server browser and the post viewer inside a running game: the control center's tool menu
// opens one browser per server, a post opened from it sends a double-clicked address to the
// control center's quick list, and the control center's own titled texts open in a viewer.
#include <QListWidget>
#include <QTest>
#include <QTextCursor>

#include "ToolTestGame.h"
#include "ui/servers/PostTextBox.h"
#include "ui/servers/PostViewer.h"
#include "ui/servers/ServerBrowser.h"
#include "ui/servers/ServerWindows.h"
#include "world/ServerLists.h"

using tooltest::Game;

namespace {

template <typename Window>
std::vector<Window*> OpenWindows()
{
    std::vector<Window*> open;
    for (QWidget* widget : QApplication::allWidgets())
        if (auto* window = qobject_cast<Window*>(widget); window && !window->isClosed())
            open.push_back(window);
    return open;
}

ServerBrowser* BrowserOf(ServerMode mode)
{
    for (ServerBrowser* browser : OpenWindows<ServerBrowser>())
        if (browser->mode() == mode)
            return browser;
    return nullptr;
}

QListWidget* List(const ServerBrowser* browser)
{
    return browser->findChild<QListWidget*>("serverList");
}

} // namespace

class ServerBrowserMenuTest : public QObject {
    Q_OBJECT

private slots:
    void toolMenuOpensOneBrowserPerServer()
    {
        Game game;
        RegisterServerWindows(game.session);
        game.state.tools.newsServer = game.state.tools.hackerServer = game.state.tools.chatServer = true;
        AddToServerList(game.state, "Day 1 (12 PM) first news", ServerListKind::News);

        game.ChooseTool(ToolMenu::Advanced, "News Server");
        QPointer<ServerBrowser> news = BrowserOf(ServerMode::News);
        QVERIFY(news);
        QCOMPARE(news->parentWidget(), game.control.data());
        news->fillTick();
        QCOMPARE(List(news)->count(), 1);

        game.ChooseTool(ToolMenu::Advanced, "Hacker Server");
        game.ChooseTool(ToolMenu::Advanced, "Chat Server");
        QVERIFY(BrowserOf(ServerMode::Hacker) && BrowserOf(ServerMode::Chat));
        QCOMPARE(OpenWindows<ServerBrowser>().size(), std::size_t{3});

        // The News Server chosen again reloads: the old window goes, a new one shows the new post.
        AddToServerList(game.state, "Day 1 (12 PM) second news", ServerListKind::News);
        game.ChooseTool(ToolMenu::Advanced, "News Server");
        QVERIFY(!news || news->isClosed());
        ServerBrowser* reloaded = BrowserOf(ServerMode::News);
        QVERIFY(reloaded && reloaded != news);
        reloaded->fillTick();
        QCOMPARE(List(reloaded)->count(), 2);
        QCOMPARE(OpenWindows<ServerBrowser>().size(), std::size_t{3});
    }

    void addressFromAPostReachesTheQuickList()
    {
        Game game;
        RegisterServerWindows(game.session);
        AddToServerList(game.state, "Day 1 (12 PM) We (10.1.1.1) are working on it.", ServerListKind::News);
        ServerBrowser* browser = OpenInfoServer(game.session, ServerMode::News, game.control);
        browser->fillTick();
        List(browser)->setCurrentRow(0);
        browser->openChosenRow();
        const auto viewers = OpenWindows<PostViewer>();
        QCOMPARE(viewers.size(), std::size_t{1});
        PostViewer* viewer = viewers[0];
        QCOMPARE(viewer->findChild<QLabel*>("heading")->text(), QString("We (10.1.1.1) are ..."));

        // Double clicks on two places of the bracketed address (apart, so the second pair of
        // presses is not taken for a triple click).
        auto* box = viewer->findChild<PostTextBox*>("body");
        for (const char* part : {"1.1.1)", "(10."}) {
            QTextCursor at(box->document());
            at.setPosition(static_cast<int>(box->toPlainText().indexOf(part)));
            const QPoint point = box->viewport()->mapTo(game.control, box->cursorRect(at).topLeft() + QPoint(2, 4));
            QTest::mouseDClick(game.control->windowHandle(), Qt::LeftButton, {}, point);
            QCOMPARE(box->textCursor().selectedText(), QString("(10.1.1.1)"));
        }
        game.Shown();
        QCOMPARE(game.control->findChild<QListWidget*>("quickList")->count(), 1);
        QCOMPARE(game.control->findChild<QListWidget*>("quickList")->item(0)->text(), QString("10.1.1.1 *"));
        QCOMPARE(game.state.quickList, (std::vector<std::string>{"10.1.1.1 *"}));
    }

    void controlCenterTextsOpenInAViewer()
    {
        Game game;
        RegisterServerWindows(game.session);
        game.control->openTraceHelp();
        const auto viewers = OpenWindows<PostViewer>();
        QCOMPARE(viewers.size(), std::size_t{1});
        QCOMPARE(viewers[0]->findChild<QLabel*>("heading")->text(), QString("Trace Tracker"));
        QVERIFY(viewers[0]->bodyText().startsWith("Use the trace tracker to check"));
        QVERIFY(viewers[0]->bodyText().contains("\n\nREMEMBER:"));
    }
};

QTEST_MAIN(ServerBrowserMenuTest)
#include "ServerBrowserMenuTest.moc"
