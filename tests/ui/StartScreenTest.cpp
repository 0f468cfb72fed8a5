// SPDX-License-Identifier: GPL-3.0-or-later
// The start screen: the frame and selection by keys and mouse, what Enter and the three buttons do,
// the help page request and the display setting written on start.
#include <QDesktopServices>
#include <QPointer>
#include <QTest>
#include <QUrl>

#include "MenuTestSupport.h"
#include "platform/GameSettings.h"
#include "platform/Twips.h"
#include "ui/common/MessageBox.h"
#include "ui/common/PictureButton.h"
#include "ui/menu/StartScreen.h"

using namespace uitest;

// Receives the URLs the start screen asks the desktop to open.
class UrlCatcher : public QObject {
    Q_OBJECT

public:
    // Holds the URLs the start screen asked to open, in the order they were requested.
    QList<QUrl> opened;

public slots:
    // The slot name must match the "open" passed to QDesktopServices::setUrlHandler, which calls
    // it with the QUrl.
    void open(const QUrl& url) { opened.append(url); }
};

class StartScreenTest : public QObject {
    Q_OBJECT

    QTemporaryDir m_settings;
    // Passed by reference to every StartScreen and shared across all tests.
    GameSettings m_gameSettings;
    // A fresh home folder for each test, so the checks for the saved folder and support.html start
    // empty.
    std::unique_ptr<QTemporaryDir> m_home;
    std::unique_ptr<StartScreen> m_start;
    UrlCatcher m_urls;
    // Counts calls to onStartGame; reset in init.
    int m_starts = 0;

    template <typename Widget = QWidget>
    Widget* Child(const char* name) const
    {
        return m_start->findChild<Widget*>(name);
    }
    PictureButton* Button(const char* name) const { return Child<PictureButton>(name); }
    QString Hint() const { return Child<QLabel>("hintLine")->text(); }
    // Tests compare this pixmap by cacheKey to tell whether the picture was replaced.
    QPixmap ChoicePicture() const { return Child<QLabel>("choicePicture")->pixmap(); }

    // Frame placement rule: 120 twips left of the button, 100 above, 240 wider.
    void VerifyFrameAround(const QWidget* button)
    {
        // Only the left edge, top edge and width are checked; the frame's height is not.
        const QRect frame = Child("selectionFrame")->geometry();
        QCOMPARE(frame.left(), button->x() - TwipsToPixels(120));
        QCOMPARE(frame.top(), button->y() - TwipsToPixels(100));
        QCOMPARE(frame.width(), button->width() + TwipsToPixels(240));
    }

private slots:
    void initTestCase()
    {
        menutest::IsolateSettings(m_settings);
        // Routes file URLs to m_urls so that no real program opens them; cleanupTestCase removes
        // the handler.
        QDesktopServices::setUrlHandler("file", &m_urls, "open");
    }
    void cleanupTestCase() { QDesktopServices::unsetUrlHandler("file"); }

    void init()
    {
        // Clearing the settings before each test lets the startup test see DisplayConf empty
        // before it starts.
        menutest::ClearSettings();
        m_home = std::make_unique<QTemporaryDir>();
        m_start = std::make_unique<StartScreen>(menutest::HomePaths(*m_home, /*ownAssets*/ true), m_gameSettings);
        m_start->onStartGame = [this] { ++m_starts; };
        m_starts = 0;
        m_urls.opened.clear();
        m_start->show();
        // Waiting for the window to be exposed lets the key and mouse events that follow reach it.
        QVERIFY(QTest::qWaitForWindowExposed(m_start.get()));
    }
    void cleanup()
    {
        m_start.reset();
        m_home.reset();
    }

    void opensWithTheFirstChoiceFramedAndTheSavedFolderCreated()
    {
        QCOMPARE(m_start->windowTitle(), QString("Corvexis Hacker"));
        QCOMPARE(m_start->size(), QSize(341, 283));
        QCOMPARE(m_start->selection(), StartChoice::StartGame);
        VerifyFrameAround(Button("startButton"));
        QCOMPARE(Hint(), QString("// Start the game"));
        QVERIFY(Child("loadingLabel")->isHidden());
        QVERIFY(std::filesystem::is_directory(m_home->path().toStdString() + "/saved"));
    }

