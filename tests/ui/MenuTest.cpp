// SPDX-License-Identifier: GPL-3.0-or-later
// The main menu as a screen: its opening state, the items by keyboard and mouse with the squares,
// the boxes they open, Esc and the other ways out, the decorations and the scrolling text, and the
// menu behind a running game, which starts nothing.
#include <QCheckBox>
#include <QLineEdit>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>

#include "MenuTestSupport.h"
#include "platform/GameSettings.h"
#include "platform/PictureLoader.h"
#include "platform/Twips.h"
#include "ui/common/PictureButton.h"
#include "ui/menu/MainMenu.h"
#include "ui/menu/MenuPictureBox.h"

using namespace uitest;
using namespace menutest;

// Qt Test fixture that drives the main menu through its public slots, simulated keys and mouse
// events, then checks boxes, highlight, squares, timers, stored settings and the commands sent to
// the session's sound. The settings folder is isolated once for the whole run. Each test gets a
// fresh temporary home, session and menu from init, and cleanup destroys them in the reverse
// order, menu first. m_state points into the session, so it is valid only between init and
// cleanup. OpenMenu can rebuild the menu mid-test after the state or settings have been changed,
// so the new menu reads them.
class MenuTest : public QObject {
    Q_OBJECT

    QTemporaryDir m_settings;
    // Per-test home folder; HomePaths builds the game paths under it, so files a test writes there
    // are seen by the next menu built.
    std::unique_ptr<QTemporaryDir> m_home;
    std::unique_ptr<TestSession> m_session;
    // Borrowed from m_session; never owned, and set back to null in cleanup before the session
    // goes.
    GameState* m_state = nullptr;
    // Reset before the session in cleanup and before each rebuild, since each menu is built from
    // *m_session.
    std::unique_ptr<MainMenu> m_menu;

    // Destroys any current menu before building the next, so only one menu exists at a time. With
    // ownAssets the assets are looked up in the temporary home as well, so a test can write its
    // own files there or leave them out.
    void OpenMenu(bool ownAssets = false)
    {
        m_menu.reset();
        // Paths are set before construction because the new menu reads them while it is built.
        m_state->paths = HomePaths(*m_home, ownAssets);
        m_menu = std::make_unique<MainMenu>(*m_session);
        // The offscreen screen is smaller than the play area; a desktop-sized menu keeps every
        // control inside the window.
        m_menu->resize(1280, 960);
        m_menu->show();
        // On failure QVERIFY returns only from this helper, so the calling test carries on and
        // fails at its next check.
        QVERIFY(QTest::qWaitForWindowExposed(m_menu.get()));
    }

    PictureButton* Item(MenuItem item) const { return ItemButton(m_menu.get(), item); }
    MenuPictureBox* PlayArea() const { return Find<MenuPictureBox>(m_menu.get(), "playArea"); }
    // Finds any descendant of the menu by object name, for widgets that have no typed accessor.
    QWidget* Child(const char* name) const { return Find(m_menu.get(), name); }

    // Checks both the menu's own idea of the visible box and the actual visibility of every box
    // widget, so two boxes open at once are caught.
    void VerifyOnlyBox(MenuBox box)
    {
        // Object name of each box widget; the NewAgent box is the one named signUpBox.
        const std::pair<const char*, MenuBox> boxes[] = {
            {"welcomeBox", MenuBox::Welcome}, {"signUpBox", MenuBox::NewAgent}, {"loadAgentBox", MenuBox::LoadAgent},
            {"optionsBox", MenuBox::Options}, {"topAgentsBox", MenuBox::TopAgents}, {"aboutBox", MenuBox::About}};
        QCOMPARE(m_menu->visibleBox(), box);
        // A box is built when first opened: one never opened is not there, and so not shown.
        for (const auto& [name, each] : boxes) {
            const QWidget* widget = m_menu->findChild<QWidget*>(name);
            QCOMPARE(widget && widget->isVisible(), each == box);
        }
    }

