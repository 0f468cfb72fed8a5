// SPDX-License-Identifier: GPL-3.0-or-later
#include "Click.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace {

constexpr double Pi = 3.14159265358979323846;
constexpr double LengthSeconds = 0.035;
constexpr double PeakLevel = 0.7;  // about -3 dB: crisp without clipping in the mixer

void AppendLittleEndian(std::vector<unsigned char>& out, std::uint32_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        out.push_back(static_cast<unsigned char>((value >> (8 * i)) & 0xFF));
}

} // namespace

std::vector<short> ClickSamples()
{
    // Two damped partials give the tick its pitch and body; a burst of noise, gone within two
    // milliseconds, gives the attack. The noise comes from a fixed generator so every build makes
    // the same file. The last few milliseconds fade to exact silence, so no pop is heard at the end.
    const int count = static_cast<int>(ClickSampleRate * LengthSeconds);
    std::vector<double> wave(static_cast<std::size_t>(count));
    std::uint32_t seed = 2024;
    double lowPassed = 0;
    for (int i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / ClickSampleRate;
        seed = seed * 1664525u + 1013904223u;
        const double noise = static_cast<double>(seed >> 8) / (1u << 24) * 2.0 - 1.0;
        lowPassed += 0.5 * (noise - lowPassed);
        const double attack = std::min(1.0, t / 0.0002);
        const double body = 0.6 * std::sin(2 * Pi * 2400 * t) * std::exp(-t / 0.004)
            + 0.3 * std::sin(2 * Pi * 5200 * t) * std::exp(-t / 0.0015);
        const double burst = 0.5 * lowPassed * std::exp(-t / 0.0006);
        const double fade = std::min(1.0, (LengthSeconds - t) / 0.005);
        wave[static_cast<std::size_t>(i)] = attack * fade * (body + burst);
    }
    double peak = 0;
    for (double v : wave)
        peak = std::max(peak, std::abs(v));
    std::vector<short> samples;
    for (double v : wave)
        samples.push_back(static_cast<short>(std::lround(v / peak * PeakLevel * 32767)));
    samples.back() = 0;
    return samples;
}

std::vector<unsigned char> WaveFileBytes(const std::vector<short>& samples, int sampleRate)
{
    const std::uint32_t dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    std::vector<unsigned char> file{'R', 'I', 'F', 'F'};
    AppendLittleEndian(file, 36 + dataBytes, 4);
    file.insert(file.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
    AppendLittleEndian(file, 16, 4);                                     // format chunk size
    AppendLittleEndian(file, 1, 2);                                      // PCM
    AppendLittleEndian(file, 1, 2);                                      // mono
    AppendLittleEndian(file, static_cast<std::uint32_t>(sampleRate), 4);
    AppendLittleEndian(file, static_cast<std::uint32_t>(sampleRate * 2), 4);  // bytes per second
    AppendLittleEndian(file, 2, 2);                                      // bytes per frame
    AppendLittleEndian(file, 16, 2);                                     // bits per sample
    file.insert(file.end(), {'d', 'a', 't', 'a'});
    AppendLittleEndian(file, dataBytes, 4);
    for (short sample : samples)
        AppendLittleEndian(file, static_cast<std::uint16_t>(sample), 2);
    return file;
}