    void upAndDownWrapAndMoveOnlyTheFrame()
    {
        const QPixmap picture = ChoicePicture();
        // Down moves from StartGame to HowToPlay, then Exit, then wraps to StartGame; Up from
        // there wraps back to Exit and then HowToPlay.
        const struct {
            int key;
            StartChoice selection;
            const char* framed;
        } steps[] = {
            {Qt::Key_Down, StartChoice::HowToPlay, "howToPlayButton"}, {Qt::Key_Down, StartChoice::Exit, "exitButton"},
            {Qt::Key_Down, StartChoice::StartGame, "startButton"},     {Qt::Key_Up, StartChoice::Exit, "exitButton"},
            {Qt::Key_Up, StartChoice::HowToPlay, "howToPlayButton"},
        };
        for (const auto& step : steps) {
            Key(m_start.get(), step.key);
            QCOMPARE(m_start->selection(), step.selection);
            VerifyFrameAround(Button(step.framed));
        }
        // The hint line and the picture follow the keys too.
        QVERIFY(Hint() != QString("// Start the game"));
        QVERIFY(ChoicePicture().cacheKey() != picture.cacheKey());
        Key(m_start.get(), Qt::Key_Up);
        QCOMPARE(Hint(), QString("// Start the game"));
    }

    void enterStartsOnTheFirstChoiceIgnoresTheSecondAndExitsOnTheThird()
    {
        Key(m_start.get(), Qt::Key_Down);
        // With HowToPlay selected, Return does nothing: the screen stays, no start is counted and
        // no URL is opened.
        Key(m_start.get(), Qt::Key_Return);
        QVERIFY(m_start->isVisible());
        QCOMPARE(m_starts, 0);
        QVERIFY(m_urls.opened.isEmpty());

        Key(m_start.get(), Qt::Key_Down);
        Key(m_start.get(), Qt::Key_Return);
        // Return on Exit hides the screen without starting a game.
        QVERIFY(!m_start->isVisible());
        QCOMPARE(m_starts, 0);
    }

    void startingStoresTheDisplaySettingAndHandsOver()
    {
        QCOMPARE(menutest::StoredSetting("DisplayConf"), QString());
        // The keypad Enter starts the game just as Return does.
        Key(m_start.get(), Qt::Key_Enter);
        QCOMPARE(m_starts, 1);
        // DisplayConf is written only after the hand-over, so QTRY_COMPARE waits for it instead of
        // reading it at once.
        QTRY_COMPARE(menutest::StoredSetting("DisplayConf"), QString("2"));  // once the menu is up
        QVERIFY(!m_start->isVisible());
        QVERIFY(!Child("loadingLabel")->isHidden());
        QVERIFY(Button("startButton")->isHidden() && Button("exitButton")->isHidden()
                && Button("howToPlayButton")->isHidden() && Child("selectionFrame")->isHidden());
    }

    void hoveringAButtonFramesSelectsAndExplainsIt()
    {
        const QPixmap first = ChoicePicture();
        MoveTo(m_start.get(), CentreIn(m_start.get(), Button("howToPlayButton")));
        QCOMPARE(m_start->selection(), StartChoice::HowToPlay);
        VerifyFrameAround(Button("howToPlayButton"));
        QCOMPARE(Hint(), QString("// Learn how to play"));
        QVERIFY(ChoicePicture().cacheKey() != first.cacheKey());

        MoveTo(m_start.get(), CentreIn(m_start.get(), Button("exitButton")));
        QCOMPARE(m_start->selection(), StartChoice::Exit);
        QCOMPARE(Hint(), QString("// Exit"));
        // The keyboard goes on from the hovered choice.
        Key(m_start.get(), Qt::Key_Down);
        QCOMPARE(m_start->selection(), StartChoice::StartGame);
    }

