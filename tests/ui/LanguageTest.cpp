// SPDX-License-Identifier: GPL-3.0-or-later
// The game's language: the player's choice resolved against the system's, the translations and
// number format it installs, and the menu's texts fitting their places in German and English at
// both display sizes. The screen is 1920 x 1080, so fitting it scales the play area by 1.40625.
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

#include "MenuTestSupport.h"
#include "persist/AgentFile.h"
#include "platform/DisplayScale.h"
#include "platform/GameLanguage.h"
#include "platform/GameSettings.h"
#include "support/OffscreenScreens.h"
#include "support/TextFitCheck.h"
#include "rules/game/NewAgent.h"
#include "ui/menu/MainMenu.h"
#include "ui/menu/MenuTexts.h"
#include "ui/menu/StartScreen.h"

using namespace uitest;
using namespace menutest;

namespace {

// The folder of translation files under the staged assets; every install in these tests reads from
// it, except the one given an empty folder.
std::filesystem::path TranslationsDir()
{
    return StagedPaths().assetFile(TranslationsFolder);
}

} // namespace

// Each test runs on a settings store kept in m_settings, a temporary folder, so no stored choice
// leaks in from the host or from one test into the next.
class LanguageTest : public QObject {
    Q_OBJECT

    QTemporaryDir m_settings;

private slots:
    // Redirects the settings store into the temporary folder once for the whole run.
    void initTestCase() { IsolateSettings(m_settings); }
    // Clearing before each test leaves the Language key absent, which the "absent" rows and the
    // system option's default checking rely on.
    void init() { ClearSettings(); }
    // Puts English back and chooses and applies the actual size, so a test that installed German
    // or fitted the screen does not change the texts or scale the next test sees.
    void cleanup()
    {
        InstallLanguage(TextLanguage::English, TranslationsDir());
        GameSettings settings;
        ChooseFitScreen(settings, false);
        ApplyDisplayScale(settings);
    }

    // Absent, "System" and an unknown value all follow the system: a German system gives German
    // and any other, the C locale included, gives English. "English" and "Deutsch" win over the
    // system either way.
    void theChoiceIsResolvedAgainstTheSystemsLanguage_data()
    {
        QTest::addColumn<QString>("stored");  // "absent": no setting
        QTest::addColumn<QLocale::Language>("system");
        QTest::addColumn<TextLanguage>("language");
        QTest::newRow("absent, German system") << "absent" << QLocale::German << TextLanguage::German;
        QTest::newRow("absent, French system") << "absent" << QLocale::French << TextLanguage::English;
        QTest::newRow("absent, C locale") << "absent" << QLocale::C << TextLanguage::English;
        QTest::newRow("System, German system") << "System" << QLocale::German << TextLanguage::German;
        QTest::newRow("System, English system") << "System" << QLocale::English << TextLanguage::English;
        QTest::newRow("English on a German system") << "English" << QLocale::German << TextLanguage::English;
        QTest::newRow("Deutsch on an English system") << "Deutsch" << QLocale::English << TextLanguage::German;
        QTest::newRow("unknown value follows the system") << "Klingon" << QLocale::German << TextLanguage::German;
    }
    // The system's language is passed in rather than read from the host, so each row holds on any
    // machine.
    void theChoiceIsResolvedAgainstTheSystemsLanguage()
    {
        QFETCH(QString, stored);
        QFETCH(QLocale::Language, system);
        QFETCH(TextLanguage, language);
        GameSettings settings;
        // For "absent" nothing is written, so the key stays as init left it: unset.
        if (stored != "absent")
            settings.setValue(SettingKey::Language, stored);
        QCOMPARE(ResolveLanguage(ChosenLanguage(settings), system), language);
    }

    // ApplyLanguage reads the choice from a fresh, cleared store, resolves it and installs the
    // result, reporting both the language and whether a translation was loaded.
    void theTestsRunInEnglish()
    {
        // ctest forces the C locale: an absent choice must give the English every test compares.
        const AppliedLanguage applied = ApplyLanguage(GameSettings(), TranslationsDir());
        QCOMPARE(applied.language, TextLanguage::English);
        QVERIFY(applied.translated);  // the English plural forms
    }

