// SPDX-License-Identifier: GPL-3.0-or-later
// The server browser window in its three modes: filling, the row that each row opens, refresh,
// the information boxes, one window per mode, and closing.
#include <QListWidget>
#include <QPointer>
#include <QTest>

#include "support/UiTestSupport.h"
#include "ui/common/MessageBox.h"
#include "ui/servers/ChatWindow.h"
#include "ui/servers/PostViewer.h"
#include "ui/servers/ServerBrowser.h"
#include "world/ServerLists.h"

using namespace uitest;

class ServerBrowserWindowTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TestSession> m_session;
    // Points into m_session's state, so cleanup clears it before the session is reset.
    GameState* m_state = nullptr;
    // The screen is built on the session, so cleanup resets it before the session.
    std::unique_ptr<TestScreen> m_screen;

    // A browser of `mode`, filled as its timer would fill it.
    ServerBrowser* OpenFilled(ServerMode mode)
    {
        // The browser is created directly rather than through OpenInfoServer, so more than one
        // browser of the same mode can exist in a single test.
        auto* browser = new ServerBrowser(*m_session, mode);
        browser->show();
        // fillTick is called by hand so the rows are present at once, without waiting for the fill
        // timer.
        browser->fillTick();
        return browser;
    }

    static QListWidget* List(const ServerBrowser* browser) { return browser->findChild<QListWidget*>("serverList"); }

    static QStringList Rows(const ServerBrowser* browser)
    {
        QStringList rows;
        for (int row = 0; row < List(browser)->count(); ++row)
            rows << List(browser)->item(row)->text();
        return rows;
    }

    // Chooses `row` and opens it; returns the viewer opened, if any.
    PostViewer* OpenRow(ServerBrowser* browser, int row)
    {
        // Counting the viewers before and after the call tells a newly opened viewer apart from
        // those left by earlier calls; the result is null when opening the row made no PostViewer.
        const auto before = OpenWindowsOf<PostViewer>(m_screen.get()).size();
        List(browser)->setCurrentRow(row);
        browser->openChosenRow();
        const auto viewers = OpenWindowsOf<PostViewer>(m_screen.get());
        if (viewers.size() == before)
            return nullptr;
        return viewers.back();
    }

