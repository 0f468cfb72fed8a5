// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/UiTestSupport.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTest>
#include <QWindow>

#include "platform/Twips.h"

namespace uitest {

GamePaths StagedPaths()
{
    return GamePaths::inFolder(CORVEXIS_TEST_BIN_DIR);
}

TestSession::~TestSession()
{
    // Windows closed during the test are deleted later; let that happen before the next test.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TestScreen::TestScreen(GameSession& session, QSize size, QPoint workAreaAt)
{
    setObjectName("testScreen");
    setWindowFlags(Qt::FramelessWindowHint);
    resize(size);
    setStyleSheet("background: black;");
    workArea = new QWidget(this);
    workArea->setObjectName("playArea");
    workArea->setGeometry(QRect(workAreaAt, QSize(1024, 768)));
    session.setScreen(this);
    session.setWorkArea(workArea);
    show();
    // Input goes through the window system only once the window is mapped, so this waits for
    // exposure; if it never comes, the test only gets a warning and carries on.
    if (!QTest::qWaitForWindowExposed(this))
        qWarning("the test screen was never exposed");
}

TestScreen::~TestScreen() = default;

void TestScreen::keyPressEvent(QKeyEvent* event)
{
    ++keysSeen;
    // Accepting stops the key from going further up, so each key that reaches the screen itself is
    // counted once here.
    event->accept();
}

namespace {

QWindow* WindowOf(QWidget* screen)
{
    // Events are sent to the native window of the top-level widget; the assert fires if that
    // widget has no native window yet.
    QWindow* window = screen->window()->windowHandle();
    Q_ASSERT(window);
    return window;
}

QPoint InWindow(QWidget* screen, QPoint pos)
{
    // QTest places window events in the top-level window's coordinates, so screen positions are
    // shifted by the screen's offset in it; when the screen is the top-level, `pos` comes back
    // unchanged.
    return screen->mapTo(screen->window(), pos);
}

} // namespace

void Press(QWidget* screen, QPoint pos)
{
    QTest::mousePress(WindowOf(screen), Qt::LeftButton, {}, InWindow(screen, pos));
}

void MoveTo(QWidget* screen, QPoint pos)
{
    QTest::mouseMove(WindowOf(screen), InWindow(screen, pos));
}

void Release(QWidget* screen, QPoint pos)
{
    QTest::mouseRelease(WindowOf(screen), Qt::LeftButton, {}, InWindow(screen, pos));
}

void Click(QWidget* screen, QPoint pos)
{
    Press(screen, pos);
    Release(screen, pos);
}

void DoubleClick(QWidget* screen, QPoint pos)
{
    QTest::mouseDClick(screen->windowHandle(), Qt::LeftButton, {}, pos);
}

void Drag(QWidget* screen, QPoint from, QPoint to)
{
    Press(screen, from);
    constexpr int Steps = 4;
    for (int step = 1; step <= Steps; ++step)
        MoveTo(screen, from + (to - from) * step / Steps);
    Release(screen, to);
}

QPoint CentreIn(QWidget* screen, const QWidget* widget)
{
    // `widget` must be inside `screen` for mapTo to give screen coordinates.
    return widget->mapTo(screen, widget->rect().center());
}

void Key(QWidget* screen, int key)
{
    QTest::keyClick(WindowOf(screen), static_cast<Qt::Key>(key), Qt::NoModifier);
}

QPoint PosTwips(const QWidget* widget)
{
    // Each coordinate is converted on its own.
    return QPoint(PixelsToTwips(widget->x()), PixelsToTwips(widget->y()));
}

} // namespace uitest