    void helpButtonOpensThePageOrSaysWhereItIs()
    {
        const QString page = m_home->path() + "/support.html";
        auto boxText = [this] {
            const QList<MessageBox*> boxes = m_start->findChildren<MessageBox*>();
            return boxes.size() == 1 ? boxes.front()->text().remove(QChar(0x200B))
                                     : QString("%1 boxes").arg(boxes.size());
        };
        Click(m_start.get(), CentreIn(m_start.get(), Button("howToPlayButton")));
        QVERIFY(m_urls.opened.isEmpty());  // no support.html in this game folder
        // boxText strips zero-width spaces before it reads the text, or reports the number of
        // boxes when there is not exactly one.
        QVERIFY2(boxText().startsWith("The handbook is missing.") && boxText().endsWith(page), qPrintable(boxText()));
        // The box is deleted so the next check sees only boxes opened later.
        qDeleteAll(m_start->findChildren<MessageBox*>());

        QFile file(page);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("<html></html>");
        file.close();
        Click(m_start.get(), CentreIn(m_start.get(), Button("howToPlayButton")));
        QCOMPARE(m_urls.opened.size(), 1);
        QCOMPARE(m_urls.opened.front(), QUrl::fromLocalFile(page));
        QVERIFY(m_start->isVisible());
        QVERIFY(m_start->findChildren<MessageBox*>().isEmpty());

        // Replacing openUrl with one that fails leads to the second message, in which the page's
        // path is still named.
        m_start->openUrl = [](const QUrl&) { return false; };  // no browser on this desktop
        m_start->openHelpPage();
        QVERIFY2(boxText().startsWith("No web browser could be opened.") && boxText().endsWith(page),
                 qPrintable(boxText()));
    }

    void startAndExitButtonsShiftWhilePressed_data()
    {
        QTest::addColumn<int>("choice");
        QTest::newRow("start") << 1;
        QTest::newRow("exit") << 3;
    }
    void startAndExitButtonsShiftWhilePressed()
    {
        QFETCH(int, choice);
        // Choice 1 stands for the start button and 3 for the exit button, matching their places in
        // the row.
        PictureButton* button = Button(choice == 1 ? "startButton" : "exitButton");
        const QPoint rest = button->pos();
        const QPoint at = CentreIn(m_start.get(), button);
        Press(m_start.get(), at);
        // While pressed, the button sits one pixel right of and one pixel below its resting place.
        QCOMPARE(button->pos(), rest + QPoint(1, 1));
        Release(m_start.get(), at);
        // The release starts the game only for the start button; both buttons hide the screen.
        QCOMPARE(m_starts, choice == 1 ? 1 : 0);
        QVERIFY(!m_start->isVisible());
    }

    void cornerClickAreaEnds()
    {
        // The corner hides the screen without starting a game.
        Click(m_start.get(), CentreIn(m_start.get(), Child("closeCorner")));
        QVERIFY(!m_start->isVisible());
        QCOMPARE(m_starts, 0);
    }

    void decorationsRunOnlyWhileShown()
    {
        // Both timers run while the screen is shown, and hide and close each stop them both.
        const auto running = [this] { return m_start->blinkTimer().isActive() && m_start->stepTimer().isActive(); };
        const auto stopped = [this] { return !m_start->blinkTimer().isActive() && !m_start->stepTimer().isActive(); };
        QVERIFY(running());
        m_start->hide();
        QVERIFY(stopped());
        m_start->show();
        QVERIFY(running());
        m_start->close();
        QVERIFY(stopped());
    }

    void steppingSquareCyclesBetweenItsEnds()
    {
        // 4190 -> 4265 -> 4340 -> 4415 (past 4340) -> 4190.
        const int expected[] = {4265, 4340, 4415, 4190, 4265};
        for (int left : expected) {
            // stepTick is driven by hand; each tick moves the square 75 twips, and once it has
            // passed 4340 the next tick returns it to 4190.
            m_start->stepTick();
            QCOMPARE(Child("steppingSquare")->x(), TwipsToPixels(left));
        }
        const bool shown = Child("blinkSquare")->isVisible();
        // Each blinkTick flips the square's visibility.
        m_start->blinkTick();
        QCOMPARE(Child("blinkSquare")->isVisible(), !shown);
        QCOMPARE(m_start->blinkTimer().interval(), 1000);
        QCOMPARE(m_start->stepTimer().interval(), 400);
    }
};

QTEST_MAIN(StartScreenTest)
#include "StartScreenTest.moc"
