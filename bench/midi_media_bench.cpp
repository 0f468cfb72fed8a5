// SPDX-License-Identifier: GPL-3.0-or-later
// What the UI thread spends on music: opening the menu music and starting it, and switching from
// it to the in-game music (as the game does when a game starts), beside reading and checking the
// MIDI file alone, which is the part that must stay on the caller's thread. The audio device is
// SDL's dummy driver, opened before the first measurement; real time is measured, since waiting for
// the synthesiser costs the caller as much as working does.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "BenchRatios.h"
#include "platform/sound/MediaCommands.h"
#include "platform/sound/MidiFile.h"

namespace {

const std::string MenuMusic = std::string(CORVEXIS_BENCH_ASSET_DIR) + "/mid/si-1.mid";
const std::string GameMusic = std::string(CORVEXIS_BENCH_ASSET_DIR) + "/mid/si-3.mid";

// The layer every benchmark sends to; its device stays open between them.
MediaCommands& Media()
{
    static MediaCommands media;
    return media;
}

void Send(const std::string& command)
{
    Media().send(command);
}

void BM_ReadMidiFile(benchmark::State& bench)
{
    for (auto _ : bench) {
        std::ifstream in(MenuMusic, std::ios::binary);
        const std::vector<unsigned char> bytes{std::istreambuf_iterator<char>(in), {}};
        benchmark::DoNotOptimize(ReadMidiTiming(bytes));
    }
}
BENCHMARK(BM_ReadMidiFile)->UseRealTime()->Unit(benchmark::kMicrosecond);

void BM_OpenAndPlayMenuMusic(benchmark::State& bench)
{
    for (auto _ : bench) {
        Send("open \"" + MenuMusic + "\" alias MenuMusic");
        Send("play MenuMusic repeat");
        bench.PauseTiming();
        Send("stop MenuMusic");
        Send("close MenuMusic");
        bench.ResumeTiming();
    }
}
BENCHMARK(BM_OpenAndPlayMenuMusic)->UseRealTime()->Unit(benchmark::kMicrosecond);

void BM_SwitchMenuToGameMusic(benchmark::State& bench)
{
    for (auto _ : bench) {
        bench.PauseTiming();
        Send("open \"" + MenuMusic + "\" alias MenuMusic");
        Send("play MenuMusic repeat");
        bench.ResumeTiming();
        Send("stop MenuMusic");
        Send("close MenuMusic");
        Send("open \"" + GameMusic + "\" alias Midi");
        Send("play Midi");
        bench.PauseTiming();
        Send("close Midi");
        bench.ResumeTiming();
    }
}
BENCHMARK(BM_SwitchMenuToGameMusic)->UseRealTime()->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    // Opens the device (and whatever the layer prepares with it) before anything is measured.
    Send("open \"" + MenuMusic + "\" alias warm");
    Send("close warm");
    const int result = benchratios::RunWithRatios(argc, argv, {
        {"BM_OpenAndPlayMenuMusic/real_time", "BM_ReadMidiFile/real_time",
         "the menu music's open and start on the caller's thread, in reads of its file: near 1 once the synthesiser is off that thread", true},
        {"BM_SwitchMenuToGameMusic/real_time", "BM_ReadMidiFile/real_time",
         "stopping the menu music and starting the game's, in reads of a file: near 2 once the synthesiser is off that thread", true},
    });
    Media().shutdown();
    return result;
}
