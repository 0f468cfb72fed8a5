// SPDX-License-Identifier: GPL-3.0-or-later
// The dark market, the software shop and the hardware shop over a running control center, opened
// from the tool menus as the player opens them.
#include <QTest>

#include "ToolTestGame.h"
#include "ui/economy/DarkMarket.h"
#include "ui/economy/HardwareShop.h"
#include "ui/economy/SoftwareShop.h"
#include "ui/servers/PostViewer.h"
#include "ui/servers/ServerWindows.h"
#include "ui/tools/ConnectionWindow.h"
#include "ui/tools/FileBrowser.h"
#include "ui/tools/FileRipper.h"
#include "ui/tools/ToolControls.h"

using tooltest::Game;
using tooltest::Child;
using namespace uitest;

namespace {

// Returns the session's open window of the given type; the tests read a null result as no such
// window being open, and compare pointers to tell whether a menu choice reused the same window.
template <typename Window>
Window* Opened(Game& game)
{
    return game.session.openToolWindow<Window>();
}

// Sets the tool flag before choosing the menu entry, as the software test below shows a tool's
// flag deciding whether its entry is listed, then returns the market that choice opened.
DarkMarket* OpenMarket(Game& game)
{
    game.state.tools.darkMarket = true;
    game.ChooseTool(ToolMenu::Basic, "Dark Market");
    return Opened<DarkMarket>(game);
}

// The ripper opened from its menu entry, holding `file` as a pick in the browser leaves it, and
// storing it when `store` says so.
FileRipper* RipperHolding(Game& game, const std::string& file, bool store)
{
    // Clears any held file first, so what the ripper shows comes only from the pick set below and
    // not from a file left over by an earlier step.
    game.ChooseTool(ToolMenu::Basic, "File Ripper");
    auto* ripper = Opened<FileRipper>(game);
    game.state.agent.heldFile.clear();
    game.state.agent.pickedFile = file;
    // Calls the ripper's change hook by hand, with no browser open, to stand in for the browser
    // telling it of a new pick.
    ripper->fileToolsChanged();  // as the browser's pick tells it
    // Storing stays optional so a test can check the market before and after the store step.
    if (store)
        ripper->storeFile();
    return ripper;
}

// Reads the sell box as the player sees it. An empty file means the label reads "No File Selected"
// and the price, sell and view controls are all hidden; otherwise the label names the file,
// everything is visible and the price reads, say, "Sell Price: $40" for a price of 40.
bool Offers(const DarkMarket* market, const QString& file, int price)
{
    const QString shown = Child<QLabel>(market, "offeredFile")->text();
    const QLabel* priceLabel = Child<QLabel>(market, "priceLabel");
    const bool sell = Child<PictureButton>(market, "sellButton")->isVisible();
    const bool view = Child<PictureButton>(market, "viewButton")->isVisible();
    if (file.isEmpty())
        return shown == "No File Selected" && !priceLabel->isVisible() && !sell && !view;
    return shown == file && priceLabel->isVisible() && sell && view
        && priceLabel->text() == QStringLiteral("Sell Price: $%1").arg(price);
}

// Gathers every PostViewer open on the control center; it is called again after each action
// because the set of windows changes.
std::vector<PostViewer*> Viewers(Game& game)
{
    return OpenWindowsOf<PostViewer>(game.control);
}

} // namespace

class EconomyWindowTest : public QObject {
    Q_OBJECT

private slots:
    void theSellBoxFollowsTheStoredFile()
    {
        Game game;
        DarkMarket* market = OpenMarket(game);
        QVERIFY(market);
        // A freshly opened market, with nothing ripped yet, offers no file.
        QVERIFY(Offers(market, {}, 0));

        // Offered once stored, at once, and not before.
        FileRipper* ripper = RipperHolding(game, "diary.txt", false);
        // The file is only picked in the ripper, not stored, so the market must still show
        // nothing.
        QVERIFY(Offers(market, {}, 0));
        ripper->storeFile();
        // Checked right after storeFile with no event processing, which is what "at once" refers
        // to.
        QVERIFY(Offers(market, "diary.txt", 40));

        // Closing the ripper keeps the stored file on offer, on either tab.
        market->showPublicBox();
        // The ripper is closed while the public tab is showing, so the sell box has to recover its
        // offer when it is shown again.
        ripper->close();
        market->showSellBox();
        QVERIFY(Offers(market, "diary.txt", 40));

        // A second "Dark Market" keeps the open window and its state.
        market->showPublicBox();
        // Choosing the entry again while the market is open must hand back the same window, with
        // the public tab it was left on.
        game.ChooseTool(ToolMenu::Basic, "Dark Market");
        QCOMPARE(Opened<DarkMarket>(game), market);
        QVERIFY(Child<QFrame>(market, "publicBox")->isVisible());
    }