    // The squares stand at the given step of their four-position walk.
    void VerifySquaresAt(int step)
    {
        // Twip positions for steps 1 to 4, so step 2 reads index 1: the left square at (4640,
        // 3560) and the right at (5500, 3560).
        const QPoint left[] = {{4640, 3150}, {4640, 3560}, {4240, 3560}, {4240, 3150}};
        const QPoint right[] = {{5500, 3150}, {5500, 3560}, {5890, 3560}, {5890, 3150}};
        QCOMPARE(Child("leftSquare")->pos(), TwipPointToPixels(left[step - 1].x(), left[step - 1].y()));
        QCOMPARE(Child("rightSquare")->pos(), TwipPointToPixels(right[step - 1].x(), right[step - 1].y()));
    }

    QLineEdit* CodenameField() const { return Find<QLineEdit>(m_menu.get(), "codenameField"); }

private slots:
    // Runs once before all tests; every stored setting in this run goes under m_settings.
    void initTestCase() { IsolateSettings(m_settings); }

    void init()
    {
        // Stored settings are wiped per test, so a value one test writes, such as PlaySound "0",
        // never reaches the next.
        ClearSettings();
        m_home = std::make_unique<QTemporaryDir>();
        m_session = std::make_unique<TestSession>();
        m_state = &m_session->state();
        OpenMenu();
    }
    // Reverse of init's order: the menu goes before the session it was built from, and the home
    // folder last.
    void cleanup()
    {
        m_menu.reset();
        m_state = nullptr;
        m_session.reset();
        m_home.reset();
    }

    void opensOnTheWelcomeBoxWithTheFirstItemSelected()
    {
        // Stale state from an earlier game, set before rebuilding; the checks at the end show that
        // building the menu empties it.
        m_state->hackerPosts[3] = "old post";
        m_state->servers[5].ip = "10.0.0.5";
        OpenMenu();
        QCOMPARE(m_menu->windowTitle(), QString("Corvexis - Menu"));
        QVERIFY(m_menu->windowFlags() & Qt::FramelessWindowHint);
        VerifyOnlyBox(MenuBox::Welcome);
        QCOMPARE(m_menu->keyboardSelection(), MenuItem::NewAgent);
        QCOMPARE(m_menu->highlighted(), MenuItem::NewAgent);
        // The play area keeps a fixed 1024 by 768 and sits centred in the 1280 by 960 window that
        // OpenMenu sets.
        QCOMPARE(PlayArea()->size(), QSize(1024, 768));
        QCOMPARE(PlayArea()->geometry().center(), m_menu->rect().center());
        QCOMPARE(m_state->hackerPosts[3], std::string());
        QCOMPARE(m_state->servers[5].ip, std::string());
        QVERIFY(std::filesystem::is_directory(m_state->paths.savedDir));
        // The staged pictures are in place: the play area, an item, a box once opened (the boxes
        // behind the items are not built before).
        QVERIFY(!PlayArea()->picture().isNull());
        QVERIFY(!Item(MenuItem::LoadAgent)->picture().isNull());
        VerifySquaresAt(1);
        // Before showBox no sign-up box exists at all; showBox then builds it with its picture.
        QVERIFY(!m_menu->findChild<QWidget*>("signUpBox"));
        m_menu->showBox(MenuBox::NewAgent);
        QVERIFY(!Find<MenuPictureBox>(m_menu.get(), "signUpBox")->picture().isNull());
    }

