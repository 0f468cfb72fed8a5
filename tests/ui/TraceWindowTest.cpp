// SPDX-License-Identifier: GPL-3.0-or-later
// The trace on the control center: the countdown label, the light, the 36-segment bar, the
// warnings, stopping, and being caught (also while the pause box is open).
#include <QPointer>
#include <QTest>

#include "ControlTestSupport.h"
#include "platform/GameSettings.h"
#include "platform/PictureLoader.h"
#include "ui/common/ToolWindow.h"
#include "ui/control/ControlLabel.h"

using namespace controltest;

namespace {

// Only the ip and the trace time are set; the rest of the record keeps its defaults.
ServerRecord Target(int traceTime)
{
    ServerRecord record;
    record.ip = "10.1.2.3";
    record.traceTime = traceTime;
    return record;
}

enum class Light { None, Blue, Orange, Red };

// Tells the light by comparing its pixels with each of three loaded pictures. Index i maps to enum
// value i + 1, so the names must stay in the order Blue, Orange, Red. None means no picture
// matched, for example an empty pixmap.
Light LightOf(const ControlCenter* control, const GamePaths& paths)
{
    const QImage shown = Part<QLabel>(control, "traceLight")->pixmap().toImage();
    const char* names[] = {"m-12.imz", "m-13.imz", "m-14.imz"};
    for (int i = 0; i < 3; ++i)
        if (shown == LoadPicture(paths.assetFile(names[i])).toImage())
            return static_cast<Light>(i + 1);
    return Light::None;
}

// Segments are numbered from 1 to TraceSegments in their object names.
QWidget* Segment(const ControlCenter* control, int segment)
{
    return Part(control, qPrintable(QString("traceSegment%1").arg(segment)));
}

// isVisible() is also false when an ancestor is hidden, so this counts only segments actually on
// screen.
int VisibleSegments(const ControlCenter* control)
{
    int visible = 0;
    for (int segment = 1; segment <= TraceSegments; ++segment)
        if (Segment(control, segment)->isVisible())
            ++visible;
    return visible;
}

// Clicks the caught screen as soon as it is up, after `whileUp` has looked underneath it.
class CaughtClicker : public QObject {
public:
    // A zero-interval timer fires whenever an event loop runs, including a nested one. Each test
    // checks `clicked` right after the tick that catches, so the caught screen must turn the timer
    // over inside that same call.
    explicit CaughtClicker(ControlCenter* control, std::function<void()> whileUp = {})
        : m_control(control)
    {
        m_timer.setInterval(0);
        connect(&m_timer, &QTimer::timeout, this, [this, whileUp] {
            // The timer keeps firing after the control center is deleted; the null QPointer makes
            // each of those firings do nothing.
            if (!m_control)
                return;
            // The loop returns after the first screen, so each firing dismisses at most one.
            // `whileUp` runs before dismiss(), so it sees the windows while the screen is still
            // up.
            for (CaughtScreen* caught : OpenWindows<CaughtScreen>(m_control)) {
                if (whileUp)
                    whileUp();
                ++clicked;
                caught->dismiss();
                return;
            }
        });
        m_timer.start();
    }
    // The number of dismissals; every test expects exactly 1.
    int clicked = 0;

private:
    // A QPointer, because being caught ends with the control center deleted.
    QPointer<ControlCenter> m_control;
    // A member, so destroying the clicker stops its timer.
    QTimer m_timer;
};

} // namespace

// init() builds a fresh fixture for each test and cleanup() destroys it. The settings are isolated
// in a temporary folder once for the whole run.
class TraceWindowTest : public QObject {
    Q_OBJECT

    QTemporaryDir m_settings;
    std::unique_ptr<ControlFixture> f;

private slots:
    void initTestCase() { menutest::IsolateSettings(m_settings); }
    void init() { f = std::make_unique<ControlFixture>(); }
    void cleanup() { f.reset(); }

