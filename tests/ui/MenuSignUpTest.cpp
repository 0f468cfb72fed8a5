// SPDX-License-Identifier: GPL-3.0-or-later
// Signing up a new agent from the menu's new-agent box: the four checks in their order with their
// exact messages, the two welcome boxes, the agent that is created, an existing or locked agent
// refused, the world seed typed or today's contract chosen, control characters kept out, the animation's three timers, the Enter chain through the
// fields and the fields' limits.
#include <QCheckBox>
#include <QLineEdit>
#include <QPointer>
#include <QTest>
#include <fstream>

#include "MenuTestSupport.h"
#include "core/WorldSeed.h"
#include "persist/AgentFile.h"
#include "persist/AgentLock.h"
#include "persist/SavedAgents.h"
#include "platform/GameSettings.h"
#include "ui/common/PictureButton.h"
#include "ui/menu/MainMenu.h"
#include "ui/menu/SignUpBox.h"

using namespace uitest;
using namespace menutest;

namespace {

// Every refusal text ends with this paragraph. Tests compare the whole text as the check's own
// line followed by it.
const QString Resubmit = "\n\nPlease make the necessary changes, and resubmit your signup request.";

} // namespace

// Each slot runs against a fresh home and menu with the new-agent box shown. No agent file exists
// unless a test writes one.
class MenuSignUpTest : public QObject {
    Q_OBJECT

    QTemporaryDir m_settings;
    // A new temporary home per slot, so agents signed up in one slot never refuse a codename in
    // the next.
    std::unique_ptr<QTemporaryDir> m_home;
    std::unique_ptr<TestSession> m_session;
    GameState* m_state = nullptr;
    std::unique_ptr<MainMenu> m_menu;
    // Each start reported through onGameStarted. An empty vector proves that a refused sign-up
    // began no game.
    std::vector<MainMenu::GameStart> m_started;

    SignUpBox* Box() const { return Find<SignUpBox>(m_menu.get(), "signUpBox"); }
    QLineEdit* Field(const char* name) const { return Find<QLineEdit>(m_menu.get(), name); }
    QLineEdit* CodenameField() const { return Field("codenameField"); }
    QLineEdit* LocationField() const { return Field("locationField"); }
    QLineEdit* EmailField() const { return Field("emailField"); }
    // The label the sign-up animation writes to; it is empty again once the animation ends.
    QString Status() const { return Find<QLabel>(m_menu.get(), "connectionStatus")->text(); }

    // Sets the three fields with setText, skipping the typing path, so tests can feed text a
    // player could not type.
    void Fill(const QString& codename, const QString& location, const QString& email)
    {
        CodenameField()->setText(codename);
        LocationField()->setText(location);
        EmailField()->setText(email);
    }

    // Visible message boxes only. The count tells whether a refusal raised exactly one box.
    std::vector<MessageBox*> OpenBoxes() const
    {
        std::vector<MessageBox*> open;
        for (MessageBox* box : m_menu->findChildren<MessageBox*>())
            if (box->isVisible())
                open.push_back(box);
        return open;
    }

    bool AgentFileExists(const std::string& codename) const
    {
        // The file name uses the codename with its case exactly as passed.
        return std::filesystem::exists(m_state->paths.savedDir / (codename + ".mlk"));
    }

private slots:
    void initTestCase() { IsolateSettings(m_settings); }

