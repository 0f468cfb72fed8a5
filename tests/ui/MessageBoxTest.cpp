// SPDX-License-Identifier: GPL-3.0-or-later
// The message box: modal and modeless boxes, each closing key, the closing hook; a box above every
// tool window, wholly on the display, with the keyboard, and one modal box at a time.
#include <QGuiApplication>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include "platform/ModalLoop.h"
#include "support/UiTestSupport.h"
#include "ui/common/MessageBox.h"
#include "ui/common/PictureButton.h"
#include "ui/common/ToolWindow.h"

using namespace uitest;

namespace {

// Whether `upper` lies above `lower` among the floating windows of their screen.
bool StackedAbove(const QWidget* upper, const QWidget* lower)
{
    const QObjectList& order = upper->parentWidget()->children();  // bottom first
    return order.indexOf(upper) > order.indexOf(lower);
}

// The message boxes of `screen` on view now.
QList<MessageBox*> BoxesShown(QWidget* screen)
{
    QList<MessageBox*> shown;
    for (MessageBox* box : screen->findChildren<MessageBox*>())
        if (box->isVisible())
            shown << box;
    return shown;
}

// The box's place on the display.
QRect OnDisplay(const QWidget* box)
{
    return QRect(box->mapToGlobal(QPoint()), box->size());
}

} // namespace

class MessageBoxTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TestSession> m_session;
    std::unique_ptr<TestScreen> m_screen;

