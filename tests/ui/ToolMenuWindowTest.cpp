// SPDX-License-Identifier: GPL-3.0-or-later
// The two tool menus of the control center: the columns they build, their places, highlights and
// pressed looks, the click sound, what an entry opens, and the ways a column closes.
#include <QTest>

#include "ControlTestSupport.h"
#include "platform/GameSettings.h"
#include "platform/Twips.h"
#include "ui/common/ToolWindow.h"
#include "ui/control/ControlLabel.h"

using namespace controltest;

namespace {

// Reads the entries of the open tool column top to bottom; with no column open the list is empty,
// which is what the close checks rely on.
QStringList Captions(const ControlCenter& control)
{
    QStringList captions;
    for (const ControlLabel* tool : control.toolEntries())
        captions << tool->text();
    return captions;
}

// Gives each entry's top in twips, read back from its pixel position, so the expected values have
// to go through OnPixelGrid before they are compared.
QList<int> Tops(const ControlCenter& control)
{
    QList<int> tops;
    for (const ControlLabel* tool : control.toolEntries())
        tops << uitest::PosTwips(tool).y();
    return tops;
}

// Sets each of the ten listed OwnedTools flags, so the column shows every entry those flags
// control; any other member of OwnedTools keeps its default.
OwnedTools Everything()
{
    OwnedTools all;
    // Walking pointers to the flags sets them all in one loop; a flag missing from this list would
    // stay at its default, and its entry would drop out of the "every tool" rows.
    for (bool* flag : {&all.ipLookup, &all.passCracker, &all.basicLookup, &all.shops, &all.autoProxy,
                       &all.fileRipper, &all.darkMarket, &all.chatServer, &all.hackerServer, &all.newsServer})
        *flag = true;
    return all;
}

// Twips survive the trip through whole pixels only to within 15.
QList<int> OnPixelGrid(QList<int> twips)
{
    // Runs each expected value through the same pixel round trip the widgets took, so QCOMPARE can
    // stay exact instead of allowing a tolerance.
    for (int& value : twips)
        value = PixelsToTwips(TwipsToPixels(value));
    return twips;
}

} // namespace

// Each test function gets a new ControlFixture from init and loses it in cleanup, so the control
// center, its state and its tool set start fresh every time; m_settings is set up once and lasts
// for the whole run.
class ToolMenuWindowTest : public QObject {
    Q_OBJECT

    QTemporaryDir m_settings;
    std::unique_ptr<ControlFixture> f;

private slots:
    // Runs once for the whole program, so anything stored in settings by one test or data row is
    // still there for the tests and rows after it.
    void initTestCase() { menutest::IsolateSettings(m_settings); }
    void init() { f = std::make_unique<ControlFixture>(); }
    void cleanup() { f.reset(); }

    void columnsForANewAgentAndOtherToolSets_data()
    {
        QTest::addColumn<bool>("everything");
        QTest::addColumn<bool>("advanced");
        QTest::addColumn<QStringList>("captions");
        // For example, the Advanced entries step by 295 (255 plus the 40 gap): 1935, 2230, 2525.
        QTest::addColumn<QList<int>>("tops");  // twips; 120 below the template, then 40 apart
        QTest::newRow("new agent, Advanced") << false << true << QStringList{"News Server", "Hacker Server", "Cancel"}
                                             << QList<int>{1935, 2230, 2525};
        QTest::newRow("new agent, Basic") << false << false
            << QStringList{"Basic Lookup", "Hardware", "Pass Cracker", "Software", "Dossier", "Cancel", "Exit..."}
            << QList<int>{2415, 2710, 3005, 3300, 3595, 3890, 4185};
        QTest::newRow("every tool, Advanced") << true << true
            << QStringList{"News Server", "Auto Proxy", "Chat Server", "IP Lookup", "Hacker Server", "Cancel"}
            << QList<int>{1935, 2230, 2525, 2820, 3115, 3410};
        QTest::newRow("every tool, Basic") << true << false
            << QStringList{"Basic Lookup", "Dark Market", "File Ripper", "Hardware", "Pass Cracker", "Software",
                           "Dossier", "Cancel", "Exit..."}
            << QList<int>{2415, 2710, 3005, 3300, 3595, 3890, 4185, 4480, 4775};
    }
    void columnsForANewAgentAndOtherToolSets()
    {
        QFETCH(bool, everything);
        QFETCH(bool, advanced);
        QFETCH(QStringList, captions);
        QFETCH(QList<int>, tops);
        ControlCenter* c = f->control;
        // The tool set has to be changed before the click, because the column is built from the
        // tools owned at the moment it opens.
        if (everything)
            f->state.tools = Everything();
        QWidget* image = Part(c, advanced ? "advancedToolsImage" : "basicToolsImage");
        // The click is sent to the control center at a point mapped from the image, so the real
        // hit test has to find the image; clicking the image widget directly would skip that.
        uitest::Click(c, image->mapTo(c, QPoint(20, 10)));
        // Lets events posted by the click run before the column is inspected.
        QCoreApplication::processEvents();
        QCOMPARE(Captions(*c), captions);
        QCOMPARE(Tops(*c), OnPixelGrid(tops));
        for (const ControlLabel* tool : c->toolEntries()) {
            QVERIFY(tool->isVisible());
            // Every entry shares one left edge, ToolEntryLeft, compared after the same pixel round
            // trip as the tops.
            QCOMPARE(uitest::PosTwips(tool).x(), PixelsToTwips(TwipsToPixels(ToolEntryLeft)));
        }
        // The quick list is hidden while a column is open and shown again when the column closes
        // (checked below).
        QVERIFY(!Part(c, "quickList")->isVisible());
        // The Advanced column pushes the Basic image below it: (255 + 40) x (entries + 1) + 1440 + 240.
        QWidget* basic = Part(c, "basicToolsImage");
        // Worked example: the new agent's Advanced column has 3 entries, so 295 × 4 + 1680 = 2860;
        // with every tool there are 6, giving 295 × 7 + 1680 = 3745. A Basic column leaves the
        // image at 1920.
        const int basicTop = advanced ? 295 * (static_cast<int>(captions.size()) + 1) + 1680 : 1920;
        QCOMPARE(uitest::PosTwips(basic).y(), PixelsToTwips(TwipsToPixels(basicTop)));

        c->closeToolColumn();
        QVERIFY(c->toolEntries().empty());
        // Closing returns the Basic image to its resting place; this is compared without the round
        // trip, because the value comes straight from the widget's own position.
        QCOMPARE(uitest::PosTwips(basic), QPoint(360, 1920));
        QVERIFY(Part(c, "quickList")->isVisible());
    }

