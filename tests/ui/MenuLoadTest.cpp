// SPDX-License-Identifier: GPL-3.0-or-later
// The menu's load box: the file list of `saved`, the preview, loading by button and double click,
// refused files, a damaged save shown before the game starts with the restore of the previous save,
// a copy under another name, an agent another window plays, and the delete with its five-second
// confirmation.
#include <QListWidget>
#include <QPointer>
#include <QTest>

#include "MenuTestSupport.h"
#include "persist/AgentFile.h"
#include "persist/AgentLock.h"
#include "persist/AtomicFile.h"
#include "platform/GameSettings.h"
#include "ui/common/PictureButton.h"
#include "ui/menu/DamagedSaveBox.h"
#include "ui/menu/LoadAgentBox.h"
#include "ui/menu/MainMenu.h"

using namespace uitest;
using namespace menutest;

// Each test slot runs against a fresh home directory, session and menu built in init, with the
// load box already open. The agents ace and bob are written before the menu is built, so its first
// list already holds them.
class MenuLoadTest : public QObject {
    Q_OBJECT

    QTemporaryDir m_settings;
    // A new temporary home for each slot, so saves made in one slot never show up in the next.
    // Cleanup drops it last, after the menu and session that use its paths.
    std::unique_ptr<QTemporaryDir> m_home;
    // Owns the game state that the menu reads and writes; m_state points into it and is cleared
    // together with it.
    std::unique_ptr<TestSession> m_session;
    GameState* m_state = nullptr;
    // Cleanup resets the menu explicitly before the session, because the menu is built from the
    // session and must not outlive it.
    std::unique_ptr<MainMenu> m_menu;
    // Every start the menu reports through onGameStarted, in order. Tests compare it with an empty
    // vector to prove that no game began.
    std::vector<MainMenu::GameStart> m_started;

    // Widgets are looked up by object name on every call instead of being cached, so each helper
    // reads the menu's current children.
    LoadAgentBox* Box() const { return Find<LoadAgentBox>(m_menu.get(), "loadAgentBox"); }
    QListWidget* FileList() const { return Find<QListWidget>(m_menu.get(), "fileList"); }
    PictureButton* Button(const char* name) const { return Find<PictureButton>(m_menu.get(), name); }
    QWidget* ConfirmButton() const { return Button("confirmDeleteButton"); }
    QString PreviewedCodename() const { return Find<QLabel>(m_menu.get(), "codenamePreview")->text(); }
    QString PreviewedCash() const { return Find<QLabel>(m_menu.get(), "cashPreview")->text(); }
    // True while the loading label is not hidden. Checked after a load or a refusal to see that
    // the label was taken down again.
    bool LoadingShown() const { return !Find(m_menu.get(), "loadingLabel")->isHidden(); }
    // Comes from the paths set in init, so the folder always lies inside this slot's temporary
    // home.
    std::filesystem::path Saved() const { return m_state->paths.savedDir; }

    // Row texts in display order. Tests compare them with alphabetically ordered lists, so the
    // list's order is part of what is checked.
    QStringList ListedFiles() const
    {
        QStringList names;
        for (int row = 0; row < FileList()->count(); ++row)
            names << FileList()->item(row)->text();
        return names;
    }

    // Finds the row by its exact text. The assertion catches a misspelled name in debug builds
    // before front() would read an empty list.
    QPoint FileRowCentre(const QString& name) const
    {
        const auto found = FileList()->findItems(name, Qt::MatchExactly);
        Q_ASSERT(!found.isEmpty());
        return FileList()->visualItemRect(found.front()).center();
    }

    void ClickFile(const QString& name)
    {
        // The click goes to the viewport rather than the list itself, because visualItemRect gives
        // rows in viewport coordinates.
        QTest::mouseClick(FileList()->viewport(), Qt::LeftButton, {}, FileRowCentre(name));
    }

    // Clicks at the button's centre mapped into the menu, so the press travels through the menu's
    // own event routing.
    void ClickButton(QWidget* button) { Click(m_menu.get(), CentreIn(m_menu.get(), button)); }

