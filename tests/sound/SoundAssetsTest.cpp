// SPDX-License-Identifier: GPL-3.0-or-later
// The generated music and click: their lengths, their parts, and the in-game music's clean loop.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "platform/sound/MidiFile.h"
#include "SoundTestSupport.h"

namespace {

// Filled by Summarise from the channel messages. notesStillSounding is the sum, over every channel
// and key, of note-ons minus note-offs. barsWithNotes holds the index of each four-quarter bar in
// which a note starts.
struct NoteSummary {
    std::set<int> channels;
    std::set<int> drumKeys;
    std::set<int> melodyKeys;        // channel 0
    std::uint64_t lastNoteOff = 0;
    int notesStillSounding = 0;      // at the end of the file
    std::set<std::uint64_t> barsWithNotes;
};

// timing is overwritten only when the read succeeds. On a failed read the caller keeps its own
// value, and the test is marked failed through EXPECT_TRUE.
NoteSummary Summarise(const std::vector<unsigned char>& file, MidiTiming& timing)
{
    NoteSummary summary;
    // Keyed by channel and key, so a key struck twice before it ends counts 2 until both offs
    // arrive.
    std::map<std::pair<int, int>, int> sounding;
    const auto read = ReadMidiTiming(file, [&](const MidiChannelMessage& m) {
        const int channel = m.status & 0x0F;
        const int kind = m.status & 0xF0;
        // A note-on with velocity 0 is a note-off in MIDI, so it takes the off branch and never
        // marks a channel or a bar.
        const bool on = kind == 0x90 && m.data2 > 0;
        const bool off = kind == 0x80 || (kind == 0x90 && m.data2 == 0);
        if (on) {
            ++sounding[{channel, m.data1}];
            summary.channels.insert(channel);
            // Bars are 4 quarters of 480 ticks, so 1920 ticks each: a note at tick 2000 falls in
            // bar 1.
            summary.barsWithNotes.insert(m.tick / (4 * 480));
            if (channel == 9)
                summary.drumKeys.insert(m.data1);
            if (channel == 0)
                summary.melodyKeys.insert(m.data1);
        } else if (off) {
            --sounding[{channel, m.data1}];
            summary.lastNoteOff = std::max(summary.lastNoteOff, m.tick);
        }
    });
    EXPECT_TRUE(read);
    if (read)
        timing = *read;
    // The total is 0 when ons and offs balance across all keys.
    for (const auto& [note, count] : sounding)
        summary.notesStillSounding += count;
    return summary;
}

} // namespace

TEST(SoundAssets, MusicHasItsLengthAndAllItsParts)
{
    struct Case {
        const char* file;
        std::int64_t shortestMs;
        std::int64_t longestMs;
    };
    const Case cases[] = {{"si-1.mid", 60000, 120000}, {"si-3.mid", 90000, 180000}};
    for (const Case& test : cases) {
        SCOPED_TRACE(test.file);
        MidiTiming timing;
        const NoteSummary notes = Summarise(ReadBytes(StagedSound(test.file)), timing);
        EXPECT_GE(timing.lengthMs, test.shortestMs);
        EXPECT_LE(timing.lengthMs, test.longestMs);
        // The bar arithmetic here and below assumes 480 ticks a quarter, so the division must
        // match.
        EXPECT_EQ(timing.division, 480);
        // Melody, pad, bass, at least one more part, and drums on the General MIDI drum channel.
        EXPECT_GE(notes.channels.size(), 5u);
        EXPECT_TRUE(notes.channels.count(9));
        EXPECT_GE(notes.drumKeys.size(), 5u);
        EXPECT_GE(notes.melodyKeys.size(), 8u);
        // Every note ends, and something plays in every bar: no gap in the music.
        EXPECT_EQ(notes.notesStillSounding, 0);
        EXPECT_LE(notes.lastNoteOff, timing.endTick);
        // The count of bars that start a note must equal the number of whole bars up to the end.
        // For example, an end at tick 115200 needs 60 such bars.
        EXPECT_EQ(notes.barsWithNotes.size(), timing.endTick / (4 * 480));
        EXPECT_EQ(timing.endTick % (4 * 480), 0u) << "ends inside a bar";
    }
}