    void init()
    {
        // Cleared before each slot so that music off does not carry over from one slot to the
        // next.
        ClearSettings();
        m_home = std::make_unique<QTemporaryDir>();
        m_session = std::make_unique<TestSession>();
        m_state = &m_session->state();
        m_state->paths = HomePaths(*m_home);
        m_menu = std::make_unique<MainMenu>(*m_session);
        m_menu->resize(1280, 960);
        m_started.clear();
        m_menu->onGameStarted = [this](MainMenu::GameStart how) { m_started.push_back(how); };
        m_menu->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_menu.get()));
        // Shows the box directly instead of through the menu items.
        m_menu->showBox(MenuBox::NewAgent);
    }
    void cleanup()
    {
        m_menu.reset();
        m_state = nullptr;
        m_session.reset();
        m_home.reset();
    }

    void checksRunInOrderWithTheirMessages_data()
    {
        QTest::addColumn<QString>("codename");
        QTest::addColumn<QString>("location");
        QTest::addColumn<QString>("email");
        QTest::addColumn<QString>("line");
        QTest::newRow("location blank") << "neo" << "   " << "a@b.c" << "Location field invalid or empty.";
        QTest::newRow("location and codename empty") << "" << "" << "a@b.c" << "Location field invalid or empty.";
        QTest::newRow("codename blanks only") << "   " << "Zion" << "a@b.c" << "Codename field invalid or empty.";
        QTest::newRow("e-mail empty") << "neo" << "Zion" << "" << "Email contact field invalid or empty.";
        QTest::newRow("e-mail and bad codename") << "ne/o" << "Zion" << " " << "Email contact field invalid or empty.";
        // Each of these characters is refused in a codename; the names double as the rows' tags.
        for (const char* name : {"ne/o", "ne\\o", "a:b", "a|b", "a<b", "a>b", "why?", "st*r", "say\"hi"})
            QTest::newRow(name) << name << "Zion" << "a@b.c" << "Your codename contains an invalid character.";
    }
    void checksRunInOrderWithTheirMessages()
    {
        QFETCH(QString, codename);
        QFETCH(QString, location);
        QFETCH(QString, email);
        QFETCH(QString, line);
        Fill(codename, location, email);
        // signUp runs the checks at once, without the timed animation that submitSignUp starts.
        m_menu->signUp();

        const std::vector<MessageBox*> boxes = OpenBoxes();
        QCOMPARE(boxes.size(), std::size_t(1));
        QCOMPARE(ModalDepth(), 0);  // modeless: the menu goes on at once
        QCOMPARE(boxes[0]->heading(), QString("Corvexis response..."));
        // For example, "Location field invalid or empty." followed by the blank line and the
        // resubmit request.
        QCOMPARE(boxes[0]->text(), line + Resubmit);
        // The box stays open with the player's inputs, and nothing was created.
        QCOMPARE(m_menu->visibleBox(), MenuBox::NewAgent);
        QCOMPARE(CodenameField()->text(), codename);
        QCOMPARE(LocationField()->text(), location);
        QVERIFY(m_started.empty());
        // An empty saved folder proves that the refusal wrote nothing.
        QVERIFY(ListAgentFiles(m_state->paths.savedDir).empty());
    }

    void acceptedAgentIsWelcomedTwiceThenCreated()
    {
        MediaRecorder media(m_session->sound());
        // Answers each modal box as it opens and records its heading and text, so signUp returns
        // only after both welcome boxes.
        ModalAnswerer answers(m_menu.get());
        // The world's data of the new game is in the language this run resolved at start (the
        // windows' texts stay as installed: none here, so English).
        m_session->setLanguage(TextLanguage::German);
        // Blanks around every field test the trimming. The welcome texts still show the codename
        // with its leading blank, hence the double space after Congratulations.
        Fill(" Neo", "Zion ", " neo@zion.net ");
        m_menu->signUp();
        QCOMPARE(m_state->language, TextLanguage::German);

        QCOMPARE(answers.boxes.size(), std::size_t(2));
        QCOMPARE(answers.boxes[0].heading, QString("Welcome to Corvexis"));
        QCOMPARE(answers.boxes[0].text,
                 QString("Congratulations  Neo\n\nYou have been accepted as a new agent to work for the "
                         "Corvexis Digital Agency. [CDA]"));
        QCOMPARE(answers.boxes[1].heading, QString("Welcome to Corvexis"));
        QCOMPARE(answers.boxes[1].text,
                 QString(" Neo, you will now to taken to your control center.\n\n"
                         "We hope you enjoy your time while working with us."));

        // Stored trimmed, and the first agent and mask files are written under the trimmed name.
        QCOMPARE(m_state->agent.codename, std::string("Neo"));
        QCOMPARE(m_state->agent.location, std::string("Zion"));
        QCOMPARE(m_state->agent.email, std::string("neo@zion.net"));
        // A new agent starts with cash 2000.
        QCOMPARE(m_state->agent.cash, 2000);
        QVERIFY(AgentFileExists("Neo"));
        QVERIFY(std::filesystem::exists(m_state->paths.savedDir / "Neo.msk"));

        QCOMPARE(m_started, std::vector<MainMenu::GameStart>{MainMenu::GameStart::SignedUp});
        QCOMPARE(m_menu->visibleBox(), MenuBox::Welcome);
        // The running music is stopped, then the song is opened and played.
        QVERIFY(media.Sent("stop Midi"));
        QVERIFY(media.Sent("open \"" + m_state->paths.assetFile("mid/si-3.mid").string() + "\" alias Midi"));
        QVERIFY(media.Sent("play Midi "));
    }

    void theSeedTypedIsSavedOrTheFieldsRefusalSaysWhatItTakes_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("refusal");  // empty: accepted
        // Blanks around the digits and leading zeros are accepted.
        QTest::newRow("digits, blanks around") << " 0042 " << "";
        QTest::newRow("the largest") << "18446744073709551615" << "";
        QTest::newRow("blank") << "   " << "";
        QTest::newRow("letters") << "12ab" << "World seed invalid: digits only, or blank for a random world.";
        QTest::newRow("minus") << "-1" << "World seed invalid: digits only, or blank for a random world.";
        // One past the largest 64-bit unsigned value gets the size refusal, not the digits-only
        // one.
        QTest::newRow("one too large") << "18446744073709551616"
                                       << "World seed too large: at most 18446744073709551615.";
    }
    void theSeedTypedIsSavedOrTheFieldsRefusalSaysWhatItTakes()
    {
        QFETCH(QString, typed);
        QFETCH(QString, refusal);
        ModalAnswerer answers(m_menu.get());
        Fill("neo", "Zion", "neo@zion.net");
        Field("seedField")->setText(typed);
        m_menu->signUp();
        if (!refusal.isEmpty()) {
            const std::vector<MessageBox*> boxes = OpenBoxes();
            QCOMPARE(boxes.size(), std::size_t(1));
            // The box breaks a long number with zero-width spaces so it wraps.
            QCOMPARE(boxes[0]->text().remove(QChar(0x200B)), refusal + Resubmit);
            QVERIFY(m_started.empty());
            QVERIFY(!AgentFileExists("neo"));
            return;
        }
        QCOMPARE(m_started.size(), std::size_t(1));
        // The seed is read back from the saved file into a separate state, to prove it was written
        // and not only held in memory.
        GameState saved;
        saved.paths = m_state->paths;
        QVERIFY(LoadAgentFile(saved, m_state->paths.savedDir / "neo.mlk"));
        QCOMPARE(saved.agent.worldSeed, m_state->agent.worldSeed);
        // A typed seed is not a contract, so the contract date stays 0.
        QCOMPARE(saved.agent.contractDate, 0);
        if (typed.trimmed().isEmpty())
            QVERIFY(m_state->agent.worldSeed < 1'000'000'000u);  // a fresh seed, short to share
        else
            QCOMPARE(m_state->agent.worldSeed, ParseWorldSeed(typed.toStdString()));
    }

    void todaysContractGivesAgentsSignedUpTheSameDayOneWorld()
    {
        auto* contract = Find<QCheckBox>(m_menu.get(), "dailyContractBox");
        QLineEdit* seed = Field("seedField");
        // The day's contract seed, computed once, so both agents are compared against the same
        // value.
        const std::uint64_t todays = ContractSeed(TodaysContractDate());
        ModalAnswerer answers(m_menu.get());
        for (const char* codename : {"first", "second"}) {
            m_menu->showBox(MenuBox::NewAgent);
            Fill(codename, "Zion", "a@zion.net");
            // A seed is typed before ticking the box, so the test can see the box give the typed
            // text back after unticking.
            seed->setText("12345");
            contract->setChecked(true);
            // The field shows the day's seed, which cannot be changed.
            QCOMPARE(seed->text(), QString::number(todays));
            QVERIFY(seed->isReadOnly());
            // Each pass signs up a different codename under the same contract.
            m_menu->signUp();
            QCOMPARE(m_state->agent.worldSeed, todays);
            QCOMPARE(m_state->agent.contractDate, TodaysContractDate());
            contract->setChecked(false);
            QCOMPARE(seed->text(), QString("12345"));  // what the player typed comes back
        }
        // Both sign-ups started a game. The first agent's file is read back to check that seed and
        // date were saved.
        QCOMPARE(m_started.size(), std::size_t(2));
        GameState first;
        first.paths = m_state->paths;
        QVERIFY(LoadAgentFile(first, m_state->paths.savedDir / "first.mlk"));
        QCOMPARE(first.agent.worldSeed, todays);
        QCOMPARE(first.agent.contractDate, TodaysContractDate());
    }

    void anExistingCodenameIsRefusedAndItsAgentKept()
    {
        // init writes no agents, so the saved folder must be created first.
        std::filesystem::create_directories(m_state->paths.savedDir);
        // The content is not an agent file. Only the name matters, and the bytes are checked to be
        // unchanged afterwards.
        std::ofstream(m_state->paths.savedDir / "neo.mlk", std::ios::binary) << "the old agent";
        Fill(" neo ", "Zion", "neo@zion.net");
        m_menu->signUp();
        const std::vector<MessageBox*> boxes = OpenBoxes();
        QCOMPARE(boxes.size(), std::size_t(1));
        QCOMPARE(boxes[0]->heading(), QString("Corvexis response..."));
        QCOMPARE(boxes[0]->text(), QString("An agent with the codename neo already exists.\n\n"
                                                    "Choose Load Agent to carry on as neo, or choose another codename."));
        QVERIFY(m_started.empty());
        std::ifstream kept(m_state->paths.savedDir / "neo.mlk", std::ios::binary);
        // Reads the whole file to show that the refusal did not overwrite it.
        QCOMPARE(std::string(std::istreambuf_iterator<char>(kept), {}), std::string("the old agent"));
        boxes[0]->close();

        // Letter case makes no other agent: "NEO" is neo too, as file names were where the game
        // comes from.
        Fill("NEO", "Zion", "neo@zion.net");
        // The same message comes back, still naming the agent as neo.
        m_menu->signUp();
        const std::vector<MessageBox*> again = OpenBoxes();
        QCOMPARE(again.size(), std::size_t(1));
        QCOMPARE(again[0]->text(), QString("An agent with the codename neo already exists.\n\n"
                                           "Choose Load Agent to carry on as neo, or choose another codename."));
        QVERIFY(m_started.empty());
        // No second file is created under the capitalised name.
        QVERIFY(!AgentFileExists("NEO"));
    }

    void anAgentPlayedInAnotherWindowIsNotSignedUpAndTheLockFollowsTheGame()
    {
        // Another window is signing up "neo" and holds it; its first save is not written yet.
        AgentLock other = AgentLock::Take(m_state->paths.savedDir, "neo");
        QVERIFY(other.held());
        Fill("Neo", "Zion", "neo@zion.net");
        m_menu->signUp();
        const std::vector<MessageBox*> boxes = OpenBoxes();
        QCOMPARE(boxes.size(), std::size_t(1));
        QCOMPARE(boxes[0]->heading(), QString("Corvexis response..."));
        QCOMPARE(boxes[0]->text(), QString("Neo is being played in another window"));
        QVERIFY(m_started.empty());
        QVERIFY(!AgentFileExists("Neo"));
        boxes[0]->close();
        // With the lock released, the same fields sign up on the next call.
        other.release();

        // Signed up, the agent is this game's until its control center goes.
        ModalAnswerer answers(m_menu.get());
        m_menu->signUp();
        QCOMPARE(m_started.size(), std::size_t(1));
        QVERIFY(AgentFileExists("Neo"));
        // After the sign-up this session holds the lock, so a fresh attempt to take it reports the
        // agent as played elsewhere.
        QCOMPARE(AgentLock::Take(m_state->paths.savedDir, "NEO").status(), AgentLock::Status::PlayedElsewhere);
        QWidget controlCenter;
        // While a control center is set the lock stays held. Clearing it frees the lock, which can
        // then be taken.
        m_session->setControlCenter(&controlCenter);
        QCOMPARE(AgentLock::Take(m_state->paths.savedDir, "NEO").status(), AgentLock::Status::PlayedElsewhere);
        m_session->setControlCenter(nullptr);
        QVERIFY(AgentLock::Take(m_state->paths.savedDir, "NEO").held());
    }

    void controlCharactersAreKeptOutOfEveryField_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("control");
        for (const char* field : {"codenameField", "locationField", "emailField"})
            for (const QString& control : {QString(QChar(0x03)), QString(QChar(0x06)), QString("\n"), QString("\t"),
                                           QString(QChar(0x1B)), QString(QChar(0x7F)), QString(QChar(0x85))})
                QTest::newRow(qPrintable(QString("%1 %2").arg(field).arg(control.front().unicode()))) << field << control;
    }
    void controlCharactersAreKeptOutOfEveryField()
    {
        QFETCH(QString, field);
        QFETCH(QString, control);
        QLineEdit* edit = Field(qPrintable(field));
        edit->setText("me@y.z");
        edit->end(false);
        edit->insert(control + "agent:bob");  // a paste goes this way
        // The whole insert is dropped, not only the control, so the text after it does not get in
        // either.
        QCOMPARE(edit->text(), QString("me@y.z"));
        // Plain text inserted afterwards still goes in, so only the bad insert was refused.
        edit->insert("ok");
        QCOMPARE(edit->text(), QString("me@y.zok"));

        // Whatever reaches the sign-up anyway (a text set around the field's check) is refused.
        Fill("neo", "Zion", "neo@zion.net");
        // setText bypasses the field's insert filter; the check at sign-up must catch the control
        // instead.
        edit->setText("me@y.z" + control + "agent:bob");
        m_menu->signUp();
        const std::vector<MessageBox*> boxes = OpenBoxes();
        QCOMPARE(boxes.size(), std::size_t(1));
        // Each field has its own refusal line.
        const QString line = field == "codenameField" ? "Your codename contains an invalid character."
            : field == "locationField"                ? "Your location contains an invalid character."
                                                      : "Your email contact contains an invalid character.";
        QCOMPARE(boxes[0]->text(), line + Resubmit);
        QVERIFY(m_started.empty());
        QVERIFY(ListAgentFiles(m_state->paths.savedDir).empty());
    }

    void withMusicOffTheSignUpStartsNoMusic()
    {
        // Music is switched off before recording. The sign-up still writes the agent but sends no
        // song.
        GameSettings().setValue(SettingKey::PlayMusic, "0");
        MediaRecorder media(m_session->sound());
        ModalAnswerer answers(m_menu.get());
        Fill("trinity", "Zion", "t@zion.net");
        m_menu->signUp();
        QVERIFY(AgentFileExists("trinity"));
        QVERIFY(!media.SentContaining("si-3.mid"));
    }

    void animationRunsThroughItsTimersBeforeTheChecks()
    {
        ModalAnswerer answers(m_menu.get());
        Fill("morpheus", "Zion", "m@zion.net");
        SignUpBox* box = Box();
        const QTimer& connecting = box->connectingTimer();
        const QTimer& sending = box->sendingTimer();
        const QTimer& receiving = box->receivingTimer();
        // The intervals are in milliseconds: 1000 + 1400 + 800 = 3200 ms in all before the checks
        // run.
        QCOMPARE(connecting.interval(), 1000);
        QCOMPARE(sending.interval(), 1400);
        QCOMPARE(receiving.interval(), 800);

        // submitSignUp starts only the first timer. The tick methods are called in place of
        // timeouts, so the test does not wait.
        m_menu->submitSignUp();
        QCOMPARE(Status(), QString("Connecting to Server..."));
        QVERIFY(connecting.isActive() && !sending.isActive() && !receiving.isActive());

        box->connectingTick();
        QCOMPARE(Status(), QString("Sending Request..."));
        QVERIFY(!connecting.isActive() && sending.isActive() && !receiving.isActive());

        // A second submit meanwhile changes nothing.
        Click(m_menu.get(), CentreIn(m_menu.get(), Find(m_menu.get(), "submitButton")));
        QCOMPARE(Status(), QString("Sending Request..."));
        QVERIFY(!connecting.isActive() && sending.isActive());

        box->sendingTick();
        QCOMPARE(Status(), QString("Receiving data from the Corvexis Agency.."));
        QVERIFY(!sending.isActive() && receiving.isActive());
        // Nothing is shown or written until the last tick.
        QVERIFY(answers.boxes.empty() && !AgentFileExists("morpheus"));

        // The last tick clears the status and runs the checks; the two welcome boxes are answered
        // and the agent is created.
        box->receivingTick();
        QCOMPARE(Status(), QString());
        QVERIFY(!box->isAnimating());
        QCOMPARE(answers.boxes.size(), std::size_t(2));
        QVERIFY(AgentFileExists("morpheus"));
        QCOMPARE(m_started.size(), std::size_t(1));
    }

    void finishedAnimationOnAnotherBoxSignsNothingUp()
    {
        Fill("ghost", "Zion", "g@zion.net");
        m_menu->submitSignUp();
        m_menu->showBox(MenuBox::LoadAgent);
        Box()->connectingTick();
        Box()->sendingTick();
        Box()->receivingTick();
        QVERIFY(OpenBoxes().empty());
        QVERIFY(!AgentFileExists("ghost"));
        QVERIFY(m_started.empty());
    }

    void enterWalksTheFieldsAndSubmits()
    {
        m_menu->showBox(MenuBox::Welcome);
        Key(m_menu.get(), Qt::Key_Return);  // the first item is the keyboard selection
        QCOMPARE(m_menu->visibleBox(), MenuBox::NewAgent);
        // Opening the box puts focus in the codename field with its text selected, so typing
        // replaces that text.
        QCOMPARE(QApplication::focusWidget(), CodenameField());
        QTest::keyClicks(CodenameField(), "switch");
        QCOMPARE(CodenameField()->text(), QString("switch"));  // the selected text was replaced

        Key(m_menu.get(), Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), LocationField());
        // Return and Enter both move focus to the next field and select its whole text; the
        // location field holds "unknown".
        QCOMPARE(LocationField()->selectedText(), QString("unknown"));
        Key(m_menu.get(), Qt::Key_Enter);
        QCOMPARE(QApplication::focusWidget(), EmailField());
        QCOMPARE(EmailField()->selectedText(), EmailField()->text());
        QVERIFY(!Box()->isAnimating());

        // Return in the last field submits: the first timer starts and focus stays in the email
        // field.
        Key(m_menu.get(), Qt::Key_Return);
        QVERIFY(Box()->connectingTimer().isActive());
        QCOMPARE(m_menu->visibleBox(), MenuBox::NewAgent);
        QCOMPARE(QApplication::focusWidget(), EmailField());  // not sent back to the codename
    }

    void fieldsKeepTheirLimits()
    {
        // The location field holds at most 16 characters and the email field at most 26.
        const struct {
            QLineEdit* field;
            int limit;
        } fields[] = {{LocationField(), 16}, {EmailField(), 26}};
        for (const auto& f : fields) {
            f.field->clear();
            f.field->setFocus();
            // Typing exactly the limit fits; the one further character is dropped.
            QTest::keyClicks(f.field, QString(f.limit, 'x'));
            QCOMPARE(f.field->text().size(), f.limit);
            QTest::keyClicks(f.field, "y");
            QCOMPARE(f.field->text(), QString(f.limit, 'x'));
        }
        // A codename longer than its field stays inside it: nothing of the box around it changes.
        CodenameField()->clear();
        CodenameField()->setFocus();
        // A picture of the box taken before typing. After typing, only pixels inside the codename
        // field's geometry may differ.
        const QImage before = Box()->grab().toImage();
        QTest::keyClicks(CodenameField(), QString(60, 'n'));
        QCOMPARE(CodenameField()->text().size(), 60);
        const QImage after = Box()->grab().toImage();
        const QRect field = CodenameField()->geometry();
        int changedOutside = 0;
        for (int y = 0; y < after.height(); ++y)
            for (int x = 0; x < after.width(); ++x)
                changedOutside += !field.contains(x, y) && after.pixel(x, y) != before.pixel(x, y) ? 1 : 0;
        QCOMPARE(changedOutside, 0);
        QVERIFY(EmailField()->text().size() <= 26);
        // The example e-mail shown in the field fits its 26-character limit.
        QVERIFY(QString(SignUpBox::ExampleEmail).size() <= 26);

        // A full 26-character e-mail signs up.
        ModalAnswerer answers(m_menu.get());
        // 26 characters, the field's full limit, also pass the sign-up checks.
        Fill("tank", "Zion", QString(26, 'e'));
        m_menu->signUp();
        QCOMPARE(m_state->agent.email, std::string(26, 'e'));
    }

    void clickingAFieldSelectsItsWholeText()
    {
        // Focus is placed elsewhere first, so the click is what moves it.
        CodenameField()->setFocus();
        Click(m_menu.get(), CentreIn(m_menu.get(), LocationField()));
        QCOMPARE(QApplication::focusWidget(), LocationField());
        // A click into a field selects its whole text.
        QCOMPARE(LocationField()->selectedText(), QString("unknown"));
    }
};

QTEST_MAIN(MenuSignUpTest)
#include "MenuSignUpTest.moc"