private slots:
    void init()
    {
        m_session = std::make_unique<TestSession>();
        m_state = &m_session->state();
        m_screen = std::make_unique<TestScreen>(*m_session);
    }
    void cleanup()
    {
        m_screen.reset();
        m_state = nullptr;
        m_session.reset();
    }

    void hackerRowsOpenTheirSlots()
    {
        // Posts land in slots 12, 11, 10; the newest is listed first.
        AddToServerList(*m_state, "Day 1 (3 AM) Hacker Challenge%%They are at 10.1.1.1", ServerListKind::Hacker);
        AddToServerList(*m_state, "Day 1 (6 AM) second", ServerListKind::Hacker);
        // The spaces around this post are trimmed in its row text.
        AddToServerList(*m_state, "  Day 1 (9 AM) third  ", ServerListKind::Hacker);
        ServerBrowser* browser = OpenFilled(ServerMode::Hacker);
        QCOMPARE(browser->findChild<QLabel*>("heading")->text(), QString("Hackers Server"));
        QCOMPARE(Rows(browser), (QStringList{"Day 1 (9 AM) third", "Day 1 (6 AM) second", "Day 1 (3 AM) Hacker Challenge"}));
        QCOMPARE(ShownRowCount(browser->listing()), 3);
        QCOMPARE(browser->listing().rowMap.slotAt(1), 12);

        // Each row's viewer is headed by its own post's first 32 characters, time stamp dropped.
        const QString expectedHeadings[] = {"third  ...", "second...", "Hacker Challenge%%T..."};
        // A heading takes the post's first 32 characters and then drops the time stamp; for
        // example, "Day 1 (3 AM) " is 13 characters, leaving 19 ("Hacker Challenge%%T") before the
        // "...".
        for (int row = 0; row < 3; ++row) {
            PostViewer* viewer = OpenRow(browser, row);
            QVERIFY(viewer);
            QCOMPARE(viewer->findChild<QLabel*>("heading")->text(), expectedHeadings[row]);
        }
        const auto viewers = OpenWindowsOf<PostViewer>(m_screen.get());
        // The body is trimmed while its heading keeps the two trailing spaces; "%%" stays as-is in
        // a heading but becomes a blank line in a body.
        QCOMPARE(viewers[0]->bodyText(), QString("Day 1 (9 AM) third"));  // trimmed
        QCOMPARE(viewers[2]->bodyText(), QString("Day 1 (3 AM) Hacker Challenge\n\nThey are at 10.1.1.1"));
    }

    void singleHackerPostAndRepeatedOpening()
    {
        AddToServerList(*m_state, "Day 1 (3 AM) only", ServerListKind::Hacker);
        ServerBrowser* browser = OpenFilled(ServerMode::Hacker);
        PostViewer* first = OpenRow(browser, 0);
        // Opening the same row twice gives a second, separate viewer instead of reusing the first.
        PostViewer* second = OpenRow(browser, 0);
        QVERIFY(first && second && first != second);
        QCOMPARE(second->bodyText(), QString("Day 1 (3 AM) only"));
        QCOMPARE(OpenWindowsOf<PostViewer>(m_screen.get()).size(), std::size_t{2});
    }

    void nothingChosenOpensNothing()
    {
        ServerBrowser* empty = OpenFilled(ServerMode::News);
        QCOMPARE(List(empty)->count(), 0);
        // With an empty list, opening does nothing.
        empty->openChosenRow();
        AddToServerList(*m_state, "Day 1 (3 AM) news", ServerListKind::News);
        ServerBrowser* news = OpenFilled(ServerMode::News);
        // A current row of -1 means nothing is chosen, so opening does nothing even though a row
        // exists.
        List(news)->setCurrentRow(-1);
        news->openChosenRow();
        QVERIFY(OpenWindowsOf<PostViewer>(m_screen.get()).empty());

        // A browser in mode None has the plain heading "Server" and never fills any rows.
        ServerBrowser* noMode = OpenFilled(ServerMode::None);
        QCOMPARE(noMode->findChild<QLabel*>("heading")->text(), QString("Server"));
        QCOMPARE(List(noMode)->count(), 0);
    }

    void refreshShowsNewPostsAndRowsKeepTheirPosts()
    {
        AddToServerList(*m_state, "Day 1 (3 AM) older", ServerListKind::News);
        AddToServerList(*m_state, "Day 1 (6 AM) newer", ServerListKind::News);
        ServerBrowser* browser = OpenFilled(ServerMode::News);
        QCOMPARE(Rows(browser), (QStringList{"Day 1 (6 AM) newer", "Day 1 (3 AM) older"}));

        // A new post pushes the list down; until a refresh the window keeps its rows, and each
        // row still opens the post it shows.
        AddToServerList(*m_state, "Day 1 (9 AM) newest", ServerListKind::News);
        QCOMPARE(Rows(browser).size(), 2);
        // Row 1 still opens "older" after the new post arrives, so each row keeps the post it
        // shows until a refresh.
        PostViewer* viewer = OpenRow(browser, 1);
        QCOMPARE(viewer->bodyText(), QString("Day 1 (3 AM) older"));
        viewer->close();  // it covers the browser's buttons

        Click(m_screen.get(), CentreIn(m_screen.get(), browser->findChild<PictureButton*>("refreshButton")));
        // Refresh empties the list and restarts the 200 ms fill timer; a single fillTick then
        // fills the list and stops the timer.
        QCOMPARE(List(browser)->count(), 0);
        QVERIFY(browser->fillTimer().isActive());
        QCOMPARE(browser->fillTimer().interval(), 200);
        browser->fillTick();
        QVERIFY(!browser->fillTimer().isActive());
        QCOMPARE(Rows(browser), (QStringList{"Day 1 (9 AM) newest", "Day 1 (6 AM) newer", "Day 1 (3 AM) older"}));
        QCOMPARE(OpenRow(browser, 0)->bodyText(), QString("Day 1 (9 AM) newest"));
    }

    void doubleClickAndOpenButtonOpenTheChosenRow()
    {
        AddToServerList(*m_state, "Day 1 (3 AM) news", ServerListKind::News);
        ServerBrowser* browser = OpenFilled(ServerMode::News);
        QListWidget* list = List(browser);
        const QPoint place = browser->pos();
        DoubleClick(m_screen.get(), list->viewport()->mapTo(m_screen.get(), list->visualItemRect(list->item(0)).center()));
        QCOMPARE(OpenWindowsOf<PostViewer>(m_screen.get()).size(), std::size_t{1});
        // The browser's position is recorded before the double click so it can be checked
        // afterwards.
        QCOMPARE(browser->pos(), place);  // the presses held the window but did not move it
        // The new viewer would otherwise lie over the button clicked next.
        browser->raise();
        // The chrome's close button opens here.
        Click(m_screen.get(), CentreIn(m_screen.get(), browser->findChild<PictureButton*>("closeButton")));
        QCOMPARE(OpenWindowsOf<PostViewer>(m_screen.get()).size(), std::size_t{2});
        // That click opened the chosen row again and did not close the browser.
        QVERIFY(!browser->isClosed());
    }

    void pressOnTheListDragsTheWindow()
    {
        AddToServerList(*m_state, "Day 1 (3 AM) news", ServerListKind::News);
        ServerBrowser* browser = OpenFilled(ServerMode::News);
        QListWidget* list = List(browser);
        const QPoint start = browser->pos();
        const QPoint from = list->viewport()->mapTo(m_screen.get(), list->visualItemRect(list->item(0)).center());
        // Dragging from a row moves the window by the same (40, 30) and keeps row 0 chosen.
        Drag(m_screen.get(), from, from + QPoint(40, 30));
        QCOMPARE(browser->pos(), start + QPoint(40, 30));
        QCOMPARE(list->currentRow(), 0);
    }

    void informationBoxes_data()
    {
        QTest::addColumn<ServerMode>("mode");
        QTest::addColumn<QString>("heading");
        QTest::addColumn<QString>("text");
        QTest::newRow("hacker") << ServerMode::Hacker << "Hackers Server"
                                << "th|s s3rv3r w6s h4x0r3d by fl4me! w00t!...\n\nThis server will be updated every few hours.";
        QTest::newRow("news") << ServerMode::News << "News Server"
                              << "News updates will be posted as it breaks... or whenever our staff can get around to updating it ;)";
        // The three chat handles added in each row give this count; "Dude" is added twice, so a
        // repeated handle is counted twice.
        QTest::newRow("chat") << ServerMode::Chat << "Chat Server" << "There are 3 users who are available for chatting.";
    }
    void informationBoxes()
    {
        QFETCH(ServerMode, mode);
        QFETCH(QString, heading);
        QFETCH(QString, text);
        // Added in every row of the data, though only the chat text depends on them.
        for (const char* handle : {"Dude", "the plague", "Dude"})
            AddToServerList(*m_state, handle, ServerListKind::Chat);
        ServerBrowser* browser = OpenFilled(mode);
        Click(m_screen.get(), CentreIn(m_screen.get(), browser->findChild<PictureButton*>("infoButton")));
        const auto boxes = OpenWindowsOf<MessageBox>(m_screen.get());
        QCOMPARE(boxes.size(), std::size_t{1});
        QCOMPARE(boxes[0]->heading(), heading);
        QCOMPARE(boxes[0]->text(), text);
    }

    void chatModeListsHandlesAndOpensAChat()
    {
        for (const char* handle : {"Dude", "angler ed"})
            AddToServerList(*m_state, handle, ServerListKind::Chat);
        ServerBrowser* browser = OpenFilled(ServerMode::Chat);
        QCOMPARE(browser->findChild<QLabel*>("heading")->text(), QString("Chat Server"));
        QCOMPARE(Rows(browser), (QStringList{"Dude", "angler ed"}));
        // In chat mode, opening a row opens a ChatWindow instead of a PostViewer, so OpenRow
        // returns null.
        QVERIFY(!OpenRow(browser, 1));
        const auto chats = OpenWindowsOf<ChatWindow>(m_screen.get());
        QCOMPARE(chats.size(), std::size_t{1});
        QCOMPARE(chats[0]->talker(), QString("angler ed"));
    }

    void oneWindowPerMode()
    {
        AddToServerList(*m_state, "Day 1 (3 AM) news", ServerListKind::News);
        QPointer<ServerBrowser> news = OpenInfoServer(*m_session, ServerMode::News);
        QPointer<ServerBrowser> hacker = OpenInfoServer(*m_session, ServerMode::Hacker);
        QPointer<ServerBrowser> chat = OpenInfoServer(*m_session, ServerMode::Chat);
        QVERIFY(news && hacker && chat);
        QCOMPARE(news->mode(), ServerMode::News);
        QCOMPARE(OpenWindowsOf<ServerBrowser>(m_screen.get()).size(), std::size_t{3});
        // OpenInfoServer leaves the filling to the timer, so the list is filled here by a manual
        // fillTick.
        QVERIFY(news->fillTimer().isActive());
        news->fillTick();
        QCOMPARE(List(news)->count(), 1);

        // Choosing News again closes its window and opens a fresh one, filled anew.
        AddToServerList(*m_state, "Day 1 (6 AM) more news", ServerListKind::News);
        QPointer<ServerBrowser> again = OpenInfoServer(*m_session, ServerMode::News);
        // The old window may already be deleted, which is why it is held by a QPointer and checked
        // for null.
        QVERIFY(!news || news->isClosed());
        QVERIFY(hacker && !hacker->isClosed() && chat && !chat->isClosed());
        QCOMPARE(OpenWindowsOf<ServerBrowser>(m_screen.get()).size(), std::size_t{3});
        again->fillTick();
        QCOMPARE(List(again)->count(), 2);

        // Closed by the player, it simply opens again.
        again->close();
        // After the player closes the window, opening News again gives a new browser and the count
        // of three is kept.
        QVERIFY(OpenInfoServer(*m_session, ServerMode::News));
        QCOMPARE(OpenWindowsOf<ServerBrowser>(m_screen.get()).size(), std::size_t{3});

        // Mode None opens no window and returns null.
        QVERIFY(!OpenInfoServer(*m_session, ServerMode::None));
    }

    void closesByEscButtonsAndCloseAll()
    {
        // A closed window may already be deleted: hold each by a guarded pointer.
        const auto gone = [](const QPointer<ServerBrowser>& browser) { return !browser || browser->isClosed(); };
        AddToServerList(*m_state, "Day 1 (3 AM) news", ServerListKind::News);

        QPointer<ServerBrowser> byEsc = OpenFilled(ServerMode::News);
        List(byEsc)->setCurrentRow(0);
        List(byEsc)->setFocus();
        // Escape closes the browser even while its list has the focus.
        Key(m_screen.get(), Qt::Key_Escape);
        QVERIFY(gone(byEsc));

        QPointer<ServerBrowser> byButton = OpenFilled(ServerMode::News);
        Click(m_screen.get(), CentreIn(m_screen.get(), byButton->findChild<PictureButton*>("closeWindowButton")));
        QVERIFY(gone(byButton));

        QPointer<ServerBrowser> byCross = OpenFilled(ServerMode::News);
        Click(m_screen.get(), CentreIn(m_screen.get(), byCross->findChild<PictureButton*>("closeCross")));
        QVERIFY(gone(byCross));

        QPointer<ServerBrowser> byCorner = OpenFilled(ServerMode::News);
        Click(m_screen.get(), CentreIn(m_screen.get(), byCorner->findChild<HotSpot*>("closeHotArea")));
        QVERIFY(gone(byCorner));

        QPointer<ServerBrowser> byGame = OpenFilled(ServerMode::News);
        OpenRow(byGame, 0);
        // Closing the game's windows closes both the browser and the viewer opened from it.
        m_session->closeGameWindows();
        QVERIFY(gone(byGame));
        QVERIFY(OpenWindowsOf<PostViewer>(m_screen.get()).empty());
    }
};

QTEST_MAIN(ServerBrowserWindowTest)
#include "ServerBrowserWindowTest.moc"
