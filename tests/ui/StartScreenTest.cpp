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
    QList<QUrl> opened;

public slots:
    void open(const QUrl& url) { opened.append(url); }
};

class StartScreenTest : public QObject {
    Q_OBJECT

    QTemporaryDir m_settings;
    GameSettings m_gameSettings;
    std::unique_ptr<QTemporaryDir> m_home;
    std::unique_ptr<StartScreen> m_start;
    UrlCatcher m_urls;
    int m_starts = 0;

    // Frame placement rule: 120 twips left of the button, 100 above, 240 wider.
    void VerifyFrameAround(const QWidget* button)
    {
        const QRect frame = m_start->Shape1->geometry();
        QCOMPARE(frame.left(), button->x() - TwipsToPixels(120));
        QCOMPARE(frame.top(), button->y() - TwipsToPixels(100));
        QCOMPARE(frame.width(), button->width() + TwipsToPixels(240));
    }

private slots:
    void initTestCase()
    {
        menutest::IsolateSettings(m_settings);
        QDesktopServices::setUrlHandler("file", &m_urls, "open");
    }
    void cleanupTestCase() { QDesktopServices::unsetUrlHandler("file"); }

    void init()
    {
        menutest::ClearSettings();
        m_home = std::make_unique<QTemporaryDir>();
        m_start = std::make_unique<StartScreen>(menutest::HomePaths(*m_home, /*ownAssets*/ true), m_gameSettings);
        m_start->onStartGame = [this] { ++m_starts; };
        m_starts = 0;
        m_urls.opened.clear();
        m_start->show();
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
        QCOMPARE(m_start->Selection(), 1);
        VerifyFrameAround(m_start->Command1);
        QCOMPARE(m_start->Label3->text(), QString("// Start the game"));
        QVERIFY(m_start->ll->isHidden());
        QVERIFY(std::filesystem::is_directory(m_home->path().toStdString() + "/saved"));
    }

    void upAndDownWrapAndMoveOnlyTheFrame()
    {
        const QPixmap picture = m_start->Image4->pixmap();
        const struct {
            int key;
            int selection;
            QWidget* framed;
        } steps[] = {
            {Qt::Key_Down, 2, m_start->Command3}, {Qt::Key_Down, 3, m_start->Command2},
            {Qt::Key_Down, 1, m_start->Command1}, {Qt::Key_Up, 3, m_start->Command2},
            {Qt::Key_Up, 2, m_start->Command3},
        };
        for (const auto& step : steps) {
            Key(m_start.get(), step.key);
            QCOMPARE(m_start->Selection(), step.selection);
            VerifyFrameAround(step.framed);
        }
        // The hint line and the picture follow the keys too.
        QVERIFY(m_start->Label3->text() != QString("// Start the game"));
        QVERIFY(m_start->Image4->pixmap().cacheKey() != picture.cacheKey());
        Key(m_start.get(), Qt::Key_Up);
        QCOMPARE(m_start->Label3->text(), QString("// Start the game"));
    }

    void enterStartsOnTheFirstChoiceIgnoresTheSecondAndExitsOnTheThird()
    {
        Key(m_start.get(), Qt::Key_Down);
        Key(m_start.get(), Qt::Key_Return);
        QVERIFY(m_start->isVisible());
        QCOMPARE(m_starts, 0);
        QVERIFY(m_urls.opened.isEmpty());

        Key(m_start.get(), Qt::Key_Down);
        Key(m_start.get(), Qt::Key_Return);
        QVERIFY(!m_start->isVisible());
        QCOMPARE(m_starts, 0);
    }

    void startingStoresTheDisplaySettingAndHandsOver()
    {
        QCOMPARE(menutest::StoredSetting("DisplayConf"), QString());
        Key(m_start.get(), Qt::Key_Enter);
        QCOMPARE(m_starts, 1);
        QCOMPARE(menutest::StoredSetting("DisplayConf"), QString("2"));
        QVERIFY(!m_start->isVisible());
        QVERIFY(!m_start->ll->isHidden());
        QVERIFY(m_start->Command1->isHidden() && m_start->Command2->isHidden()
                && m_start->Command3->isHidden() && m_start->Shape1->isHidden());
    }