    void aStoredFileSellsWithTheRipperClosed()
    {
        Game game;
        // A QPointer nulls itself when the ripper is deleted, which is how the test sees that the
        // window has really gone.
        QPointer<FileRipper> ripper = RipperHolding(game, "diary.txt", true);
        ripper->close();
        // Runs pending deleteLater deletions now; without this the closed ripper would still exist
        // and the check below would fail.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!ripper);

        DarkMarket* market = OpenMarket(game);
        QVERIFY(Offers(market, "diary.txt", 40));
        const int cash = game.state.agent.cash;
        QTest::mouseClick(Child<PictureButton>(market, "sellButton"), Qt::LeftButton);
        QCOMPARE(game.state.agent.cash, cash + 40);
        QVERIFY(Offers(market, {}, 0));
        // The sale empties the held file, so a ripper opened afterwards shows no file.
        QCOMPARE(game.state.agent.heldFile, std::string());
        game.ChooseTool(ToolMenu::Basic, "File Ripper");
        QCOMPARE(Child<QLabel>(Opened<FileRipper>(game), "fileLabel")->text(), QString("No File Selected"));
    }

    void aFileHeldButNotStoredIsNotOffered()
    {
        Game game;
        // Sets the held file directly without storing it; the market must not offer a file in this
        // state, and a direct sellFile call must pay nothing.
        game.state.agent.heldFile = "diary.txt";  // loaded with the agent, or taken from a pick
        DarkMarket* market = OpenMarket(game);
        QVERIFY(Offers(market, {}, 0));
        const int cash = game.state.agent.cash;
        market->sellFile();
        QCOMPARE(game.state.agent.cash, cash);
        game.ChooseTool(ToolMenu::Basic, "File Ripper");
        // Storing from a freshly opened ripper picks up the held file, and the open market offers
        // it straight away.
        Opened<FileRipper>(game)->storeFile();
        QVERIFY(Offers(market, "diary.txt", 40));
    }

    void aSalePaysTakesTheFileOffTheBrowserAndPaysHalfTheSecondTime()
    {
        Game game;
        game.state.servers[4].file1 = "diary.txt";
        auto* connection = new ConnectionWindow(game.session);
        connection->show();
        tooltest::LogIn(connection, "10.1.1.1", "abcdefgh");
        connection->openFiles();
        auto* browser = Opened<FileBrowser>(game);
        QVERIFY(browser);
        // Picks the browser's first entry, which the line above filled with diary.txt, so the
        // ripper stores a file that the browser is still listing.
        browser->pickFile(FileEntry::First);
        game.ChooseTool(ToolMenu::Basic, "File Ripper");
        auto* ripper = Opened<FileRipper>(game);
        ripper->storeFile();
        DarkMarket* market = OpenMarket(game);
        QVERIFY(Offers(market, "diary.txt", 40));

        const int cash = game.state.agent.cash;
        QTest::mouseClick(Child<PictureButton>(market, "sellButton"), Qt::LeftButton);
        QCOMPARE(game.state.agent.cash, cash + 40);
        // Checked before any events run: the offer is already gone, so a second click arriving
        // quickly finds nothing to sell.
        QVERIFY(Offers(market, {}, 0));  // at once: no second sale from a fast second click
        // The sold file disappears from the browser: both the first entry's label and its bar are
        // hidden.
        QVERIFY(!Child<QLabel>(browser, "firstEntry")->isVisible() && !Child<QFrame>(browser, "firstBar")->isVisible());
        QCOMPARE(game.state.agent.heldFile, std::string());
        QCOMPARE(Child<QLabel>(ripper, "fileLabel")->text(), QString("No File Selected"));

        // The same file, ripped and stored again, now fetches 21 instead of 40, so cash rises by
        // 40 + 21 = 61 over the two sales.
        RipperHolding(game, "diary.txt", true);  // the same file, ripped again
        QVERIFY(Offers(market, "diary.txt", 21));
        market->sellFile();
        QCOMPARE(game.state.agent.cash, cash + 40 + 21);
    }