    // Without the News Server, Hacker Server becomes the first entry, and its top is 1560 + 255 +
    // 40 = 1855 instead of 1935.
    void withoutTheNewsServerTheFirstEntryIsFortyBelow()
    {
        ControlCenter* c = f->control;
        f->state.tools.newsServer = false;
        c->openToolColumn(ToolMenu::Advanced);
        QCOMPARE(Captions(*c), QStringList({"Hacker Server", "Cancel"}));
        QCOMPARE(Tops(*c).front(), PixelsToTwips(TwipsToPixels(1560 + 255 + 40)));
    }

    void highlightMarkersAndPressedLook()
    {
        ControlCenter* c = f->control;
        c->openToolColumn(ToolMenu::Basic);
        ControlLabel* third = c->toolEntries()[2];
        QTest::mouseMove(third, QPoint(10, 5));
        // The highlight index counts from 1, so the entry at list index 2 reports 3; 0 means no
        // entry is highlighted (see below).
        QCOMPARE(c->highlightedToolEntry(), 3);
        QWidget* leftMarker = Part(c, "toolMarkerLeft");
        QWidget* rightMarker = Part(c, "toolMarkerRight");
        QWidget* highlight = Part(c, "toolHighlight");
        QVERIFY(leftMarker->isVisible() && rightMarker->isVisible() && highlight->isVisible());
        const int top = uitest::PosTwips(third).y();
        // The two markers sit 50 twips below the entry's top and the highlight band sits 60 above
        // it, each compared after the pixel round trip.
        QCOMPARE(uitest::PosTwips(leftMarker).y(), PixelsToTwips(TwipsToPixels(top + 50)));
        QCOMPARE(uitest::PosTwips(rightMarker).y(), uitest::PosTwips(leftMarker).y());
        QCOMPARE(uitest::PosTwips(highlight).y(), PixelsToTwips(TwipsToPixels(top - 60)));

        const QPoint home = third->pos();
        QTest::mousePress(third, Qt::LeftButton, {}, QPoint(10, 5));
        // Pressing moves the entry by one pixel right and down; releasing restores it.
        QCOMPARE(third->pos(), home + QPoint(1, 1));  // 20 twips
        QTest::mouseMove(third, QPoint(11, 6));
        // A small move while the button is held keeps the same entry highlighted.
        QCOMPARE(c->highlightedToolEntry(), 3);
        QTest::mouseRelease(third, Qt::LeftButton, {}, QPoint(40, 30));  // released elsewhere: no click
        QCOMPARE(third->pos(), home);
        QCoreApplication::processEvents();
        // The column still has all 7 Basic entries, which shows the release outside the entry
        // neither opened a tool nor closed the column.
        QCOMPARE(c->toolEntries().size(), std::size_t{7});

        // Over a menu image: the entry highlight goes, that image lights up.
        QTest::mouseMove(Part(c, "maskViewerImage"), QPoint(5, 5));
        QCOMPARE(c->highlightedToolEntry(), 0);
        QCOMPARE(c->highlightedMenuImage(), MenuImage::MaskViewer);
        // Leaving the entries clears the entry highlight but does not hide the markers.
        QVERIFY(leftMarker->isVisible());  // the markers stay until the column closes
    }

