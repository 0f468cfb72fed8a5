// The file browser and the file ripper over a running control center. They meet only in `pickedFile`
// and `heldFile`: a pick, a copy, a disconnect and a new pick, driven with clicks and the ripper's
// 300 ms check.
#include <QTest>

#include "ToolTestGame.h"
#include "ui/tools/ConnectionWindow.h"
#include "ui/tools/FileBrowser.h"
#include "ui/tools/FileRipper.h"
#include "ui/tools/ToolControls.h"

using tooltest::Game;
using namespace uitest;

namespace {

ConnectionWindow* LoggedIn(Game& game, const QString& target, const QString& password)
{
    auto* connection = new ConnectionWindow(game.session);
    connection->show();
    connection->txtTarget->setText(target);
    connection->Connect_Now();
    connection->tpass->setText(password);
    connection->CheckPass();
    return connection;
}

FileBrowser* OpenFiles(ConnectionWindow* connection)
{
    connection->Files_Click();
    const auto open = uitest::OpenWindowsOf<FileBrowser>(connection->parentWidget());
    return open.empty() ? nullptr : open.front();
}

enum class Shows { Empty, Holding, Stored };

// What the ripper shows, checked control by control.
bool RipperShows(const FileRipper* ripper, Shows shows, const QString& file)
{
    const bool button = ripper->i7->isVisible();
    const bool notices = ripper->Label1->isVisible() && ripper->Label3->isVisible();
    const bool noNotice = !ripper->Label1->isVisible() && !ripper->Label3->isVisible();
    switch (shows) {
    case Shows::Empty: return ripper->theFile->text() == "No File Selected" && !button && noNotice;
    case Shows::Holding: return ripper->theFile->text() == file && button && noNotice;
    case Shows::Stored: return ripper->theFile->text() == file && button && notices;
    }
    return false;
}

} // namespace

class FileToolsWindowTest : public QObject {
    Q_OBJECT

private slots:
    void pickCopyDisconnectAndANewPick()
    {
        Game game;
        ConnectionWindow* connection = LoggedIn(game, "10.1.1.1", "abcdefgh");
        FileBrowser* browser = OpenFiles(connection);
        QVERIFY(browser);
        QCOMPARE(browser->findChild<QLabel*>("heading")->text(), QString("Files (10.1.1.1)"));
        QCOMPARE(browser->ff->text(), QString("2 Files"));
        QCOMPARE(browser->f1->text(), QString("plans.txt"));
        QCOMPARE(browser->f2->text(), QString("memo.txt"));
        QVERIFY(browser->f1->isVisible() && browser->f2->isVisible());

        game.ChooseTool(ToolMenu::Basic, "File Ripper");
        FileRipper* ripper = game.session.openToolWindow<FileRipper>();
        QVERIFY(ripper);
        QVERIFY(RipperShows(ripper, Shows::Empty, {}));
        ripper->snapToBottomRight();  // out of the browser's way, as the player would put it

        Click(game.control, CentreIn(game.control, browser->f2));
        QCOMPARE(browser->ff->text(), QString("File #2 Selected"));
        QVERIFY(browser->FileSel->isVisible());
        QCOMPARE(browser->FileSel->geometry().topLeft(),
                 browser->Shape2->geometry().topLeft() - QPoint(4, 4));
        QCOMPARE(game.state.agent.pickedFile, std::string("memo.txt"));
        QVERIFY(RipperShows(ripper, Shows::Empty, {}));  // until its next check
        ripper->Timer2_Timer();
        QVERIFY(RipperShows(ripper, Shows::Holding, "memo.txt"));
        QCOMPARE(game.state.agent.heldFile, std::string("memo.txt"));

        Click(game.control, CentreIn(game.control, ripper->i7));
        QVERIFY(RipperShows(ripper, Shows::Stored, "memo.txt"));
        QVERIFY(ripper->ShowsStoredNotice());

        // A press on the browser's background drops the pick, not the ripper's file.
        Click(game.control, browser->mapTo(game.control, QPoint(browser->width() / 2, browser->height() - 12)));
        QVERIFY(!browser->FileSel->isVisible());
        QCOMPARE(browser->ff->text(), QString("2 Files"));
        QCOMPARE(game.state.agent.pickedFile, std::string());
        ripper->Timer2_Timer();
        QVERIFY(RipperShows(ripper, Shows::Stored, "memo.txt"));

        // Picking again empties the ripper's memory; it takes the pick and hides its notices.
        Click(game.control, CentreIn(game.control, browser->f1));
        QCOMPARE(game.state.agent.heldFile, std::string());
        ripper->Timer2_Timer();
        QVERIFY(RipperShows(ripper, Shows::Holding, "plans.txt"));
        ripper->CopyFile_Click();
        QVERIFY(RipperShows(ripper, Shows::Stored, "plans.txt"));

        // Disconnecting closes the browser and empties gfile; the ripper keeps its file.
        QPointer<FileBrowser> guard = browser;
        connection->Disconnect();
        QVERIFY(!game.session.openToolWindow<FileBrowser>());
        QCOMPARE(game.state.agent.pickedFile, std::string());
        ripper->Timer2_Timer();
        QVERIFY(RipperShows(ripper, Shows::Stored, "plans.txt"));
        QCOMPARE(game.state.agent.heldFile, std::string("plans.txt"));
        ripper->CopyFile_Click();
        QVERIFY(RipperShows(ripper, Shows::Stored, "plans.txt"));

        // A new pick on another server.
        connection->txtTarget->setText("10.1.1.10");
        connection->Connect_Now();
        connection->tpass->setText("tentenab");
        connection->CheckPass();
        browser = OpenFiles(connection);
        QVERIFY(browser);
        QCOMPARE(browser->ff->text(), QString("1 File"));
        QVERIFY(browser->f1->isVisible() && !browser->f2->isVisible());
        browser->SelFile(1);
        ripper->Timer2_Timer();
        QVERIFY(RipperShows(ripper, Shows::Holding, "codes.txt"));

        // The sale (the dark market) empties both fields: back to empty at the next check.
        game.state.agent.pickedFile.clear();
        game.state.agent.heldFile.clear();
        ripper->Timer2_Timer();
        QVERIFY(RipperShows(ripper, Shows::Empty, {}));
    }

