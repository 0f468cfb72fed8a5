// The menu's options box tied to the settings store and music, and the scores box built from the
// agent files in `saved`.
#include <QTest>

#include "MenuTestSupport.h"
#include "platform/DisplayScale.h"
#include "platform/GameSettings.h"
#include "ui/common/PictureButton.h"
#include "ui/menu/MainMenu.h"
#include "ui/menu/OptionsBox.h"
#include "ui/menu/TopAgentsBox.h"

using namespace uitest;
using namespace menutest;

class MenuBoxesTest : public QObject {
    Q_OBJECT

    QTemporaryDir m_settings;
    std::unique_ptr<QTemporaryDir> m_home;
    std::unique_ptr<TestSession> m_session;
    GameState* m_state = nullptr;
    std::unique_ptr<MainMenu> m_menu;

    void OpenMenu()
    {
        m_menu.reset();
        m_menu = std::make_unique<MainMenu>(*m_session);
        m_menu->resize(1280, 960);
        m_menu->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_menu.get()));
    }

    void ClickCheck(QCheckBox* box) { Click(m_menu.get(), CentreIn(m_menu.get(), box)); }

    static QStringList Rows(const QListWidget* list)
    {
        QStringList rows;
        for (int row = 0; row < list->count(); ++row)
            rows << list->item(row)->text();
        return rows;
    }

private slots:
    void initTestCase() { IsolateSettings(m_settings); }

    void init()
    {
        ClearSettings();
        m_home = std::make_unique<QTemporaryDir>();
        m_session = std::make_unique<TestSession>();
        m_state = &m_session->state();
        m_state->paths = HomePaths(*m_home);
    }
    void cleanup()
    {
        m_menu.reset();
        m_state = nullptr;
        m_session.reset();
        m_home.reset();
    }

    void checkBoxesFollowTheSettingsWithAbsentKeysOn()
    {
        GameSettings().setValue(SettingKey::PlaySound, "0");
        GameSettings().setValue(SettingKey::SaveOnExit, "2");  // only 1 is on
        OpenMenu();
        OptionsBox* options = m_menu->BoxOptions;
        QVERIFY(options->chkMusic->isChecked());
        QVERIFY(!options->chkSound->isChecked());
        QVERIFY(!options->chkSave->isChecked());
        QCOMPARE(options->chkMusic->text(), QString("Enable Background Music"));
        QCOMPARE(options->chkSound->text(), QString("Enable Background Sounds"));
        QCOMPARE(options->chkSave->text(), QString("Save Game on Exit"));
        QCOMPARE(StoredSetting("PlayMusic"), QString());  // reading writes nothing
    }

    void clickingACheckBoxWritesItsKeyAtOnce_data()
    {
        QTest::addColumn<QString>("key");
        QTest::newRow("sounds") << "PlaySound";
        QTest::newRow("save on exit") << "SaveOnExit";
        QTest::newRow("music") << "PlayMusic";
    }
    void clickingACheckBoxWritesItsKeyAtOnce()
    {
        QFETCH(QString, key);
        OpenMenu();
        m_menu->ShowBox(3);
        OptionsBox* options = m_menu->BoxOptions;
        QCheckBox* box = key == "PlaySound" ? options->chkSound
                       : key == "SaveOnExit" ? options->chkSave : options->chkMusic;
        ClickCheck(box);
        QCOMPARE(StoredSetting(key), QString("0"));
        ClickCheck(box);
        QCOMPARE(StoredSetting(key), QString("1"));
    }

    void displaySizeIsRememberedAndAppliedOnlyWhenItChanges()
    {
        OpenMenu();
        m_menu->ShowBox(3);
        OptionsBox* options = m_menu->BoxOptions;
        QVERIFY(options->optFit->isChecked());  // fit the screen unless told otherwise
        int applied = 0;
        options->onDisplayChanged = [&applied] { ++applied; };

        Click(m_menu.get(), CentreIn(m_menu.get(), options->optFit));
        QCOMPARE(applied, 0);  // already so
        Click(m_menu.get(), CentreIn(m_menu.get(), options->optActual));
        QCOMPARE(applied, 1);
        QCOMPARE(StoredSetting("Display"), QString("actual"));
        QVERIFY(!FitScreenChosen(GameSettings()));

        OpenMenu();  // as the restarted game opens it
        QVERIFY(m_menu->BoxOptions->optActual->isChecked());
    }

    void musicBoxStopsAndStartsTheMenuMusic()
    {
        OpenMenu();
        m_menu->ShowBox(3);
        MediaRecorder media(m_session->sound());
        ClickCheck(m_menu->BoxOptions->chkMusic);
        QVERIFY(media.Sent("stop MenuMusic") && media.Sent("stop Midi"));
        QVERIFY(!media.Sent("play MenuMusic repeat"));

        media.commands.clear();
        ClickCheck(m_menu->BoxOptions->chkMusic);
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
        Click(m_menu.get(), CentreIn(m_menu.get(), m_menu->Menu[4]));
        QCOMPARE(m_menu->VisibleBox(), 4);

        TopAgentsBox* scores = m_menu->BoxScores;
        QCOMPARE(Rows(scores->l1), (QStringList{"a3", "a1", "a4", "a8", "a7", "a0", "a2", "a6", "a5"}));
        QCOMPARE(Rows(scores->l2),
                 (QStringList{"1,234,567", "2,000", "2,000", "1,000", "999", "500", "500", "500", "-1,234"}));
    }

    void scoresAreRebuiltEachTimeTheBoxOpens()
    {
        OpenMenu();
        m_menu->ShowBox(4);
        QVERIFY(Rows(m_menu->BoxScores->l1).isEmpty());
        WriteAgentFile(m_state->paths.savedDir, "late", 12345);
        Key(m_menu.get(), Qt::Key_Down);
        Key(m_menu.get(), Qt::Key_Down);
        Key(m_menu.get(), Qt::Key_Down);
        Key(m_menu.get(), Qt::Key_Return);
        QCOMPARE(Rows(m_menu->BoxScores->l1), QStringList{"late"});
        QCOMPARE(Rows(m_menu->BoxScores->l2), QStringList{"12,345"});
    }

    void selectingARowSelectsTheSameRowInTheOtherList()
    {
        for (int i = 0; i < 4; ++i)
            WriteAgentFile(m_state->paths.savedDir, QString("b%1").arg(i).toStdString(), 100 * i);
        OpenMenu();
        m_menu->ShowBox(4);
        TopAgentsBox* scores = m_menu->BoxScores;
        QTest::mouseClick(scores->l1->viewport(), Qt::LeftButton, {},
                          scores->l1->visualItemRect(scores->l1->item(2)).center());
        QCOMPARE(scores->l2->currentRow(), 2);
        QTest::mouseClick(scores->l2->viewport(), Qt::LeftButton, {},
                          scores->l2->visualItemRect(scores->l2->item(0)).center());
        QCOMPARE(scores->l1->currentRow(), 0);
    }
};

QTEST_MAIN(MenuBoxesTest)
#include "MenuBoxesTest.moc"
