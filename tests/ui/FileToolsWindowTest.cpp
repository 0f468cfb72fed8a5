// SPDX-License-Identifier: GPL-3.0-or-later
// The file browser and the file ripper over a running control center. They meet only in the game
// state: a pick, a copy, a disconnect and a new pick, driven with clicks; the ripper follows each
// change at once, and a ripper opened again shows what it holds.
#include <QTest>

#include "ToolTestGame.h"
#include "ui/economy/DarkMarket.h"
#include "ui/tools/ConnectionWindow.h"
#include "ui/tools/FileBrowser.h"
#include "ui/tools/FileRipper.h"
#include "ui/tools/ToolControls.h"

using tooltest::Game;
using tooltest::Child;
using namespace uitest;

namespace {

// Makes a connection window over the game's session, shows it, and logs it in to `target` with
// `password`.
ConnectionWindow* LoggedIn(Game& game, const QString& target, const QString& password)
{
    auto* connection = new ConnectionWindow(game.session);
    connection->show();
    tooltest::LogIn(connection, target, password);
    return connection;
}

// Asks the connection window to open its files, then looks among the open FileBrowser windows
// under the connection's parent widget. It returns the first one, or null when none opened, which
// callers check with QVERIFY.
FileBrowser* OpenFiles(ConnectionWindow* connection)
{
    connection->openFiles();
    const auto open = uitest::OpenWindowsOf<FileBrowser>(connection->parentWidget());
    return open.empty() ? nullptr : open.front();
}

// Chooses the File Ripper entry in the Basic menu, then returns the session's open ripper window,
// or null if none opened. Choosing it while a ripper is open returns that same window, as the
// reopen test checks.
FileRipper* OpenRipper(Game& game)
{
    game.ChooseTool(ToolMenu::Basic, "File Ripper");
    return game.session.openToolWindow<FileRipper>();
}

// The three faces the ripper can show. Each one is matched as a whole in RipperShows.
enum class Shows { Empty, Holding, Stored };

// What the ripper shows, checked control by control.
bool RipperShows(const FileRipper* ripper, Shows shows, const QString& file)
{
    const QString shown = Child<QLabel>(ripper, "fileLabel")->text();
    const bool button = Child<PictureButton>(ripper, "copyButton")->isVisible();
    const bool stored = Child<QLabel>(ripper, "storedNotice")->isVisible();
    const bool safe = Child<QLabel>(ripper, "disconnectNotice")->isVisible();
    // Stored needs both notices visible, while Empty and Holding need both hidden. A ripper
    // showing only one notice therefore matches no state.
    const bool notices = stored && safe;
    const bool noNotice = !stored && !safe;
    switch (shows) {
    // The empty face also hides the copy button. `file` is ignored in this case.
    case Shows::Empty: return shown == "No File Selected" && !button && noNotice;
    case Shows::Holding: return shown == file && button && noNotice;
    case Shows::Stored: return shown == file && button && notices;
    }
    // Reached only for a value outside the three enumerators.
    return false;
}

QString Status(const FileBrowser* browser)
{
    return Child<QLabel>(browser, "statusLabel")->text();
}

bool Shown(const FileBrowser* browser, const char* name)
{
    return Child<QWidget>(browser, name)->isVisible();
}

} // namespace