    void hoveringAButtonFramesSelectsAndExplainsIt()
    {
        const QPixmap first = m_start->Image4->pixmap();
        MoveTo(m_start.get(), CentreIn(m_start.get(), m_start->Command3));
        QCOMPARE(m_start->Selection(), 2);
        VerifyFrameAround(m_start->Command3);
        QCOMPARE(m_start->Label3->text(), QString("// Learn how to play"));
        QVERIFY(m_start->Image4->pixmap().cacheKey() != first.cacheKey());

        MoveTo(m_start.get(), CentreIn(m_start.get(), m_start->Command2));
        QCOMPARE(m_start->Selection(), 3);
        QCOMPARE(m_start->Label3->text(), QString("// Exit"));
        // The keyboard goes on from the hovered choice.
        Key(m_start.get(), Qt::Key_Down);
        QCOMPARE(m_start->Selection(), 1);
    }

    void helpButtonOpensThePageOrSaysWhereItIs()
    {
        const QString page = m_home->path() + "/support.html";
        auto boxText = [this] {
            const QList<MessageBox*> boxes = m_start->findChildren<MessageBox*>();
            return boxes.size() == 1 ? boxes.front()->text().remove(QChar(0x200B))
                                     : QString("%1 boxes").arg(boxes.size());
        };
        Click(m_start.get(), CentreIn(m_start.get(), m_start->Command3));
        QVERIFY(m_urls.opened.isEmpty());  // no support.html in this game folder
        QVERIFY2(boxText().startsWith("The handbook is missing.") && boxText().endsWith(page), qPrintable(boxText()));
        qDeleteAll(m_start->findChildren<MessageBox*>());

        QFile file(page);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("<html></html>");
        file.close();
        Click(m_start.get(), CentreIn(m_start.get(), m_start->Command3));
        QCOMPARE(m_urls.opened.size(), 1);
        QCOMPARE(m_urls.opened.front(), QUrl::fromLocalFile(page));
        QVERIFY(m_start->isVisible());
        QVERIFY(m_start->findChildren<MessageBox*>().isEmpty());

        m_start->openUrl = [](const QUrl&) { return false; };  // no browser on this desktop
        m_start->OpenHelpPage();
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
        PictureButton* button = choice == 1 ? m_start->Command1 : m_start->Command2;
        const QPoint rest = button->pos();
        const QPoint at = CentreIn(m_start.get(), button);
        Press(m_start.get(), at);
        QCOMPARE(button->pos(), rest + QPoint(1, 1));
        Release(m_start.get(), at);
        QCOMPARE(m_starts, choice == 1 ? 1 : 0);
        QVERIFY(!m_start->isVisible());
    }

    void cornerClickAreaEnds()
    {
        Click(m_start.get(), CentreIn(m_start.get(), m_start->Label2));
        QVERIFY(!m_start->isVisible());
        QCOMPARE(m_starts, 0);
    }

    void decorationsRunOnlyWhileShown()
    {
        QVERIFY(m_start->Timer1.isActive() && m_start->Timer2.isActive());
        m_start->hide();
        QVERIFY(!m_start->Timer1.isActive() && !m_start->Timer2.isActive());
        m_start->show();
        QVERIFY(m_start->Timer1.isActive() && m_start->Timer2.isActive());
        m_start->close();
        QVERIFY(!m_start->Timer1.isActive() && !m_start->Timer2.isActive());
    }

    void steppingSquareCyclesBetweenItsEnds()
    {
        // 4190 -> 4265 -> 4340 -> 4415 (past 4340) -> 4190.
        const int expected[] = {4265, 4340, 4415, 4190, 4265};
        for (int left : expected) {
            m_start->Timer2_Timer();
            QCOMPARE(m_start->Shape3->x(), TwipsToPixels(left));
        }
        const bool shown = m_start->Shape2->isVisible();
        m_start->Timer1_Timer();
        QCOMPARE(m_start->Shape2->isVisible(), !shown);
    }
};

QTEST_MAIN(StartScreenTest)
#include "StartScreenTest.moc"
