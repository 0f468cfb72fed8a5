// SPDX-License-Identifier: GPL-3.0-or-later
// The chrome every tool window shares, driven through the pointer and the keyboard.
#include <QApplication>
#include <QHelpEvent>
#include <QLineEdit>
#include <QPointer>
#include <QTest>
#include <QToolTip>

#include "platform/PictureLoader.h"
#include "platform/Twips.h"
#include "support/UiTestSupport.h"
#include "ui/common/MessageBox.h"
#include "ui/common/ToolWindow.h"

using namespace uitest;

namespace {

// Every window gets the heading "Test Tool"; without arguments it has no close-all timer and Esc
// closes it.
ToolWindowOptions Options(CloseAllTimer timer = CloseAllTimer::Off, ToolKeys keys = ToolKeys::EscCloses)
{
    ToolWindowOptions options;
    options.heading = "Test Tool";
    options.closeAllTimer = timer;
    options.keys = keys;
    return options;
}

} // namespace

// init gives each test a new TestSession and TestScreen, and cleanup drops them in the opposite
// order, screen first, since the screen was built from the session.
class ToolWindowTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TestSession> m_session;
    std::unique_ptr<TestScreen> m_screen;

    GameState& State() { return m_session->state(); }
    // The work area origin in twips, relative to the screen.
    QPoint Wa() const { return PosTwips(m_screen->workArea); }
    // Where a window should be, in pixels, for a place given in twips from the work area's corner.
    QPoint Px(QPoint fromWorkArea) const
    {
        // The work area origin and the offset are added in twips before a single conversion, so
        // the expected pixel place is rounded once, the same way a window's twip place would be.
        return TwipPointToPixels(Wa().x() + fromWorkArea.x(), Wa().y() + fromWorkArea.y());
    }
    // Each window is created on the session and shown at once, so it takes its cascade place as
    // soon as it opens.
    ToolWindow* Open(const ToolWindowOptions& options = Options())
    {
        auto* window = new ToolWindow(*m_session, options);
        window->show();
        return window;
    }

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

    void cascadeSequenceNinthLandsOnFirst()
    {
        std::vector<QPoint> places;
        for (int i = 0; i < 9; ++i)
            places.push_back(Open()->pos());
        // Each place moves 480 twips right and 480 down: the eighth (index 7) lands at 4080 + 7 ×
        // 480 = 7440 and 2280 + 7 × 480 = 5640, and the ninth starts the sequence of eight again.
        QCOMPARE(places[0], Px({4080, 2280}));
        QCOMPARE(places[1], Px({4560, 2760}));
        QCOMPARE(places[7], Px({7440, 5640}));
        QCOMPARE(places[8], places[0]);
    }

    void cascadeHotSpotTakesTheNextPlaceOfTheSameSequence()
    {
        ToolWindow* first = Open();
        ToolWindow* second = Open();
        // Clicking the first window's cascade spot moves it to the next unused place in the shared
        // sequence, without restarting it.
        Click(m_screen.get(), CentreIn(m_screen.get(), first->findChild<QWidget*>("cascadeSpot")));
        // Worked example: the third place is 4080 + 2 × 480 = 5040 and 2280 + 2 × 480 = 3240.
        QCOMPARE(first->pos(), Px({5040, 3240}));  // the third place
        QCOMPARE(second->pos(), Px({4560, 2760}));
        QCOMPARE(Open()->pos(), Px({5520, 3720}));  // the fourth goes on from there
    }

    void resetCascadeStartsOver()
    {
        Open();
        Open();
        // After the reset, the next window goes back to the first place.
        m_session->resetCascade();
        QCOMPARE(Open()->pos(), Px({4080, 2280}));
    }

    void cornerHotSpotsSnap_data()
    {
        QTest::addColumn<QString>("spot");
        QTest::addColumn<QPoint>("expected");  // relative to the work area, twips
        QTest::newRow("top right") << "snapTopRight" << QPoint(11250 - 3765, 1440);
        QTest::newRow("bottom right") << "snapBottomRight" << QPoint(11250 - 3765, 7680 - 3465);
        QTest::newRow("bottom left") << "snapBottomLeft" << QPoint(3720, 4215);
    }
    void cornerHotSpotsSnap()
    {
        QFETCH(QString, spot);
        QFETCH(QPoint, expected);
        ToolWindow* window = Open();
        auto* hotSpot = window->findChild<QWidget*>(spot);
        QVERIFY(hotSpot);
        Click(m_screen.get(), CentreIn(m_screen.get(), hotSpot));
        QCOMPARE(window->pos(), Px(expected));
        // Snapping moves the window but leaves it open.
        QVERIFY(window->isVisible());
    }

    void headingIconsAndCornersSayWhatTheyDo_data()
    {
        QTest::addColumn<QString>("spot");
        QTest::addColumn<QString>("says");
        QTest::newRow("cascade icon") << "cascadeSpot" << "Cascade";
        QTest::newRow("top-right arrow") << "snapTopRight" << "top right";
        QTest::newRow("bottom left") << "snapBottomLeft" << "bottom left";
        QTest::newRow("bottom right") << "snapBottomRight" << "bottom right";
        QTest::newRow("close cross") << "closeCross" << "Close";
    }
    void headingIconsAndCornersSayWhatTheyDo()
    {
        QFETCH(QString, spot);
        QFETCH(QString, says);
        ToolWindow* window = Open();
        // Whatever lies on top where the pointer rests (the heading runs under the arrow) answers.
        const QPoint at = CentreIn(m_screen.get(), window->findChild<QWidget*>(spot));
        // The tooltip event goes to whatever widget is on top at the spot's centre, not to the
        // spot itself, so whatever covers it has to give the same hint.
        QWidget* hovered = m_screen->childAt(at);
        // The help event carries the point in the hovered widget's own coordinates and in global
        // coordinates, as a real pointer rest would.
        QHelpEvent hover(QEvent::ToolTip, hovered->mapFrom(m_screen.get(), at), m_screen->mapToGlobal(at));
        QApplication::sendEvent(hovered, &hover);
        // QTRY_VERIFY is used in case the tooltip only appears after the event loop runs.
        QTRY_VERIFY(QToolTip::isVisible());
        QVERIFY2(QToolTip::text().contains(says), qPrintable(QToolTip::text()));
        // Hiding the tip means the next data row cannot see a tooltip left over from this one.
        QToolTip::hideText();
    }

    void dragClampsOnRelease_data()
    {
        QTest::addColumn<QString>("grip");     // what the press lands on
        QTest::addColumn<QPoint>("offset");    // pixels to drag by
        QTest::addColumn<QPoint>("expected");  // twips from the work area; (-1,-1): no clamp
        // For example, dragging the heading 250 pixels left only brings x to 3320 twips from the
        // work area, while y stays at the starting 2280.
        QTest::newRow("head, too far left") << "heading" << QPoint(-250, 0) << QPoint(3320, 2280);
        QTest::newRow("background, too far down") << "background" << QPoint(0, 400)
                                                  << QPoint(4080, 9680 - 3465);
        QTest::newRow("head, both") << "heading" << QPoint(-300, 500) << QPoint(3320, 9680 - 3465);
        QTest::newRow("background, free place") << "background" << QPoint(60, 30) << QPoint(-1, -1);
        // An upward drag is not clamped, so the window may end partly above the work area.
        QTest::newRow("head, off the top is allowed") << "heading" << QPoint(0, -300) << QPoint(-1, -1);
    }
    void dragClampsOnRelease()
    {
        QFETCH(QString, grip);
        QFETCH(QPoint, offset);
        QFETCH(QPoint, expected);
        ToolWindow* window = Open();
        const QPoint start = window->pos();
        // The background between the heading and the CLOSE button holds no control.
        const QPoint from = grip == "heading" ? CentreIn(m_screen.get(), window->findChild<QLabel*>("heading"))
                                           : window->mapTo(m_screen.get(), QPoint(60, 150));
        // The test makes sure the press really lands on the heading, or on the window itself for
        // the background, before it relies on that grip.
        QCOMPARE(m_screen->childAt(from), grip == "heading" ? static_cast<QWidget*>(window->findChild<QLabel*>("heading")) : window);

        Press(m_screen.get(), from);
        // The move is made in four steps, and the last one ends exactly on from + offset, so the
        // window's position while held can be compared with that exact offset.
        for (int step = 1; step <= 4; ++step)
            MoveTo(m_screen.get(), from + offset * step / 4);
        // Clamping happens only on release; while the button is held the window can be anywhere.
        QCOMPARE(window->pos(), start + offset);  // follows the pointer, unclamped while held
        Release(m_screen.get(), from + offset);

        if (expected == QPoint(-1, -1))
            QCOMPARE(window->pos(), start + offset);
        else
            QCOMPARE(window->pos(), Px(expected));
    }

    void pressedOffsetWhileHeldThenCloses()
    {
        // A QPointer is used because closing may delete the window, which the final check allows
        // for.
        QPointer<ToolWindow> window = Open();
        PictureButton* close = window->findChild<PictureButton*>("closeButton");
        const QPoint rest = close->pos();
        const QPoint at = CentreIn(m_screen.get(), close);
        Press(m_screen.get(), at);
        // While held, the close button moves one pixel right and down, and the window stays open
        // until the release.
        QCOMPARE(close->pos(), rest + QPoint(1, 1));  // 20 twips, to the nearest pixel
        QVERIFY(window->isVisible());
        Release(m_screen.get(), at);
        QVERIFY(!window || !window->isVisible());
    }

    void pressedOffsetReturnsWhenReleasedElsewhere()
    {
        ToolWindow* window = Open();
        PictureButton* close = window->findChild<PictureButton*>("closeButton");
        const QPoint rest = close->pos();
        const QPoint at = CentreIn(m_screen.get(), close);
        Press(m_screen.get(), at);
        MoveTo(m_screen.get(), at + QPoint(-120, -120));
        // The release is 120 pixels away from the button, so the button goes back to its resting
        // place and the window is not closed.
        Release(m_screen.get(), at + QPoint(-120, -120));
        QCOMPARE(close->pos(), rest);
        QVERIFY(window->isVisible());  // released off the button: no click
    }

    void closeCrossAndHotAreaClose_data()
    {
        QTest::addColumn<QPoint>("where");  // pixels inside the window
        // Both rows click inside the window, one on the close cross and one in the hot area near
        // the top-right corner, and either click has to close it.
        QTest::newRow("cross") << QPoint(TwipsToPixels(3480 + 60), TwipsToPixels(160 + 70));
        QTest::newRow("hot area corner") << QPoint(TwipsToPixels(3765 - 30), TwipsToPixels(20));
    }
    void closeCrossAndHotAreaClose()
    {
        QFETCH(QPoint, where);
        QPointer<ToolWindow> window = Open();
        Click(m_screen.get(), window->mapTo(m_screen.get(), where));
        QVERIFY(!window || !window->isVisible());
    }

    void escClosesUnlessTheWindowTakesNoKeys()
    {
        QPointer<ToolWindow> plain = Open();
        auto* edit = new QLineEdit(plain);
        edit->setGeometry(TwipRect(360, 900, 2000, 300));
        edit->show();
        Click(m_screen.get(), CentreIn(m_screen.get(), edit));
        QCOMPARE(QApplication::focusWidget(), edit);
        // The window sees Esc even while its text box has the focus.
        Key(m_screen.get(), Qt::Key_Escape);  // seen by the window though a text box has the focus
        QVERIFY(!plain || !plain->isVisible());

        QPointer<ToolWindow> cracker = Open(Options(CloseAllTimer::On, ToolKeys::None));
        // Clicking the bare background gives the cracker window the focus before Esc is pressed.
        Click(m_screen.get(), cracker->mapTo(m_screen.get(), QPoint(60, 150)));
        Key(m_screen.get(), Qt::Key_Escape);
        QVERIFY(cracker && cracker->isVisible());
        // keysSeen stays 0: neither window passed Escape on to the screen.
        QCOMPARE(m_screen->keysSeen, 0);  // neither window let a key through to the screen
    }

    void clickBringsToFrontAndTakesFocus()
    {
        ToolWindow* lower = Open();
        ToolWindow* upper = Open();  // overlaps the lower one, 480 twips further
        // The chosen point lies where the two windows overlap, so whichever window is on top there
        // is the one childAt returns.
        const QPoint shared = upper->mapTo(m_screen.get(), QPoint(40, 120));
        QCOMPARE(m_screen->childAt(shared), upper);
        const QPoint lowerOnly = lower->mapTo(m_screen.get(), QPoint(28, 100));
        QCOMPARE(m_screen->childAt(lowerOnly), lower);
        // Clicking a point that only the lower window covers raises it over the upper one and
        // gives it the focus.
        Click(m_screen.get(), lowerOnly);
        QCOMPARE(m_screen->childAt(shared), lower);
        QVERIFY(lower->hasFocus());
    }

    void closeAllClosesTheWindowsThatCloseWithTheOthersOnTheirTimer()
    {
        QPointer<ToolWindow> timed = Open(Options(CloseAllTimer::On));
        QPointer<ToolWindow> untimed = Open(Options(CloseAllTimer::Off));
        QVERIFY(!timed->closeAllPending());  // nothing polls the flag
        // Calling the tick directly stands in for the timer firing.
        timed->closeAllTick();
        QVERIFY(timed->isVisible());  // a tick without the flag closes nothing

        // closeAllTools sets the state's flag and starts a 100 ms single-shot timer on each window
        // that has one; windows without a timer are left alone.
        m_session->closeAllTools();
        QVERIFY(State().closeAllTools);
        QVERIFY(timed->closeAllPending());
        QVERIFY(timed->closeAllTimer().isSingleShot());
        QCOMPARE(timed->closeAllTimer().interval(), 100);
        QVERIFY(!untimed->closeAllPending());
        // Opened while the flag is still on: closed the same way.
        QPointer<ToolWindow> late = Open(Options(CloseAllTimer::On));
        QVERIFY(late->closeAllPending());

        timed->closeAllTick();
        late->closeAllTick();
        QVERIFY(!timed || timed->isClosed());
        QVERIFY(!late || late->isClosed());
        QVERIFY(untimed && untimed->isVisible());
        // Only the untimed window remains registered with the session after the ticks.
        QVERIFY(m_session->openToolWindows() == std::vector<ToolWindow*>{untimed.data()});
    }

    void closeAllClosesNothingOnceTheFlagIsClearedAgain()
    {
        // A control center that loads meanwhile clears the flag: the pending ticks close nothing.
        QPointer<ToolWindow> window = Open(Options(CloseAllTimer::On));
        m_session->closeAllTools();
        // The flag is cleared straight in the state, the way a loading control center would clear
        // it.
        State().closeAllTools = false;
        window->closeAllTick();
        QVERIFY(window && window->isVisible());
        // The tick finds the flag cleared, closes nothing, and drops the pending close.
        QVERIFY(!window->closeAllPending());
    }

    void closeGameWindowsClosesToolsButNotMessageBoxes()
    {
        QPointer<ToolWindow> timed = Open(Options(CloseAllTimer::On));
        QPointer<ToolWindow> untimed = Open(Options(CloseAllTimer::Off));
        QPointer<MessageBox> box = ShowMessage(*m_session, "Heading", "Text", MessageMode::Modeless);
        // Unlike closeAllTools, this closes timed and untimed windows at once, with no ticks; it
        // still sets the flag, and it leaves message boxes open.
        m_session->closeGameWindows();
        QVERIFY(State().closeAllTools);
        QVERIFY(!timed || !timed->isVisible());
        QVERIFY(!untimed || !untimed->isVisible());
        QVERIFY(m_session->openToolWindows().empty());
        QVERIFY(box && box->isVisible());
    }

    void mouseMoveClosesToolMenusOnlyWhereTheWindowSaysSo()
    {
        int calls = 0;
        GameSession::ControlCenterHooks hooks;
        // The hook only counts calls; it may run more than once for a single move, so the check
        // below asks for any call, not exactly one.
        hooks.closeToolMenus = [&calls] {
            ++calls;
            return true;
        };
        m_session->setControlCenterHooks(hooks);
        ToolWindowOptions closing = Options();
        closing.toolMenuClosing = ToolMenuClosing::On;
        ToolWindow* browser = Open(closing);
        ToolWindow* cracker = Open(Options());
        // A move over a window opened without ToolMenuClosing::On must not reach the hook.
        MoveTo(m_screen.get(), cracker->mapTo(m_screen.get(), QPoint(200, 150)));
        QCOMPARE(calls, 0);
        MoveTo(m_screen.get(), browser->mapTo(m_screen.get(), QPoint(20, 150)));
        QVERIFY(calls > 0);

        // With the control center gone the hook is empty and the move does nothing.
        m_session->setControlCenterHooks({});
        const int before = calls;
        // With an empty hook, a move over the browser must neither call it nor fail.
        MoveTo(m_screen.get(), browser->mapTo(m_screen.get(), QPoint(22, 152)));
        QCOMPARE(calls, before);
    }

    void missingBackgroundLeavesTheWindowUsable()
    {
        // The session reads its assets from a folder that does not exist, so the background
        // picture cannot load.
        TestSession noAssets(GamePaths::inFolder("/nonexistent/corvexis"));
        noAssets.setScreen(m_screen.get());
        ToolWindowOptions options = Options();
        options.background = "i-02.imz";
        QPointer<ToolWindow> window = new ToolWindow(noAssets, options);
        window->show();
        // The window still opens with a null background, and its close button still works.
        QVERIFY(window->background().isNull());
        Click(m_screen.get(), CentreIn(m_screen.get(), window->findChild<PictureButton*>("closeButton")));
        QVERIFY(!window || !window->isVisible());
    }

    void stagedBackgroundIsTheWindowSize()
    {
        ToolWindow* window = Open();
        // The background the window holds is exactly the window's size.
        QCOMPARE(window->background().size(), window->size());
    }

    // Windows open at once with the same background (both information servers) hold one decoded
    // copy; a window of another picture has its own, and a window opened after the last holder
    // has gone reads the picture again instead of finding a freed one.
    void windowsOfOneBackgroundShareOneDecodedCopy()
    {
        ToolWindowOptions servers = Options();
        servers.background = "i-04.imz";
        ToolWindowOptions post = Options();
        post.background = "i-02.imz";
        QPointer<ToolWindow> first = Open(servers);
        QPointer<ToolWindow> second = Open(servers);
        QPointer<ToolWindow> other = Open(post);
        QVERIFY(!first->background().isNull() && !other->background().isNull());
        // Equal cache keys show that both windows hold the same decoded pixmap; the post window's
        // picture has a different key.
        QCOMPARE(second->background().cacheKey(), first->background().cacheKey());
        QVERIFY(other->background().cacheKey() != first->background().cacheKey());
        // The shared copy has to match a fresh load of the same asset, pixel for pixel.
        QCOMPARE(second->background().toImage(), LoadPicture(State().paths.assetFile("i-04.imz")).toImage());

        const qint64 shared = first->background().cacheKey();
        // Deleting the window through the QPointer destroys it, so once both holders are gone the
        // shared copy has no remaining holder.
        delete first;
        delete second;
        QPointer<ToolWindow> reopened = Open(servers);
        // The reopened window gets a new cache key, showing it decoded the picture again, and the
        // result still matches a fresh load.
        QVERIFY(reopened->background().cacheKey() != shared);
        QCOMPARE(reopened->background().toImage(), LoadPicture(State().paths.assetFile("i-04.imz")).toImage());
    }
};

QTEST_MAIN(ToolWindowTest)
#include "ToolWindowTest.moc"