    void menuTakesItsFirstPicturesDecodedAhead()
    {
        // The first pictures change after they were decoded ahead (as the start screen showed):
        // the menu shows the decoded ones, once.
        m_menu.reset();
        m_state->paths = HomePaths(*m_home, /*ownAssets*/ true);
        // The same list the start screen decodes ahead; all its files are overwritten below so
        // their colour tells where a picture came from.
        const std::vector<std::filesystem::path> first = MainMenu::firstPictures(m_state->paths);
        std::filesystem::create_directories(first.front().parent_path());
        const auto paint = [&first](QColor colour) {
            QImage picture(8, 6, QImage::Format_RGB32);
            picture.fill(colour);
            for (const std::filesystem::path& file : first)
                QVERIFY(picture.save(QString::fromStdString(file.string()), "PNG"));
        };
        // Green is decoded into the prefetch, then the files on disk turn red: any green picture
        // in the menu came from the prefetch, any red one was read again.
        paint(Qt::green);
        PicturePrefetch prefetch;
        prefetch.start(first);
        prefetch.waitUntilDecoded();
        paint(Qt::red);

        m_menu = std::make_unique<MainMenu>(*m_session, &prefetch);
        const auto colour = [](const QPixmap& picture) { return picture.toImage().pixelColor(0, 0); };
        QCOMPARE(colour(PlayArea()->picture()), QColor(Qt::green));
        QCOMPARE(colour(Find<MenuPictureBox>(m_menu.get(), "welcomeBox")->picture()), QColor(Qt::green));
        QCOMPARE(colour(Item(MenuItem::NewAgent)->picture()), QColor(Qt::green));  // highlighted
        QCOMPARE(colour(Item(MenuItem::Exit)->picture()), QColor(Qt::green));
        // The normal Exit picture, shown once highlighting moves off it, is also green, so the
        // prefetch supplied it as well.
        m_menu->highlight(MenuItem::Exit);
        QCOMPARE(colour(Item(MenuItem::Exit)->picture()), QColor(Qt::green));

        // Let go behind the control center, the play area is read again as the file is now.
        m_menu->releasePictures();
        QCOMPARE(colour(PlayArea()->picture()), QColor(Qt::red));
        QCOMPARE(colour(prefetch.take(first.front())), QColor(Qt::red));  // handed out once
    }

    void highlightShowsTheSelectedPictureOnlyOnOneItem()
    {
        // The first item is highlighted: its picture differs from the others' normal look and from
        // its own normal picture, which comes back when another item is highlighted.
        auto picture = [this](MenuItem item) { return Item(item)->picture().toImage(); };
        // Captured while NewAgent is highlighted, as it is right after opening.
        const QImage highlighted = picture(MenuItem::NewAgent);
        m_menu->highlight(MenuItem::LoadAgent);
        QVERIFY(picture(MenuItem::NewAgent) != highlighted);
        QVERIFY(picture(MenuItem::LoadAgent) != picture(MenuItem::NewAgent));
        // Highlighting nothing is allowed and leaves no item highlighted.
        m_menu->highlight(std::nullopt);
        QCOMPARE(m_menu->highlighted(), std::nullopt);
        m_menu->highlight(MenuItem::NewAgent);
        QCOMPARE(picture(MenuItem::NewAgent), highlighted);
    }

    void upAndDownWrapHighlightAndStepTheSquares()
    {
        const struct {
            int key;
            MenuItem selection;
        } steps[] = {{Qt::Key_Up, MenuItem::Exit},
                     {Qt::Key_Up, MenuItem::About},
                     {Qt::Key_Down, MenuItem::Exit},
                     {Qt::Key_Down, MenuItem::NewAgent},
                     {Qt::Key_Down, MenuItem::LoadAgent}};
        // Walks 1 to 4 and back to 1: from 1 the formula gives 2, from 4 it gives 4 % 4 + 1 = 1.
        // The five keys here give steps 2, 3, 4, 1, 2.
        int squareStep = 1;
        for (const auto& step : steps) {
            Key(m_menu.get(), step.key);
            squareStep = squareStep % 4 + 1;
            QCOMPARE(m_menu->keyboardSelection(), step.selection);
            QCOMPARE(m_menu->highlighted(), step.selection);
            VerifySquaresAt(squareStep);
        }
        VerifyOnlyBox(MenuBox::Welcome);  // moving the selection opens nothing
    }