    // `firstRed` is the seconds left at the first red light. A 10-second trace starts counting at
    // 9, already within the last 15, so it is red at once and only warns at 8. Longer traces turn
    // red at 15 and warn at 15 and 8.
    void countsDownWarnsAndCatchesOneSecondAfterZero_data()
    {
        QTest::addColumn<int>("traceTime");
        QTest::addColumn<QList<int>>("warnings");   // seconds left at each "Trace Warning"
        QTest::addColumn<int>("firstRed");
        QTest::newRow("10 seconds") << 10 << QList<int>{8} << 9;
        QTest::newRow("20 seconds") << 20 << QList<int>{15, 8} << 15;
        QTest::newRow("50 seconds") << 50 << QList<int>{15, 8} << 15;
    }
    void countsDownWarnsAndCatchesOneSecondAfterZero()
    {
        QFETCH(int, traceTime);
        QFETCH(QList<int>, warnings);
        QFETCH(int, firstRed);
        ControlCenter* c = f->control;
        c->fastTime();  // fast time does not touch the trace
        QCOMPARE(LightOf(c, f->state.paths), Light::Blue);
        tracetest::StartTraceFor(c, Target(traceTime), 2, TraceKind::Cracker);
        QCOMPARE(TextOf(c, "statusLine"), QString("Warning: Trace in progress..."));
        QCOMPARE(LightOf(c, f->state.paths), Light::Orange);
        // The bar starts full whatever the trace length.
        QCOMPARE(VisibleSegments(c), TraceSegments);

        QList<int> warned;
        int red = -1;
        // Each tick takes one second off: `left` runs from traceTime - 1 down to 0.
        for (int left = traceTime - 1; left >= 0; --left) {
            c->traceTick();
            QCOMPARE(TextOf(c, "traceSeconds"), QString::number(left));
            // The bar shows one segment per second left, at most 36. For a 50-second trace, 40
            // left shows 36 and 20 left shows 20.
            QCOMPARE(VisibleSegments(c), std::min(left, TraceSegments));
            if (TextOf(c, "statusLine") == "Trace Warning") {
                QCOMPARE(Part(c, "statusLine")->palette().color(QPalette::WindowText), QColor(255, 0, 0));
                QVERIFY(c->flashTimer().isActive());
                warned << left;
                // The status text is cleared after the flash. The check compares text, so a
                // leftover "Trace Warning" would record the same warning again on every later
                // tick.
                while (c->flashTimer().isActive())  // the flash runs out
                    c->flashTick();
                c->showStatus("");
            }
            const Light light = LightOf(c, f->state.paths);
            if (light == Light::Red && red < 0)
                red = left;
            // Orange while more than 15 seconds are left, red from 15 down to 0.
            QCOMPARE(light, left <= 15 ? Light::Red : Light::Orange);
        }
        QCOMPARE(warned, warnings);
        QCOMPARE(red, firstRed);
        // Reaching 0 does not catch; only the next tick does.
        QVERIFY(c->state().trace.traceActive);
        QCOMPARE(OpenWindows<CaughtScreen>(c).size(), 0);

        f->menu->showMinimized();
        CaughtClicker clicker(c);
        QPointer<ControlCenter> guard = c;
        c->traceTick();  // one second after 0
        QCOMPARE(clicker.clicked, 1);
        // Either already deleted or at least hidden; actual deletion waits for Settle().
        QVERIFY(!guard || !guard->isVisible());
        QCOMPARE(f->session.controlCenter(), nullptr);
        QVERIFY(f->state.closeAllTools);
        QVERIFY(!f->menu->isMinimized());
        f->Settle();
        // Settle() has run the deferred deletion, so the guard is null.
        QVERIFY(!guard);
    }

    // Both rows fit a factor of 1.5: 30 becomes 45, and 47 becomes 70.5, shown in the row name as
    // 71. One tick then takes off a second.
    void proxyLengthensNewTraces_data()
    {
        QTest::addColumn<int>("traceTime");
        QTest::addColumn<int>("afterOneSecond");
        QTest::newRow("30 -> 45") << 30 << 44;
        QTest::newRow("47 -> 71") << 47 << 70;
    }
    void proxyLengthensNewTraces()
    {
        QFETCH(int, traceTime);
        QFETCH(int, afterOneSecond);
        ControlCenter* c = f->control;
        // Set before the start, because only traces started afterwards are lengthened.
        c->state().trace.proxyActive = true;
        tracetest::StartTraceFor(c, Target(traceTime), 1, TraceKind::Cracker);
        c->traceTick();
        QCOMPARE(TextOf(c, "traceSeconds"), QString::number(afterOneSecond));
    }

