// SPDX-License-Identifier: GPL-3.0-or-later
// The game started as a player starts it, ended at a point of its start-up:
//   bench_game_start [GAME ARGUMENTS]          ends once the start screen has painted
//   BENCH_TO_MENU=MS bench_game_start [...]    then, MS milliseconds later (as a player reads the
//                                              screen), presses Enter on it, ends once the main
//                                              menu has painted and prints the milliseconds from
//                                              the key to that paint, and the UI thread's CPU
//                                              time in between
#include <QCoreApplication>
#include <QKeyEvent>
#include <QTimer>
#include <QWidget>
#include <functional>

#include "FirstPaint.h"
#include "GameMain.h"

namespace {

std::chrono::steady_clock::time_point g_enterPressed;
double g_enterThreadCpu = 0;

// Calls `action` right after the first paint of a window of the class `windowClass`, as the bare
// window ends right after its own: one zero timer after the paint event. (The game's own
// after-first-paint work waits longer, behind the frame.)
class FirstPaintOf : public QObject {
public:
    FirstPaintOf(const char* windowClass, std::function<void(QWidget*)> action)
        : m_windowClass(windowClass), m_action(std::move(action))
    {
        setParent(qApp);
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && watched->isWidgetType()) {
            QWidget* window = static_cast<QWidget*>(watched)->window();
            if (window->inherits(m_windowClass)) {
                qApp->removeEventFilter(this);
                QTimer::singleShot(0, window, [window, action = m_action] { action(window); });
            }
        }
        return false;
    }

private:
    const char* m_windowClass;
    std::function<void(QWidget*)> m_action;
};

void PressEnter(QWidget* window)
{
    g_enterPressed = std::chrono::steady_clock::now();
    g_enterThreadCpu = CpuMilliseconds(CLOCK_THREAD_CPUTIME_ID);
    for (QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease})
        QCoreApplication::postEvent(window, new QKeyEvent(type, Qt::Key_Return, Qt::NoModifier));
}

} // namespace

int main(int argc, char* argv[])
{
    const char* toMenu = std::getenv("BENCH_TO_MENU");
    const int readingMs = toMenu ? std::atoi(toMenu) : -1;
    return RunGame(argc, argv, [readingMs] {
        new FirstPaintOf("StartScreen", [readingMs](QWidget* start) {
            if (readingMs < 0)
                EndProcessNow();
            QTimer::singleShot(readingMs, start, [start] { PressEnter(start); });
        });
        new FirstPaintOf("MainMenu", [](QWidget*) {
            std::printf("enter-to-menu-painted-ms %.2f\n", MillisecondsSince(g_enterPressed));
            std::printf("enter-to-menu-ui-cpu-ms %.2f\n", CpuMilliseconds(CLOCK_THREAD_CPUTIME_ID) - g_enterThreadCpu);
            EndProcessNow();
        });
    });
}
