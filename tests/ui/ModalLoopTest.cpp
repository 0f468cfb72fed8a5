// The modal loop: what ends it, and a screen destroyed while it runs.
#include <QPointer>
#include <QTest>
#include <QTimer>

#include "core/xSay.h"
#include "platform/ModalLoop.h"
#include "platform/Screens.h"
#include "shell/xDie.h"
#include "support/UiTestSupport.h"

using namespace uitest;

class ModalLoopTest : public QObject {
    Q_OBJECT

    std::unique_ptr<RegistryGuard> m_guard;

private slots:
    void init() { m_guard = std::make_unique<RegistryGuard>(); }
    void cleanup() { m_guard.reset(); }

    void screenDestroyedWhileTheLoopRuns()
    {
        auto* screen = new TestScreen;
        QPointer<QWidget> box = new xSay("Pause", "Game paused", screen);
        // A trace catches the player while the pause box is open: the control center goes away.
        QTimer::singleShot(0, [screen] { delete screen; });
        RunModal(box);
        QVERIFY(!box);
        QCOMPARE(ModalDepth(), 0);
        QCOMPARE(ActiveScreen(), nullptr);
    }

    void boxThatClosesItsOwnScreen()
    {
        // The caught screen's click closes the control center it floats over, from inside the loop.
        QPointer<TestScreen> screen = new TestScreen;
        auto* caught = new xDie(screen);
        connect(caught, &xDie::returnToMenu, screen, [screen] { screen->deleteLater(); });
        QTimer::singleShot(0, [screen] { Click(screen, QPoint(screen->width() / 2, screen->height() / 2)); });
        RunModal(caught);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!screen);
    }

    void nestedLoopsEndInnermostFirst()
    {
        TestScreen screen;
        QStringList order;
        QTimer::singleShot(0, [&] {
            QPointer<xSay> outer = screen.findChild<xSay*>("outer");
            auto* inner = new xSay("Inner", "", &screen);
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
        auto* outer = new xSay("Outer", "", &screen);
        outer->setObjectName("outer");
        RunModal(outer);
        order << "outer";
        QCOMPARE(order, QStringList({"inner", "outer"}));
    }

    void boxDeletedDirectlyEndsTheLoop()
    {
        TestScreen screen;
        QPointer<QWidget> box = new xSay("Heading", "Text", &screen);
        QTimer::singleShot(0, [box] { delete box.data(); });
        RunModal(box);
        QVERIFY(!box);
        QCOMPARE(screen.findChildren<QWidget*>().size(), 1);  // only the work area: no shield left
    }
};

QTEST_MAIN(ModalLoopTest)
#include "ModalLoopTest.moc"
