// SPDX-License-Identifier: GPL-3.0-or-later
// One blink of the caret in the lookup window's target box and in the chat window's send box,
// offscreen over a running control center: the box asks to repaint the caret's rectangle and the
// event loop paints it. Beside them, the same blink of a plain line edit alone in a window of its
// own, which paints nothing but the caret. The counters say how many paint events each blink gave
// the tool window and the control center beneath it: none when the box paints only itself.
// Run: build/bin/bench_caret_window_bench
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLineEdit>
#include <QPointer>

#include "BenchRatios.h"
#include "ControlScreen.h"
#include "ui/servers/ChatWindow.h"
#include "ui/tools/BasicLookup.h"

namespace {

// Counts the paint events of one widget.
class PaintCounter : public QObject {
public:
    explicit PaintCounter(QWidget* widget) { widget->installEventFilter(this); }
    long paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

ControlScreen* screen = nullptr;

// What the line edit's blink timer does: repaint the caret's rectangle.
void Blink(QLineEdit* box)
{
    box->update(box->inputMethodQuery(Qt::ImCursorRectangle).toRect().adjusted(-1, -1, 1, 1));
    QCoreApplication::processEvents();
}

void BlinkIn(benchmark::State& run, QWidget* window, QLineEdit* box)
{
    window->raise();
    box->setFocus();
    QCoreApplication::processEvents();
    PaintCounter windowPaints(window);
    PaintCounter controlPaints(screen->control);
    for (auto _ : run)
        Blink(box);
    run.counters["windowPaints"] = benchmark::Counter(static_cast<double>(windowPaints.paints), benchmark::Counter::kAvgIterations);
    run.counters["controlPaints"] = benchmark::Counter(static_cast<double>(controlPaints.paints), benchmark::Counter::kAvgIterations);
}

void BM_LookupCaretBlink(benchmark::State& run)
{
    auto* lookup = new BasicLookup(screen->session, screen->control);
    lookup->show();
    BlinkIn(run, lookup, lookup->findChild<QLineEdit*>("targetBox"));
    lookup->close();
}
BENCHMARK(BM_LookupCaretBlink);

void BM_ChatCaretBlink(benchmark::State& run)
{
    auto* chat = new ChatWindow(screen->session, "zeroday", screen->control);
    chat->show();
    BlinkIn(run, chat, chat->findChild<QLineEdit*>("sendBox"));
    chat->close();
}
BENCHMARK(BM_ChatCaretBlink);

// The baseline: a line edit of the same size alone in a window of its own.
void BM_PlainCaretBlink(benchmark::State& run)
{
    QWidget window;
    window.resize(300, 100);
    auto* box = new QLineEdit("Enter Target", &window);
    box->setGeometry(20, 40, 150, 20);
    box->setStyleSheet("QLineEdit { background: black; color: green; border: none; }");
    window.show();
    box->setFocus();
    QCoreApplication::processEvents();
    for (auto _ : run)
        Blink(box);
}
BENCHMARK(BM_PlainCaretBlink);

} // namespace

int main(int argc, char** argv)
{
    PrepareWindowBench();
    QApplication app(argc, argv);
    ControlScreen control;
    screen = &control;
    return benchratios::RunWithRatios(argc, argv, {
        {"BM_LookupCaretBlink", "BM_PlainCaretBlink",
         "a blink in the lookup window against one in a window of its own: near 1 when only the box "
         "paints, more when the windows beneath paint the caret's rectangle too"},
        {"BM_ChatCaretBlink", "BM_PlainCaretBlink", "the same for the chat window's send box"},
    });
}