    // The one visible message box (there must be exactly one), closed after reading.
    std::pair<QString, QString> TakeMessage()
    {
        std::vector<MessageBox*> open;
        for (MessageBox* box : m_menu->findChildren<MessageBox*>())
            if (box->isVisible())
                open.push_back(box);
        // With zero or several open boxes, the count goes into the heading. The test's comparison
        // then fails with a readable value instead of indexing an empty vector.
        if (open.size() != 1)
            return {QString("%1 boxes open").arg(open.size()), QString()};
        std::pair<QString, QString> texts{open[0]->heading(), open[0]->text()};
        // Closing the box lets a later TakeMessage in the same test see only the next message.
        open[0]->close();
        return texts;
    }

    // Two saves of "cat", cash 100 then 200; the second is then cut to 40 %.
    std::string WriteDamagedCat()
    {
        GameState cat;
        cat.paths = m_state->paths;
        cat.agent.codename = "cat";
        cat.clock = GameClock{2, 5, 0, true};
        cat.agent.cash = 100;
        SaveAgentFile(cat);
        cat.agent.cash = 200;
        SaveAgentFile(cat);
        const std::string whole = ReadWholeFile(Saved() / "cat.mlk").bytes;
        // A fresh ofstream truncates the file before writing. The cut uses integer division, so
        // for example 1003 bytes become 1003 * 2 / 5 = 401.
        std::ofstream(Saved() / "cat.mlk", std::ios::binary) << whole.substr(0, whole.size() * 2 / 5);
        // Rereads the folder so the list reflects the cut file.
        Box()->refreshFileList();
        return ReadWholeFile(Saved() / "cat.mlk").bytes;
    }

    // Answers every damaged-save box with `button` once its modal loop runs (a second box is
    // cancelled), keeping the first box's text and whether the file was still untouched while it
    // showed, and counting the boxes.
    struct DamagedAnswer {
        QString text;
        // restoreOffered records whether the box offered the previous save. fileUntouched compares
        // the file with the damaged bytes while the box is up, proving nothing was written before
        // the answer.
        bool restoreOffered = false;
        bool fileUntouched = false;
        int boxes = 0;
    };
    // The lambda captures answer by reference and button as a raw pointer, so both must outlive
    // the timer. Each caller declares the timer after the answer, which makes the timer go first.
    void AnswerDamaged(const char* button, const std::string& untouched, DamagedAnswer& answer, QTimer& timer,
                       const char* file = "cat.mlk")
    {
        // A zero-interval timer fires whenever the event loop is idle, including inside the box's
        // modal loop, so the lambda polls until the box appears.
        timer.setInterval(0);
        connect(&timer, &QTimer::timeout, this, [this, button, untouched, file, &answer] {
            // Outside a modal loop the box has not been shown yet, so this tick does nothing and
            // waits for the next one.
            if (ModalDepth() == 0)
                return;
            DamagedSaveBox* box = m_menu->findChild<DamagedSaveBox*>();
            if (!box || !box->isVisible())
                return;
            // The first box gets the chosen button. Any later box is cancelled so the test cannot
            // hang in a second modal loop, and the count lets tests demand exactly one box.
            if (++answer.boxes > 1) {
                QTest::mouseClick(box->findChild<PictureButton*>("cancelButton"), Qt::LeftButton);
                return;
            }
            answer.text = box->text();
            answer.restoreOffered = box->offersRestore();
            answer.fileUntouched = ReadWholeFile(Saved() / file).bytes == untouched;
            // Saves a picture of the box beside the test binaries for looking at its layout;
            // nothing reads the picture back.
            box->grab().save(QString(CORVEXIS_TEST_BIN_DIR) + "/../damaged-save-report.png");
            QTest::mouseClick(box->findChild<PictureButton*>(button), Qt::LeftButton);
        });
        timer.start();
    }

    void WriteAce()
    {
        // ace carries every field the load tests check: cash from score, CPU speed, held file, the
        // day, and two quick-list entries, the first of them marked.
        WriteAgentFile(Saved(), "ace.mlk",
                       {"agent:ace", "email:ace@x.net", "owned:3", "location:Oslo", "score:4321",
                        "cpuspeed:300", "gxfile:loot.txt", "timeday:4", "timehour:7", "timeminute:30",
                        "tools:11111111111", "datalist:1.2.3.4 *", "datalist:5.6.7.8"});
    }

private slots:
    // Points the settings at a temporary directory once for all slots, so the player's real
    // settings are neither read nor changed.
    void initTestCase() { IsolateSettings(m_settings); }