    void stopOnlyForTheOwnerThreeSecondsBeforeTheEnd()
    {
        ControlCenter* c = f->control;
        // A file browser is open; losing the trace closes it.
        ToolWindowOptions options;
        // QPointer, because losing the trace may delete the window.
        QPointer<ToolWindow> files = new ToolWindow(f->session, options);
        // This object name is what sets `files` apart from `other`: only the named window goes
        // when the trace is lost.
        files->setObjectName("FileBrowser");
        files->show();
        QPointer<ToolWindow> other = new ToolWindow(f->session, options);
        other->show();

        tracetest::StartTraceFor(c, Target(10), 3, TraceKind::Cracker);
        // Seven ticks of a 10-second trace leave 3.
        for (int i = 0; i < 7; ++i)
            c->traceTick();
        QCOMPARE(TextOf(c, "traceSeconds"), QString("3"));
        // This token differs from the owner's 3, so the stop changes nothing.
        tracetest::StopTraceFor(c, ConnectionTraceToken);  // not the owner
        QVERIFY(c->state().trace.traceActive);
        QCOMPARE(TextOf(c, "traceSeconds"), QString("3"));
        QVERIFY(files->isVisible());

        tracetest::StopTraceFor(c, 3);
        QVERIFY(!c->state().trace.traceActive);
        QCOMPARE(c->state().trace.traceKind, TraceKind::None);
        QCOMPARE(TextOf(c, "traceSeconds"), QString());
        QCOMPARE(TextOf(c, "statusLine"), QString("Trace Lost..."));
        QCOMPARE(LightOf(c, f->state.paths), Light::Blue);
        QVERIFY(!files || !files->isVisible());
        QVERIFY(other->isVisible());

        // The bar keeps its three segments until the idle animation repairs it.
        QCOMPARE(VisibleSegments(c), 3);
        // The first tick after the stop refills the bar. The next one starts the idle animation by
        // hiding segment 1.
        c->traceTick();
        QCOMPARE(VisibleSegments(c), TraceSegments);
        c->traceTick();
        QCOMPARE(VisibleSegments(c), TraceSegments - 1);
        QVERIFY(!Segment(c, 1)->isVisible());
        // `other` survives the trace, so the test deletes it itself.
        delete other.data();
    }

    void caughtWhileThePauseBoxIsOpen()
    {
        // QPointer, because being caught deletes the control center.
        QPointer<ControlCenter> c = f->control.data();
        tracetest::StartTraceFor(c, Target(1), 1, TraceKind::Cracker);
        CaughtClicker clicker(c);
        bool clockStayedOff = true;
        // The lambda runs inside the pause box that pauseGame() opens. So the caught screen
        // appears on top of an open modal box.
        InsideModal inside(1, [&] {
            // The clock must stay stopped while the pause box is up.
            clockStayedOff = !c->clockTimer().isActive();
            c->traceTick();  // 0 left
            c->traceTick();  // caught: the caught screen runs on top of the pause box
        });
        c->pauseGame();
        // By the time pauseGame() returns, the lambda has run.
        QVERIFY(inside.Ran());
        QVERIFY(clockStayedOff);
        QCOMPARE(clicker.clicked, 1);
        // Nothing restarts the clock of the closed control center, whatever boxes close now.
        f->session.messageBoxClosed();
        // Either deleted, or hidden with its clock still stopped.
        QVERIFY(!c || (!c->isVisible() && !c->clockTimer().isActive()));
        QCOMPARE(ModalDepth(), 0);
        f->Settle();
        QVERIFY(!c);
        QCOMPARE(f->session.controlCenter(), nullptr);
        // After being caught, the session's screen is the menu again.
        QCOMPARE(f->session.screen(), f->menu.get());
    }

    void caughtClosesTheToolsUnderneathTheCaughtScreen()
    {
        ControlCenter* c = f->control;
        ToolWindowOptions closing;
        // With the close-all timer on, this tool closes only when its own timer runs out. The
        // default-option browser goes only with the control center.
        closing.closeAllTimer = CloseAllTimer::On;
        QPointer<ToolWindow> tool = new ToolWindow(f->session, closing);
        tool->show();
        QPointer<ToolWindow> browser = new ToolWindow(f->session, ToolWindowOptions{});
        browser->show();
        // A zero-second trace is caught on the first tick.
        tracetest::StartTraceFor(c, Target(0), 5, TraceKind::Cracker);

        bool toolClosedUnderneath = false;
        bool browserLeftUnderneath = false;
        CaughtClicker clicker(c, [&] {
            QVERIFY(tool && tool->closeAllPending());
            tool->closeAllTick();  // its 100 ms run out while the caught screen is up
            toolClosedUnderneath = !tool || tool->isClosed();
            browserLeftUnderneath = browser && !browser->isClosed();
        });
        c->traceTick();
        QCOMPARE(clicker.clicked, 1);
        QVERIFY(toolClosedUnderneath);
        QVERIFY(browserLeftUnderneath);
        QVERIFY(!browser || browser->isClosed());  // closed with the control center
    }