    void enterOpensTheSelectedItem_data()
    {
        // Number of Down presses from the first item before Return; 0 opens NewAgent, 4 reaches
        // About.
        QTest::addColumn<int>("downs");
        QTest::addColumn<MenuBox>("box");
        QTest::newRow("new agent") << 0 << MenuBox::NewAgent;
        QTest::newRow("load agent") << 1 << MenuBox::LoadAgent;
        QTest::newRow("options") << 2 << MenuBox::Options;
        QTest::newRow("top agents") << 3 << MenuBox::TopAgents;
        QTest::newRow("about") << 4 << MenuBox::About;
    }
    void enterOpensTheSelectedItem()
    {
        QFETCH(int, downs);
        QFETCH(MenuBox, box);
        for (int i = 0; i < downs; ++i)
            Key(m_menu.get(), Qt::Key_Down);
        Key(m_menu.get(), Qt::Key_Return);
        VerifyOnlyBox(box);
        // Opening the sign-up box by keyboard puts focus in the codename field with its whole text
        // "new agent" selected, ready to be typed over.
        if (box == MenuBox::NewAgent) {
            QCOMPARE(QApplication::focusWidget(), CodenameField());
            QCOMPARE(CodenameField()->selectedText(), QString("new agent"));
        }
        QVERIFY(m_menu->isVisible());
    }

    void enterOnTheLastItemAndEscCloseTheMenuWritingTheOptions_data()
    {
        QTest::addColumn<QList<int>>("keys");
        // Up from the first item wraps to the last (Exit), then Return; the third row shows Esc
        // still closes the menu while the codename field has focus.
        QTest::newRow("Enter on item 6") << QList<int>{Qt::Key_Up, Qt::Key_Return};
        QTest::newRow("Esc") << QList<int>{Qt::Key_Escape};
        QTest::newRow("Esc while typing a codename") << QList<int>{Qt::Key_Return, Qt::Key_A, Qt::Key_Escape};
    }
    void enterOnTheLastItemAndEscCloseTheMenuWritingTheOptions()
    {
        QFETCH(QList<int>, keys);
        // Created before any key, so it sees the one menuClosed signal the close must emit.
        QSignalSpy closed(m_menu.get(), &MainMenu::menuClosed);
        MediaRecorder media(m_session->sound());
        m_menu->showBox(MenuBox::Options);
        Find<QCheckBox>(m_menu.get(), "soundCheck")->setChecked(false);  // not clicked: nothing written yet
        // An empty result means the key is absent from the settings.
        QCOMPARE(StoredSetting("PlaySound"), QString());
        for (int key : keys)
            Key(m_menu.get(), key);
        QVERIFY(!m_menu->isVisible());
        QCOMPARE(closed.count(), 1);
        // The close writes all three options: sound as the box now shows it, music and
        // save-on-exit at their default "1".
        QCOMPARE(StoredSetting("PlaySound"), QString("0"));
        QCOMPARE(StoredSetting("PlayMusic"), QString("1"));
        QCOMPARE(StoredSetting("SaveOnExit"), QString("1"));
        // Closing also stops and closes the menu's MIDI music.
        QVERIFY(media.Sent("stop Midi") && media.Sent("close Midi"));
    }

    void arrowsWhileTypingMoveTheMenuNotTheCursor()
    {
        Key(m_menu.get(), Qt::Key_Return);
        QLineEdit* name = CodenameField();
        // Typing goes into the field, so the cursor moves; the two Downs afterwards must reach the
        // menu and leave the text and cursor alone.
        QTest::keyClicks(name, "neo");
        const int cursor = name->cursorPosition();
        Key(m_menu.get(), Qt::Key_Down);
        Key(m_menu.get(), Qt::Key_Down);
        // Two Downs from NewAgent give LoadAgent and then Options, while the field keeps focus and
        // the box stays open.
        QCOMPARE(m_menu->keyboardSelection(), MenuItem::Options);
        QCOMPARE(name->text(), QString("neo"));
        QCOMPARE(name->cursorPosition(), cursor);
        QCOMPARE(QApplication::focusWidget(), name);
        VerifyOnlyBox(MenuBox::NewAgent);
    }

