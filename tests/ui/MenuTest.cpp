// The main menu as a screen: its opening state, the items by keyboard and mouse with the squares,
// the boxes they open, Esc and the other ways out, the decorations and the scrolling text.
#include <QPointer>
#include <QSignalSpy>
#include <QTest>

#include "MenuTestSupport.h"
#include "platform/GameSettings.h"
#include "platform/Twips.h"
#include "ui/common/PictureButton.h"
#include "ui/menu/LoadAgentBox.h"
#include "ui/menu/MainMenu.h"
#include "ui/menu/MenuPictureBox.h"
#include "ui/menu/OptionsBox.h"
#include "ui/menu/SignUpBox.h"
#include "ui/menu/TopAgentsBox.h"

using namespace uitest;
using namespace menutest;

class MenuTest : public QObject {
    Q_OBJECT

    QTemporaryDir m_settings;
    std::unique_ptr<QTemporaryDir> m_home;
    std::unique_ptr<TestSession> m_session;
    GameState* m_state = nullptr;
    std::unique_ptr<MainMenu> m_menu;

    void OpenMenu(bool ownAssets = false)
    {
        m_menu.reset();
        m_state->paths = HomePaths(*m_home, ownAssets);
        m_menu = std::make_unique<MainMenu>(*m_session);
        // The offscreen screen is smaller than the play area; a desktop-sized menu keeps every
        // control inside the window.
        m_menu->resize(1280, 960);
        m_menu->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_menu.get()));
    }

    QWidget* Item(int item) const { return m_menu->Menu[static_cast<std::size_t>(item)]; }

    QWidget* BoxWidget(int box) const
    {
        const std::array<QWidget*, 6> boxes{m_menu->BoxWelcome, m_menu->BoxNewGame, m_menu->BoxLoadFile,
                                            m_menu->BoxOptions, m_menu->BoxScores, m_menu->BoxAbout};
        return boxes[static_cast<std::size_t>(box)];
    }

    void VerifyOnlyBox(int box)
    {
        QCOMPARE(m_menu->VisibleBox(), box);
        for (int i = 0; i <= 5; ++i)
            QCOMPARE(BoxWidget(i)->isVisible(), i == box);
    }

    // The squares stand at the given step of their four-position walk.
    void VerifySquaresAt(int step)
    {
        const QPoint s1[] = {{4640, 3150}, {4640, 3560}, {4240, 3560}, {4240, 3150}};
        const QPoint s2[] = {{5500, 3150}, {5500, 3560}, {5890, 3560}, {5890, 3150}};
        QCOMPARE(m_menu->s1->pos(), TwipPointToPixels(s1[step - 1].x(), s1[step - 1].y()));
        QCOMPARE(m_menu->s2->pos(), TwipPointToPixels(s2[step - 1].x(), s2[step - 1].y()));
    }

