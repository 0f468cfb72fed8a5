// SPDX-License-Identifier: GPL-3.0-or-later
#include "TraceTone.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double Pi = 3.14159265358979323846;
constexpr double BeepSeconds = 0.07;
constexpr double GapSeconds = 0.04;
constexpr double PeakLevel = 0.5;  // under the click: a warning, not a blast
constexpr double LowestPitch = 523.25;  // C5

} // namespace

double TraceTonePitch(int step)
{
    return LowestPitch * std::pow(2.0, 3.0 * step / 12.0);
}

std::vector<short> TraceToneSamples(int step)
{
    // Two beeps of a sine with a little of its octave for edge, each faded in and out over 5 ms
    // so that neither clicks; silence between them.
    const double pitch = TraceTonePitch(step);
    const int beep = static_cast<int>(TraceToneSampleRate * BeepSeconds);
    const int gap = static_cast<int>(TraceToneSampleRate * GapSeconds);
    std::vector<short> samples;
    for (int repeat = 0; repeat < 2; ++repeat) {
        for (int i = 0; i < beep; ++i) {
            const double t = static_cast<double>(i) / TraceToneSampleRate;
            const double fade = std::min({1.0, t / 0.005, (BeepSeconds - t) / 0.005});
            const double wave = 0.8 * std::sin(2 * Pi * pitch * t) + 0.2 * std::sin(4 * Pi * pitch * t);
            samples.push_back(static_cast<short>(std::lround(std::max(0.0, fade) * wave * PeakLevel * 32767)));
        }
        if (repeat == 0)
            samples.insert(samples.end(), static_cast<std::size_t>(gap), 0);
    }
    samples.back() = 0;
    return samples;
}