    void mouseHighlightsItemsAndTheBackgroundNone()
    {
        MoveTo(m_menu.get(), CentreIn(m_menu.get(), Item(MenuItem::Options)));
        QCOMPARE(m_menu->highlighted(), MenuItem::Options);
        VerifySquaresAt(2);
        // A few pixels within the same item is no change of highlight, so the squares do not step.
        MoveTo(m_menu.get(), CentreIn(m_menu.get(), Item(MenuItem::Options)) + QPoint(3, 1));
        VerifySquaresAt(2);  // the same item again: the squares stay
        MoveTo(m_menu.get(), CentreIn(m_menu.get(), Item(MenuItem::NewAgent)));
        QCOMPARE(m_menu->highlighted(), MenuItem::NewAgent);  // the keyboard's item, still a change
        VerifySquaresAt(3);

        // The background of the play area, left of the items and below the text panel.
        MoveTo(m_menu.get(), PlayArea()->mapTo(m_menu.get(), TwipPointToPixels(1800, 11000)));
        QCOMPARE(m_menu->highlighted(), std::nullopt);
        VerifySquaresAt(3);
        QCOMPARE(m_menu->keyboardSelection(), MenuItem::NewAgent);  // only Up and Down change it
    }

    void clickingAnItemShiftsItOpensItsBoxAndClicks()
    {
        MediaRecorder media(m_session->sound());
        QWidget* scores = Item(MenuItem::TopAgents);
        const QPoint rest = scores->pos();
        const QPoint at = CentreIn(m_menu.get(), scores);
        // Pressing alone shifts the item by one pixel right and down and plays nothing; the box
        // opens and the click sounds only on release.
        Press(m_menu.get(), at);
        QCOMPARE(scores->pos(), rest + QPoint(1, 1));
        QVERIFY(!media.SentContaining("wave"));
        Release(m_menu.get(), at);
        QCOMPARE(scores->pos(), rest);
        VerifyOnlyBox(MenuBox::TopAgents);
        QVERIFY(media.Sent("close wave "));
        // The click plays the wave file through close, open with alias and play commands, in that
        // order of sending.
        QVERIFY(media.Sent("open \"" + m_state->paths.assetFile("mid/si-5.wav").string() + "\" alias wave"));
        QVERIFY(media.Sent("play wave "));
    }

    void clickSoundFollowsItsSetting()
    {
        // Written before the recorder and before the click, so the menu reads sound as off when
        // the click comes.
        GameSettings().setValue(SettingKey::PlaySound, "0");
        MediaRecorder media(m_session->sound());
        Click(m_menu.get(), CentreIn(m_menu.get(), Item(MenuItem::LoadAgent)));
        VerifyOnlyBox(MenuBox::LoadAgent);
        QVERIFY(!media.SentContaining("wave"));
    }

    void clickingTheLastItemOrTheCornerEnds()
    {
        Click(m_menu.get(), CentreIn(m_menu.get(), Item(MenuItem::Exit)));
        QVERIFY(!m_menu->isVisible());
        // The first click hid the menu, so it is rebuilt to try the exit corner on a fresh one.
        OpenMenu();
        Click(m_menu.get(), CentreIn(m_menu.get(), Child("exitCorner")));
        QVERIFY(!m_menu->isVisible());
    }

    void cornerMinimises()
    {
        Click(m_menu.get(), CentreIn(m_menu.get(), Child("minimiseCorner")));
        QVERIFY(m_menu->windowState() & Qt::WindowMinimized);
    }

    void animationsRunOnlyWhileTheMenuIsOnTheScreen()
    {
        const auto timers = [this] {
            return QList<bool>{m_menu->blinkTimer().isActive(), m_menu->stepTimer().isActive(),
                               m_menu->scrollTimer().isActive()};
        };
        const QList<bool> running{true, true, true};
        const QList<bool> stopped{false, false, false};
        QCOMPARE(timers(), running);
        // Minimised or hidden, all three stop; shown again, all three restart.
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
        // Welcome is last, so going back to it from another box is checked too.
        for (const MenuBox box : {MenuBox::NewAgent, MenuBox::LoadAgent, MenuBox::Options, MenuBox::TopAgents,
                                  MenuBox::About, MenuBox::Welcome}) {
            // Refilled before each call, so every box, Welcome included, must clear it on its own.
            m_state->shutDownServers = {"1.2.3.4"};
            m_menu->showBox(box);
            VerifyOnlyBox(box);
            QVERIFY(m_state->shutDownServers.empty());
        }
    }

