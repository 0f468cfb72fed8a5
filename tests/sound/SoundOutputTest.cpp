// Proof that sound really comes out: the disk audio driver writes what the mixer plays to a file,
// and the click and the in-game music must leave non-silent samples in it.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <thread>

#include "SoundTestSupport.h"
#include "platform/MediaCommands.h"
#include "shell/Bas_Sound.h"

namespace {

constexpr int Rate = 44100;  // the device's frames a second, two 16-bit channels each

// Root mean square of the samples of frames [from, to), both channels.
double Loudness(const std::vector<short>& samples, std::size_t from, std::size_t to)
{
    double sum = 0;
    for (std::size_t i = 2 * from; i < 2 * to && i < samples.size(); ++i)
        sum += static_cast<double>(samples[i]) * samples[i];
    return std::sqrt(sum / static_cast<double>(2 * (to - from)));
}

} // namespace

TEST(SoundOutput, TheClickAndASecondOfMusicReachTheDevice)
{
    TempFolder folder;
    const auto output = folder.Path() / "device.raw";
    ShutdownMedia();
    SetMediaClock({});
    SetMediaCommandSink({});
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", output.c_str(), 1);
    unsetenv("SDL_DISKAUDIODELAY");  // the driver writes in real time, as a sound card would play

    PlayWave(StagedSound("si-5.wav"));
    StartMusic(StagedSound("si-3.mid"));
    ASSERT_GT(musicLength, 0);

    // Wait for the device to have played a second and a half, polling with a deadline.
    const std::uintmax_t wanted = static_cast<std::uintmax_t>(Rate) * 4 * 3 / 2;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    std::error_code error;
    while (std::filesystem::file_size(output, error) < wanted && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    ShutdownMedia();
    setenv("SDL_AUDIODRIVER", "dummy", 1);

    const std::vector<unsigned char> bytes = ReadBytes(output);
    ASSERT_GE(bytes.size(), wanted);
    std::vector<short> samples(bytes.size() / 2);
    for (std::size_t i = 0; i < samples.size(); ++i)
        samples[i] = static_cast<short>(bytes[2 * i] | (bytes[2 * i + 1] << 8));

    // The click comes first: loud at once and over within a few hundredths of a second.
    std::size_t click = 0;
    while (click < samples.size() && samples[click] == 0)
        ++click;
    click /= 2;
    ASSERT_LT(click + Rate / 20, samples.size() / 2) << "no sound came out";
    short clickPeak = 0;
    for (std::size_t i = 2 * click; i < 2 * (click + Rate / 50); ++i)
        clickPeak = std::max<short>(clickPeak, static_cast<short>(std::abs(samples[i])));
    EXPECT_GT(clickPeak, 8000);

    // The music starts once the synthesiser has loaded it, and sounds through every tenth of its
    // first second.
    std::size_t music = 2 * (click + Rate / 20);
    while (music < samples.size() && samples[music] == 0)
        ++music;
    music /= 2;
    ASSERT_LT(music + Rate, samples.size() / 2) << "less than a second of music came out";
    for (int tenth = 0; tenth < 10; ++tenth) {
        const std::size_t from = music + static_cast<std::size_t>(tenth) * Rate / 10;
        EXPECT_GT(Loudness(samples, from, from + Rate / 10), 100.0) << "tenth " << tenth;
    }
}