private slots:
    void initTestCase() { IsolateSettings(m_settings); }

    void init()
    {
        ClearSettings();
        m_home = std::make_unique<QTemporaryDir>();
        m_session = std::make_unique<TestSession>();
        m_state = &m_session->state();
        OpenMenu();
    }
    void cleanup()
    {
        m_menu.reset();
        m_state = nullptr;
        m_session.reset();
        m_home.reset();
    }

    void opensOnTheWelcomeBoxWithTheFirstItemSelected()
    {
        m_state->hackerPosts[3] = "old post";
        m_state->servers[5].ip = "10.0.0.5";
        OpenMenu();
        QCOMPARE(m_menu->windowTitle(), QString("Corvexis - Menu"));
        QVERIFY(m_menu->windowFlags() & Qt::FramelessWindowHint);
        VerifyOnlyBox(0);
        QCOMPARE(m_menu->KeyboardSelection(), 1);
        QCOMPARE(m_menu->Highlighted(), 1);
        QCOMPARE(m_menu->Picture1->size(), QSize(1024, 768));
        QCOMPARE(m_menu->Picture1->geometry().center(), m_menu->rect().center());
        QCOMPARE(m_state->hackerPosts[3], std::string());
        QCOMPARE(m_state->servers[5].ip, std::string());
        QVERIFY(std::filesystem::is_directory(m_state->paths.savedDir));
        // The staged pictures are in place: the play area, an item, a box.
        QVERIFY(!m_menu->Picture1->picture().isNull());
        QVERIFY(!static_cast<PictureButton*>(Item(2))->picture().isNull());
        QVERIFY(!m_menu->BoxNewGame->picture().isNull());
        VerifySquaresAt(1);
    }

    void highlightShowsTheSelectedPictureOnlyOnOneItem()
    {
        // Item 1 is highlighted: its picture differs from the others' normal look and from its
        // own normal picture, which comes back when another item is highlighted.
        auto picture = [this](int item) { return static_cast<PictureButton*>(Item(item))->picture().toImage(); };
        const QImage highlighted = picture(1);
        m_menu->SetSel(2);
        QVERIFY(picture(1) != highlighted);
        QVERIFY(picture(2) != picture(1));
        m_menu->SetSel(0);
        QCOMPARE(m_menu->Highlighted(), 0);
        m_menu->SetSel(1);
        QCOMPARE(picture(1), highlighted);
    }

    void upAndDownWrapHighlightAndStepTheSquares()
    {
        const struct {
            int key;
            int selection;
        } steps[] = {{Qt::Key_Up, 6}, {Qt::Key_Up, 5}, {Qt::Key_Down, 6}, {Qt::Key_Down, 1}, {Qt::Key_Down, 2}};
        int squareStep = 1;
        for (const auto& step : steps) {
            Key(m_menu.get(), step.key);
            squareStep = squareStep % 4 + 1;
            QCOMPARE(m_menu->KeyboardSelection(), step.selection);
            QCOMPARE(m_menu->Highlighted(), step.selection);
            VerifySquaresAt(squareStep);
        }
        VerifyOnlyBox(0);  // moving the selection opens nothing
    }

    void enterOpensTheSelectedItem_data()
    {
        QTest::addColumn<int>("item");
        for (int item = 1; item <= 5; ++item)
            QTest::newRow(QByteArray::number(item)) << item;
    }
    void enterOpensTheSelectedItem()
    {
        QFETCH(int, item);
        for (int i = 1; i < item; ++i)
            Key(m_menu.get(), Qt::Key_Down);
        Key(m_menu.get(), Qt::Key_Return);
        VerifyOnlyBox(item);
        if (item == 1) {
            QCOMPARE(QApplication::focusWidget(), m_menu->BoxNewGame->txtName);
            QCOMPARE(m_menu->BoxNewGame->txtName->selectedText(), QString("new agent"));
        }
        QVERIFY(m_menu->isVisible());
    }

    void enterOnTheLastItemAndEscCloseTheMenuWritingTheOptions_data()
    {
        QTest::addColumn<QList<int>>("keys");
        QTest::newRow("Enter on item 6") << QList<int>{Qt::Key_Up, Qt::Key_Return};
        QTest::newRow("Esc") << QList<int>{Qt::Key_Escape};
        QTest::newRow("Esc while typing a codename") << QList<int>{Qt::Key_Return, Qt::Key_A, Qt::Key_Escape};
    }
    void enterOnTheLastItemAndEscCloseTheMenuWritingTheOptions()
    {
        QFETCH(QList<int>, keys);
        QSignalSpy closed(m_menu.get(), &MainMenu::menuClosed);
        MediaRecorder media(m_session->sound());
        m_menu->BoxOptions->chkSound->setChecked(false);  // not clicked: nothing written yet
        QCOMPARE(StoredSetting("PlaySound"), QString());
        for (int key : keys)
            Key(m_menu.get(), key);
        QVERIFY(!m_menu->isVisible());
        QCOMPARE(closed.count(), 1);
        QCOMPARE(StoredSetting("PlaySound"), QString("0"));
        QCOMPARE(StoredSetting("PlayMusic"), QString("1"));
        QCOMPARE(StoredSetting("SaveOnExit"), QString("1"));
        QVERIFY(media.Sent("stop Midi") && media.Sent("close Midi"));
    }

    void arrowsWhileTypingMoveTheMenuNotTheCursor()
    {
        Key(m_menu.get(), Qt::Key_Return);
        QLineEdit* name = m_menu->BoxNewGame->txtName;
        QTest::keyClicks(name, "neo");
        const int cursor = name->cursorPosition();
        Key(m_menu.get(), Qt::Key_Down);
        Key(m_menu.get(), Qt::Key_Down);
        QCOMPARE(m_menu->KeyboardSelection(), 3);
        QCOMPARE(name->text(), QString("neo"));
        QCOMPARE(name->cursorPosition(), cursor);
        QCOMPARE(QApplication::focusWidget(), name);
        VerifyOnlyBox(1);
    }

    void mouseHighlightsItemsAndTheBackgroundNone()
    {
        MoveTo(m_menu.get(), CentreIn(m_menu.get(), Item(3)));
        QCOMPARE(m_menu->Highlighted(), 3);
        VerifySquaresAt(2);
        MoveTo(m_menu.get(), CentreIn(m_menu.get(), Item(3)) + QPoint(3, 1));
        VerifySquaresAt(2);  // the same item again: the squares stay
        MoveTo(m_menu.get(), CentreIn(m_menu.get(), Item(1)));
        QCOMPARE(m_menu->Highlighted(), 1);  // item 1 was the keyboard's, still a change
        VerifySquaresAt(3);

        // The background of the play area, left of the items and below the text panel.
        MoveTo(m_menu.get(), m_menu->Picture1->mapTo(m_menu.get(), TwipPointToPixels(1800, 11000)));
        QCOMPARE(m_menu->Highlighted(), 0);
        VerifySquaresAt(3);
        QCOMPARE(m_menu->KeyboardSelection(), 1);  // only Up and Down change it
    }

    void clickingAnItemShiftsItOpensItsBoxAndClicks()
    {
        MediaRecorder media(m_session->sound());
        QWidget* scores = Item(4);
        const QPoint rest = scores->pos();
        const QPoint at = CentreIn(m_menu.get(), scores);
        Press(m_menu.get(), at);
        QCOMPARE(scores->pos(), rest + QPoint(1, 1));
        QVERIFY(!media.SentContaining("wave"));
        Release(m_menu.get(), at);
        QCOMPARE(scores->pos(), rest);
        VerifyOnlyBox(4);
        QVERIFY(media.Sent("close wave "));
        QVERIFY(media.Sent("open \"" + m_state->paths.assetFile("mid/si-5.wav").string() + "\" alias wave"));
        QVERIFY(media.Sent("play wave "));
    }

    void clickSoundFollowsItsSetting()
    {
        GameSettings().setValue(SettingKey::PlaySound, "0");
        MediaRecorder media(m_session->sound());
        Click(m_menu.get(), CentreIn(m_menu.get(), Item(2)));
        VerifyOnlyBox(2);
        QVERIFY(!media.SentContaining("wave"));
    }

    void clickingTheLastItemOrTheCornerEnds()
    {
        Click(m_menu.get(), CentreIn(m_menu.get(), Item(6)));
        QVERIFY(!m_menu->isVisible());
        OpenMenu();
        Click(m_menu.get(), CentreIn(m_menu.get(), m_menu->Label4));
        QVERIFY(!m_menu->isVisible());
    }

    void cornerMinimises()
    {
        Click(m_menu.get(), CentreIn(m_menu.get(), m_menu->Label5));
        QVERIFY(m_menu->windowState() & Qt::WindowMinimized);
    }

    void animationsRunOnlyWhileTheMenuIsOnTheScreen()
    {
        const auto timers = [this] {
            return QList<bool>{m_menu->Timer1.isActive(), m_menu->Timer2.isActive(), m_menu->tmrFly.isActive()};
        };
        const QList<bool> running{true, true, true};
        const QList<bool> stopped{false, false, false};
        QCOMPARE(timers(), running);
        m_menu->showMinimized();  // behind the control center
        QCOMPARE(timers(), stopped);
        m_menu->showNormal();
        QCOMPARE(timers(), running);
        m_menu->hide();
        QCOMPARE(timers(), stopped);
        m_menu->show();
        QCOMPARE(timers(), running);
    }

    void showBoxShowsExactlyOneAndForgetsShutDownServers()
    {
        const struct {
            int item;
            int box;
        } cases[] = {{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}, {0, 0}, {6, 0}, {7, 0}, {-1, 0}};
        for (const auto& c : cases) {
            m_state->shutDownServers = {"1.2.3.4"};
            m_menu->ShowBox(c.item);
            VerifyOnlyBox(c.box);
            QVERIFY(m_state->shutDownServers.empty());
        }
    }

    void keysInAMessageBoxStayThere()
    {
        Key(m_menu.get(), Qt::Key_Down);
        QPointer<MessageBox> box = ShowMessage(*m_session, "Heading", "Text", MessageMode::Modeless);
        QVERIFY(box && box->hasFocus());
        Key(m_menu.get(), Qt::Key_Down);
        QCOMPARE(m_menu->KeyboardSelection(), 2);
        Key(m_menu.get(), Qt::Key_Escape);
        QVERIFY(!box || !box->isVisible());
        QVERIFY(m_menu->isVisible());
    }

    void scrollingTextCyclesItsLinesWithABlankForASemicolon()
    {
        std::filesystem::create_directories(m_home->path().toStdString() + "/id");
        std::ofstream(m_home->path().toStdString() + "/id/fly.txt", std::ios::binary)
            << "first line\r\n\r\n ; \r\nthird line\r\n";
        OpenMenu(/*ownAssets*/ true);
        for (QLabel* line : m_menu->d)
            QCOMPARE(line->text(), QString());

        const QString expected[] = {"first line", "", "third line", "first line", ""};
        for (int tick = 0; tick < 5; ++tick) {
            m_menu->tmrFly_Timer();
            QCOMPARE(m_menu->d[33]->text(), expected[tick]);
        }
        QCOMPARE(m_menu->d[32]->text(), QString("first line"));
        QCOMPARE(m_menu->d[31]->text(), QString("third line"));
        QCOMPARE(m_menu->d[29]->text(), QString("first line"));
        QCOMPARE(m_menu->d[28]->text(), QString());
        QCOMPARE(m_menu->tmrFly.interval(), 600);
    }

    void withoutTheTextFileThePanelStaysEmpty()
    {
        OpenMenu(/*ownAssets*/ true);  // a game folder with no id at all: no pictures either
        QVERIFY(m_menu->Picture1->picture().isNull());
        for (int tick = 0; tick < 3; ++tick)
            m_menu->tmrFly_Timer();
        for (QLabel* line : m_menu->d)
            QCOMPARE(line->text(), QString());
        Key(m_menu.get(), Qt::Key_Return);
        VerifyOnlyBox(1);  // still usable
    }

    void decorationsBlinkAndStep()
    {
        // 14420 -> 14560 -> 14700 (past 14580) -> 14420.
        const int expected[] = {14560, 14700, 14420, 14560};
        for (int left : expected) {
            m_menu->Timer2_Timer();
            QCOMPARE(m_menu->Shape3->x(), TwipsToPixels(left));
        }
        const bool shown = m_menu->Shape2->isVisible();
        m_menu->Timer1_Timer();
        QCOMPARE(m_menu->Shape2->isVisible(), !shown);
        QCOMPARE(m_menu->Timer1.interval(), 900);
        QCOMPARE(m_menu->Timer2.interval(), 400);
    }

    void becomingActiveStartsTheMenuMusicWhenOn_data()
    {
        QTest::addColumn<QString>("playMusic");
        QTest::addColumn<bool>("plays");
        QTest::newRow("absent") << QString() << true;
        QTest::newRow("on") << QString("1") << true;
        QTest::newRow("off") << QString("0") << false;
    }
    void becomingActiveStartsTheMenuMusicWhenOn()
    {
        QFETCH(QString, playMusic);
        QFETCH(bool, plays);
        m_menu.reset();
        if (!playMusic.isEmpty())
            GameSettings().setValue(SettingKey::PlayMusic, playMusic);
        MediaRecorder media(m_session->sound());
        OpenMenu();
        m_menu->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_menu.get()));
        QCOMPARE(media.Sent("play MenuMusic repeat"), plays);
        QCOMPARE(m_session->screen(), m_menu.get());
    }
};

QTEST_MAIN(MenuTest)
#include "MenuTest.moc"