    void init()
    {
        // Cleared before each slot so that a setting such as music off does not carry over into
        // the next slot.
        ClearSettings();
        m_home = std::make_unique<QTemporaryDir>();
        m_session = std::make_unique<TestSession>();
        m_state = &m_session->state();
        m_state->paths = HomePaths(*m_home);
        WriteAce();
        // bob is written by codename with cash 150 and is listed as bob.mlk.
        WriteAgentFile(Saved(), "bob", 150);
        m_menu = std::make_unique<MainMenu>(*m_session);
        m_menu->resize(1280, 960);
        m_started.clear();
        // Records each start instead of running a game, so tests can check the kind of start and
        // that a refused load started none.
        m_menu->onGameStarted = [this](MainMenu::GameStart how) { m_started.push_back(how); };
        m_menu->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_menu.get()));
        // Opens the load box through its menu item, as a player would. The comparison below stops
        // the slot early if the box did not open.
        Click(m_menu.get(), CentreIn(m_menu.get(), ItemButton(m_menu.get(), MenuItem::LoadAgent)));
        QCOMPARE(m_menu->visibleBox(), MenuBox::LoadAgent);
    }
    void cleanup()
    {
        // Teardown order is menu, then the pointer into the session, then the session, then the
        // home, so nothing outlives what it refers to.
        m_menu.reset();
        m_state = nullptr;
        m_session.reset();
        m_home.reset();
    }

    void listsTheAgentFilesAndPreviewsWithoutTouchingTheGame()
    {
        // Before any click, the preview shows placeholder texts and zero cash.
        QCOMPARE(ListedFiles(), (QStringList{"ace.mlk", "bob.mlk"}));
        QCOMPARE(PreviewedCodename(), QString("None Specified"));
        QCOMPARE(PreviewedCash(), QString("0"));

        // Values set in the running game before the click prove that the preview fills only its
        // own labels and leaves the game's state unchanged.
        m_state->agent.heldFile = "mine.txt";
        m_state->hackerPosts[12] = "a post of the game in memory";
        ClickFile("ace.mlk");
        QCOMPARE(PreviewedCodename(), QString("ace"));
        QCOMPARE(PreviewedCash(), QString("4321"));
        QCOMPARE(m_state->agent.heldFile, std::string("mine.txt"));
        QCOMPARE(m_state->hackerPosts[12], std::string("a post of the game in memory"));
        QCOMPARE(m_state->savedQuickList[1], std::string());
        QVERIFY(m_started.empty());

        // A file written after the menu opened shows up when an item is opened again.
        WriteAgentFile(Saved(), "carl", 1);
        // Clicking the item again while the box is open rereads the folder. The selection made
        // earlier survives the reread.
        Click(m_menu.get(), CentreIn(m_menu.get(), ItemButton(m_menu.get(), MenuItem::LoadAgent)));
        QCOMPARE(ListedFiles(), (QStringList{"ace.mlk", "bob.mlk", "carl.mlk"}));
        QCOMPARE(Box()->selectedFile(), std::string("ace.mlk"));
    }

    void thePreviewShowsTheSeedAndADailyContractsDate()
    {
        const auto previewedSeed = [this] { return Find<QLabel>(m_menu.get(), "seedPreview")->text(); };
        // The seed is the largest 64-bit unsigned value; it must be shown whole, without
        // overflowing.
        WriteAgentFile(Saved(), "seeded.mlk", {"agent:seeded", "score:5", "seed:18446744073709551615"});
        WriteAgentFile(Saved(), "daily.mlk", {"agent:daily", "score:5", "seed:20261213", "contract:20261213"});
        Box()->refreshFileList();
        ClickFile("seeded.mlk");
        QCOMPARE(previewedSeed(), QString("18446744073709551615"));
        ClickFile("daily.mlk");
        QCOMPARE(previewedSeed(), QString("20261213 (daily contract 2026-12-13)"));
        // A file from before seeds has none until it is loaded.
        ClickFile("ace.mlk");
        QCOMPARE(previewedSeed(), QString("none yet"));
    }

    void damagedFilePreviewsWhatCanBeRead()
    {
        // These bytes are not an agent file. The preview still shows whatever can be read: here an
        // empty codename and zero cash.
        std::ofstream(Saved() / "junk.mlk", std::ios::binary) << "\x01\x02 not a game file\r\n\xff\xfe\r\n";
        Box()->refreshFileList();
        ClickFile("junk.mlk");
        QCOMPARE(PreviewedCodename(), QString());
        QCOMPARE(PreviewedCash(), QString("0"));
    }

    void loadingWithNoFileSelectedSaysSo()
    {
        m_state->quickList = {"9.9.9.9 ?"};
        ClickButton(Button("loadButton"));
        QCOMPARE(TakeMessage(), std::make_pair(QString("No File Selected"), QString("Please select a file to load.")));
        QVERIFY(m_state->quickList.empty());  // the Load button empties the quick list first
        QVERIFY(m_started.empty());
        QCOMPARE(m_menu->visibleBox(), MenuBox::LoadAgent);
    }

    void loadButtonLoadsTheSelectedAgent()
    {
        // Records the commands sent to the session's sound, so the music start can be checked by
        // its exact open command.
        MediaRecorder media(m_session->sound());
        m_state->quickList = {"9.9.9.9 ?"};
        m_session->setLanguage(TextLanguage::German);  // the language this run resolved at start
        ClickFile("ace.mlk");
        ClickButton(Button("loadButton"));
        QCOMPARE(m_state->language, TextLanguage::German);

        QCOMPARE(m_started, std::vector<MainMenu::GameStart>{MainMenu::GameStart::LoadedAgent});
        QCOMPARE(m_state->agent.codename, std::string("ace"));
        QCOMPARE(m_state->agent.cash, 4321);
        QCOMPARE(m_state->agent.cpuSpeed, 300);
        QCOMPARE(m_state->agent.heldFile, std::string("loot.txt"));
        QCOMPARE(m_state->clock.day, 4);
        // The live quick list is empty after the load. The file's two datalist lines land in
        // savedQuickList at indices 1 and 2, with the mark kept on the first.
        QVERIFY(m_state->quickList.empty());
        QCOMPARE(m_state->savedQuickList[1], std::string("1.2.3.4 *"));
        QCOMPARE(m_state->savedQuickList[2], std::string("5.6.7.8"));
        QCOMPARE(m_menu->visibleBox(), MenuBox::Welcome);
        QVERIFY(!LoadingShown());
        QVERIFY(media.Sent("open \"" + m_state->paths.assetFile("mid/si-3.mid").string() + "\" alias Midi"));
    }

    void doubleClickLoadsWithoutMusicWhenOff()
    {
        // With music switched off before recording, the double click below loads bob but sends no
        // open of the song.
        GameSettings().setValue(SettingKey::PlayMusic, "0");
        MediaRecorder media(m_session->sound());
        // The single click selects the row first; the double click on the same row then loads it.
        ClickFile("bob.mlk");
        QTest::mouseDClick(FileList()->viewport(), Qt::LeftButton, {}, FileRowCentre("bob.mlk"));
        QCOMPARE(m_started.size(), std::size_t(1));
        QCOMPARE(m_state->agent.codename, std::string("bob"));
        QCOMPARE(m_state->agent.cash, 150);
        QVERIFY(!media.SentContaining("si-3.mid"));
    }

    void refusedFileLeavesTheMenuUsable_data()
    {
        QTest::addColumn<QString>("codename");
        QTest::newRow("slash") << "../../escape";
        QTest::newRow("empty") << "";
        QTest::newRow("dot dot") << "..";
    }
    void refusedFileLeavesTheMenuUsable()
    {
        QFETCH(QString, codename);
        WriteAgentFile(Saved(), "bad.mlk", {"agent:" + codename.toStdString(), "score:99"});
        Box()->refreshFileList();
        ClickFile("bad.mlk");
        // Calls onLoad directly instead of clicking the button.
        Box()->onLoad();
        // The refusal must be the only open box, and its text names the file rather than the
        // codename inside it.
        const auto [heading, text] = TakeMessage();
        QCOMPARE(heading, QString("Unable to Load"));
        QVERIFY(text.contains("bad.mlk"));
        QVERIFY(m_started.empty());
        QCOMPARE(m_menu->visibleBox(), MenuBox::LoadAgent);
        QVERIFY(!LoadingShown());
        // Still usable: another file loads.
        ClickFile("bob.mlk");
        ClickButton(Button("loadButton"));
        QCOMPARE(m_started.size(), std::size_t(1));
    }

    void damagedSaveIsShownAndThePreviousSaveRestored()
    {
        const std::string damaged = WriteDamagedCat();
        DamagedAnswer answer;
        QTimer timer;
        // The timer answers from inside the modal loop that the load click enters, so ClickButton
        // returns only after Restore has been pressed.
        AnswerDamaged("restoreButton", damaged, answer, timer);
        ClickFile("cat.mlk");
        ClickButton(Button("loadButton"));

        QVERIFY(answer.fileUntouched);
        QVERIFY(answer.restoreOffered);
        QVERIFY2(answer.text.contains("cat.mlk: 1 line skipped or changed\n"
                                      "cat.mlk: ends before its save number: the end of the file is missing\n"
                                      "Fields: end of file\n"),
                 qPrintable(answer.text));
        QCOMPARE(answer.boxes, 1);  // the save put back is not asked about again
        QCOMPARE(m_started, std::vector<MainMenu::GameStart>{MainMenu::GameStart::LoadedAgent});
        QCOMPARE(m_state->agent.cash, 100);  // the first save, kept when the second was made
        // savedPair.good is set after the restore. Loading the damaged file anyway leaves it
        // unset, as the test further down shows.
        QVERIFY(m_state->savedPair.good);
    }

    // A copy of an agent file under another name, cut short: the box names the copy, its own pair
    // is read (never the mask file of the codename inside), and Restore puts back the copy's own
    // previous save without a second box.
    void aCopyIsLoadedWithItsOwnPairAndRestoredOnce_data()
    {
        QTest::addColumn<bool>("withPrevious");
        QTest::newRow("copied alone") << false;
        QTest::newRow("copied with its previous save") << true;
    }
    void aCopyIsLoadedWithItsOwnPairAndRestoredOnce()
    {
        QFETCH(bool, withPrevious);
        WriteDamagedCat();
        // half.mlk still has cat inside it, while cat.msk and cat.previous stay behind. A load
        // that used the codename's pair would therefore find cat's files.
        std::filesystem::rename(Saved() / "cat.mlk", Saved() / "half.mlk");
        if (withPrevious) {
            // The mask and the previous save are copied under half's name, so the copy has a pair
            // and a previous save of its own.
            std::filesystem::copy_file(Saved() / "cat.msk", Saved() / "half.msk");
            std::filesystem::copy(Saved() / "cat.previous", Saved() / "half.previous");
        }
        Box()->refreshFileList();
        const std::string damaged = ReadWholeFile(Saved() / "half.mlk").bytes;
        DamagedAnswer answer;
        QTimer timer;
        // With its own previous save the box can offer Restore. A copy alone cannot offer it, so
        // Load Anyway is pressed instead.
        AnswerDamaged(withPrevious ? "restoreButton" : "loadAnywayButton", damaged, answer, timer, "half.mlk");
        ClickFile("half.mlk");
        ClickButton(Button("loadButton"));

        QCOMPARE(answer.boxes, 1);
        QVERIFY2(answer.text.contains("half.mlk: 1 line skipped or changed\n"), qPrintable(answer.text));
        QVERIFY(!answer.text.contains("cat."));
        QCOMPARE(answer.restoreOffered, withPrevious);
        QCOMPARE(m_started, std::vector<MainMenu::GameStart>{MainMenu::GameStart::LoadedAgent});
        QCOMPARE(m_state->agent.codename, std::string("cat"));
        // Cash 100 comes from half's copied previous save; cash 200 comes from the cut file
        // itself.
        QCOMPARE(m_state->agent.cash, withPrevious ? 100 : 200);
        QCOMPARE(m_state->crackedCount, 0);
        // cat.mlk was renamed away, so its continued absence shows the restore wrote under half's
        // name, not cat's.
        QVERIFY(!std::filesystem::exists(Saved() / "cat.mlk"));  // nothing was written to cat's files
    }

    void anAgentPlayedInAnotherWindowIsNeitherLoadedNorDeleted()
    {
        // The lock is taken as ACE while the file is ace.mlk, so letter case does not separate the
        // agent from its lock.
        AgentLock other = AgentLock::Take(Saved(), "ACE");
        QVERIFY(other.held());
        // Giving the current game a codename lets the test see that the refused load leaves it
        // unchanged.
        m_state->agent.codename = "mine";
        ClickFile("ace.mlk");
        ClickButton(Button("loadButton"));
        QCOMPARE(TakeMessage(), std::make_pair(QString("Unable to Load"), QString("ace is being played in another window")));
        QVERIFY(m_started.empty());
        QCOMPARE(m_state->agent.codename, std::string("mine"));
        QCOMPARE(m_menu->visibleBox(), MenuBox::LoadAgent);

        // Delete and confirm while the other window's lock is still held.
        ClickButton(Button("deleteButton"));
        ClickButton(ConfirmButton());
        QCOMPARE(TakeMessage(), std::make_pair(QString("Unable to Delete"), QString("ace is being played in another window")));
        QVERIFY(std::filesystem::exists(Saved() / "ace.mlk"));

        // The other game ends (or is killed): this one may play the agent, and holds it.
        other.release();
        // ace is still selected, so the same button now loads it.
        ClickButton(Button("loadButton"));
        QCOMPARE(m_started.size(), std::size_t(1));
        QCOMPARE(m_state->agent.codename, std::string("ace"));
        // A fresh attempt to take the lock now reports the agent as played elsewhere, because this
        // game holds it after the load.
        QCOMPARE(AgentLock::Take(Saved(), "ace").status(), AgentLock::Status::PlayedElsewhere);
    }

    void aLongCodenameIsPreviewedWithAnEllipsisAndWholeInItsTooltip()
    {
        // 120 characters are far wider than the label at the menu's 1280 by 960 size, so the text
        // must be elided.
        const std::string codename(120, 'x');
        WriteAgentFile(Saved(), codename, 77);
        Box()->refreshFileList();
        ClickFile(QString::fromStdString(codename + ".mlk"));
        const QLabel* preview = Find<QLabel>(m_menu.get(), "codenamePreview");
        // U+2026 is the ellipsis character. The elided text must also fit within the label's
        // width.
        QVERIFY2(preview->text().endsWith(QChar(0x2026)), qPrintable(preview->text()));
        QVERIFY(preview->fontMetrics().horizontalAdvance(preview->text()) <= preview->width());
        QCOMPARE(preview->toolTip(), QString::fromStdString(codename));
        QCOMPARE(PreviewedCash(), QString("77"));

        ClickFile("bob.mlk");
        QCOMPARE(PreviewedCodename(), QString("bob"));
        // The tooltip is cleared once a name fits in full.
        QCOMPARE(preview->toolTip(), QString());
    }

    void damagedSaveLoadedAnywayOrLeftAlone_data()
    {
        QTest::addColumn<QString>("button");
        // Whether answering with that button should start a game.
        QTest::addColumn<bool>("started");
        QTest::newRow("load anyway") << "loadAnywayButton" << true;
        QTest::newRow("cancel") << "cancelButton" << false;
    }
    void damagedSaveLoadedAnywayOrLeftAlone()
    {
        QFETCH(QString, button);
        QFETCH(bool, started);
        const std::string damaged = WriteDamagedCat();
        DamagedAnswer answer;
        QTimer timer;
        // The byte array is kept in a named local because AnswerDamaged stores its char pointer in
        // the lambda. A temporary's buffer would be gone before the timer fires.
        const QByteArray name = button.toLatin1();
        AnswerDamaged(name.constData(), damaged, answer, timer);
        ClickFile("cat.mlk");
        ClickButton(Button("loadButton"));

        QVERIFY(answer.fileUntouched);
        QCOMPARE(m_started.size(), std::size_t(started ? 1 : 0));
        QCOMPARE(m_menu->visibleBox(), started ? MenuBox::Welcome : MenuBox::LoadAgent);
        // Neither answer rewrites the damaged file.
        QCOMPARE(ReadWholeFile(Saved() / "cat.mlk").bytes, damaged);
        if (started) {
            QCOMPARE(m_state->agent.codename, std::string("cat"));
            QVERIFY(!m_state->savedPair.good);  // the next save does not keep this pair
        }
    }

    void deleteAsksForAConfirmationThatExpires()
    {
        // A reference to the box's own timer, so its interval and state can be read without
        // waiting five seconds.
        const QTimer& confirmTimer = Box()->deleteConfirmTimer();
        QVERIFY(ConfirmButton()->isHidden());
        // The interval is 5000 ms, and the timer is idle until Delete is pressed.
        QCOMPARE(confirmTimer.interval(), 5000);
        QVERIFY(!confirmTimer.isActive());

        ClickButton(Button("deleteButton"));
        QVERIFY(ConfirmButton()->isVisible());
        QVERIFY(confirmTimer.isActive());
        Box()->deleteConfirmTick();  // five seconds later
        QVERIFY(ConfirmButton()->isHidden());
        QVERIFY(!confirmTimer.isActive());

        // Pressing delete twice keeps the confirmation up until the one running timer ends.
        ClickButton(Button("deleteButton"));
        ClickButton(Button("deleteButton"));
        QVERIFY(ConfirmButton()->isVisible() && confirmTimer.isActive());
        // Nearly the full 5000 ms remain right after the two presses.
        QVERIFY(confirmTimer.remainingTime() > 4000);
        Box()->deleteConfirmTick();
        QVERIFY(ConfirmButton()->isHidden());
        // Letting the confirmation expire deletes nothing: both files remain.
        QCOMPARE(ListedFiles().size(), 2);
    }

    void clickingAFileWithdrawsTheConfirmation()
    {
        ClickButton(Button("deleteButton"));
        // Choosing a file while the confirmation shows hides it and stops its timer, so a confirm
        // cannot apply to a file chosen afterwards.
        ClickFile("bob.mlk");
        QVERIFY(ConfirmButton()->isHidden());
        QVERIFY(!Box()->deleteConfirmTimer().isActive());
    }

    void confirmingWithNoFileSelectedSaysSo()
    {
        // init selects no file, so the confirm has nothing to delete.
        ClickButton(Button("deleteButton"));
        ClickButton(ConfirmButton());
        QCOMPARE(TakeMessage(),
                 std::make_pair(QString("No File Selected"), QString("Please select a file to delete.")));
        QVERIFY(ConfirmButton()->isHidden());
        QVERIFY(!Box()->deleteConfirmTimer().isActive());
        QCOMPARE(ListedFiles().size(), 2);
    }

    void confirmingDeletesTheAgentWithItsCompanionsOnly()
    {
        // The a.b files are to be deleted: agent, mask, .mls, backups and a hidden temporary name.
        // The a files must survive. If the stem were cut at the first dot, a.b.mlk would give a
        // and hit those files.
        for (const char* name : {"a.b.mlk", "a.b.msk", "a.b.mls", "a.b.mlk.bak", "a.b.msk.bak", ".a.b.mlk.Xy12Zw",
                                 "a.mlk", "a.msk", "a.mls", "a.mlk.bak", ".a.mlk.Xy12Zw"})
            std::ofstream(Saved() / name) << "x";
        Box()->refreshFileList();
        ClickFile("a.b.mlk");
        ClickButton(Button("deleteButton"));
        ClickButton(ConfirmButton());
        QVERIFY(ConfirmButton()->isHidden());
        // The list is reread after the delete, with a.mlk sorting before ace.mlk.
        QCOMPARE(ListedFiles(), (QStringList{"a.mlk", "ace.mlk", "bob.mlk"}));
        for (const char* gone : {"a.b.mlk", "a.b.msk", "a.b.mls", "a.b.mlk.bak", "a.b.msk.bak", ".a.b.mlk.Xy12Zw"})
            QVERIFY(!std::filesystem::exists(Saved() / gone));
        for (const char* kept : {"a.mlk", "a.msk", "a.mls", "a.mlk.bak", ".a.mlk.Xy12Zw"})
            QVERIFY(std::filesystem::exists(Saved() / kept));
        // The preview and the selection are cleared once the selected file is gone.
        QCOMPARE(PreviewedCodename(), QString("None Specified"));
        QCOMPARE(Box()->selectedFile(), std::string());
    }

    void buttonsShowTheirHoverPicturesAndShiftWhilePressed()
    {
        // A press moves each button one pixel right and down, and the release puts it back.
        for (PictureButton* button : {Button("loadButton"), Button("deleteButton")}) {
            QVERIFY(!button->picture().isNull());
            const QPoint rest = button->pos();
            Press(m_menu.get(), CentreIn(m_menu.get(), button));
            QCOMPARE(button->pos(), rest + QPoint(1, 1));
            // Releasing at the shifted centre keeps the pointer over the moved button.
            Release(m_menu.get(), CentreIn(m_menu.get(), button) + QPoint(1, 1));
            QCOMPARE(button->pos(), rest);
        }
    }
};

QTEST_MAIN(MenuLoadTest)
#include "MenuLoadTest.moc"