    void germanTranslatesTheWindowsAndGroupsNumbersAndEnglishTakesBoth()
    {
        // German installs its translation and also sets the default locale that QLocale() picks up
        // for number formatting.
        QVERIFY(InstallLanguage(TextLanguage::German, TranslationsDir()));
        // German groups thousands with dots: 1234567 reads "1.234.567".
        QCOMPARE(QLocale().toString(1234567), QString("1.234.567"));
        {
            // The German menu lives only inside this block, so the English check below reads a
            // menu built after English was installed.
            TestSession session;
            MainMenu menu(session);
            menu.showBox(MenuBox::Options);
            QCOMPARE(Find<QCheckBox>(&menu, "saveOnExitCheck")->text(), QString("Beim Beenden speichern"));
            QCOMPARE(Find<QLabel>(&menu, "languageCaption")->text(), QString("SPRACHE"));
        }
        // Installing English takes the German out again, and numbers read as they always have.
        QVERIFY(InstallLanguage(TextLanguage::English, TranslationsDir()));
        // English leaves numbers ungrouped, so 1234567 stays "1234567".
        QCOMPARE(QLocale().toString(1234567), QString("1234567"));
        TestSession session;
        MainMenu menu(session);
        menu.showBox(MenuBox::Options);
        QCOMPARE(Find<QCheckBox>(&menu, "saveOnExitCheck")->text(), QString("Save Game on Exit"));
    }

    void aMissingTranslationLeavesTheTextsEnglish()
    {
        QTemporaryDir empty;
        // An empty folder holds no translation, so the install reports false and the menu keeps
        // its English texts.
        QVERIFY(!InstallLanguage(TextLanguage::German, empty.path().toStdString()));
        TestSession session;
        MainMenu menu(session);
        menu.showBox(MenuBox::Options);
        QCOMPARE(Find<QCheckBox>(&menu, "saveOnExitCheck")->text(), QString("Save Game on Exit"));
    }