    void aSaleTheSoldListCannotTakeIsToldAndTheFileKept()
    {
        Game game;
        // A folder where the list would go: the list cannot be replaced, as on a full disk.
        std::filesystem::create_directories(game.state.paths.savedDir / "ace.mls");
        RipperHolding(game, "diary.txt", true);
        DarkMarket* market = OpenMarket(game);
        QVERIFY(Offers(market, "diary.txt", 40));
        const int cash = game.state.agent.cash;
        QTest::mouseClick(Child<PictureButton>(market, "sellButton"), Qt::LeftButton);

        // Exactly one box is expected; the text checks below cover the file's name at the start
        // and the advice at the end, not the system error in between.
        const std::vector<MessageBox*> boxes = Game::MessageBoxes();
        QCOMPARE(boxes.size(), std::size_t(1));
        QCOMPARE(boxes[0]->heading(), QString("Sale Failed"));
        QVERIFY2(boxes[0]->text().startsWith("The sale of diary.txt could not be written down:\n"), qPrintable(boxes[0]->text()));
        QVERIFY(boxes[0]->text().endsWith("The file was not sold and you still hold it. Free some disk space or make "
                                          "the saved folder writable, then sell it again."));
        boxes[0]->close();
        // A failed sale pays nothing and leaves the file on offer at its first price of 40.
        QCOMPARE(game.state.agent.cash, cash);
        QVERIFY(Offers(market, "diary.txt", 40));

        // Once the blocking folder is removed, the same sale goes through and no new box appears.
        std::filesystem::remove(game.state.paths.savedDir / "ace.mls");
        market->sellFile();
        QCOMPARE(game.state.agent.cash, cash + 40);
        QVERIFY(Game::MessageBoxes().empty());
    }

    void filesAreReadInThePostViewerWithTheirPercentSigns()
    {
        Game game;
        RegisterServerWindows(game.session);
        game.state.publicFiles[1] = "lottery_algorithm.c";
        // An empty second row is used to check that viewing an empty entry still opens a viewer,
        // just one with no text.
        game.state.publicFiles[2] = "";
        DarkMarket* market = OpenMarket(game);
        market->showPublicBox();
        QCOMPARE(Child<QLabel>(market, "publicFile1")->text(), QString("lottery_algorithm.c"));
        QVERIFY(!Child<QFrame>(market, "sellBox")->isVisible());

        // Clicks at the button's centre mapped into the control center, so the press reaches it
        // the way a player's mouse would.
        Click(game.control, CentreIn(game.control, Child<PictureButton>(market, "viewPublicFile1")));
        QCOMPARE(Viewers(game).size(), std::size_t(1));
        PostViewer* viewer = Viewers(game).front();
        QCOMPARE(viewer->findChild<QLabel*>("heading")->text(), QString("lottery_algorithm.c"));
        // The body keeps the file's literal percent sign, which a formatting step could otherwise
        // swallow.
        QVERIFY(viewer->bodyText().contains("% 49) + 1;"));

        market->viewPublicFile(2);  // an empty row: an empty viewer
        QCOMPARE(Viewers(game).size(), std::size_t(2));
        QCOMPARE(Viewers(game).back()->bodyText(), QString());
    }

