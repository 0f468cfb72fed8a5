// SPDX-License-Identifier: GPL-3.0-or-later
// Proof that sound really comes out: the disk audio driver writes what the mixer plays to a file,
// and the click and the in-game music must leave non-silent samples in it.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <future>
#include <thread>

#include "platform/sound/MediaCommands.h"
#include "platform/sound/SoundOutput.h"
#include "SoundTestSupport.h"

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

// Strength of one frequency in frames [from, to) of the left channel (Goertzel's algorithm).
double Strength(const std::vector<short>& samples, std::size_t from, std::size_t to, double hertz)
{
    const double coefficient = 2 * std::cos(2 * 3.14159265358979 * hertz / Rate);
    double previous = 0, beforePrevious = 0;
    for (std::size_t i = from; i < to && 2 * i < samples.size(); ++i) {
        const double current = samples[2 * i] + coefficient * previous - beforePrevious;
        beforePrevious = previous;
        previous = current;
    }
    return previous * previous + beforePrevious * beforePrevious - coefficient * previous * beforePrevious;
}

// Routes the media layers made from now on to the disk driver writing into `file`, in real time.
void UseDiskDevice(const std::filesystem::path& file)
{
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
    unsetenv("SDL_DISKAUDIODELAY");  // the driver writes in real time, as a sound card would play
}

std::uintmax_t FileSize(const std::filesystem::path& file)
{
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(file, error);
    return error ? 0 : size;
}

// Polls until the device has written `bytes` more than `from`; false after the deadline.
bool WaitForOutput(const std::filesystem::path& file, std::uintmax_t from, std::uintmax_t bytes)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (FileSize(file) < from + bytes) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return true;
}

std::vector<short> Samples(const std::filesystem::path& file)
{
    const std::vector<unsigned char> bytes = ReadBytes(file);
    std::vector<short> samples(bytes.size() / 2);
    for (std::size_t i = 0; i < samples.size(); ++i)
        samples[i] = static_cast<short>(bytes[2 * i] | (bytes[2 * i + 1] << 8));
    return samples;
}

std::size_t FirstSoundingFrame(const std::vector<short>& samples, std::size_t fromFrame)
{
    std::size_t i = 2 * fromFrame;
    while (i < samples.size() && std::abs(samples[i]) < 100)
        ++i;
    return i / 2;
}

// The first sounding frame after a hundredth of a second of silence from `fromFrame` on: skips
// whatever the device had mixed before a halt but wrote to the file after it.
std::size_t FirstSoundAfterSilence(const std::vector<short>& samples, std::size_t fromFrame)
{
    std::size_t silent = 0;
    for (std::size_t frame = fromFrame; 2 * frame < samples.size(); ++frame) {
        if (std::abs(samples[2 * frame]) >= 100) {
            if (silent >= Rate / 100)
                return frame;
            silent = 0;
        } else {
            ++silent;
        }
    }
    return samples.size() / 2;
}

constexpr std::uintmax_t BytesPerSecond = Rate * 4;

} // namespace

TEST(SoundOutput, TheClickAndASecondOfMusicReachTheDevice)
{
    TempFolder folder;
    const auto output = folder.path() / "device.raw";
    UseDiskDevice(output);

    SoundOutput sound;
    sound.playWave(StagedSound("si-5.wav"));
    sound.startMusic(StagedSound("si-3.mid"));
    ASSERT_GT(sound.musicLength(), 0);
    const bool played = WaitForOutput(output, 0, BytesPerSecond * 3 / 2);
    sound.media().shutdown();
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    ASSERT_TRUE(played);
    const std::vector<short> samples = Samples(output);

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


TEST(SoundOutput, SeekToTheStartPlaysTheMusicFromItsBeginningAgain)
{
    // Half a second of A (440 Hz), then a second of E (659 Hz), on a flute.
    MidiTrack tune;
    tune.program(0, 0, 73);
    tune.note(0, 480, 0, 69, 110);
    tune.note(480, 960, 0, 76, 110);
    TempFolder folder;
    const auto music = folder.write("tune.mid", MidiFileBytes(480, {tune}));
    const auto output = folder.path() / "device.raw";
    UseDiskDevice(output);

    MediaCommands media;
    ASSERT_EQ(media.send("open \"" + music.string() + "\" alias Midi"), 0);
    ASSERT_EQ(media.send("play Midi"), 0);
    bool played = WaitForOutput(output, FileSize(output), BytesPerSecond * 8 / 10);  // into the E
    ASSERT_EQ(media.send("seek Midi to 0"), 0);
    const std::size_t restartFrame = FileSize(output) / 4;
    ASSERT_EQ(media.send("play Midi"), 0);
    played = played && WaitForOutput(output, restartFrame * 4, BytesPerSecond * 6 / 10);
    media.shutdown();
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    ASSERT_TRUE(played);

    const std::vector<short> samples = Samples(output);
    const std::size_t first = FirstSoundingFrame(samples, 0);
    const std::size_t again = FirstSoundAfterSilence(samples, restartFrame);
    const std::size_t window = Rate / 8;
    ASSERT_LT(again + window, samples.size() / 2);
    EXPECT_GT(Strength(samples, first, first + window, 440), 4 * Strength(samples, first, first + window, 659));
    EXPECT_GT(Strength(samples, again, again + window, 440), 4 * Strength(samples, again, again + window, 659))
        << "the music went on where it was halted instead of starting over";
}

TEST(SoundOutput, MusicStoppedOrClosedWhileTheSoundFontLoadsNeverSounds)
{
    // Each time the device opens afresh, so the soundfont loads in the background while the music
    // is started and then stopped or closed: the requests must wait for it, in order.
    for (const char* ending : {"stop Midi", "close Midi"}) {
        SCOPED_TRACE(ending);
        TempFolder folder;
        const auto output = folder.path() / "device.raw";
        UseDiskDevice(output);

        const std::string music = StagedSound("si-3.mid").string();
        MediaCommands media;
        ASSERT_EQ(media.send("open \"" + music + "\" alias Midi"), 0);
        ASSERT_EQ(media.send("play Midi"), 0);
        ASSERT_EQ(media.send(ending), 0);
        const bool played = WaitForOutput(output, 0, BytesPerSecond);
        media.shutdown();
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        ASSERT_TRUE(played);
        const std::vector<short> samples = Samples(output);
        EXPECT_EQ(FirstSoundingFrame(samples, 0), samples.size() / 2) << "the music sounded";
    }
}

TEST(SoundOutput, MusicStartedBeforeASlowDeviceIsOpenSoundsOnceItIs)
{
    TempFolder folder;
    const auto output = folder.path() / "device.raw";
    UseDiskDevice(output);

    SoundOutput sound;
    std::promise<void> answer;
    const std::shared_future<void> answered = answer.get_future().share();
    sound.media().device().setSetUp([answered] {
        answered.wait();
        return TakeSdlOutput();
    });
    sound.startMusic(StagedSound("si-3.mid"));
    EXPECT_FALSE(sound.media().device().open());
    answer.set_value();
    const bool played = WaitForOutput(output, 0, BytesPerSecond * 3);
    sound.media().shutdown();
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    ASSERT_TRUE(played);
    const std::vector<short> samples = Samples(output);
    const std::size_t music = FirstSoundingFrame(samples, 0);
    ASSERT_LT(music + Rate / 2, samples.size() / 2) << "the waiting music never sounded";
    EXPECT_GT(Loudness(samples, music, music + Rate / 2), 100.0);
}