    void caughtThenLoadedAgainTracesAtOnce()
    {
        ControlCenter* first = f->control;
        first->state().trace.proxyActive = true;
        tracetest::StartTraceFor(first, Target(0), 5, TraceKind::Cracker);
        {
            // The clicker lives in an inner block, so its timer is gone before Settle() and the
            // reopening.
            CaughtClicker clicker(first);
            first->traceTick();
            QCOMPARE(clicker.clicked, 1);
        }
        f->Settle();
        QVERIFY(!f->control);

        // Opens a new control center on the same game state.
        ControlCenter* again = f->Open();
        QCOMPARE(f->session.controlCenter(), again);
        QVERIFY(!again->state().trace.traceActive);
        QVERIFY(!again->state().trace.proxyActive);
        QVERIFY(!f->state.closeAllTools);
        QCOMPARE(LightOf(again, f->state.paths), Light::Blue);
        tracetest::StartTraceFor(again, Target(30), 1, TraceKind::Cracker);
        again->traceTick();
        // 29 rather than 44: no proxy lengthening carried over.
        QCOMPARE(TextOf(again, "traceSeconds"), QString("29"));
    }

    // What a player who cannot see the tracker hears: the alert's text and the tone asked for, at
    // the start, at 10 and 5 seconds left of a 12-second trace, and when it is lost; no tone at
    // all with sounds switched off.
    void announcesTheTraceWithRisingTones_data()
    {
        QTest::addColumn<bool>("sounds");
        QTest::newRow("sounds on") << true;
        QTest::newRow("sounds off") << false;
    }
    void announcesTheTraceWithRisingTones()
    {
        QFETCH(bool, sounds);
        // The sound setting is stored as "1" or "0".
        f->session.settings().setValue(SettingKey::PlaySound, sounds ? "1" : "0");
        menutest::MediaRecorder recorder(f->session.sound());
        ControlCenter* c = f->control;
        auto* alert = Part<QLabel>(c, "traceAnnouncement");
        QVERIFY(!alert->isVisible());
        QStringList said;
        QStringList tones;
        // Records the alert's current text and every tone file the player was asked to open. Four
        // characters are taken from "tw-", such as "tw-1". Clearing the commands means each call
        // sees only new tones.
        const auto heard = [&] {
            said << alert->text();
            for (const std::string& command : recorder.commands)
                if (command.rfind("open ", 0) == 0 && command.find("tw-") != std::string::npos)
                    tones << QString::fromStdString(command.substr(command.find("tw-"), 4));
            recorder.commands.clear();
        };

        tracetest::StartTraceFor(c, Target(12), 2, TraceKind::Cracker);
        QVERIFY(alert->isVisible());
        heard();
        QString last = alert->text();
        // Seven ticks take a 12-second trace down to 5 left. Text is recorded only when it
        // changes, so the 10- and 5-second alerts each appear once.
        for (int tick = 0; tick < 7; ++tick) {
            c->traceTick();
            if (alert->text() != last)
                heard();
            last = alert->text();
        }
        tracetest::StopTraceFor(c, 2);
        heard();

        QCOMPARE(said, QStringList({"Trace started: 12 seconds left", "Trace: 10 seconds left",
                                    "Trace: 5 seconds left", "Trace lost"}));
        // One tone at the start, at 10 and 5 seconds left, and on loss. Sounds off gives the same
        // texts but no tones.
        QCOMPARE(tones, sounds ? QStringList({"tw-1", "tw-4", "tw-5", "tw-0"}) : QStringList());
    }

    void trackerHelpOpensInThePostViewer()
    {
        QString heading;
        QString text;
        // The opener is replaced, so the help is captured instead of shown in a window.
        f->session.setPostViewerOpener([&](GameSession&, const QString& h, const QString& t, QWidget*) {
            heading = h;
            text = t;
        });
        f->control->openTraceHelp();
        QCOMPARE(heading, QString("Trace Tracker"));
        QVERIFY(text.startsWith("Use the trace tracker to check if you are being traced by servers you "
                                "are cracking.\r\n\r\nYou should disconnect it"));
        QVERIFY(text.endsWith("don't let them catch you."));
        // No '%' may be left in the text, which would mean a placeholder was never filled.
        QVERIFY(!text.contains('%'));
    }
};

QTEST_MAIN(TraceWindowTest)
#include "TraceWindowTest.moc"