private slots:
    void init()
    {
        m_session = std::make_unique<TestSession>();
        m_screen = std::make_unique<TestScreen>(*m_session);
    }
    void cleanup()
    {
        m_screen.reset();
        m_session.reset();
    }

    void showsHeadingAndTextCentredOverTheScreen()
    {
        QPointer<MessageBox> box = ShowMessage(*m_session, "Corvexis response...", "Line one\r\nLine two", MessageMode::Modeless);
        QVERIFY(box && box->isVisible());
        QCOMPARE(box->parentWidget(), m_screen.get());
        QCOMPARE(box->heading(), QString("Corvexis response..."));
        QCOMPARE(box->text(), QString("Line one\nLine two"));
        QCOMPARE(box->size(), QSize(251, 197));
        QCOMPARE(box->geometry().center(), m_screen->rect().center());
        QVERIFY(box->hasFocus());
        QVERIFY(!box->background().isNull());  // the staged i-01.imz
    }

    void eachClosingKeyClosesOnlyTheBoxWithFocus_data()
    {
        QTest::addColumn<int>("key");
        QTest::newRow("Esc") << int(Qt::Key_Escape);
        QTest::newRow("Enter") << int(Qt::Key_Return);
        QTest::newRow("keypad Enter") << int(Qt::Key_Enter);
        QTest::newRow("Space") << int(Qt::Key_Space);
    }
    void eachClosingKeyClosesOnlyTheBoxWithFocus()
    {
        QFETCH(int, key);
        int hookCalls = 0;
        GameSession::ControlCenterHooks hooks;
        hooks.messageBoxClosed = [&hookCalls] { ++hookCalls; };
        m_session->setControlCenterHooks(hooks);
        QPointer<MessageBox> first = ShowMessage(*m_session, "First", "one", MessageMode::Modeless);
        QPointer<MessageBox> second = ShowMessage(*m_session, "Second", "two", MessageMode::Modeless);
        QVERIFY(first != second);
        QVERIFY(second->hasFocus());  // the newest box is the active one

        Key(m_screen.get(), key);
        QVERIFY(!second || !second->isVisible());
        QVERIFY(first && first->isVisible());
        QCOMPARE(hookCalls, 1);
        QCOMPARE(m_screen->keysSeen, 0);
    }

    void otherKeysStayInTheBox()
    {
        QPointer<MessageBox> box = ShowMessage(*m_session, "Heading", "Text", MessageMode::Modeless);
        for (int key : {int(Qt::Key_A), int(Qt::Key_Down), int(Qt::Key_F2), int(Qt::Key_Tab)})
            Key(m_screen.get(), key);
        QVERIFY(box && box->isVisible());
        QCOMPARE(m_screen->keysSeen, 0);
    }

    void buttonClosesWithPressedOffset()
    {
        int hookCalls = 0;
        GameSession::ControlCenterHooks hooks;
        hooks.messageBoxClosed = [&hookCalls] { ++hookCalls; };
        m_session->setControlCenterHooks(hooks);
        QPointer<MessageBox> box = ShowMessage(*m_session, "Heading", "Text", MessageMode::Modeless);
        PictureButton* ok = box->findChild<PictureButton*>("okButton");
        const QPoint rest = ok->pos();
        const QPoint at = CentreIn(m_screen.get(), ok);
        Press(m_screen.get(), at);
        QCOMPARE(ok->pos(), rest + QPoint(1, 1));
        Release(m_screen.get(), at);
        QVERIFY(!box || !box->isVisible());
        QCOMPARE(hookCalls, 1);
    }

    void clickingTheOlderBoxBringsItToTheFront()
    {
        QPointer<MessageBox> first = ShowMessage(*m_session, "First", "one", MessageMode::Modeless);
        first->move(first->pos() - QPoint(120, 0));
        QPointer<MessageBox> second = ShowMessage(*m_session, "Second", "two", MessageMode::Modeless);
        Click(m_screen.get(), first->mapTo(m_screen.get(), QPoint(10, 60)));  // only the older box there
        QVERIFY(first->hasFocus());
        Key(m_screen.get(), Qt::Key_Escape);
        QVERIFY(!first || !first->isVisible());
        QVERIFY(second && second->isVisible());
    }

    void dragByLabelMovesTheBox()
    {
        QPointer<MessageBox> box = ShowMessage(*m_session, "Heading", "Text", MessageMode::Modeless);
        const QPoint start = box->pos();
        Drag(m_screen.get(), CentreIn(m_screen.get(), box->findChild<QLabel*>("heading")),
             CentreIn(m_screen.get(), box->findChild<QLabel*>("heading")) + QPoint(-200, 90));
        QCOMPARE(box->pos(), start + QPoint(-200, 90));  // message boxes are not clamped
    }

    void modalWaitsShieldsTheScreenAndKeepsTimersRunning()
    {
        auto* behind = new QPushButton("behind", m_screen.get());
        behind->setGeometry(10, 10, 80, 30);
        behind->show();
        int behindClicks = 0;
        connect(behind, &QPushButton::clicked, [&behindClicks] { ++behindClicks; });

        int ticks = 0;
        QTimer clock;
        clock.setInterval(0);
        connect(&clock, &QTimer::timeout, [&ticks] { ++ticks; });
        clock.start();

        int hookCalls = 0;
        GameSession::ControlCenterHooks hooks;
        hooks.messageBoxClosed = [&hookCalls] { ++hookCalls; };
        m_session->setControlCenterHooks(hooks);
        bool ranInside = false;
        // Runs inside the modal loop: the box is open, the caller has not gone on yet.
        QTimer::singleShot(0, this, [&] {
            ranInside = true;
            QCOMPARE(ModalDepth(), 1);
            Click(m_screen.get(), QPoint(50, 25));  // lands on the shield, not on the button
            auto* box = m_screen->findChild<MessageBox*>();
            QVERIFY(box && box->isVisible());
            // Wait in the loop until the clock has ticked a few times, then close by key.
            QTRY_VERIFY_WITH_TIMEOUT(ticks >= 3, 5000);
            Key(m_screen.get(), Qt::Key_Return);
        });
        MessageBox* result = ShowMessage(*m_session, "Pause", "Game paused", MessageMode::Modal);
        QVERIFY(ranInside);
        QCOMPARE(result, nullptr);
        QCOMPARE(ModalDepth(), 0);
        QCOMPARE(behindClicks, 0);
        QCOMPARE(hookCalls, 1);
        QVERIFY(m_screen->findChildren<MessageBox*>().isEmpty() ||
                !m_screen->findChild<MessageBox*>()->isVisible());
        // The shield is gone: the screen is usable again.
        Click(m_screen.get(), QPoint(50, 25));
        QCOMPARE(behindClicks, 1);
    }

    void modelessReturnsAtOnceAndMissingPictureStillWorks()
    {
        TestSession noAssets(GamePaths::inFolder("/nonexistent/corvexis"));
        noAssets.setScreen(m_screen.get());
        QPointer<MessageBox> box = ShowMessage(noAssets, "Heading", "Text", MessageMode::Modeless);
        QCOMPARE(ModalDepth(), 0);
        QVERIFY(box->background().isNull());
        Key(m_screen.get(), Qt::Key_Space);
        QVERIFY(!box || !box->isVisible());
    }

    // Boxes pile up while the player is away (one each daily charge): they share one decoded
    // picture, and a box of another picture file still gets its own.
    void openBoxesShareOneDecodedBackground()
    {
        QPointer<MessageBox> first = ShowMessage(*m_session, "Heading", "One", MessageMode::Modeless);
        QPointer<MessageBox> second = ShowMessage(*m_session, "Heading", "Two", MessageMode::Modeless);
        QVERIFY(first && second && !first->background().isNull());
        QCOMPARE(second->background().cacheKey(), first->background().cacheKey());

        TestSession noAssets(GamePaths::inFolder("/nonexistent/corvexis"));
        noAssets.setScreen(m_screen.get());
        QPointer<MessageBox> other = ShowMessage(noAssets, "Heading", "Three", MessageMode::Modeless);
        QVERIFY(other && other->background().isNull());
        QVERIFY(!first->background().isNull());
    }

    void aBoxStaysAboveEveryToolWindow()
    {
        auto* before = new ToolWindow(*m_session, ToolWindowOptions{});
        before->show();
        QPointer<MessageBox> box = ShowMessage(*m_session, "Daily Payment Charged", "$200", MessageMode::Modeless);
        QVERIFY(StackedAbove(box, before));
        QVERIFY(box->hasFocus());

        // A tool window opened after it, one clicked and one brought forward by its menu entry all
        // stay under it.
        auto* after = new ToolWindow(*m_session, ToolWindowOptions{});
        after->show();
        QVERIFY(StackedAbove(box, after));
        Click(m_screen.get(), before->mapTo(m_screen.get(), QPoint(28, 100)));
        QVERIFY(before->hasFocus());
        QVERIFY(StackedAbove(box, before));
        after->raise();
        QVERIFY(StackedAbove(box, after));
        QVERIFY(StackedAbove(after, before));  // the tools keep their own order beneath
        Key(m_screen.get(), Qt::Key_Escape);   // the clicked tool window had the keyboard
        QVERIFY(box && box->isVisible());
    }

    void aBoxLiesWhollyOnTheDisplayOverItsScreen()
    {
        const QRect display = m_screen->screen()->availableGeometry();
        // The screen moved partly off the display: the box moves as little as needed onto it.
        m_screen->move(display.left() - 700, display.top());
        QTRY_COMPARE(m_screen->mapToGlobal(QPoint()).x(), display.left() - 700);
        QPointer<MessageBox> box = ShowMessage(*m_session, "Heading", "Text", MessageMode::Modeless);
        QVERIFY(display.contains(OnDisplay(box)));
        QVERIFY(m_screen->rect().contains(box->geometry()));
        QCOMPARE(OnDisplay(box).left(), display.left());
        box->close();

        // So far off that no box fits on what is left of it on the display: the screen comes back.
        m_screen->move(display.left() - 1200, display.top() + 300);
        QTRY_COMPARE(m_screen->mapToGlobal(QPoint()).x(), display.left() - 1200);
        box = ShowMessage(*m_session, "Heading", "Text", MessageMode::Modeless);
        QCOMPARE(m_screen->pos(), display.topLeft());
        QCOMPARE(box->geometry().center(), m_screen->rect().center());
        QVERIFY(display.contains(OnDisplay(box)));
    }

    void aBoxTakesTheKeyboardFromAnotherWindowOfTheGame()
    {
        QWidget other;
        other.setGeometry(0, 0, 200, 100);
        other.show();
        other.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&other));
        QPointer<MessageBox> box = ShowMessage(*m_session, "Heading", "Text", MessageMode::Modeless);
        QTRY_VERIFY(m_screen->isActiveWindow());
        QVERIFY(box->hasFocus());
        QTest::keyClick(QGuiApplication::focusWindow(), Qt::Key_Escape);
        QVERIFY(!box || !box->isVisible());
    }

    void oneModalBoxAtATime()
    {
        QStringList returned;
        int mostShown = 0;
        int phase = 0;
        QTimer watch;
        watch.setInterval(0);
        connect(&watch, &QTimer::timeout, this, [&] {
            const QList<MessageBox*> shown = BoxesShown(m_screen.get());
            mostShown = std::max(mostShown, static_cast<int>(shown.size()));
            if (phase == 0 && shown.size() == 1) {
                // While the first is open, a second modal box is asked for (the win sequence
                // during the pause): it waits.
                phase = 1;
                QTimer::singleShot(0, this, [&] {
                    ShowMessage(*m_session, "Second", "two", MessageMode::Modal);
                    returned << "second";
                });
            } else if (phase == 1 && ++phase) {
                QCOMPARE(shown.size(), 1);
                QCOMPARE(shown.front()->heading(), QString("First"));
                Key(m_screen.get(), Qt::Key_Escape);
            } else if (phase == 2 && shown.size() == 1 && shown.front()->heading() == "Second") {
                phase = 3;
                QVERIFY(shown.front()->hasFocus());
                Key(m_screen.get(), Qt::Key_Return);
            }
        });
        watch.start();
        ShowMessage(*m_session, "First", "one", MessageMode::Modal);
        returned << "first";
        QCOMPARE(phase, 3);
        QCOMPARE(mostShown, 1);
        QCOMPARE(returned, (QStringList{"second", "first"}));  // the first loop ends once the second is done
        QCOMPARE(ModalDepth(), 0);
    }

    void withoutAScreenTheBoxIsATopLevelWindow()
    {
        m_session->setScreen(nullptr);
        QPointer<MessageBox> box = ShowMessage(*m_session, "Heading", "Text", MessageMode::Modeless);
        QVERIFY(box->isWindow());
        box->close();
        QVERIFY(!box->isVisible());
    }
};

QTEST_MAIN(MessageBoxTest)
#include "MessageBoxTest.moc"
