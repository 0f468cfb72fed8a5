// SPDX-License-Identifier: GPL-3.0-or-later
// The post viewer window: its heading rule, the body, the double click that picks an address, the
// scroll arrows and closing, driven through the pointer and the timer handler.
#include <QPlainTextEdit>
#include <QPointer>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>

#include "support/UiTestSupport.h"
#include "ui/common/MessageBox.h"
#include "ui/servers/PostTextBox.h"
#include "ui/servers/PostViewer.h"

using namespace uitest;

namespace {

// A post as the server browser hands it over: brackets, a question mark and letters glued to
// addresses, line breaks, an empty line.
const QString Post = "Day 3 (9 PM) We (10.1.2.3) are working on it.%10.2.3.4? anyone%%"
                     "telnet mail.harrowgate.net 25%10.3.4.5helo harrowgate.com%0.0.0";

} // namespace

class PostViewerWindowTest : public QObject {
    Q_OBJECT

    GameState* m_state = nullptr;
    // A new session and screen are built for every test and dropped after it, the screen first
    // since it was built on the session.
    std::unique_ptr<TestSession> m_session;
    std::unique_ptr<TestScreen> m_screen;

    PostViewer* Open(const QString& head, const QString& body)
    {
        // Opens and shows a viewer through the session and returns it for the test to inspect.
        return PostViewer::showText(*m_session, head, body);
    }

    // Finds the text box by object name; it returns null if there is none.
    static PostTextBox* Body(PostViewer* viewer) { return viewer->findChild<PostTextBox*>("body"); }

    // Double-clicks the character `index` of the body, a little inside its left edge, and returns
    // what the text box selected.
    QString DoubleClickCharacter(PostViewer* viewer, int index)
    {
        // A cursor at `index` gives the character's place on screen. Two pixels right of its left
        // edge, at mid-height, lands inside that character.
        PostTextBox* box = Body(viewer);
        QTextCursor at(box->document());
        at.setPosition(index);
        const QRect caret = box->cursorRect(at);
        const QPoint point(caret.left() + 2, caret.center().y());
        // Maps from the box's viewport to the screen, so the click goes through the screen like a
        // real pointer.
        DoubleClick(m_screen.get(), box->viewport()->mapTo(m_screen.get(), point));
        return box->textCursor().selectedText();
    }

    int IndexOf(PostViewer* viewer, const QString& text)
    {
        // Body lines are joined with '\n', which counts as one position like a block break in the
        // document. The index is therefore also a cursor position.
        return static_cast<int>(viewer->bodyText().indexOf(text));
    }

private slots:
    void init()
    {
        m_session = std::make_unique<TestSession>();
        m_state = &m_session->state();
        // Staged paths let the viewer load its pictures.
        m_state->paths = StagedPaths();
        m_screen = std::make_unique<TestScreen>(*m_session);
    }
    void cleanup()
    {
        m_screen.reset();
        m_session.reset();
        m_state = nullptr;
    }

    void headingRuleAndBody_data()
    {
        QTest::addColumn<QString>("head");
        QTest::addColumn<QString>("body");
        QTest::addColumn<QString>("shownHead");
        QTest::addColumn<QStringList>("lines");
        // '%' breaks a line and "%%" leaves an empty line. A leading "Day 3 (9 PM) " is dropped
        // from the heading, but a heading without a bracket stays whole.
        QTest::newRow("post") << "Day 3 (9 PM) We (10.1.2.3) are wo..." << "a%%b"
                              << "We (10.1.2.3) are wo..." << QStringList{"a", "", "b"};
        // Spaces around a heading are trimmed, and a body without '%' is one line.
        QTest::newRow("software name") << "  Password Cracker  " << "one paragraph, no marks"
                                       << "Password Cracker" << QStringList{"one paragraph, no marks"};
        QTest::newRow("day without bracket") << "Today" << "end%" << "Today" << QStringList{"end", ""};
        // An empty body still shows one empty line.
        QTest::newRow("empty") << "" << "" << "" << QStringList{""};
    }
    void headingRuleAndBody()
    {
        QFETCH(QString, head);
        QFETCH(QString, body);
        QFETCH(QString, shownHead);
        QFETCH(QStringList, lines);
        PostViewer* viewer = Open(head, body);
        QCOMPARE(viewer->findChild<QLabel*>("heading")->text(), shownHead);
        QCOMPARE(viewer->bodyText().split('\n'), lines);
        QCOMPARE(viewer->windowTitle(), QString("Corvexis Hacker"));
    }

