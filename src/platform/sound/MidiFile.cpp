// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/sound/MidiFile.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/sound/MidiFormat.h"

namespace {

// Chunk tags are four ASCII letters; LooksLikeMidi checks the header's tag bytes before
// ReadMidiTiming skips them.
constexpr int TagBytes = 4;
constexpr int LengthBytes = 4;  // a chunk's length
constexpr int CountBytes = 2;   // the header's format, track count and division
constexpr int BitsPerByte = 8;
constexpr std::uint32_t ByteMask = 0xFF;
// A time-code division stores 29 for the 29.97 frames-a-second rate, so ReadMidiTiming uses
// NtscFramesPerSecond in its place.
constexpr int NtscFrameRate = 29;  // stands for 29.97 frames a second
constexpr long double NtscFramesPerSecond = 29.97L;
constexpr long double MicrosecondsPerSecond = 1e6L;
constexpr long double MicrosecondsPerMillisecond = 1000.0L;
// The length in milliseconds is capped here before rounding, so the conversion to a signed 64-bit
// count cannot overflow however many ticks and however slow the tempos.
constexpr long double LongestLengthMs = 9.0e15L;  // well inside 64 bits

// A Set Tempo meta event: from `tick` on, a quarter note lasts `microsecondsPerQuarter`.
struct TempoChange {
    std::uint64_t tick;
    std::uint32_t microsecondsPerQuarter;
};

// What ReadTrack learns of one track: the tick of its end-of-track event (or of its last event
// when the chunk ends first) and its tempo changes in the order written.
struct TrackTiming {
    std::uint64_t endTick = 0;
    std::vector<TempoChange> tempos;
};

// A cursor over one chunk's bytes; every read checks the bounds and fails softly.
class ByteReader {
public:
    explicit ByteReader(std::span<const unsigned char> bytes) : m_bytes(bytes) {}

    bool atEnd() const { return m_pos >= m_bytes.size(); }
    // Cannot underflow: byte() advances only while not at the end, and take() only by what is
    // left.
    std::size_t left() const { return m_bytes.size() - m_pos; }

    std::optional<unsigned char> byte()
    {
        if (atEnd())
            return std::nullopt;
        return m_bytes[m_pos++];
    }

    // Reads `count` bytes as one big-endian number; `count` must be at most 4 to fit. Fails when
    // fewer bytes remain, after consuming them.
    std::optional<std::uint32_t> bigEndian(int count)
    {
        std::uint32_t value = 0;
        for (int i = 0; i < count; ++i) {
            const auto next = byte();
            if (!next)
                return std::nullopt;
            value = (value << BitsPerByte) | *next;
        }
        return value;
    }

    // Seven bits a byte, most significant group first, the top bit marking that another byte
    // follows. Example: 0x81 0x00 gives (1 << 7) | 0 = 128. A number still flagged to continue
    // after MaxVariableLengthBytes bytes is refused.
    std::optional<std::uint32_t> variableLength()
    {
        std::uint32_t value = 0;
        for (int i = 0; i < midi::MaxVariableLengthBytes; ++i) {
            const auto next = byte();
            if (!next)
                return std::nullopt;
            value = (value << 7) | (*next & midi::SevenBits);
            if ((*next & midi::MoreBytesBit) == 0)
                return value;
        }
        return std::nullopt;
    }

