// SPDX-License-Identifier: GPL-3.0-or-later
// The modal loop: what ends it, a screen destroyed while it runs, and the shield that keeps the
// screen's tool windows out of reach.
#include <QPointer>
#include <QTest>
#include <QTimer>

#include "platform/ModalLoop.h"
#include "support/UiTestSupport.h"
#include "ui/common/MessageBox.h"
#include "ui/common/ToolWindow.h"
#include "ui/control/CaughtScreen.h"

using namespace uitest;

class ModalLoopTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TestSession> m_session;

private slots:
    void init() { m_session = std::make_unique<TestSession>(); }
    void cleanup() { m_session.reset(); }

    void screenDestroyedWhileTheLoopRuns()
    {
        auto* screen = new TestScreen(*m_session);
        QPointer<QWidget> box = new MessageBox(m_session->paths(), "Pause", "Game paused", screen);
        // A trace catches the player while the pause box is open: the control center goes away.
        QTimer::singleShot(0, [screen] { delete screen; });
        RunModal(box);
        QVERIFY(!box);
        QCOMPARE(ModalDepth(), 0);
        QCOMPARE(m_session->screen(), nullptr);
    }

    void boxThatClosesItsOwnScreen()
    {
        // The caught screen's click closes the control center it floats over, from inside the loop.
        QPointer<TestScreen> screen = new TestScreen(*m_session);
        auto* caught = new CaughtScreen(m_session->paths(), screen);
        connect(caught, &CaughtScreen::returnToMenu, screen, [screen] { screen->deleteLater(); });
        QTimer::singleShot(0, [screen] { Click(screen, QPoint(screen->width() / 2, screen->height() / 2)); });
        RunModal(caught);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!screen);
    }

    void nestedLoopsEndInnermostFirst()
    {
        TestScreen screen(*m_session);
        QStringList order;
        QTimer::singleShot(0, [&] {
            QPointer<MessageBox> outer = screen.findChild<MessageBox*>("outer");
            auto* inner = new MessageBox(m_session->paths(), "Inner", "", &screen);
            QTimer::singleShot(0, [&, inner] {
                QCOMPARE(ModalDepth(), 2);
                // The outer box sits under the inner box's shield: Esc goes to the inner one.
                Key(&screen, Qt::Key_Escape);
            });
            RunModal(inner);
            order << "inner";
            QVERIFY(outer && outer->isVisible());
            Key(&screen, Qt::Key_Escape);
        });
        auto* outer = new MessageBox(m_session->paths(), "Outer", "", &screen);
        outer->setObjectName("outer");
        RunModal(outer);
        order << "outer";
        QCOMPARE(order, QStringList({"inner", "outer"}));
    }

    void aToolWindowRaisedWhileTheBoxIsOpenStaysUnderTheShield()
    {
        TestScreen screen(*m_session);
        auto* tool = new ToolWindow(*m_session, ToolWindowOptions{});
        tool->show();
        const QPoint onTool = tool->mapTo(&screen, QPoint(28, 100));
        int pressesOnTool = 0;
        QTimer::singleShot(0, [&] {
            // Its menu entry brings it forward, or a new one opens, while the box is up.
            tool->raise();
            auto* opened = new ToolWindow(*m_session, ToolWindowOptions{});
            opened->show();
            QVERIFY(!tool->isAncestorOf(screen.childAt(onTool)) && screen.childAt(onTool) != tool);
            QVERIFY(screen.childAt(opened->mapTo(&screen, QPoint(28, 100))) != opened);
            const bool focusBefore = tool->hasFocus();
            Click(&screen, onTool);  // lands on the shield
            pressesOnTool = tool->hasFocus() && !focusBefore;
            Key(&screen, Qt::Key_Escape);  // the box has the keyboard
        });
        RunModal(new MessageBox(m_session->paths(), "Pause", "", &screen));
        QCOMPARE(pressesOnTool, 0);
        QVERIFY(tool->isVisible());
    }

    void boxDeletedDirectlyEndsTheLoop()
    {
        TestScreen screen(*m_session);
        QPointer<QWidget> box = new MessageBox(m_session->paths(), "Heading", "Text", &screen);
        QTimer::singleShot(0, [box] { delete box.data(); });
        RunModal(box);
        QVERIFY(!box);
        QCOMPARE(screen.findChildren<QWidget*>().size(), 1);  // only the work area: no shield left
    }
};

QTEST_MAIN(ModalLoopTest)
#include "ModalLoopTest.moc"