    void menuImagesPressAndClickWithTheSoundSetting_data()
    {
        QTest::addColumn<QString>("playSound");
        QTest::addColumn<bool>("clicks");
        // Rows run in the order they are added, so this row sees no stored PlaySound value yet;
        // the "off" row then stores "0", which stays in the shared settings for later tests.
        QTest::newRow("never stored") << QString() << true;
        QTest::newRow("off") << QString("0") << false;
    }
    void menuImagesPressAndClickWithTheSoundSetting()
    {
        QFETCH(QString, playSound);
        QFETCH(bool, clicks);
        // An empty value means nothing is written, leaving the setting as it was.
        if (!playSound.isEmpty())
            GameSettings().setValue(SettingKey::PlaySound, playSound);
        // Records the commands the session's sound object is sent, so the test can check for the
        // click sound.
        menutest::MediaRecorder media(f->session.sound());
        ControlCenter* c = f->control;
        for (const char* name : {"advancedToolsImage", "basicToolsImage"}) {
            QWidget* image = Part(c, name);
            const QPoint home = image->pos();
            QTest::mousePress(image, Qt::LeftButton, {}, QPoint(20, 10));
            // The Basic image has no pressed look.
            QCOMPARE(image->pos(), QString(name) == "basicToolsImage" ? home : home + QPoint(1, 1));
            // Commands sent during the press are dropped here, so only what the release sends
            // decides whether a click sound was made.
            media.commands.clear();
            QTest::mouseRelease(image, Qt::LeftButton, {}, QPoint(20, 10));
            QCOMPARE(image->pos(), home);
            // Looks for a command naming the click sound file: present when sound is on or never
            // stored, absent when it is set to "0".
            QCOMPARE(media.SentContaining("si-5.wav\" alias wave"), clicks);
        }
    }

    void entriesOpenTheirRegisteredWindowsAndCloseTheColumn()
    {
        ControlCenter* c = f->control;
        QStringList opened;
        // The opener receives the session and the screen it was opened from; the check inside
        // confirms that screen is the control center itself.
        f->session.setToolOpener(ToolEntry::PassCracker, [&](GameSession&, QWidget* screen) {
            QCOMPARE(screen, c);
            opened << "Pass Cracker";
        });
        c->openToolColumn(ToolMenu::Basic);
        // Entry numbers count from 1, and the new agent's Basic column runs Basic Lookup,
        // Hardware, Pass Cracker, so 3 picks Pass Cracker.
        c->toolEntryClicked(3);  // Pass Cracker
        QCOMPARE(opened, QStringList({"Pass Cracker"}));
        QVERIFY(c->toolEntries().empty());
        QVERIFY(Part(c, "quickList")->isVisible());

        // An entry whose window does not exist yet is listed and opens nothing.
        QVERIFY(!f->session.hasToolOpener(ToolEntry::Hardware));
        c->openToolColumn(ToolMenu::Basic);
        QCOMPARE(c->toolEntries()[1]->text(), QString("Hardware"));
        // This goes through a real click rather than toolEntryClicked, so the entry's own mouse
        // handling is covered as well; the column still closes even though nothing opens.
        uitest::Click(c, c->toolEntries()[1]->mapTo(c, QPoint(10, 5)));
        QCoreApplication::processEvents();
        QVERIFY(c->toolEntries().empty());
        QCOMPARE(opened.size(), 1);

        c->openToolColumn(ToolMenu::Advanced);
        // The new agent's Advanced column is News Server, Hacker Server, Cancel, so 3 is Cancel:
        // it closes the column and leaves the control center open.
        c->toolEntryClicked(3);  // Cancel
        QVERIFY(c->toolEntries().empty());
        QVERIFY(c->isVisible());

        c->openToolColumn(ToolMenu::Basic);
        // The seventh Basic entry is Exit...; it closes the control center, and the session stops
        // pointing to it.
        c->toolEntryClicked(7);  // Exit...
        // f->control may already be null here if the window was deleted, so the check allows
        // either a null pointer or a hidden window.
        QVERIFY(!f->control || !f->control->isVisible());
        QCOMPARE(f->session.controlCenter(), nullptr);
    }