    // Both languages at both display sizes: four rows in all.
    void everyMenuTextFitsItsPlace_data()
    {
        QTest::addColumn<TextLanguage>("language");
        QTest::addColumn<bool>("fitScreen");
        QTest::newRow("German, actual size") << TextLanguage::German << false;
        QTest::newRow("German, fit screen") << TextLanguage::German << true;
        QTest::newRow("English, actual size") << TextLanguage::English << false;
        QTest::newRow("English, fit screen") << TextLanguage::English << true;
    }
    void everyMenuTextFitsItsPlace()
    {
        QFETCH(TextLanguage, language);
        QFETCH(bool, fitScreen);
        GameSettings settings;
        ChooseFitScreen(settings, fitScreen);
        // Fitting the 1080-high screen gives 1080 / 768; the actual size gives a factor of exactly
        // 1.0.
        QCOMPARE(ApplyDisplayScale(settings).factor, fitScreen ? 1080.0 / 768 : 1.0);
        QVERIFY(InstallLanguage(language, TranslationsDir()));

        // Collects the names of texts that do not fit, across the start screen and each menu box.
        QStringList clipped;
        {
            // The start screen lives only in this block, so it is gone before the menu is
            // measured.
            StartScreen start(StagedPaths(), settings);
            start.show();
            QVERIFY(QTest::qWaitForWindowExposed(&start));
            clipped << TextsThatDoNotFit(&start);
        }
        // A home with one agent file, so the load and top-agents boxes have a row to lay out and
        // measure.
        QTemporaryDir home;
        TestSession session;
        session.state().paths = HomePaths(home);
        WriteAgentFile(session.state().paths.savedDir, "ace.mlk", {"agent:ace", "location:here", "email:a@b.c"});
        MainMenu menu(session);
        menu.show();
        QVERIFY(QTest::qWaitForWindowExposed(&menu));
        // Each box is shown in turn, and processEvents lets its layout settle before its texts are
        // measured.
        for (const MenuBox box : {MenuBox::NewAgent, MenuBox::LoadAgent, MenuBox::Options, MenuBox::TopAgents,
                                  MenuBox::About}) {
            menu.showBox(box);
            QCoreApplication::processEvents();
            clipped << TextsThatDoNotFit(&menu);
        }
        // A text that stays visible under several boxes is reported once.
        clipped.removeDuplicates();
        // On failure the message lists every clipped text, one per line.
        QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join('\n')));
    }

    // The menu's message boxes in German: a refused sign-up, then the two welcome boxes.
    void theMenusMessagesFitTheirBoxesInGerman()
    {
        QVERIFY(InstallLanguage(TextLanguage::German, TranslationsDir()));
        QTemporaryDir home;
        TestSession session;
        session.state().paths = HomePaths(home);
        MainMenu menu(session);
        menu.show();
        QVERIFY(QTest::qWaitForWindowExposed(&menu));
        menu.showBox(MenuBox::NewAgent);
        // An empty location makes the sign-up refuse, raising exactly one message box as the
        // menu's child.
        Find<QLineEdit>(&menu, "locationField")->clear();
        menu.signUp();
        const QList<MessageBox*> refusals = menu.findChildren<MessageBox*>();
        QCOMPARE(refusals.size(), 1);
        QCOMPARE(refusals.front()->heading(), QString("Antwort von Corvexis..."));
        const QStringList clipped = TextsThatDoNotFit(refusals.front());
        QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join('\n')));
        // Closed so that it is no longer open when the second sign-up runs.
        refusals.front()->close();

        // Both fields filled, with a long codename, so the sign-up goes through and raises its
        // welcome boxes instead of a refusal.
        Find<QLineEdit>(&menu, "locationField")->setText("Hamburg");
        Find<QLineEdit>(&menu, "codenameField")->setText("Wolfgang-Amadeus");
        // Made before signUp so that it is in place to answer the modal boxes and record each
        // one's heading and clipped texts.
        ModalAnswerer answers(&menu);
        menu.signUp();
        QCOMPARE(answers.boxes.size(), std::size_t(2));
        for (const ModalAnswerer::Box& box : answers.boxes)
            QVERIFY2(box.clipped.isEmpty(), qPrintable(box.heading + ": " + box.clipped.join('\n')));
    }

    // What the agent's files report reaches the player as the menu words it: in English exactly as
    // the files' own English, and in German.
    void filesFailuresAndDamageAreWordedInEachLanguage()
    {
        QTemporaryDir home;
        GameState state;
        state.paths = HomePaths(home);
        // Creates the agent "ace" with its pair of files, ace.mlk and ace.msk, in the home's saved
        // folder.
        CreateAgentState(state, "ace", "here", "a@b.c");
        const std::filesystem::path agentFile = state.paths.savedDir / "ace.mlk";
        // A damaged pair: the mask file gone, and the agent file with lines it does not know,
        // one of them cut short, and so no longer matching its checksum.
        std::filesystem::remove(state.paths.savedDir / "ace.msk");
        {
            // Opened in binary append mode, so the CR LF breaks are written byte for byte after
            // the existing lines.
            std::ofstream out(agentFile, std::ios::binary | std::ios::app);
            for (int i = 0; i < 3; ++i)
                out << EncodeLine("nonsense" + std::to_string(i) + ":1") << "\r\n";
            // The last line gets no break, which leaves the file cut short.
            out << EncodeLine("timehour:5");
        }
        // A separate state loads read-only, so the damage is reported without changing the
        // original state.
        GameState look;
        look.paths = state.paths;
        const AgentLoad damaged = LoadAgentFile(look, agentFile, LoadMode::ReadOnly);
        // The load succeeds, yet its report is not clean.
        QVERIFY(damaged && !damaged.report.clean());

        // Four failures: an agent file that does not exist, a restore with no previous save, a
        // codename that names no file, and a saved folder that cannot be made.
        std::vector<FileResult> failures{
            LoadAgentFile(look, state.paths.savedDir / "nobody.mlk", LoadMode::ReadOnly),
            RestorePreviousSave(agentFile),
        };
        WriteAgentFile(state.paths.savedDir, "bad.mlk", {"agent:.."});  // a codename that names no file
        failures.push_back(LoadAgentFile(look, state.paths.savedDir / "bad.mlk", LoadMode::ReadOnly));
        GameState blocked;
        blocked.paths.savedDir = agentFile / "saved";  // a folder under a file cannot be made
        blocked.agent.codename = "ace";
        failures.push_back(MakeSavedFolderAndSave(blocked));

        // In English, each worded text must equal the error string the files produced, word for
        // word.
        QVERIFY(InstallLanguage(TextLanguage::English, TranslationsDir()));
        QCOMPARE(DamagedSaveSummaryText(damaged.report), QString::fromStdString(damaged.report.summary()));
        for (std::size_t i = 0; i < failures.size(); ++i) {
            const FileResult& failure = failures[i];
            // The failing index goes into the message, so a failure names the case that broke.
            QVERIFY2(!failure && failure.kind != FileFailure::None, qPrintable(QString::number(i)));
            QCOMPARE(FileResultText(failure), QString::fromStdString(failure.error));
        }

        QVERIFY(InstallLanguage(TextLanguage::German, TranslationsDir()));
        const QString summary = DamagedSaveSummaryText(damaged.report);
        // Four lines are counted: the three nonsense lines plus the line that was cut short (3 +
        // 1).
        QVERIFY2(summary.contains("ace.mlk: 4 Zeilen übersprungen oder geändert") && summary.contains("ace.msk: die Maskendatei fehlt")
                     && summary.contains("Felder: "),
                 qPrintable(summary));
        QCOMPARE(FileResultText(failures[0]), QString("Die Agentendatei nobody.mlk ließ sich nicht öffnen."));
        QCOMPARE(FileResultText(failures[1]), QString("Es gibt keinen vollständigen vorigen Spielstand."));
    }

    void theLanguageOptionIsRememberedAndAppliedOnlyWhenItChanges()
    {
        TestSession session;
        MainMenu menu(session);
        // The menu is sized and exposed so that clicks by position land on laid-out option
        // buttons.
        menu.resize(1280, 960);
        menu.show();
        QVERIFY(QTest::qWaitForWindowExposed(&menu));
        menu.showBox(MenuBox::Options);
        const auto option = [&menu](const char* name) { return Find<QRadioButton>(&menu, name); };
        QVERIFY(option("systemLanguageOption")->isChecked());  // the system's unless told otherwise
        QVERIFY(option("fitScreenOption")->isChecked());       // a group of its own
        int applied = 0;
        // Counts each time the menu applies a change of language.
        menu.onLanguageChanged = [&applied] { ++applied; };

        // The system option is already checked, so clicking it applies nothing.
        Click(&menu, CentreIn(&menu, option("systemLanguageOption")));
        QCOMPARE(applied, 0);
        Click(&menu, CentreIn(&menu, option("deutschOption")));
        QCOMPARE(applied, 1);
        // Stored as "Deutsch", the same value the resolve table maps to German.
        QCOMPARE(StoredSetting("Language"), QString("Deutsch"));
        QVERIFY(option("fitScreenOption")->isChecked());  // the display size untouched
        Click(&menu, CentreIn(&menu, option("englishOption")));
        QCOMPARE(applied, 2);
        QCOMPARE(StoredSetting("Language"), QString("English"));

        // A new menu on the same session reads the stored choice back.
        MainMenu reopened(session);  // as the restarted game opens it
        reopened.showBox(MenuBox::Options);
        QVERIFY(Find<QRadioButton>(&reopened, "englishOption")->isChecked());
    }
};

int main(int argc, char* argv[])
{
    // One full-HD screen, so that fitting the screen scales the game up.
    QTemporaryDir dir;
    // The offscreen screen must be set up before QApplication is built, since the platform is
    // chosen when the application is created. If the setup fails, the program returns 1 without
    // running any test.
    if (!uitest::UseOffscreenScreens(dir, R"({ "screens": [
        { "name": "full-hd", "x": 0, "y": 0, "width": 1920, "height": 1080, "logicalDpi": 96, "dpr": 1 } ] })"))
        return 1;
    QApplication app(argc, argv);
    LanguageTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "LanguageTest.moc"
