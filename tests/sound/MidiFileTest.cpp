// SPDX-License-Identifier: GPL-3.0-or-later
// The MIDI reader's length and its refusal of damaged files, and the writer's exact bytes.
#include <gtest/gtest.h>

#include <vector>

#include "platform/sound/MidiFile.h"
#include "platform/sound/MidiWriter.h"
#include "SoundTestSupport.h"

namespace {

using Bytes = std::vector<unsigned char>;

// A file with the given header fields and raw track bodies.
Bytes FileOf(int format, int division, const std::vector<Bytes>& bodies, int declaredTracks = -1)
{
    const int tracks = declaredTracks < 0 ? static_cast<int>(bodies.size()) : declaredTracks;
    Bytes file{'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, static_cast<unsigned char>(format),
        static_cast<unsigned char>(tracks >> 8), static_cast<unsigned char>(tracks),
        static_cast<unsigned char>(division >> 8), static_cast<unsigned char>(division)};
    for (const Bytes& body : bodies) {
        const auto size = static_cast<std::uint32_t>(body.size());
        file.insert(file.end(), {'M', 'T', 'r', 'k', static_cast<unsigned char>(size >> 24),
                                    static_cast<unsigned char>(size >> 16), static_cast<unsigned char>(size >> 8),
                                    static_cast<unsigned char>(size)});
        file.insert(file.end(), body.begin(), body.end());
    }
    return file;
}

const Bytes EndOfTrack{0x00, 0xFF, 0x2F, 0x00};

Bytes Join(Bytes a, const Bytes& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The file with a chunk of an unknown type between its header and its first track.
Bytes WithForeignChunk(Bytes file)
{
    const Bytes foreign{'X', 'T', 'R', 'A', 0, 0, 0, 2, 0x90, 0x90};
    file.insert(file.begin() + 14, foreign.begin(), foreign.end());
    return file;
}

} // namespace

TEST(MidiTiming, LengthFollowsTempoChangesFromEveryTrack)
{
    const auto timing = ReadMidiTiming(TempoChangeMidi());
    ASSERT_TRUE(timing);
    EXPECT_EQ(timing->lengthMs, TempoChangeMidiMs);
    EXPECT_EQ(timing->trackCount, 2);
    EXPECT_EQ(timing->endTick, 6u * 480);
}

TEST(MidiTiming, HandWrittenFilesOfKnownLength)
{
    struct Case {
        const char* what;
        Bytes file;
        std::int64_t lengthMs;
    };
    const Case cases[] = {
        // No tempo event: 120 beats a minute. 960 ticks at 480 a quarter = 1000 ms.
        {"default tempo", FileOf(0, 480, {{0x00, 0x90, 60, 100, 0x87, 0x40, 0x80, 60, 0, 0x00, 0xFF, 0x2F, 0x00}}), 1000},
        // Running status: the second and third note-ons reuse 0x90; a sysex cancels it, so a fresh
        // status follows. 3 x 240 ticks at 500000 us a quarter and 96 ticks per quarter: 3750 ms.
        {"running status and sysex",
            FileOf(0, 96,
                {{0x00, 0x90, 60, 100, 0x81, 0x70, 62, 100, 0x81, 0x70, 64, 100, 0x00, 0xF0, 0x02, 0x7E, 0xF7,
                    0x81, 0x70, 0x80, 64, 0, 0x00, 0xFF, 0x2F, 0x00}}),
            3750},
        // Time code: 25 frames of 40 ticks = 1000 ticks a second; tempo is ignored. 2500 ticks.
        {"time code division",
            FileOf(0, 0xE728, {{0x00, 0xFF, 0x51, 0x03, 0x01, 0x00, 0x00, 0x93, 0x44, 0xFF, 0x2F, 0x00}}), 2500},
        // Format 2: two sequences one after the other, 480 ticks each at 120: 500 + 500 ms.
        {"independent sequences", FileOf(2, 480, {{0x83, 0x60, 0xFF, 0x2F, 0x00}, {0x83, 0x60, 0xFF, 0x2F, 0x00}}),
            1000},
        // Bytes after the end-of-track event are not played; an unknown chunk is skipped.
        {"end of track ends it",
            WithForeignChunk(FileOf(0, 480, {Join({0x83, 0x60, 0xFF, 0x2F, 0x00}, {0x83, 0x60, 0x90, 60, 1})})), 500},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        const auto timing = ReadMidiTiming(test.file);
        ASSERT_TRUE(timing);
        EXPECT_EQ(timing->lengthMs, test.lengthMs);
    }
}

TEST(MidiTiming, RunningStatusMessagesAreSeenWithTheirStatus)
{
    const Bytes file = FileOf(0, 96, {{0x00, 0x90, 60, 100, 0x10, 62, 90, 0x10, 0x80, 60, 0, 0x00, 0xFF, 0x2F, 0x00}});
    std::vector<MidiChannelMessage> seen;
    ASSERT_TRUE(ReadMidiTiming(file, [&seen](const MidiChannelMessage& m) { seen.push_back(m); }));
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[1].status, 0x90);
    EXPECT_EQ(seen[1].data1, 62);
    EXPECT_EQ(seen[1].data2, 90);
    EXPECT_EQ(seen[1].tick, 16u);
    EXPECT_EQ(seen[2].tick, 32u);
}