    void textsStayThroughHidingAndShowingAgain()
    {
        // Built directly instead of through showText, to check that the texts are set at
        // construction and survive hiding.
        auto* viewer = new PostViewer(*m_session, "First", "first body");
        viewer->show();
        viewer->hide();
        viewer->show();
        QCOMPARE(viewer->findChild<QLabel*>("heading")->text(), QString("First"));
        QCOMPARE(viewer->bodyText(), QString("first body"));
    }

    void doubleClickSelectsWholeWordsAndAddsAddresses()
    {
        PostViewer* viewer = Open("Day 3 (9 PM) We", Post);

        // Inside the brackets: the whole bracketed word is selected, the bare address is added.
        QCOMPARE(DoubleClickCharacter(viewer, IndexOf(viewer, "1.2.3)")), QString("(10.1.2.3)"));
        // Addresses enter the quick list marked with " *", stripped of the brackets.
        QCOMPARE(m_state->quickList, (std::vector<std::string>{"10.1.2.3 *"}));

        // The same address again leaves the quick list as it was.
        QCOMPARE(DoubleClickCharacter(viewer, IndexOf(viewer, "(10.1.2.3)")), QString("(10.1.2.3)"));
        QCOMPARE(m_state->quickList, (std::vector<std::string>{"10.1.2.3 *"}));

        // First word of a line, with a question mark; a word with letters glued on; the fake
        // competitor address.
        QCOMPARE(DoubleClickCharacter(viewer, IndexOf(viewer, "2.3.4?")), QString("10.2.3.4?"));
        QCOMPARE(DoubleClickCharacter(viewer, IndexOf(viewer, "helo")), QString("10.3.4.5helo"));
        // Three numbers are still taken as an address and added.
        QCOMPARE(DoubleClickCharacter(viewer, IndexOf(viewer, "0.0.0")), QString("0.0.0"));
        QCOMPARE(m_state->quickList,
                 (std::vector<std::string>{"10.1.2.3 *", "10.2.3.4 *", "10.3.4.5 *", "0.0.0 *"}));
        // A double click that finds an address opens no message box.
        QVERIFY(OpenWindowsOf<MessageBox>(m_screen.get()).empty());
    }

    void wordsWithoutAnAddressAddNothingAndSayNothing()
    {
        PostViewer* viewer = Open("Post", Post);
        // A host name, a port and a plain word are each selected whole but add nothing.
        QCOMPARE(DoubleClickCharacter(viewer, IndexOf(viewer, "harrowgate.net")), QString("mail.harrowgate.net"));
        QCOMPARE(DoubleClickCharacter(viewer, IndexOf(viewer, "25")), QString("25"));
        QCOMPARE(DoubleClickCharacter(viewer, IndexOf(viewer, "anyone")), QString("anyone"));
        QVERIFY(m_state->quickList.empty());
        QVERIFY(OpenWindowsOf<MessageBox>(m_screen.get()).empty());
    }

    void emptySelectionExplainsHowToPick()
    {
        PostViewer* viewer = Open("Post", Post);
        // The empty line between "anyone" and "telnet".
        QCOMPARE(DoubleClickCharacter(viewer, IndexOf(viewer, "\ntelnet")), QString());
        QCOMPARE(OpenWindowsOf<MessageBox>(m_screen.get()).size(), std::size_t{1});
        // Past the end of a line.
        PostTextBox* box = Body(viewer);
        const QRect firstLine = box->cursorRect(QTextCursor(box->document()->firstBlock()));
        // Near the right edge, two line heights below the first line's centre: beyond the end of a
        // line's text.
        const QPoint pastEnd(box->viewport()->width() - 2, firstLine.center().y() + firstLine.height() * 2);
        DoubleClick(m_screen.get(), box->viewport()->mapTo(m_screen.get(), pastEnd));
        QVERIFY(m_state->quickList.empty());
        const auto boxes = OpenWindowsOf<MessageBox>(m_screen.get());
        QCOMPARE(boxes.size(), std::size_t{2});
        QCOMPARE(boxes.front()->heading(), QString("Add IP"));
        // The message's capitals differ from the help button's text, and each is compared exactly.
        QCOMPARE(boxes.front()->text(), QString("Double Click on an IP Address to add it to your data list."));
    }

    void helpButtonExplainsHowToPick()
    {
        PostViewer* viewer = Open("Post", Post);
        Click(m_screen.get(), CentreIn(m_screen.get(), viewer->findChild<PictureButton*>("helpButton")));
        const auto boxes = OpenWindowsOf<MessageBox>(m_screen.get());
        QCOMPARE(boxes.size(), std::size_t{1});
        QCOMPARE(boxes.front()->heading(), QString("Add IP"));
        QCOMPARE(boxes.front()->text(), QString("Double click on an IP address to add it to your data list."));
        // Asking for help leaves the viewer open.
        QVERIFY(!viewer->isClosed());
    }

