// SPDX-License-Identifier: GPL-3.0-or-later
// The menu's options box tied to the settings store and music, and the scores box built from the
// agent files in `saved`.
#include <QCheckBox>
#include <QListWidget>
#include <QRadioButton>
#include <QTest>

#include "MenuTestSupport.h"
#include "platform/DisplayScale.h"
#include "platform/GameSettings.h"
#include "ui/common/PictureButton.h"
#include "ui/menu/MainMenu.h"

using namespace uitest;
using namespace menutest;

// Each test gets a fresh home folder, session and settings; the menu is made only when a test
// calls OpenMenu.
class MenuBoxesTest : public QObject {
    Q_OBJECT

    QTemporaryDir m_settings;
    // Held by pointer so that init can build them fresh for each test and cleanup can tear them
    // down in a set order.
    std::unique_ptr<QTemporaryDir> m_home;
    std::unique_ptr<TestSession> m_session;
    // Points into m_session's state; valid only while that session lives, and reset to null before
    // it goes.
    GameState* m_state = nullptr;
    std::unique_ptr<MainMenu> m_menu;

    // Drops any open menu first, so only one exists at a time; a second call stands in for the
    // restarted game building its menu from the stored settings.
    void OpenMenu()
    {
        m_menu.reset();
        m_menu = std::make_unique<MainMenu>(*m_session);
        m_menu->resize(1280, 960);
        m_menu->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_menu.get()));
    }

    void ClickCheck(QCheckBox* box) { Click(m_menu.get(), CentreIn(m_menu.get(), box)); }
    QCheckBox* Check(const char* name) const { return Find<QCheckBox>(m_menu.get(), name); }
    QRadioButton* Option(const char* name) const { return Find<QRadioButton>(m_menu.get(), name); }
    QListWidget* List(const char* name) const { return Find<QListWidget>(m_menu.get(), name); }

    // The list's item texts from top to bottom.
    static QStringList Rows(const QListWidget* list)
    {
        QStringList rows;
        for (int row = 0; row < list->count(); ++row)
            rows << list->item(row)->text();
        return rows;
    }

