// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the game's music and click into the folder given on the command line:
// si-1.mid (main menu), si-3.mid (in game), si-5.wav (click) and the trace's warning tones
// tw-0.wav to tw-6.wav. Run by the build.
#include <exception>
#include <filesystem>
#include <iostream>
#include <string>

#include "Click.h"
#include "Composer.h"
#include "Compositions.h"
#include "TraceTone.h"
#include "platform/sound/MidiWriter.h"

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::cerr << "usage: " << argv[0] << " OUTPUT_FOLDER\n";
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    try {
        std::error_code error;
        std::filesystem::create_directories(folder, error);
        bool written = WriteBinaryFile(folder / "si-1.mid", MidiFileBytes(TicksPerQuarter, MenuMusic()))
            && WriteBinaryFile(folder / "si-3.mid", MidiFileBytes(TicksPerQuarter, GameMusic()))
            && WriteBinaryFile(folder / "si-5.wav", WaveFileBytes(ClickSamples(), ClickSampleRate));
        for (int step = 0; written && step < TraceTones; ++step)
            written = WriteBinaryFile(folder / ("tw-" + std::to_string(step) + ".wav"),
                                      WaveFileBytes(TraceToneSamples(step), TraceToneSampleRate));
        if (!written) {
            std::cerr << "cannot write the sound files into " << folder << '\n';
            return 1;
        }
    } catch (const std::exception& mistake) {
        std::cerr << "error in the music data: " << mistake.what() << '\n';
        return 1;
    }
    return 0;
}