    void keysInAMessageBoxStayThere()
    {
        // This Down reaches the menu before the message box exists, moving the selection to
        // LoadAgent.
        Key(m_menu.get(), Qt::Key_Down);
        // Guarded pointer because Esc may close the box and delete it; a null pointer then counts
        // as closed.
        QPointer<MessageBox> box = ShowMessage(*m_session, "Heading", "Text", MessageMode::Modeless);
        QVERIFY(box && box->hasFocus());
        // With the modeless box focused, this Down stays in the box and the selection remains
        // LoadAgent.
        Key(m_menu.get(), Qt::Key_Down);
        QCOMPARE(m_menu->keyboardSelection(), MenuItem::LoadAgent);
        Key(m_menu.get(), Qt::Key_Escape);
        QVERIFY(!box || !box->isVisible());
        QVERIFY(m_menu->isVisible());
    }

    void scrollingTextCyclesItsLinesWithABlankForASemicolon()
    {
        std::filesystem::create_directories(m_home->path().toStdString() + "/id");
        // Four CRLF lines: "first line", an empty one, " ; ", "third line".
        std::ofstream(m_home->path().toStdString() + "/id/fly.txt", std::ios::binary)
            << "first line\r\n\r\n ; \r\nthird line\r\n";
        OpenMenu(/*ownAssets*/ true);
        // Before any tick the panel holds 34 empty lines.
        QCOMPARE(m_menu->scrollingLines(), QStringList(34, QString()));

        // Each tick adds one line at index 33 and moves older ones up one. The four file lines
        // give a cycle of three shown lines, so the fourth tick starts over with "first line".
        const QString expected[] = {"first line", "", "third line", "first line", ""};
        for (int tick = 0; tick < 5; ++tick) {
            m_menu->scrollTick();
            QCOMPARE(m_menu->scrollingLines()[33], expected[tick]);
        }
        // After five ticks, from the bottom: 33 "", 32 "first line", 31 "third line", 30 "", 29
        // "first line", and 28 still one of the starting blanks.
        const QStringList lines = m_menu->scrollingLines();
        QCOMPARE(lines[32], QString("first line"));
        QCOMPARE(lines[31], QString("third line"));
        QCOMPARE(lines[29], QString("first line"));
        QCOMPARE(lines[28], QString());
        QCOMPARE(m_menu->scrollTimer().interval(), 600);
    }

    void withoutTheTextFileThePanelStaysEmpty()
    {
        // No fly.txt and no pictures: ticks still run, the panel stays blank and Return still
        // opens the sign-up box.
        OpenMenu(/*ownAssets*/ true);  // a game folder with no id at all: no pictures either
        QVERIFY(PlayArea()->picture().isNull());
        for (int tick = 0; tick < 3; ++tick)
            m_menu->scrollTick();
        QCOMPARE(m_menu->scrollingLines(), QStringList(34, QString()));
        Key(m_menu.get(), Qt::Key_Return);
        VerifyOnlyBox(MenuBox::NewAgent);  // still usable
    }

    void decorationsBlinkAndStep()
    {
        // 14420 -> 14560 -> 14700 (past 14580) -> 14420.
        const int expected[] = {14560, 14700, 14420, 14560};
        for (int left : expected) {
            m_menu->stepTick();
            QCOMPARE(Child("steppingSquare")->x(), TwipsToPixels(left));
        }
        // Whatever the square shows at first, one blink tick flips it.
        const bool shown = Child("blinkSquare")->isVisible();
        m_menu->blinkTick();
        QCOMPARE(Child("blinkSquare")->isVisible(), !shown);
        QCOMPARE(m_menu->blinkTimer().interval(), 900);
        QCOMPARE(m_menu->stepTimer().interval(), 400);
    }

