// The dark market, the software shop and the hardware shop over a running control center, opened
// from the tool menus as the player opens them.
#include <QTest>

#include "ToolTestGame.h"
#include "ui/economy/DarkMarket.h"
#include "ui/economy/HardwareShop.h"
#include "ui/economy/SoftwareShop.h"
#include "ui/servers/PostTextBox.h"
#include "ui/servers/PostViewer.h"
#include "ui/servers/ServerWindows.h"
#include "ui/tools/ConnectionWindow.h"
#include "ui/tools/FileBrowser.h"
#include "ui/tools/FileRipper.h"
#include "ui/tools/ToolControls.h"

using tooltest::Game;
using namespace uitest;

namespace {


template <typename Window>
Window* Opened(Game& game)
{
    return game.session.openToolWindow<Window>();
}

// The file the ripper holds and shows as stored, as copying it from the browser leaves it.
FileRipper* RipperStoring(Game& game, const std::string& file)
{
    game.ChooseTool(ToolMenu::Basic, "File Ripper");
    auto* ripper = Opened<FileRipper>(game);
    game.state.agent.pickedFile = file;
    ripper->Timer2_Timer();
    ripper->CopyFile_Click();
    return ripper;
}

bool Offers(const DarkMarket* market, const QString& file, int price)
{
    const bool shown = market->lSellPrice->isVisible() && market->i1->isVisible() && market->i2->isVisible();
    if (file.isEmpty())
        return market->theFile->text() == "No File Selected" && !market->lSellPrice->isVisible()
            && !market->i1->isVisible() && !market->i2->isVisible();
    return market->theFile->text() == file && shown
        && market->lSellPrice->text() == QStringLiteral("Sell Price: $%1").arg(price);
}

std::vector<PostViewer*> Viewers(Game& game)
{
    return OpenWindowsOf<PostViewer>(game.control);
}

} // namespace

class EconomyWindowTest : public QObject {
    Q_OBJECT

private slots:
    void theSellBoxFollowsTheRipper()
    {
        Game game;
        game.state.tools.darkMarket = true;
        game.ChooseTool(ToolMenu::Basic, "Dark Market");
        DarkMarket* market = Opened<DarkMarket>(game);
        QVERIFY(market);
        QVERIFY(Offers(market, {}, 0));

        FileRipper* ripper = RipperStoring(game, "diary.txt");
        market->Timer2_Timer();
        QVERIFY(Offers(market, "diary.txt", 40));

        // The public box is shown: the hidden sell box is not refreshed meanwhile.
        market->Command1_Click();
        ripper->close();
        market->Timer2_Timer();
        QCOMPARE(market->theFile->text(), QString("diary.txt"));
        market->Command2_Click();
        market->Timer2_Timer();
        QVERIFY(Offers(market, {}, 0));  // the ripper is closed, though gxfile still holds the name
        QCOMPARE(game.state.agent.heldFile, std::string("diary.txt"));

        // A second "Dark Market" keeps the open window and its state.
        market->Command1_Click();
        game.ChooseTool(ToolMenu::Basic, "Dark Market");
        QCOMPARE(Opened<DarkMarket>(game), market);
        QVERIFY(market->BoxBuy->isVisible());
    }

    void aSalePaysTakesTheFileOffTheBrowserAndPaysHalfTheSecondTime()
    {
        Game game;
        game.state.tools.darkMarket = true;
        game.state.servers[4].file1 = "diary.txt";
        auto* connection = new ConnectionWindow(game.session);
        connection->show();
        connection->txtTarget->setText("10.1.1.1");
        connection->Connect_Now();
        connection->tpass->setText("abcdefgh");
        connection->CheckPass();
        connection->Files_Click();
        auto* browser = Opened<FileBrowser>(game);
        QVERIFY(browser);
        browser->SelFile(1);
        game.ChooseTool(ToolMenu::Basic, "File Ripper");
        auto* ripper = Opened<FileRipper>(game);
        ripper->Timer2_Timer();
        ripper->CopyFile_Click();
        game.ChooseTool(ToolMenu::Basic, "Dark Market");
        DarkMarket* market = Opened<DarkMarket>(game);
        QVERIFY(Offers(market, "diary.txt", 40));

        const int cash = game.state.agent.cash;
        QTest::mouseClick(market->i1, Qt::LeftButton);
        QCOMPARE(game.state.agent.cash, cash + 40);
        QVERIFY(Offers(market, {}, 0));  // at once: no second sale from a fast second click
        QVERIFY(!browser->f1->isVisible() && !browser->Shape1->isVisible());
        QCOMPARE(game.state.agent.heldFile, std::string());
        ripper->Timer2_Timer();
        QCOMPARE(ripper->theFile->text(), QString("No File Selected"));

        RipperStoring(game, "diary.txt");  // the same file, ripped again
        market->Timer2_Timer();
        QVERIFY(Offers(market, "diary.txt", 21));
        market->i1_Click();
        QCOMPARE(game.state.agent.cash, cash + 40 + 21);
    }

