// SPDX-License-Identifier: GPL-3.0-or-later
// The caught screen and the win screen: their texts and their clicks.
#include <QLabel>
#include <QPointer>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>

#include "platform/Twips.h"
#include "support/UiTestSupport.h"
#include "ui/common/PictureButton.h"
#include "ui/control/CaughtScreen.h"
#include "ui/control/WinScreen.h"

using namespace uitest;

namespace {

// Looks up a direct or nested child label by object name. When the label is missing it stops the
// whole run with qFatal instead of returning null, so callers can use the result directly.
QLabel* LabelOf(const WinScreen* win, const char* name)
{
    auto* label = win->findChild<QLabel*>(name);
    if (!label)
        qFatal("the win screen has no %s", name);
    return label;
}

} // namespace

// Each test function gets a fresh session and a screen built over it, and drops both again
// afterwards, so no window or state carries over from one test to the next.
class EndScreensTest : public QObject {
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
        // The screen was built from the session, so it goes first, while the session it was made
        // from still exists.
        m_screen.reset();
        m_session.reset();
    }

    // The rows cover the centre, two edges and three corners. A 336 x 281 window has its last
    // pixel column at x = 335 and its last row at y = 280, so those points are the outermost
    // inside it. The top-edge row lies in the same strip the drag test grips, so a press and
    // release there without moving still closes the screen.
    void caughtScreenClosesOnAClickAnywhere_data()
    {
        QTest::addColumn<QPoint>("where");  // pixels inside the 336 x 281 window
        QTest::newRow("centre") << QPoint(168, 140);
        QTest::newRow("top-left corner, background strip") << QPoint(0, 0);
        QTest::newRow("top edge") << QPoint(200, 3);
        QTest::newRow("right edge") << QPoint(335, 100);
        QTest::newRow("bottom-left corner") << QPoint(0, 280);
        QTest::newRow("bottom-right corner") << QPoint(335, 280);
    }
    void caughtScreenClosesOnAClickAnywhere()
    {
        QFETCH(QPoint, where);
        // A QPointer goes null if the screen deletes itself on the click, which the check after
        // the click allows for.
        QPointer<CaughtScreen> caught = new CaughtScreen(m_session->paths(), m_screen.get());
        QSignalSpy toMenu(caught.data(), &CaughtScreen::returnToMenu);
        caught->show();
        QCOMPARE(caught->size(), QSize(336, 281));
        // Centred over the screen, moved only as far as it takes to lie wholly on the display.
        const QRect display = caught->screen()->availableGeometry();
        QVERIFY(display.contains(QRect(caught->mapToGlobal(QPoint()), caught->size())));
        QCOMPARE(caught->geometry().center().y(), m_screen->rect().center().y());
        QVERIFY(!caught->background().isNull());  // the staged m-16.imz
        // The click goes to the parent screen at the point mapped out of the window's own pixels,
        // so it reaches whatever widget lies there, as a real click would.
        Click(m_screen.get(), caught->mapTo(m_screen.get(), where));
        // The screen may either be destroyed (the QPointer is then null) or only hidden.
        QVERIFY(!caught || !caught->isVisible());
        QCOMPARE(toMenu.count(), 1);
    }

    // A press on the top strip followed by a move drags the window by exactly the mouse offset,
    // and the release at the end of the drag must not count as a click.
    void caughtScreenDragsByItsTopStripWithoutClosing()
    {
        QPointer<CaughtScreen> caught = new CaughtScreen(m_session->paths(), m_screen.get());
        QSignalSpy toMenu(caught.data(), &CaughtScreen::returnToMenu);
        caught->show();
        const QPoint start = caught->pos();
        const QPoint grip = caught->mapTo(m_screen.get(), QPoint(150, 3));
        Drag(m_screen.get(), grip, grip + QPoint(40, 60));
        QCOMPARE(caught->pos(), start + QPoint(40, 60));
        QVERIFY(caught->isVisible());
        QCOMPARE(toMenu.count(), 0);
    }

    void winScreenTexts()
    {
        // No QPointer is needed here because nothing in this test closes the window. The screen is
        // its parent and deletes it.
        auto* win = new WinScreen(m_session->paths(), m_screen.get());
        win->show();
        QCOMPARE(win->size(), QSize(251, 231));
        // Pairs of a label's object name and its expected text. Each name goes through LabelOf, so
        // a missing label ends the run.
        const std::pair<const char*, QString> texts[] = {
            {"congratulations", "Congratulations..."},
            {"topRanksText", "You have reached the top ranks of the Corvexis Digital Agency."},
            {"agreementText", "As a result, you now have access to the corvexis elite agents agreement."},
            {"usernameCaption", "Username:"},
            {"username", "vomba"},
            {"passwordCaption", "Password:"},
            {"password", "trisk"},
        };
        for (const auto& [name, text] : texts)
            QCOMPARE(LabelOf(win, name)->text(), text);
        // Only the right flag is tested, so a vertical alignment may be combined with it.
        QVERIFY(LabelOf(win, "username")->alignment() & Qt::AlignRight);
        // The title label must show a picture, not text.
        QVERIFY(!LabelOf(win, "eliteTitle")->pixmap().isNull());
        QVERIFY(!win->background().isNull());
    }

    void winScreenClosesByItsButtonArea_data()
    {
        // The points are in twips and are turned into pixels only when clicked. The second row
        // shows that the click area reaches further left than the button picture.
        QTest::addColumn<QPoint>("where");  // twips inside the window
        QTest::newRow("on the button picture") << QPoint(1800, 3150);
        QTest::newRow("left of the picture, on the click area") << QPoint(1360, 3100);
    }
    void winScreenClosesByItsButtonArea()
    {
        QFETCH(QPoint, where);
        QPointer<WinScreen> win = new WinScreen(m_session->paths(), m_screen.get());
        win->show();
        Click(m_screen.get(), win->mapTo(m_screen.get(), TwipPointToPixels(where.x(), where.y())));
        QVERIFY(!win || !win->isVisible());
    }

    // A click on a text label must not close the window, while a drag started on the heading moves
    // it by the same offset as the mouse.
    void winScreenStaysOpenOnOtherClicksAndDragsByItsHeading()
    {
        QPointer<WinScreen> win = new WinScreen(m_session->paths(), m_screen.get());
        win->show();
        const QPoint start = win->pos();
        Click(m_screen.get(), CentreIn(m_screen.get(), LabelOf(win, "topRanksText")));
        QVERIFY(win->isVisible());
        const QPoint heading = CentreIn(m_screen.get(), LabelOf(win, "congratulations"));
        Drag(m_screen.get(), heading, heading + QPoint(30, -20));
        QCOMPARE(win->pos(), start + QPoint(30, -20));
    }
};

// QTEST_MAIN builds main() for this class. The moc include is needed because a Q_OBJECT class is
// declared in this .cpp file.
QTEST_MAIN(EndScreensTest)
#include "EndScreensTest.moc"