    std::optional<std::span<const unsigned char>> take(std::size_t count)
    {
        // Comparing against left() rather than adding to m_pos keeps a huge `count` from wrapping
        // around.
        if (count > left())
            return std::nullopt;
        auto part = m_bytes.subspan(m_pos, count);
        m_pos += count;
        return part;
    }

private:
    std::span<const unsigned char> m_bytes;
    std::size_t m_pos = 0;
};

// Program change and channel pressure carry one data byte; every other channel message (0x80 to
// 0xEF) carries two.
int ChannelMessageDataBytes(unsigned char status)
{
    const unsigned char kind = status & midi::KindMask;
    return (kind == midi::ProgramChange || kind == midi::ChannelPressure) ? 1 : 2;
}

// Walks one track's events. Empty when an event is cut short or malformed.
std::optional<TrackTiming> ReadTrack(std::span<const unsigned char> chunk, int trackIndex, const MidiMessageVisitor& visit)
{
    ByteReader reader(chunk);
    TrackTiming timing;
    // Ticks accumulate in 64 bits, so a long run of large deltas cannot wrap.
    std::uint64_t tick = 0;
    // 0 means no running status is in force; a data byte seen then is refused.
    unsigned char runningStatus = 0;
    while (!reader.atEnd()) {
        const auto delta = reader.variableLength();
        if (!delta)
            return std::nullopt;
        tick += *delta;
        auto first = reader.byte();
        if (!first)
            return std::nullopt;
        unsigned char status = *first;
        if (status < midi::StatusBit) {
            // A data byte: the previous channel message's status applies again.
            if (runningStatus == 0)
                return std::nullopt;
            status = runningStatus;
        }
        if (status >= midi::StatusBit && status <= midi::LastChannelStatus) {
            runningStatus = status;
            const int dataBytes = ChannelMessageDataBytes(status);
            unsigned char data[2] = {0, 0};
            for (int i = 0; i < dataBytes; ++i) {
                // Under running status the byte read in place of a status is the first data byte.
                const auto byte = (i == 0 && *first < midi::StatusBit) ? first : reader.byte();
                // A status byte where a data byte belongs means the message was cut short.
                if (!byte || *byte >= midi::StatusBit)
                    return std::nullopt;
                data[i] = *byte;
            }
            // The visitor runs as events are read, so it has already seen this and earlier tracks'
            // messages when the file is refused further on.
            if (visit)
                visit({trackIndex, tick, status, data[0], data[1]});
        } else if (status == midi::SystemExclusive || status == midi::SystemExclusiveEscape) {
            // System exclusive and meta events cancel running status, so a data byte straight
            // after one is refused; their payload is skipped by its length.
            runningStatus = 0;
            const auto length = reader.variableLength();
            if (!length || !reader.take(*length))
                return std::nullopt;
        } else if (status == midi::Meta) {
            runningStatus = 0;
            const auto type = reader.byte();
            // Each step runs only when the one before succeeded, so `data` is present only when
            // `type` and `length` are too; reading `*type` below relies on this.
            const auto length = type ? reader.variableLength() : std::nullopt;
            const auto data = length ? reader.take(*length) : std::nullopt;
            if (!data)
                return std::nullopt;
            if (*type == midi::SetTempo) {
                if (data->size() < midi::TempoBytes)
                    return std::nullopt;
                // Example: the bytes 0x07 0xA1 0x20 give 500000 microseconds a quarter.
                const std::uint32_t tempo = (std::uint32_t{(*data)[0]} << 16) | (std::uint32_t{(*data)[1]} << 8) | (*data)[2];
                if (tempo == 0)
                    return std::nullopt;
                timing.tempos.push_back({tick, tempo});
            } else if (*type == midi::EndOfTrack) {
                break;  // end of track: whatever follows inside the chunk is not played
            }
        } else {
            return std::nullopt;  // real-time and system-common bytes have no place in a file
        }
    }
    // Without an end-of-track event the track ends at its last event's tick.
    timing.endTick = tick;
    return timing;
}

// Microseconds from tick 0 to `endTick` under the tempo changes (sorted by tick).
long double MetricalMicroseconds(const std::vector<TempoChange>& tempos, std::uint64_t endTick, int ticksPerQuarter)
{
    long double tickMicroseconds = 0;  // sum of ticks x tempo; divided once at the end
    std::uint64_t segmentStart = 0;
    std::uint32_t tempo = midi::DefaultMicrosecondsPerQuarter;
    for (const TempoChange& change : tempos) {
        // Changes at or after the end cannot lengthen the time, so the loop stops at the first
        // one; this needs the list sorted.
        if (change.tick >= endTick)
            break;
        tickMicroseconds += static_cast<long double>(change.tick - segmentStart) * tempo;
        segmentStart = change.tick;
        tempo = change.microsecondsPerQuarter;
    }
    tickMicroseconds += static_cast<long double>(endTick - segmentStart) * tempo;
    // Example: 960 ticks at the default 500000 with 480 ticks a quarter give 960 × 500000 / 480 =
    // 1000000 µs.
    return tickMicroseconds / ticksPerQuarter;
}

} // namespace

// Only the four tag bytes are checked.
bool LooksLikeMidi(std::span<const unsigned char> bytes)
{
    return bytes.size() >= midi::HeaderTag.size()
        && std::equal(midi::HeaderTag.begin(), midi::HeaderTag.end(), bytes.begin());
}