    void arrowsScrollWhileHeld()
    {
        QString longText;
        // 60 lines joined by '%', more than the box shows, so there is room to scroll.
        for (int line = 1; line <= 60; ++line)
            longText += QString("line %1%").arg(line);
        PostViewer* viewer = Open("Long", longText);
        PostTextBox* box = Body(viewer);
        QScrollBar* bar = box->verticalScrollBar();
        QWidget* down = viewer->findChild<PictureButton*>("scrollDownButton");
        QWidget* up = viewer->findChild<PictureButton*>("scrollUpButton");
        QCOMPARE(bar->value(), 0);
        QVERIFY(!viewer->scrollTimer().isActive());  // no arrow held: the viewer sleeps

        // The test drives the ticks; no events are handled between them, so the running timer
        // adds none there.
        Press(m_screen.get(), CentreIn(m_screen.get(), down));
        QVERIFY(viewer->scrollTimer().isActive());
        // The timer runs only while an arrow is held, at a 16 ms interval.
        QCOMPARE(viewer->scrollTimer().interval(), 16);
        // The position is taken after the press, so the count below measures the ticks alone.
        const int pressedAt = box->textCursor().position();
        for (int tick = 0; tick < 10; ++tick)
            viewer->scrollTick();
        // 10 ticks × 13 characters = 130 characters down.
        QCOMPARE(box->textCursor().position(), pressedAt + 130);  // 13 characters a tick
        QVERIFY(bar->value() > 0);
        Release(m_screen.get(), CentreIn(m_screen.get(), down));
        QVERIFY(!viewer->scrollTimer().isActive());
        const int releasedAt = box->textCursor().position();
        // Once released, a stray tick moves nothing.
        viewer->scrollTick();
        QCOMPARE(box->textCursor().position(), releasedAt);

        Press(m_screen.get(), CentreIn(m_screen.get(), up));
        QVERIFY(viewer->scrollTimer().isActive());
        // 20 ticks × 13 = 260 characters up, more than the 130 moved down, so the cursor stops at
        // the start.
        for (int tick = 0; tick < 20; ++tick)
            viewer->scrollTick();
        Release(m_screen.get(), CentreIn(m_screen.get(), up));
        QVERIFY(!viewer->scrollTimer().isActive());
        QCOMPARE(box->textCursor().position(), 0);
        QCOMPARE(bar->value(), 0);
    }

    void closesOnCloseAllEscAndButtons()
    {
        // A closed window may already be deleted: hold each by a guarded pointer.
        const auto gone = [](const QPointer<PostViewer>& viewer) { return !viewer || viewer->isClosed(); };

        QPointer<PostViewer> byFlag = Open("a", "a");
        m_session->closeAllTools();
        // closeAllTools only sets a pending flag; the viewer closes on its next close-all tick.
        QVERIFY(byFlag->closeAllPending());
        byFlag->closeAllTick();
        QVERIFY(gone(byFlag));
        // Clears the flag, so the viewers opened next are not closed by it.
        m_state->closeAllTools = false;

        QPointer<PostViewer> byEsc = Open("b", "b");
        // The body takes focus, so Esc reaches the viewer through its text box.
        Body(byEsc)->setFocus();
        Key(m_screen.get(), Qt::Key_Escape);
        QVERIFY(gone(byEsc));

        QPointer<PostViewer> byButton = Open("c", "c");
        Click(m_screen.get(), CentreIn(m_screen.get(), byButton->findChild<PictureButton*>("closeButton")));
        QVERIFY(gone(byButton));

        QPointer<PostViewer> byCorner = Open("d", "d");
        // The corner's hot area closes the viewer like the close button does.
        Click(m_screen.get(), CentreIn(m_screen.get(), byCorner->findChild<HotSpot*>("closeHotArea")));
        QVERIFY(gone(byCorner));
    }

    void mouseMoveClosesTheToolMenus()
    {
        int calls = 0;
        GameSession::ControlCenterHooks hooks;
        // Counts the calls; the hook returns true.
        hooks.closeToolMenus = [&calls] { ++calls; return true; };
        m_session->setControlCenterHooks(hooks);
        PostViewer* viewer = Open("a", "a");
        // A move near the viewer's bottom-left, 8 pixels above its lower edge, must reach the hook
        // at least once.
        MoveTo(m_screen.get(), viewer->mapTo(m_screen.get(), QPoint(30, viewer->height() - 8)));
        QVERIFY(calls > 0);
    }
};

QTEST_MAIN(PostViewerWindowTest)
#include "PostViewerWindowTest.moc"
