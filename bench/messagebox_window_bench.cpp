// SPDX-License-Identifier: GPL-3.0-or-later
// Message boxes left open, offscreen: each daily charge opens one, so an idle player piles them up.
// One more box opened beside ten open ones, against decoding the box's background picture alone.
// The counter says how many bytes of decoded picture the open boxes hold, per box: the whole
// picture when each box decodes its own, a tenth of it or less when they share one.
// Run: build/bin/bench_messagebox_window_bench
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QPointer>
#include <set>
#include <vector>

#include "BenchRatios.h"
#include "core/GamePaths.h"
#include "platform/PictureLoader.h"
#include "ui/common/GameSession.h"
#include "ui/common/MessageBox.h"

namespace {

constexpr int OpenBoxes = 10;

GameSession* session = nullptr;
QWidget* screen = nullptr;

void BM_OpenMessageBox(benchmark::State& run)
{
    std::vector<QPointer<MessageBox>> open;
    for (int box = 0; box < OpenBoxes; ++box)
        open.emplace_back(ShowMessage(*session, "Daily charge", "The rent is due.", MessageMode::Modeless));
    double bytesPerBox = 0;
    for (auto _ : run) {
        QPointer<MessageBox> box = ShowMessage(*session, "Daily charge", "The rent is due.", MessageMode::Modeless);
        run.PauseTiming();
        std::set<qint64> pictures;
        double bytes = 0;
        open.push_back(box);
        for (const QPointer<MessageBox>& shown : open)
            if (shown && pictures.insert(shown->background().cacheKey()).second)
                bytes += static_cast<double>(shown->background().toImage().sizeInBytes());
        bytesPerBox = bytes / static_cast<double>(open.size());
        open.pop_back();
        delete box;
        run.ResumeTiming();
    }
    run.counters["pictureBytesPerBox"] = bytesPerBox;
    for (const QPointer<MessageBox>& box : open)
        delete box;
}
BENCHMARK(BM_OpenMessageBox)->Unit(benchmark::kMicrosecond);

// The baseline: the box's background picture decoded alone.
void BM_DecodeBoxPicture(benchmark::State& run)
{
    for (auto _ : run)
        benchmark::DoNotOptimize(LoadPicture(session->state().paths.assetFile("i-01.imz")));
}
BENCHMARK(BM_DecodeBoxPicture)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    GameSession game(GamePaths::inFolder(CORVEXIS_BUILD_STAGE_DIR));
    QWidget window;
    window.resize(800, 600);
    window.show();
    game.setScreen(&window);
    session = &game;
    screen = &window;
    return benchratios::RunWithRatios(argc, argv, {
        {"BM_OpenMessageBox", "BM_DecodeBoxPicture",
         "one more box beside ten open ones against decoding its picture: above 1 when every box "
         "decodes its own, below 1 when the open boxes share one"},
    });
}