std::optional<MidiTiming> ReadMidiTiming(std::span<const unsigned char> bytes, const MidiMessageVisitor& visit)
{
    if (!LooksLikeMidi(bytes))
        return std::nullopt;
    ByteReader file(bytes);
    // Cannot fail: LooksLikeMidi has seen the four tag bytes.
    file.take(TagBytes);
    const auto headerLength = file.bigEndian(LengthBytes);
    // A longer header is accepted and its extra bytes are skipped along with it; a shorter one is
    // refused.
    if (!headerLength || *headerLength < midi::HeaderLength)
        return std::nullopt;
    const auto header = file.take(*headerLength);
    if (!header)
        return std::nullopt;
    ByteReader fields(*header);
    // These three reads cannot fail, since the header holds at least HeaderLength (6) bytes.
    const std::uint32_t format = *fields.bigEndian(CountBytes);
    const std::uint32_t trackCount = *fields.bigEndian(CountBytes);
    const std::uint32_t division = *fields.bigEndian(CountBytes);
    // Format 0 must hold exactly one track; a format above 2, no tracks or a zero division are
    // refused.
    if (format > midi::SequencesFormat || trackCount == 0 || division == 0 || (format == 0 && trackCount != 1))
        return std::nullopt;

    std::vector<TrackTiming> tracks;
    // Only track chunks count toward trackCount; bytes after the last track are never read.
    while (tracks.size() < trackCount) {
        const auto type = file.take(TagBytes);
        const auto length = type ? file.bigEndian(LengthBytes) : std::nullopt;
        const auto chunk = length ? file.take(*length) : std::nullopt;
        if (!chunk)
            return std::nullopt;
        if (!std::equal(type->begin(), type->end(), midi::TrackTag.begin()))
            continue;  // chunks of unknown type are skipped, as players do
        auto track = ReadTrack(*chunk, static_cast<int>(tracks.size()), visit);
        if (!track)
            return std::nullopt;
        tracks.push_back(std::move(*track));
    }

    long double microseconds = 0;
    std::uint64_t endTick = 0;
    for (const TrackTiming& track : tracks)
        endTick = format == midi::SequencesFormat ? endTick + track.endTick : std::max(endTick, track.endTick);
    if (division & midi::TimeCodeDivision) {
        // Time code: frames per second (29 stands for 29.97) and ticks per frame; tempo plays no part.
        const int framesPerSecond = 256 - static_cast<int>(division >> BitsPerByte);
        const int ticksPerFrame = static_cast<int>(division & ByteMask);
        if (ticksPerFrame == 0)
            return std::nullopt;
        const long double rate =
            (framesPerSecond == NtscFrameRate ? NtscFramesPerSecond : framesPerSecond) * ticksPerFrame;
        microseconds = endTick * MicrosecondsPerSecond / rate;
    } else if (format == midi::SequencesFormat) {
        // Independent sequences played one after another, each with its own tempo.
        for (TrackTiming& track : tracks) {
            // Stable sorting keeps changes at one tick in written order, so the last one written
            // sets the tempo that follows.
            std::stable_sort(track.tempos.begin(), track.tempos.end(),
                [](const TempoChange& a, const TempoChange& b) { return a.tick < b.tick; });
            // Each sequence starts again from the default tempo, since MetricalMicroseconds begins
            // from it for every call.
            microseconds += MetricalMicroseconds(track.tempos, track.endTick, static_cast<int>(division));
        }
    } else {
        // One tempo map for all tracks, wherever its changes are written.
        std::vector<TempoChange> tempos;
        for (const TrackTiming& track : tracks)
            tempos.insert(tempos.end(), track.tempos.begin(), track.tempos.end());
        std::stable_sort(tempos.begin(), tempos.end(),
            [](const TempoChange& a, const TempoChange& b) { return a.tick < b.tick; });
        // The merged list is sorted above, as MetricalMicroseconds requires.
        microseconds = MetricalMicroseconds(tempos, endTick, static_cast<int>(division));
    }

    MidiTiming timing;
    timing.format = static_cast<int>(format);
    timing.trackCount = static_cast<int>(trackCount);
    timing.division = static_cast<int>(division);
    timing.endTick = endTick;
    // Microseconds become milliseconds, are capped, then rounded to the nearest one.
    timing.lengthMs = static_cast<std::int64_t>(std::llround(std::min(microseconds / MicrosecondsPerMillisecond, LongestLengthMs)));
    return timing;
}