TEST(MidiTiming, RefusesDamagedFiles)
{
    const Bytes note{0x00, 0x90, 60, 100};
    struct Case {
        const char* what;
        Bytes file;
    };
    const Case cases[] = {
        {"empty", {}},
        {"text", {'h', 'e', 'l', 'l', 'o', ' ', 'w', 'o', 'r', 'l', 'd'}},
        {"header only", {'M', 'T', 'h', 'd'}},
        {"short header", {'M', 'T', 'h', 'd', 0, 0, 0, 4, 0, 0, 0, 1}},
        {"no tracks", FileOf(1, 480, {}, 0)},
        {"fewer tracks than declared", FileOf(1, 480, {EndOfTrack}, 2)},
        {"zero division", FileOf(0, 0, {EndOfTrack})},
        {"format 0 with two tracks", FileOf(0, 480, {EndOfTrack, EndOfTrack})},
        {"format 3", FileOf(3, 480, {EndOfTrack})},
        {"data byte without a status", FileOf(0, 480, {{0x00, 60, 100, 0x00, 0xFF, 0x2F, 0x00}})},
        {"status byte as data", FileOf(0, 480, {{0x00, 0x90, 60, 0x90, 0x00, 0xFF, 0x2F, 0x00}})},
        {"cut inside a note", FileOf(0, 480, {{0x00, 0x90, 60}})},
        {"five-byte delta time", FileOf(0, 480, {{0x81, 0x81, 0x81, 0x81, 0x01, 0xFF, 0x2F, 0x00}})},
        {"short tempo event", FileOf(0, 480, {{0x00, 0xFF, 0x51, 0x02, 0x07, 0xA1, 0x00, 0xFF, 0x2F, 0x00}})},
        {"zero tempo", FileOf(0, 480, {{0x00, 0xFF, 0x51, 0x03, 0, 0, 0, 0x00, 0xFF, 0x2F, 0x00}})},
        {"meta longer than the track", FileOf(0, 480, {{0x00, 0xFF, 0x01, 0x40, 'a'}})},
        {"real-time byte", FileOf(0, 480, {Join(note, {0x00, 0xF8, 0x00, 0xFF, 0x2F, 0x00})})},
        {"time code of zero ticks a frame", FileOf(0, 0xE700, {EndOfTrack})},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        EXPECT_FALSE(ReadMidiTiming(test.file));
    }
}

TEST(MidiTiming, EveryCutOfAGoodFileIsRefusedAndNoByteFlipCrashes)
{
    const Bytes good = TempoChangeMidi();
    for (std::size_t size = 0; size < good.size(); ++size) {
        const Bytes cut(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(size));
        EXPECT_FALSE(ReadMidiTiming(cut)) << "cut at " << size;
    }
    for (std::size_t i = 0; i < good.size(); ++i) {
        for (unsigned char flip : {0x80, 0xFF, 0x01}) {
            Bytes damaged = good;
            damaged[i] ^= flip;
            const auto timing = ReadMidiTiming(damaged);  // may be accepted; must not misbehave
            if (timing) {
                EXPECT_GE(timing->lengthMs, 0);
            }
        }
    }
}

TEST(MidiWriter, WritesDeltaTimesAndEndsNotesBeforeRestrikingThem)
{
    MidiTrack track;
    track.note(480, 480, 0, 60, 90);
    track.note(0, 480, 0, 60, 100);
    track.endAt(2000);
    const Bytes expected{
        0x00, 0x90, 60, 100,        // first note at 0
        0x83, 0x60, 0x80, 60, 64,   // 480 later its note-off...
        0x00, 0x90, 60, 90,         // ...before the note struck again at the same tick
        0x83, 0x60, 0x80, 60, 64,
        0x88, 0x10, 0xFF, 0x2F, 0x00,  // the end 1040 ticks later, at 2000
    };
    EXPECT_EQ(track.body(), expected);
    const auto timing = ReadMidiTiming(MidiFileBytes(480, {track}));
    ASSERT_TRUE(timing);
    EXPECT_EQ(timing->endTick, 2000u);
}
