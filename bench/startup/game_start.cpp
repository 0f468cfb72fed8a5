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

#include "FirstPaint.h"
#include "GameMain.h"
#include "platform/AfterFirstPaint.h"

namespace {

std::chrono::steady_clock::time_point g_enterPressed;
double g_enterThreadCpu = 0;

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
        AfterFirstPaintOf("StartScreen", [readingMs](QWidget* start) {
            if (readingMs < 0)
                EndProcessNow();
            QTimer::singleShot(readingMs, start, [start] { PressEnter(start); });
        });
        AfterFirstPaintOf("MainMenu", [](QWidget*) {
            std::printf("enter-to-menu-painted-ms %.2f\n", MillisecondsSince(g_enterPressed));
            std::printf("enter-to-menu-ui-cpu-ms %.2f\n", CpuMilliseconds(CLOCK_THREAD_CPUTIME_ID) - g_enterThreadCpu);
            EndProcessNow();
        });
    });
}