    void columnClosesOverTheBackgroundTheRightAreaAndToolWindows()
    {
        ControlCenter* c = f->control;
        QWidget* quickList = Part(c, "quickList");
        c->openToolColumn(ToolMenu::Advanced);
        // Moving over the right hover area closes an open column and brings the quick list back.
        QTest::mouseMove(Part(c, "rightHoverArea"), QPoint(50, 50));
        QVERIFY(c->toolEntries().empty());
        QVERIFY(quickList->isVisible());

        c->openToolColumn(ToolMenu::Basic);
        QTest::mouseMove(Part(c, "advancedToolsImage"), QPoint(5, 5));
        QCOMPARE(c->highlightedMenuImage(), MenuImage::AdvancedTools);
        // A move outside the play area both closes the column and clears the menu image highlight.
        QTest::mouseMove(c, QPoint(2, 2));  // outside the play area
        QVERIFY(c->toolEntries().empty());
        QVERIFY(!c->highlightedMenuImage());
        QVERIFY(quickList->isVisible());

        // A tool window that closes menus, as the post viewer does.
        ToolWindowOptions options;
        // Only tool windows created with ToolMenuClosing::On close the menus when the pointer
        // moves over them.
        options.toolMenuClosing = ToolMenuClosing::On;
        auto* viewer = new ToolWindow(f->session, options);
        viewer->show();
        c->openToolColumn(ToolMenu::Advanced);
        QTest::mouseMove(viewer, QPoint(100, 100));
        QVERIFY(c->toolEntries().empty());
        QVERIFY(quickList->isVisible());
        // Once the column is gone, closeToolMenus has nothing left to close and returns false.
        QVERIFY(!f->session.closeToolMenus());  // nothing open any more
        viewer->close();
    }

    void exitControlsHoverAndLeave()
    {
        ControlCenter* c = f->control;
        auto* exitImage = Part<QLabel>(c, "exitImage");
        QWidget* exitLink = Part(c, "exitToMenu");
        // The image is saved as it looks at rest, so the hover and leave checks can compare
        // against it.
        const QImage normal = exitImage->pixmap().toImage();
        QTest::mouseMove(exitImage, QPoint(3, 3));
        QVERIFY(exitImage->pixmap().toImage() != normal);
        // Moving to the bare play area, not to another control, is what puts the exit image back.
        QTest::mouseMove(Part(c, "playArea"), QPoint(100, 75));  // bare play area, left of the hover area
        QCOMPARE(exitImage->pixmap().toImage(), normal);

        QTest::mouseMove(exitLink, QPoint(5, 5));
        // The exit link is drawn in grey (192, 192, 192) while hovered and returns to white once
        // the pointer moves elsewhere.
        QCOMPARE(exitLink->palette().color(QPalette::WindowText), QColor(192, 192, 192));
        QTest::mouseMove(Part(c, "advancedToolsImage"), QPoint(5, 5));
        QCOMPARE(exitLink->palette().color(QPalette::WindowText), QColor(255, 255, 255));

        uitest::Click(c, exitLink->mapTo(c, QPoint(5, 5)));
        QCoreApplication::processEvents();
        QVERIFY(!f->control || !f->control->isVisible());  // closed, and maybe deleted already
        QCOMPARE(f->session.controlCenter(), nullptr);
    }

    // Without a mouse: Alt+B opens the Basic column with the focus on its first entry, Up goes
    // round to the last ("Exit..."), Down back to the first, and Enter opens the focused tool.
    void toolColumnByKeys()
    {
        ControlCenter* c = f->control;
        QStringList opened;
        f->session.setToolOpener(ToolEntry::BasicLookup, [&](GameSession&, QWidget*) { opened << "Basic Lookup"; });
        // The window has to be active for hasFocus to be true on its entries.
        c->activateWindow();
        QTest::keyClick(c, Qt::Key_B, Qt::AltModifier);
        QVERIFY(c->toolColumnOpen());
        // The same reference is used through every key press below; each check refers to the one
        // column Alt+B opened.
        const auto& entries = c->toolEntries();
        QCOMPARE(entries.front()->text(), QString("Basic Lookup"));
        QVERIFY(entries.front()->hasFocus());
        QCOMPARE(c->highlightedToolEntry(), 1);
        QTest::keyClick(entries.front(), Qt::Key_Up);
        QVERIFY(entries.back()->hasFocus());
        QCOMPARE(entries.back()->text(), QString("Exit..."));
        // Because the index counts from 1, the last entry's index equals the number of entries,
        // which is 7 for the new agent's Basic column.
        QCOMPARE(c->highlightedToolEntry(), static_cast<int>(entries.size()));
        QTest::keyClick(entries.back(), Qt::Key_Down);
        QVERIFY(entries.front()->hasFocus());
        QTest::keyClick(entries.front(), Qt::Key_Return);
        // QTRY_VERIFY lets the event loop run until the column has closed, rather than checking
        // right after the key press.
        QTRY_VERIFY(!c->toolColumnOpen());
        QCOMPARE(opened, QStringList({"Basic Lookup"}));
    }
};

QTEST_MAIN(ToolMenuWindowTest)
#include "ToolMenuWindowTest.moc"
