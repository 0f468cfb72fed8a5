// SPDX-License-Identifier: GPL-3.0-or-later
// The click of the menu pictures: a short, crisp tick written as a 16-bit PCM WAV file.
#pragma once
#include <vector>

constexpr int ClickSampleRate = 44100;

// 16-bit mono samples of the click.
std::vector<short> ClickSamples();
// A complete RIFF/WAVE file (PCM, mono, 16 bits) holding the samples.
std::vector<unsigned char> WaveFileBytes(const std::vector<short>& samples, int sampleRate);