TEST(SoundAssets, ClickIsAShortLoud16BitPcmWave)
{
    const std::vector<unsigned char> file = ReadBytes(StagedSound("si-5.wav"));
    ASSERT_GE(file.size(), 44u);
    // Reads a little-endian unsigned field of 1 to 4 bytes. Bytes 44 AC 00 00 give 44100.
    auto field = [&file](std::size_t at, int bytes) {
        std::uint32_t value = 0;
        for (int i = bytes - 1; i >= 0; --i)
            value = (value << 8) | file[at + static_cast<std::size_t>(i)];
        return value;
    };
    EXPECT_EQ(std::string(file.begin(), file.begin() + 4), "RIFF");
    // Offsets follow the 44-byte header in which the data chunk directly follows a 16-byte fmt
    // chunk: format at 20, rate at 24, frame size at 32, bits at 34, data size at 40.
    EXPECT_EQ(std::string(file.begin() + 8, file.begin() + 16), "WAVEfmt ");
    EXPECT_EQ(field(20, 2), 1u);   // PCM
    EXPECT_EQ(field(34, 2), 16u);  // bits per sample
    const std::uint32_t rate = field(24, 4);
    const std::uint32_t frameBytes = field(32, 2);
    const std::uint32_t dataBytes = field(40, 4);
    ASSERT_EQ(file.size(), 44u + dataBytes);
    // For example, 2646 data bytes of 2-byte frames at 44100 Hz give 30 ms.
    const double ms = 1000.0 * dataBytes / frameBytes / rate;
    EXPECT_GE(ms, 10.0);
    EXPECT_LE(ms, 80.0);

    int peak = 0;
    for (std::size_t i = 44; i + 1 < file.size(); i += 2)
        peak = std::max(peak, std::abs(static_cast<int>(static_cast<std::int16_t>(field(i, 2)))));
    EXPECT_GT(peak, 16000);  // crisp, not faint
    EXPECT_LT(peak, 32767);  // and not clipped
    // The last two bytes are the final sample.
    EXPECT_EQ(field(file.size() - 2, 2), 0u);  // ends in silence: no pop
}

TEST(SoundAssets, TraceTonesAreShortAndRiseInPitch)
{
    // Each tone's pitch from its zero crossings: every step is higher than the one below it.
    double lastPitch = 0;
    for (int step = 0; step < 7; ++step) {
        const std::string name = "tw-" + std::to_string(step) + ".wav";
        SCOPED_TRACE(name);
        const std::vector<unsigned char> file = ReadBytes(StagedSound(name));
        ASSERT_GT(file.size(), 44u);
        EXPECT_EQ(std::string(file.begin(), file.begin() + 4), "RIFF");
        std::vector<int> samples;
        for (std::size_t i = 44; i + 1 < file.size(); i += 2)
            samples.push_back(static_cast<std::int16_t>(file[i] | (file[i + 1] << 8)));
        const double seconds = samples.size() / 44100.0;
        EXPECT_GE(seconds, 0.05);
        EXPECT_LE(seconds, 0.4);
        int crossings = 0;
        int sounding = 0;
        for (std::size_t i = 1; i < samples.size(); ++i) {
            // A crossing counts only between two nonzero samples of opposite sign, so a pass
            // through an exact zero is not counted.
            crossings += (samples[i - 1] < 0) != (samples[i] < 0) && samples[i] != 0 && samples[i - 1] != 0;
            sounding += samples[i] != 0;
        }
        // Two crossings make one cycle, measured over the sounding samples only, so silence does
        // not lower the pitch. For example, 88 crossings in 4410 sounding samples give 440 Hz.
        const double pitch = crossings / 2.0 / (sounding / 44100.0);
        // Each step must be more than 10% above the last. For the first step, lastPitch is 0, so
        // any positive pitch passes.
        EXPECT_GT(pitch, lastPitch * 1.1);
        lastPitch = pitch;
        EXPECT_EQ(samples.back(), 0);  // ends in silence: no pop
    }
}