class FileToolsWindowTest : public QObject {
    Q_OBJECT

private slots:
    // The browser and the ripper never talk to each other directly. Every step below goes through
    // the game state, and the ripper must show the change before the next click.
    void pickCopyDisconnectAndANewPick()
    {
        Game game;
        ConnectionWindow* connection = LoggedIn(game, "10.1.1.1", "abcdefgh");
        FileBrowser* browser = OpenFiles(connection);
        QVERIFY(browser);
        QCOMPARE(browser->findChild<QLabel*>("heading")->text(), QString("Files (10.1.1.1)"));
        QCOMPARE(Status(browser), QString("2 Files"));
        QCOMPARE(Child<QLabel>(browser, "firstEntry")->text(), QString("plans.txt"));
        QCOMPARE(Child<QLabel>(browser, "secondEntry")->text(), QString("memo.txt"));
        QVERIFY(Shown(browser, "firstEntry") && Shown(browser, "secondEntry"));

        FileRipper* ripper = OpenRipper(game);
        QVERIFY(ripper);
        QVERIFY(RipperShows(ripper, Shows::Empty, {}));
        // Without this, later clicks on the browser's entries could land on the ripper if it lay
        // above them.
        ripper->snapToBottomRight();  // out of the browser's way, as the player would put it

        // The open ripper takes the pick at once.
        auto* highlight = Child<QFrame>(browser, "pickHighlight");
        Click(game.control, CentreIn(game.control, Child<QLabel>(browser, "secondEntry")));
        QCOMPARE(Status(browser), QString("File #2 Selected"));
        QVERIFY(highlight->isVisible());
        // The highlight frame sits 4 pixels up and to the left of the bar it marks, as a frame
        // drawn around it.
        QCOMPARE(highlight->geometry().topLeft(), Child<QFrame>(browser, "secondBar")->geometry().topLeft() - QPoint(4, 4));
        // One click sets both the pick and the ripper's held file: the open ripper takes the pick
        // at once.
        QCOMPARE(game.state.agent.pickedFile, std::string("memo.txt"));
        QVERIFY(RipperShows(ripper, Shows::Holding, "memo.txt"));
        QCOMPARE(game.state.agent.heldFile, std::string("memo.txt"));

        Click(game.control, CentreIn(game.control, Child<PictureButton>(ripper, "copyButton")));
        QVERIFY(RipperShows(ripper, Shows::Stored, "memo.txt"));

        // A press on the browser's background drops the pick, not the ripper's file.
        Click(game.control, browser->mapTo(game.control, QPoint(browser->width() / 2, browser->height() - 12)));
        QVERIFY(!highlight->isVisible());
        QCOMPARE(Status(browser), QString("2 Files"));
        QCOMPARE(game.state.agent.pickedFile, std::string());
        QVERIFY(RipperShows(ripper, Shows::Stored, "memo.txt"));

        // Picking again empties the ripper's memory; it takes the pick and hides its notices.
        Click(game.control, CentreIn(game.control, Child<QLabel>(browser, "firstEntry")));
        QVERIFY(RipperShows(ripper, Shows::Holding, "plans.txt"));
        // Storing by direct call has the same effect as the copy-button click above.
        ripper->storeFile();
        QVERIFY(RipperShows(ripper, Shows::Stored, "plans.txt"));

        // Disconnecting closes the browser and empties the pick; the ripper keeps its file.
        connection->disconnectFromServer();
        // openToolWindow returns null once the browser has closed.
        QVERIFY(!game.session.openToolWindow<FileBrowser>());
        QCOMPARE(game.state.agent.pickedFile, std::string());
        QVERIFY(RipperShows(ripper, Shows::Stored, "plans.txt"));
        QCOMPARE(game.state.agent.heldFile, std::string("plans.txt"));

        // A new pick on another server.
        tooltest::LogIn(connection, "10.1.1.10", "tentenab");
        browser = OpenFiles(connection);
        QVERIFY(browser);
        QCOMPARE(Status(browser), QString("1 File"));
        QVERIFY(Shown(browser, "firstEntry") && !Shown(browser, "secondEntry"));
        // The new pick replaces the stored plans.txt. Holding also proves that the stored notices
        // are hidden again.
        browser->pickFile(FileEntry::First);
        QVERIFY(RipperShows(ripper, Shows::Holding, "codes.txt"));
    }

    void aReopenedRipperShowsTheStoredFileWithItsNotices()
    {
        Game game;
        ConnectionWindow* connection = LoggedIn(game, "10.1.1.1", "abcdefgh");
        FileBrowser* browser = OpenFiles(connection);
        browser->pickFile(FileEntry::First);
        QPointer<FileRipper> ripper = OpenRipper(game);
        ripper->storeFile();
        connection->disconnectFromServer();

        ripper->close();
        // The close leaves the window's deletion pending. Running the deferred deletes makes the
        // QPointer null, which proves the next ripper is a new object.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!ripper);
        FileRipper* again = OpenRipper(game);
        QVERIFY(again);
        // The stored state comes back from the game state alone, since the first window is gone.
        QVERIFY(RipperShows(again, Shows::Stored, "plans.txt"));
        // Choosing the entry again keeps the open window.
        QCOMPARE(OpenRipper(game), again);
    }

    void aHeldFileLoadedFromASaveShowsWithItsCopyButton()
    {
        Game game;
        // A held file with no stored flag, so the ripper should offer the copy button rather than
        // the notices.
        game.state.agent.heldFile = "plans.txt";  // as the agent file's held-file line leaves it
        FileRipper* ripper = OpenRipper(game);
        QVERIFY(RipperShows(ripper, Shows::Holding, "plans.txt"));
        QVERIFY(!game.state.ripper.stored);
        Click(game.control, CentreIn(game.control, Child<PictureButton>(ripper, "copyButton")));
        QVERIFY(RipperShows(ripper, Shows::Stored, "plans.txt"));
        QVERIFY(game.state.ripper.stored);
    }