    void behindARunningGameTheMenuStartsNothing()
    {
        MediaRecorder media(m_session->sound());
        // A widget on the stack stands as the control center and current screen for the rest of
        // the test.
        QWidget control;  // a control center is open
        m_session->setControlCenter(&control);
        m_session->setScreen(&control);
        m_state->agent.codename = "running";
        int started = 0;
        // Counts every game start the menu would report; it must stay at 0 while a game runs.
        m_menu->onGameStarted = [&started](MainMenu::GameStart) { ++started; };
        QSignalSpy closed(m_menu.get(), &MainMenu::menuClosed);

        // Raised all the same (a window manager can): its keys, items and boxes do nothing.
        m_menu->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_menu.get()));
        // The session's screen stays the control center even after the menu becomes active.
        QCOMPARE(m_session->screen(), &control);  // boxes of the game still open over the game
        QVERIFY(!media.Sent("play MenuMusic repeat"));
        for (const int key : {int(Qt::Key_Down), int(Qt::Key_Return), int(Qt::Key_Escape)})
            Key(m_menu.get(), key);
        Click(m_menu.get(), CentreIn(m_menu.get(), Item(MenuItem::NewAgent)));
        VerifyOnlyBox(MenuBox::Welcome);
        QVERIFY(m_menu->isVisible());

        // Even with the sign-up box open and filled, no agent replaces the running one.
        m_menu->showBox(MenuBox::NewAgent);
        Find<QLineEdit>(m_menu.get(), "codenameField")->setText("second");
        Find<QLineEdit>(m_menu.get(), "locationField")->setText("Oslo");
        Find<QLineEdit>(m_menu.get(), "emailField")->setText("s@x.net");
        // Called directly so the checks do not depend on any button; neither call may start a game
        // or write a save.
        m_menu->signUp();
        m_menu->loadSelectedAgent();
        QCOMPARE(started, 0);
        QCOMPARE(m_state->agent.codename, std::string("running"));
        // No save file for the new codename appears under the saved folder.
        QVERIFY(!std::filesystem::exists(m_state->paths.savedDir / "second.mlk"));

        // Closing it hides it and ends nothing.
        m_menu->close();
        QVERIFY(!m_menu->isVisible());
        QCOMPARE(closed.count(), 0);

        // Once the game is over the menu works again.
        m_session->setControlCenter(nullptr);
        m_menu->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_menu.get()));
        Click(m_menu.get(), CentreIn(m_menu.get(), Item(MenuItem::NewAgent)));
        VerifyOnlyBox(MenuBox::NewAgent);
    }

    void shownAgainTheMenuCoversTheDisplayWhereverItWasMoved()
    {
        const QRect display = m_menu->screen()->geometry();
        m_menu->hide();
        // Made small and partly off the display while hidden.
        m_menu->setGeometry(display.left() - 500, display.top() + 200, 400, 300);  // moved off, made small
        m_menu->show();
        // Show puts the window back at the display's top-left, at least the display's size, with
        // the play area centred in it.
        QCOMPARE(m_menu->pos(), display.topLeft());
        QVERIFY(m_menu->width() >= display.width() && m_menu->height() >= display.height());
        QCOMPARE(PlayArea()->geometry().center(), m_menu->rect().center());
    }

    void becomingActiveStartsTheMenuMusicWhenOn_data()
    {
        QTest::addColumn<QString>("playMusic");
        QTest::addColumn<bool>("plays");
        // An absent PlayMusic setting plays just as "1" does.
        QTest::newRow("absent") << QString() << true;
        QTest::newRow("on") << QString("1") << true;
        QTest::newRow("off") << QString("0") << false;
    }
    void becomingActiveStartsTheMenuMusicWhenOn()
    {
        QFETCH(QString, playMusic);
        QFETCH(bool, plays);
        // Torn down before writing the setting, so the menu built by OpenMenu reads the new value.
        m_menu.reset();
        if (!playMusic.isEmpty())
            GameSettings().setValue(SettingKey::PlayMusic, playMusic);
        // Attached before OpenMenu, so any command sent when the menu becomes active is recorded.
        MediaRecorder media(m_session->sound());
        OpenMenu();
        m_menu->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_menu.get()));
        QCOMPARE(media.Sent("play MenuMusic repeat"), plays);
        // Once active, the menu becomes the session's current screen.
        QCOMPARE(m_session->screen(), m_menu.get());
    }
};

// Builds the application and runs each private slot as a test, with init and cleanup around each
// one.
QTEST_MAIN(MenuTest)
#include "MenuTest.moc"