    void aSaleHidesTheEntryAtOnceAndTheStatusFollowsLater()
    {
        Game game;
        ConnectionWindow* connection = LoggedIn(game, "10.1.1.1", "abcdefgh");
        FileBrowser* browser = OpenFiles(connection);
        browser->SelFile(1);
        browser->FileSold("  PLANS.txt");
        QVERIFY(!browser->f1->isVisible() && !browser->Shape1->isVisible());
        QVERIFY(!browser->FileSel->isVisible());
        QVERIFY(browser->f2->isVisible());
        QCOMPARE(browser->ff->text(), QString("File #1 Selected"));
        browser->InitSet();
        QCOMPARE(browser->ff->text(), QString("2 Files (One Already Ripped)"));
        browser->FileSold("memo.txt");
        browser->InitSet();
        QCOMPARE(browser->ff->text(), QString("2 Files (Both Files Ripped)"));
        QVERIFY(!browser->f1->isVisible() && !browser->f2->isVisible());

        // Opened again on the same server, it offers both files.
        browser->close();
        browser = OpenFiles(connection);
        QCOMPARE(browser->ff->text(), QString("2 Files"));
        QVERIFY(browser->f1->isVisible() && browser->f2->isVisible());
    }

    void theBrowserEmptiesGfileHoweverItCloses_data()
    {
        QTest::addColumn<int>("path");
        QTest::newRow("close button") << 0;
        QTest::newRow("Esc") << 1;
        QTest::newRow("close-all") << 2;
        QTest::newRow("trace stopped") << 3;
    }
    void theBrowserEmptiesGfileHoweverItCloses()
    {
        QFETCH(int, path);
        Game game;
        ConnectionWindow* connection = LoggedIn(game, "10.1.1.1", "abcdefgh");
        QPointer<FileBrowser> browser = OpenFiles(connection);
        browser->SelFile(2);
        QCOMPARE(game.state.agent.pickedFile, std::string("memo.txt"));
        switch (path) {
        case 0: Click(game.control, CentreIn(game.control, browser->findChild<PictureButton*>("closeButton"))); break;
        case 1:
            browser->setFocus();
            Key(game.control, Qt::Key_Escape);
            break;
        case 2:
            game.state.closeAllTools = true;
            browser->closeAllTick();
            break;
        default: tracetest::StopTraceFor(game.control, ConnectionTraceToken); break;
        }
        QVERIFY(!browser || browser->isClosed());
        QCOMPARE(game.state.agent.pickedFile, std::string());
    }

    void aRipperOpenedAgainShowsNothingUntilTheNextPick()
    {
        Game game;
        game.state.agent.heldFile = "plans.txt";
        game.ChooseTool(ToolMenu::Basic, "File Ripper");
        FileRipper* ripper = game.session.openToolWindow<FileRipper>();
        QVERIFY(RipperShows(ripper, Shows::Empty, {}));
        ripper->Timer2_Timer();
        QVERIFY(RipperShows(ripper, Shows::Empty, {}));
        QVERIFY(!ripper->ShowsStoredNotice());
        // Choosing the entry again keeps the open window.
        game.ChooseTool(ToolMenu::Basic, "File Ripper");
        QCOMPARE(game.session.openToolWindow<FileRipper>(), ripper);
    }
};

QTEST_MAIN(FileToolsWindowTest)
#include "FileToolsWindowTest.moc"