    void aGameStartsWithNothingStored()
    {
        Game game;
        game.state.agent.heldFile = "plans.txt";
        game.state.ripper.stored = true;  // stored in the game before
        // A load (or a sign-up) opens a new control center over the agent it read.
        QPointer<ControlCenter> next = new ControlCenter(game.session);
        QVERIFY(!game.state.ripper.stored);
        QCOMPARE(game.state.agent.heldFile, std::string("plans.txt"));
        next->close();
    }

    // Each entry is picked, stored and sold in turn. The browser hides a sold entry and its bar at
    // once, but its status keeps the last pick until layOut runs again.
    void aSaleHidesTheEntryAtOnceAndTheStatusFollowsLater()
    {
        Game game;
        game.state.tools.darkMarket = true;
        ConnectionWindow* connection = LoggedIn(game, "10.1.1.1", "abcdefgh");
        FileBrowser* browser = OpenFiles(connection);
        FileRipper* ripper = OpenRipper(game);
        game.ChooseTool(ToolMenu::Basic, "Dark Market");
        auto* market = game.session.openToolWindow<DarkMarket>();
        for (FileEntry entry : {FileEntry::First, FileEntry::Second}) {
            browser->pickFile(entry);
            ripper->storeFile();
            market->sellFile();
        }
        QVERIFY(!Shown(browser, "firstEntry") && !Shown(browser, "firstBar"));
        QVERIFY(!Shown(browser, "secondEntry") && !Shown(browser, "secondBar"));
        QVERIFY(!Child<QFrame>(browser, "pickHighlight")->isVisible());
        QCOMPARE(Status(browser), QString("File #2 Selected"));
        browser->layOut();
        QCOMPARE(Status(browser), QString("2 Files (Both Files Ripped)"));
        // After the sale the ripper holds nothing, and its notices are gone.
        QVERIFY(RipperShows(ripper, Shows::Empty, {}));

        // Opened again on the same server, it offers both files.
        browser->close();
        // A fresh browser on the same server lists both files again, even though both were sold.
        browser = OpenFiles(connection);
        QCOMPARE(Status(browser), QString("2 Files"));
        QVERIFY(Shown(browser, "firstEntry") && Shown(browser, "secondEntry"));
    }

    void theBrowserEmptiesThePickHoweverItCloses_data()
    {
        // The numbers 0 to 3 select the cases of the switch below, and 3 falls to its default.
        QTest::addColumn<int>("path");
        QTest::newRow("close button") << 0;
        QTest::newRow("Esc") << 1;
        QTest::newRow("close-all") << 2;
        QTest::newRow("trace stopped") << 3;
    }
    void theBrowserEmptiesThePickHoweverItCloses()
    {
        QFETCH(int, path);
        Game game;
        ConnectionWindow* connection = LoggedIn(game, "10.1.1.1", "abcdefgh");
        QPointer<FileBrowser> browser = OpenFiles(connection);
        browser->pickFile(FileEntry::Second);
        QCOMPARE(game.state.agent.pickedFile, std::string("memo.txt"));
        switch (path) {
        case 0: Click(game.control, CentreIn(game.control, browser->findChild<PictureButton*>("closeButton"))); break;
        case 1:
            // The browser gets focus so that the Escape sent through the control center reaches
            // it.
            browser->setFocus();
            Key(game.control, Qt::Key_Escape);
            break;
        case 2:
            // The close-all flag is set first, then the browser's tick is run by hand.
            game.state.closeAllTools = true;
            browser->closeAllTick();
            break;
        default: tracetest::StopTraceFor(game.control, ConnectionTraceToken); break;
        }
        // The browser may be deleted (null QPointer) or may only report that it is closed.
        QVERIFY(!browser || browser->isClosed());
        QCOMPARE(game.state.agent.pickedFile, std::string());
        // A ripper opened now has nothing to take.
        QVERIFY(RipperShows(OpenRipper(game), Shows::Empty, {}));
    }
};

// QTEST_MAIN builds main() for this class. The moc include is needed because a Q_OBJECT class is
// declared in this .cpp file.
QTEST_MAIN(FileToolsWindowTest)
#include "FileToolsWindowTest.moc"
