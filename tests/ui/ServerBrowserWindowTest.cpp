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
    GameState* m_state = nullptr;
    std::unique_ptr<TestScreen> m_screen;

    // A browser of `mode`, filled as its timer would fill it.
    ServerBrowser* OpenFilled(const QString& mode)
    {
        auto* browser = new ServerBrowser(*m_session);
        browser->ServerMode = mode;
        browser->show();
        browser->Timer1_Timer();
        return browser;
    }

    QStringList Rows(const ServerBrowser* browser)
    {
        QStringList rows;
        for (int row = 0; row < browser->List1->count(); ++row)
            rows << browser->List1->item(row)->text();
        return rows;
    }

    // Chooses `row` and opens it; returns the viewer opened, if any.
    PostViewer* OpenRow(ServerBrowser* browser, int row)
    {
        const auto before = OpenWindowsOf<PostViewer>(m_screen.get()).size();
        browser->List1->setCurrentRow(row);
        browser->ShowN();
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
        AddToServerList(*m_state, "  Day 1 (9 AM) third  ", ServerListKind::Hacker);
        ServerBrowser* browser = OpenFilled("Hacker");
        QCOMPARE(browser->findChild<QLabel*>("heading")->text(), QString("Hackers Server"));
        QCOMPARE(Rows(browser), (QStringList{"Day 1 (9 AM) third", "Day 1 (6 AM) second", "Day 1 (3 AM) Hacker Challenge"}));
        QCOMPARE(browser->GetItems(), 3);
        QCOMPARE(browser->rowMatrix.Place(1), 12);
        QCOMPARE(browser->Revise(12), 10);

        const QString expectedHeads[] = {"  Day 1 (9 AM) third  ...", "Day 1 (6 AM) second...",
                                         "Day 1 (3 AM) Hacker Challenge%%T..."};
        for (int row = 0; row < 3; ++row) {
            PostViewer* viewer = OpenRow(browser, row);
            QVERIFY(viewer);
            QCOMPARE(viewer->MyHead, expectedHeads[row]);
        }
        const auto viewers = OpenWindowsOf<PostViewer>(m_screen.get());
        QCOMPARE(viewers[0]->MyMain, QString("Day 1 (9 AM) third"));  // trimmed
        QCOMPARE(viewers[2]->findChild<QLabel*>("heading")->text(), QString("Hacker Challenge%%T..."));
    }

    void singleHackerPostAndRepeatedOpening()
    {
        AddToServerList(*m_state, "Day 1 (3 AM) only", ServerListKind::Hacker);
        ServerBrowser* browser = OpenFilled("Hacker");
        PostViewer* first = OpenRow(browser, 0);
        PostViewer* second = OpenRow(browser, 0);
        QVERIFY(first && second && first != second);
        QCOMPARE(second->MyMain, QString("Day 1 (3 AM) only"));
        QCOMPARE(OpenWindowsOf<PostViewer>(m_screen.get()).size(), std::size_t{2});
    }

    void nothingChosenOpensNothing()
    {
        ServerBrowser* empty = OpenFilled("News");
        QCOMPARE(empty->List1->count(), 0);
        empty->ShowN();
        AddToServerList(*m_state, "Day 1 (3 AM) news", ServerListKind::News);
        ServerBrowser* news = OpenFilled("News");
        news->List1->setCurrentRow(-1);
        news->ShowN();
        QVERIFY(OpenWindowsOf<PostViewer>(m_screen.get()).empty());

        ServerBrowser* unknown = OpenFilled("news");
        QCOMPARE(unknown->findChild<QLabel*>("heading")->text(), QString("Server"));
        QCOMPARE(unknown->List1->count(), 0);
    }

    void refreshShowsNewPostsAndRowsKeepTheirPosts()
    {
        AddToServerList(*m_state, "Day 1 (3 AM) older", ServerListKind::News);
        AddToServerList(*m_state, "Day 1 (6 AM) newer", ServerListKind::News);
        ServerBrowser* browser = OpenFilled("News");
        QCOMPARE(Rows(browser), (QStringList{"Day 1 (6 AM) newer", "Day 1 (3 AM) older"}));

        // A new post pushes the list down; until a refresh the window keeps its rows, and each
        // row still opens the post it shows.
        AddToServerList(*m_state, "Day 1 (9 AM) newest", ServerListKind::News);
        QCOMPARE(Rows(browser).size(), 2);
        PostViewer* viewer = OpenRow(browser, 1);
        QCOMPARE(viewer->MyMain, QString("Day 1 (3 AM) older"));
        viewer->close();  // it covers the browser's buttons

        Click(m_screen.get(), CentreIn(m_screen.get(), browser->Image8));
        QCOMPARE(browser->List1->count(), 0);
        QVERIFY(browser->Timer1.isActive());
        QCOMPARE(browser->Timer1.interval(), 200);
        browser->Timer1_Timer();
        QVERIFY(!browser->Timer1.isActive());
        QCOMPARE(Rows(browser), (QStringList{"Day 1 (9 AM) newest", "Day 1 (6 AM) newer", "Day 1 (3 AM) older"}));
        QCOMPARE(OpenRow(browser, 0)->MyMain, QString("Day 1 (9 AM) newest"));
    }

    void doubleClickAndOpenButtonOpenTheChosenRow()
    {
        AddToServerList(*m_state, "Day 1 (3 AM) news", ServerListKind::News);
        ServerBrowser* browser = OpenFilled("News");
        QListWidget* list = browser->List1;
        const QPoint place = browser->pos();
        DoubleClick(m_screen.get(), list->viewport()->mapTo(m_screen.get(), list->visualItemRect(list->item(0)).center()));
        QCOMPARE(OpenWindowsOf<PostViewer>(m_screen.get()).size(), std::size_t{1});
        QCOMPARE(browser->pos(), place);  // the presses held the window but did not move it
        browser->raise();
        Click(m_screen.get(), CentreIn(m_screen.get(), browser->findChild<PictureButton*>("closeButton")));
        QCOMPARE(OpenWindowsOf<PostViewer>(m_screen.get()).size(), std::size_t{2});
        QVERIFY(!browser->isClosed());
    }

    void pressOnTheListDragsTheWindow()
    {
        AddToServerList(*m_state, "Day 1 (3 AM) news", ServerListKind::News);
        ServerBrowser* browser = OpenFilled("News");
        QListWidget* list = browser->List1;
        const QPoint start = browser->pos();
        const QPoint from = list->viewport()->mapTo(m_screen.get(), list->visualItemRect(list->item(0)).center());
        Drag(m_screen.get(), from, from + QPoint(40, 30));
        QCOMPARE(browser->pos(), start + QPoint(40, 30));
        QCOMPARE(list->currentRow(), 0);
    }

    void informationBoxes_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("heading");
        QTest::addColumn<QString>("text");
        QTest::newRow("hacker") << "Hacker" << "Hackers Server"
                                << "th|s s3rv3r w6s h4x0r3d by fl4me! w00t!...\n\nThis server will be updated every few hours.";
        QTest::newRow("news") << "News" << "News Server"
                              << "News updates will be posted as it breaks... or whenever our staff can get around to updating it ;)";
        QTest::newRow("chat") << "Chat" << "Chat Server" << "There are 3 users who are available for chatting.";
    }
    void informationBoxes()
    {
        QFETCH(QString, mode);
        QFETCH(QString, heading);
        QFETCH(QString, text);
        for (const char* handle : {"Dude", "the plague", "Dude"})
            AddToServerList(*m_state, handle, ServerListKind::Chat);
        ServerBrowser* browser = OpenFilled(mode);
        Click(m_screen.get(), CentreIn(m_screen.get(), browser->Image7));
        const auto boxes = OpenWindowsOf<MessageBox>(m_screen.get());
        QCOMPARE(boxes.size(), std::size_t{1});
        QCOMPARE(boxes[0]->heading(), heading);
        QCOMPARE(boxes[0]->text(), text);
    }

    void chatModeListsHandlesAndOpensAChat()
    {
        for (const char* handle : {"Dude", "angler ed"})
            AddToServerList(*m_state, handle, ServerListKind::Chat);
        ServerBrowser* browser = OpenFilled("Chat");
        QCOMPARE(browser->findChild<QLabel*>("heading")->text(), QString("Chat Server"));
        QCOMPARE(Rows(browser), (QStringList{"Dude", "angler ed"}));
        QCOMPARE(browser->rowMatrix.Place(1), 0);
        QVERIFY(!OpenRow(browser, 1));
        const auto chats = OpenWindowsOf<ChatWindow>(m_screen.get());
        QCOMPARE(chats.size(), std::size_t{1});
        QCOMPARE(chats[0]->MyTalker, QString("angler ed"));
    }

    void oneWindowPerMode()
    {
        AddToServerList(*m_state, "Day 1 (3 AM) news", ServerListKind::News);
        QPointer<ServerBrowser> news = OpenInfoServer(*m_session, "News");
        QPointer<ServerBrowser> hacker = OpenInfoServer(*m_session, "Hacker");
        QPointer<ServerBrowser> chat = OpenInfoServer(*m_session, "Chat");
        QVERIFY(news && hacker && chat);
        QCOMPARE(news->ServerMode, QString("News"));
        QCOMPARE(OpenWindowsOf<ServerBrowser>(m_screen.get()).size(), std::size_t{3});
        QVERIFY(news->Timer1.isActive());
        news->Timer1_Timer();
        QCOMPARE(news->List1->count(), 1);

        // Choosing News again closes its window and opens a fresh one, filled anew.
        AddToServerList(*m_state, "Day 1 (6 AM) more news", ServerListKind::News);
        QPointer<ServerBrowser> again = OpenInfoServer(*m_session, "News");
        QVERIFY(!news || news->isClosed());
        QVERIFY(hacker && !hacker->isClosed() && chat && !chat->isClosed());
        QCOMPARE(OpenWindowsOf<ServerBrowser>(m_screen.get()).size(), std::size_t{3});
        again->Timer1_Timer();
        QCOMPARE(again->List1->count(), 2);

        // Closed by the player, it simply opens again.
        again->close();
        QVERIFY(OpenInfoServer(*m_session, "News"));
        QCOMPARE(OpenWindowsOf<ServerBrowser>(m_screen.get()).size(), std::size_t{3});

        QVERIFY(!OpenInfoServer(*m_session, "Scanner"));
    }

    void closesByEscButtonsAndCloseAll()
    {
        // A closed window may already be deleted: hold each by a guarded pointer.
        const auto gone = [](const QPointer<ServerBrowser>& browser) { return !browser || browser->isClosed(); };
        AddToServerList(*m_state, "Day 1 (3 AM) news", ServerListKind::News);

        QPointer<ServerBrowser> byEsc = OpenFilled("News");
        byEsc->List1->setCurrentRow(0);
        byEsc->List1->setFocus();
        Key(m_screen.get(), Qt::Key_Escape);
        QVERIFY(gone(byEsc));

        QPointer<ServerBrowser> byButton = OpenFilled("News");
        Click(m_screen.get(), CentreIn(m_screen.get(), byButton->Image9));
        QVERIFY(gone(byButton));

        QPointer<ServerBrowser> byCross = OpenFilled("News");
        Click(m_screen.get(), CentreIn(m_screen.get(), byCross->findChild<PictureButton*>("closeCross")));
        QVERIFY(gone(byCross));

        QPointer<ServerBrowser> byCorner = OpenFilled("News");
        Click(m_screen.get(), CentreIn(m_screen.get(), byCorner->findChild<HotSpot*>("closeHotArea")));
        QVERIFY(gone(byCorner));

        QPointer<ServerBrowser> byGame = OpenFilled("News");
        OpenRow(byGame, 0);
        m_session->closeGameWindows();
        QVERIFY(gone(byGame));
        QVERIFY(OpenWindowsOf<PostViewer>(m_screen.get()).empty());
    }
};

QTEST_MAIN(ServerBrowserWindowTest)
#include "ServerBrowserWindowTest.moc"