    void filesAreReadInThePostViewerWithTheirPercentSigns()
    {
        Game game;
        RegisterServerWindows(game.session);
        game.state.tools.darkMarket = true;
        game.state.publicFiles[1] = "lottery_algorithm.c";
        game.state.publicFiles[2] = "";
        game.ChooseTool(ToolMenu::Basic, "Dark Market");
        DarkMarket* market = Opened<DarkMarket>(game);
        market->Command1_Click();
        QCOMPARE(market->f[0]->text(), QString("lottery_algorithm.c"));
        QVERIFY(!market->BoxSell->isVisible());

        market->ViewPublicFile(1);
        QCOMPARE(Viewers(game).size(), std::size_t(1));
        PostViewer* viewer = Viewers(game).front();
        QCOMPARE(viewer->findChild<QLabel*>("heading")->text(), QString("lottery_algorithm.c"));
        QVERIFY(viewer->bodyText().contains("% 49) + 1;"));

        market->ViewPublicFile(2);  // an empty row: an empty viewer
        QCOMPARE(Viewers(game).size(), std::size_t(2));
        QCOMPARE(Viewers(game).back()->bodyText(), QString());
    }

    void softwareShowsTheSelectionAndBuysWhatIsAffordable()
    {
        Game game;
        RegisterServerWindows(game.session);
        game.state.tools.fileRipper = false;
        game.state.agent.cash = 3000;
        game.ChooseTool(ToolMenu::Basic, "Software");
        SoftwareShop* shop = Opened<SoftwareShop>(game);
        QVERIFY(shop);
        QCOMPARE(shop->lTool->text(), QString("Automatic Proxy"));
        QCOMPARE(shop->lCost->text(), QString("10000"));
        QTest::keyClick(shop->lis, Qt::Key_Down);
        QCOMPARE(shop->lTool->text(), QString("Chat Server"));
        QCOMPARE(shop->lCost->text(), QString("2500"));

        shop->lis->setCurrentRow(0);
        shop->Image8->click();
        QCOMPARE(Viewers(game).size(), std::size_t(1));
        const QString description = Viewers(game).front()->bodyText();
        QVERIFY2(description.contains("by 50%, which"), qPrintable(description));
        QVERIFY(description.contains("server.\n\nThis increases"));

        shop->PurchaseSoftware(1);
        QVERIFY(Game::TakeMessage("Purchase Rejected", "You can not afford this upgrade."));
        shop->lis->setCurrentRow(3);
        QCOMPARE(shop->lTool->text(), QString("File Ripper"));
        shop->Image7->click();
        QVERIFY(Game::TakeMessage("Software Installed", "It is now on the tools menu."));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!Opened<SoftwareShop>(game));
        QCOMPARE(game.state.agent.cash, 0);

        game.state.agent.cash = 5000;
        game.ChooseTool(ToolMenu::Basic, "File Ripper");  // listed now
        QVERIFY(Opened<FileRipper>(game));
        game.ChooseTool(ToolMenu::Basic, "Software");
        shop = Opened<SoftwareShop>(game);
        shop->lis->setCurrentRow(3);
        shop->Image7->click();
        QVERIFY(Game::TakeMessage("Purchase Rejected", "You already have this upgrade."));
        QCOMPARE(game.state.agent.cash, 5000);
        QCOMPARE(Opened<SoftwareShop>(game), shop);
    }

    void hardwareRefusesDowngradesAndClosesBeforeItsSuccessBox()
    {
        Game game;
        game.state.agent.cash = 1500;
        game.state.agent.cpuSpeed = 133;
        game.ChooseTool(ToolMenu::Basic, "Hardware");
        HardwareShop* shop = Opened<HardwareShop>(game);
        QVERIFY(shop);
        QCOMPARE(shop->listcpus->item(0)->text(), QString("133 Mhz - $1500"));
        QVERIFY(!shop->imUP->isVisible());

        const QRect first = shop->listcpus->visualItemRect(shop->listcpus->item(0));
        QTest::mouseClick(shop->listcpus->viewport(), Qt::LeftButton, {}, first.center());
        QVERIFY(shop->imUP->isVisible());
        shop->imUP->click();
        QVERIFY(Game::TakeMessage("Purchase Rejected", "There is nothing good about downgrading your system."));

        shop->BuyCpu("166 Mhz - $2800");
        QVERIFY(Game::TakeMessage("Purchase Rejected", "You can not afford this upgrade."));

        QPointer<HardwareShop> closing = shop;
        game.state.agent.cash = 2800;
        shop->BuyCpu("166 Mhz - $2800");
        QVERIFY(closing->isHidden());
        QVERIFY(Game::TakeMessage("Faster CPU Installed", "The new hardware has been installed in your system."));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!closing);
        QCOMPARE(game.state.agent.cash, 0);
        game.control->clockTick();  // the one-second refresh
        QCOMPARE(game.control->findChild<QLabel*>("cpuLabel")->text(), QString("166 Mhz"));
    }
};

QTEST_MAIN(EconomyWindowTest)
#include "EconomyWindowTest.moc"
