// SPDX-License-Identifier: GPL-3.0-or-later
// The menu's largest picture drawn at twice its size (m-05@2x.imz, 2048 x 1536), read straight into
// the size a display scaled by 1.5 shows it, beside the plain decode of the same file at its full
// size: what the downscale adds to reading the picture at all. Run: build/bin/bench_picture_window_bench
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <QImageReader>

#include "BenchRatios.h"
#include "platform/PngDownscale.h"

namespace {

const std::filesystem::path Picture = std::filesystem::path(CORVEXIS_BENCH_ASSET_DIR) / "m-05@2x.imz";

void BM_ReadScaledDown(benchmark::State& run)
{
    for (auto _ : run) {
        const QImage image = ReadPngScaledDown(Picture, [](QSize drawn) { return (drawn / 2) * 1.5; });
        if (image.isNull())
            run.SkipWithError("the picture could not be read");
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_ReadScaledDown)->Unit(benchmark::kMillisecond);

void BM_DecodeWhole(benchmark::State& run)
{
    for (auto _ : run) {
        QImageReader reader(QString::fromStdString(Picture.string()), "png");
        const QImage image = reader.read();
        if (image.isNull())
            run.SkipWithError("the picture could not be read");
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_DecodeWhole)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    return benchratios::RunWithRatios(argc, argv, {
        {"BM_ReadScaledDown", "BM_DecodeWhole",
         "reading the picture into the shown size against decoding it whole: the decode is in both, "
         "so what lies above 1 is the cost of the downscale"},
    });
}