private slots:
    void initTestCase() { IsolateSettings(m_settings); }

    // Clears the stored settings and points the new session's paths at an empty temporary home.
    void init()
    {
        ClearSettings();
        m_home = std::make_unique<QTemporaryDir>();
        m_session = std::make_unique<TestSession>();
        m_state = &m_session->state();
        m_state->paths = HomePaths(*m_home);
    }
    // The menu goes first, since it was built on the session, and the home goes last, which
    // removes its folder and files.
    void cleanup()
    {
        m_menu.reset();
        m_state = nullptr;
        m_session.reset();
        m_home.reset();
    }

    // Music and debrief have no stored value and show checked. PlaySound "0" shows unchecked, and
    // SaveOnExit "2" shows unchecked too, because only "1" turns it on.
    void checkBoxesFollowTheSettingsWithAbsentKeysOn()
    {
        GameSettings().setValue(SettingKey::PlaySound, "0");
        GameSettings().setValue(SettingKey::SaveOnExit, "2");  // only 1 is on
        OpenMenu();
        m_menu->showBox(MenuBox::Options);
        QVERIFY(Check("musicCheck")->isChecked());
        QVERIFY(!Check("soundCheck")->isChecked());
        QVERIFY(!Check("saveOnExitCheck")->isChecked());
        QVERIFY(Check("debriefCheck")->isChecked());  // on unless the player turned it off
        QCOMPARE(Check("musicCheck")->text(), QString("Enable Background Music"));
        QCOMPARE(Check("soundCheck")->text(), QString("Enable Background Sounds"));
        QCOMPARE(Check("saveOnExitCheck")->text(), QString("Save Game on Exit"));
        // The menu only read the keys, so PlayMusic is still not stored.
        QCOMPARE(StoredSetting("PlayMusic"), QString());  // reading writes nothing
    }

    void clickingACheckBoxWritesItsKeyAtOnce_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("check");
        QTest::newRow("sounds") << "PlaySound" << "soundCheck";
        QTest::newRow("save on exit") << "SaveOnExit" << "saveOnExitCheck";
        QTest::newRow("music") << "PlayMusic" << "musicCheck";
        QTest::newRow("debrief after each job") << "Debrief" << "debriefCheck";
    }
    // Every key starts absent and so checked; the first click writes "0" and the second writes
    // "1".
    void clickingACheckBoxWritesItsKeyAtOnce()
    {
        QFETCH(QString, key);
        QFETCH(QString, check);
        OpenMenu();
        m_menu->showBox(MenuBox::Options);
        QCheckBox* box = Check(check.toLatin1().constData());
        ClickCheck(box);
        QCOMPARE(StoredSetting(key), QString("0"));
        ClickCheck(box);
        QCOMPARE(StoredSetting(key), QString("1"));
    }

    void displaySizeIsRememberedAndAppliedOnlyWhenItChanges()
    {
        OpenMenu();
        m_menu->showBox(MenuBox::Options);
        QVERIFY(Option("fitScreenOption")->isChecked());  // fit the screen unless told otherwise
        int applied = 0;
        // Counts each time the menu applies a change of display size.
        m_menu->onDisplayChanged = [&applied] { ++applied; };

        Click(m_menu.get(), CentreIn(m_menu.get(), Option("fitScreenOption")));
        QCOMPARE(applied, 0);  // already so
        Click(m_menu.get(), CentreIn(m_menu.get(), Option("actualSizeOption")));
        QCOMPARE(applied, 1);
        QCOMPARE(StoredSetting("Display"), QString("actual"));
        // The stored "actual" reads back as fit screen not chosen.
        QVERIFY(!FitScreenChosen(GameSettings()));

        OpenMenu();  // as the restarted game opens it
        m_menu->showBox(MenuBox::Options);
        QVERIFY(Option("actualSizeOption")->isChecked());
    }

    void musicBoxStopsAndStartsTheMenuMusic()
    {
        OpenMenu();
        m_menu->showBox(MenuBox::Options);
        // Records the media commands sent through the session's sound.
        MediaRecorder media(m_session->sound());
        ClickCheck(Check("musicCheck"));
        // Unchecking stops both the menu music and the Midi and plays nothing.
        QVERIFY(media.Sent("stop MenuMusic") && media.Sent("stop Midi"));
        QVERIFY(!media.Sent("play MenuMusic repeat"));

        // Cleared so that only the commands from the second click are checked.
        media.commands.clear();
        ClickCheck(Check("musicCheck"));
        // Checking again opens mid/si-1.mid from the assets under the alias MenuMusic and plays it
        // on repeat.
        QVERIFY(media.Sent("open \"" + m_state->paths.assetFile("mid/si-1.mid").string() + "\" alias MenuMusic"));
        QVERIFY(media.Sent("play MenuMusic repeat"));
    }

    void tenAgentsListTheFirstNineByCashWithTiesInFileOrder()
    {
        // Names sort a0..a9; a9 is the tenth file and the richest, so it must be left out.
        const int cash[] = {500, 2000, 500, 1234567, 2000, -1234, 500, 999, 1000, 99999999};
        for (int i = 0; i < 10; ++i)
            WriteAgentFile(m_state->paths.savedDir, QString("a%1").arg(i).toStdString(), cash[i]);
        OpenMenu();
        Click(m_menu.get(), CentreIn(m_menu.get(), ItemButton(m_menu.get(), MenuItem::TopAgents)));
        QCOMPARE(m_menu->visibleBox(), MenuBox::TopAgents);

        QCOMPARE(Rows(List("codenameList")), (QStringList{"a3", "a1", "a4", "a8", "a7", "a0", "a2", "a6", "a5"}));
        // Cash is shown with comma grouping, and the minus sign is kept: -1234 reads "-1,234".
        QCOMPARE(Rows(List("cashList")),
                 (QStringList{"1,234,567", "2,000", "2,000", "1,000", "999", "500", "500", "500", "-1,234"}));
    }

    void scoresAreRebuiltEachTimeTheBoxOpens()
    {
        OpenMenu();
        m_menu->showBox(MenuBox::TopAgents);
        // The saved folder is empty, so the box opens with no rows.
        QVERIFY(Rows(List("codenameList")).isEmpty());
        WriteAgentFile(m_state->paths.savedDir, "late", 12345);
        // The keys move to the top agents item and Return opens it again; the list now holds the
        // file written after the first opening.
        Key(m_menu.get(), Qt::Key_Down);
        Key(m_menu.get(), Qt::Key_Down);
        Key(m_menu.get(), Qt::Key_Down);
        Key(m_menu.get(), Qt::Key_Return);
        QCOMPARE(Rows(List("codenameList")), QStringList{"late"});
        QCOMPARE(Rows(List("cashList")), QStringList{"12,345"});
    }

    void selectingARowSelectsTheSameRowInTheOtherList()
    {
        for (int i = 0; i < 4; ++i)
            WriteAgentFile(m_state->paths.savedDir, QString("b%1").arg(i).toStdString(), 100 * i);
        OpenMenu();
        m_menu->showBox(MenuBox::TopAgents);
        QListWidget* codenames = List("codenameList");
        QListWidget* cash = List("cashList");
        // A click on the codename list's row 2 must select row 2 in the cash list, and a click on
        // cash row 0 must select codename row 0.
        QTest::mouseClick(codenames->viewport(), Qt::LeftButton, {},
                          codenames->visualItemRect(codenames->item(2)).center());
        QCOMPARE(cash->currentRow(), 2);
        QTest::mouseClick(cash->viewport(), Qt::LeftButton, {}, cash->visualItemRect(cash->item(0)).center());
        QCOMPARE(codenames->currentRow(), 0);
    }
};

QTEST_MAIN(MenuBoxesTest)
#include "MenuBoxesTest.moc"