    void softwareShowsTheSelectionAndBuysWhatIsAffordable()
    {
        Game game;
        RegisterServerWindows(game.session);
        // With the ripper not owned and 3000 in cash, it becomes the item the player can afford;
        // its purchase takes the cash from 3000 to 0.
        game.state.tools.fileRipper = false;
        game.state.agent.cash = 3000;
        game.ChooseTool(ToolMenu::Basic, "Software");
        SoftwareShop* shop = Opened<SoftwareShop>(game);
        QVERIFY(shop);
        QCOMPARE(Child<QLabel>(shop, "toolName")->text(), QString("Automatic Proxy"));
        QCOMPARE(Child<QLabel>(shop, "toolPrice")->text(), QString("10000"));
        // A Down key in the list moves the selection, and the name and price labels follow it.
        QTest::keyClick(Child<QListWidget>(shop, "toolList"), Qt::Key_Down);
        QCOMPARE(Child<QLabel>(shop, "toolName")->text(), QString("Chat Server"));
        QCOMPARE(Child<QLabel>(shop, "toolPrice")->text(), QString("2500"));

        Child<QListWidget>(shop, "toolList")->setCurrentRow(0);
        Child<PictureButton>(shop, "descriptionButton")->click();
        QCOMPARE(Viewers(game).size(), std::size_t(1));
        const QString description = Viewers(game).front()->bodyText();
        QVERIFY2(description.contains("by 50%, which"), qPrintable(description));
        QVERIFY(description.contains("server.\n\nThis increases"));

        shop->buy(1);
        QVERIFY(Game::TakeMessage("Purchase Rejected", "You can not afford this upgrade."));
        Child<QListWidget>(shop, "toolList")->setCurrentRow(3);
        QCOMPARE(Child<QLabel>(shop, "toolName")->text(), QString("File Ripper"));
        Child<PictureButton>(shop, "upgradeButton")->click();
        QVERIFY(Game::TakeMessage("Software Installed", "It is now on the tools menu."));
        // The shop closes itself after a successful install; flushing the deferred deletions makes
        // the null check below meaningful.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!Opened<SoftwareShop>(game));
        QCOMPARE(game.state.agent.cash, 0);

        game.state.agent.cash = 5000;
        game.ChooseTool(ToolMenu::Basic, "File Ripper");  // listed now
        QVERIFY(Opened<FileRipper>(game));
        game.ChooseTool(ToolMenu::Basic, "Software");
        shop = Opened<SoftwareShop>(game);
        Child<QListWidget>(shop, "toolList")->setCurrentRow(3);
        Child<PictureButton>(shop, "upgradeButton")->click();
        // Buying something already owned is refused, leaves the cash at 5000, and keeps the same
        // shop window open.
        QVERIFY(Game::TakeMessage("Purchase Rejected", "You already have this upgrade."));
        QCOMPARE(game.state.agent.cash, 5000);
        QCOMPARE(Opened<SoftwareShop>(game), shop);
    }

    void hardwareRefusesDowngradesAndClosesBeforeItsSuccessBox()
    {
        Game game;
        game.state.agent.cash = 1500;
        // The current CPU is 133, and the first list item offers that same speed at exactly the
        // cash held, so its only possible refusal is as a downgrade.
        game.state.agent.cpuSpeed = 133;
        game.ChooseTool(ToolMenu::Basic, "Hardware");
        HardwareShop* shop = Opened<HardwareShop>(game);
        QVERIFY(shop);
        auto* list = Child<QListWidget>(shop, "cpuList");
        auto* upgrade = Child<PictureButton>(shop, "upgradeButton");
        QCOMPARE(list->item(0)->text(), QString("133 Mhz - $1500"));
        // UPGRADE stays hidden until a row is selected with the mouse.
        QVERIFY(!upgrade->isVisible());

        const QRect first = list->visualItemRect(list->item(0));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, first.center());
        QVERIFY(upgrade->isVisible());
        // UPGRADE lies clear of the CPU box and its list, and of CLOSE beside it.
        const QRect upgradeOnShop(upgrade->mapTo(shop, QPoint()), upgrade->size());
        QVERIFY(!upgradeOnShop.intersects(Child<QWidget>(shop, "cpuBox")->geometry()));
        QVERIFY(!upgradeOnShop.intersects(Child<QWidget>(shop, "closeButton")->geometry()));
        QVERIFY(shop->rect().contains(upgradeOnShop));
        upgrade->click();
        QVERIFY(Game::TakeMessage("Purchase Rejected", "There is nothing good about downgrading your system."));

        // Buys by the item's text. At 1500 in cash the 2800 CPU is refused as unaffordable before
        // any downgrade check applies.
        shop->buyCpu("166 Mhz - $2800");
        QVERIFY(Game::TakeMessage("Purchase Rejected", "You can not afford this upgrade."));

        QPointer<HardwareShop> closing = shop;
        game.state.agent.cash = 2800;
        shop->buyCpu("166 Mhz - $2800");
        // The shop is already hidden by the time its success box is taken, which is what the
        // test's name asks for.
        QVERIFY(closing->isHidden());
        QVERIFY(Game::TakeMessage("Faster CPU Installed", "The new hardware has been installed in your system."));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!closing);
        QCOMPARE(game.state.agent.cash, 0);
        // The CPU label only changes on the control center's clock tick, so a tick is forced
        // before reading "166 Mhz".
        game.control->clockTick();  // the one-second refresh
        QCOMPARE(game.control->findChild<QLabel*>("cpuLabel")->text(), QString("166 Mhz"));
    }
};

QTEST_MAIN(EconomyWindowTest)
#include "EconomyWindowTest.moc"
