#include "platform/sound/MidiFile.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

constexpr std::uint32_t DefaultMicrosecondsPerQuarter = 500000;  // 120 beats a minute
constexpr int MaxVariableLengthBytes = 4;                         // the format's own limit

struct TempoChange {
    std::uint64_t tick;
    std::uint32_t microsecondsPerQuarter;
};

struct TrackTiming {
    std::uint64_t endTick = 0;
    std::vector<TempoChange> tempos;
};

// A cursor over one chunk's bytes; every read checks the bounds and fails softly.
class ByteReader {
public:
    explicit ByteReader(std::span<const unsigned char> bytes) : m_bytes(bytes) {}

    bool AtEnd() const { return m_pos >= m_bytes.size(); }
    std::size_t Left() const { return m_bytes.size() - m_pos; }

    std::optional<unsigned char> Byte()
    {
        if (AtEnd())
            return std::nullopt;
        return m_bytes[m_pos++];
    }

    std::optional<std::uint32_t> BigEndian(int count)
    {
        std::uint32_t value = 0;
        for (int i = 0; i < count; ++i) {
            const auto byte = Byte();
            if (!byte)
                return std::nullopt;
            value = (value << 8) | *byte;
        }
        return value;
    }

    std::optional<std::uint32_t> VariableLength()
    {
        std::uint32_t value = 0;
        for (int i = 0; i < MaxVariableLengthBytes; ++i) {
            const auto byte = Byte();
            if (!byte)
                return std::nullopt;
            value = (value << 7) | (*byte & 0x7Fu);
            if ((*byte & 0x80u) == 0)
                return value;
        }
        return std::nullopt;
    }

    std::optional<std::span<const unsigned char>> Take(std::size_t count)
    {
        if (count > Left())
            return std::nullopt;
        auto part = m_bytes.subspan(m_pos, count);
        m_pos += count;
        return part;
    }

private:
    std::span<const unsigned char> m_bytes;
    std::size_t m_pos = 0;
};

int ChannelMessageDataBytes(unsigned char status)
{
    const unsigned char kind = status & 0xF0;
    return (kind == 0xC0 || kind == 0xD0) ? 1 : 2;
}

// Walks one track's events. Empty when an event is cut short or malformed.
std::optional<TrackTiming> ReadTrack(std::span<const unsigned char> chunk, int trackIndex, const MidiMessageVisitor& visit)
{
    ByteReader reader(chunk);
    TrackTiming timing;
    std::uint64_t tick = 0;
    unsigned char runningStatus = 0;
    while (!reader.AtEnd()) {
        const auto delta = reader.VariableLength();
        if (!delta)
            return std::nullopt;
        tick += *delta;
        auto first = reader.Byte();
        if (!first)
            return std::nullopt;
        unsigned char status = *first;
        if (status < 0x80) {
            // A data byte: the previous channel message's status applies again.
            if (runningStatus == 0)
                return std::nullopt;
            status = runningStatus;
        }
        if (status >= 0x80 && status <= 0xEF) {
            runningStatus = status;
            const int dataBytes = ChannelMessageDataBytes(status);
            unsigned char data[2] = {0, 0};
            for (int i = 0; i < dataBytes; ++i) {
                // Under running status the byte read in place of a status is the first data byte.
                const auto byte = (i == 0 && *first < 0x80) ? first : reader.Byte();
                if (!byte || *byte >= 0x80)
                    return std::nullopt;
                data[i] = *byte;
            }
            if (visit)
                visit({trackIndex, tick, status, data[0], data[1]});
        } else if (status == 0xF0 || status == 0xF7) {
            runningStatus = 0;
            const auto length = reader.VariableLength();
            if (!length || !reader.Take(*length))
                return std::nullopt;
        } else if (status == 0xFF) {
            runningStatus = 0;
            const auto type = reader.Byte();
            const auto length = type ? reader.VariableLength() : std::nullopt;
            const auto data = length ? reader.Take(*length) : std::nullopt;
            if (!data)
                return std::nullopt;
            if (*type == 0x51) {
                if (data->size() < 3)
                    return std::nullopt;
                const std::uint32_t tempo = (std::uint32_t{(*data)[0]} << 16) | (std::uint32_t{(*data)[1]} << 8) | (*data)[2];
                if (tempo == 0)
                    return std::nullopt;
                timing.tempos.push_back({tick, tempo});
            } else if (*type == 0x2F) {
                break;  // end of track: whatever follows inside the chunk is not played
            }
        } else {
            return std::nullopt;  // real-time and system-common bytes have no place in a file
        }
    }
    timing.endTick = tick;
    return timing;
}

// Microseconds from tick 0 to `endTick` under the tempo changes (sorted by tick).
long double MetricalMicroseconds(const std::vector<TempoChange>& tempos, std::uint64_t endTick, int ticksPerQuarter)
{
    long double tickMicroseconds = 0;  // sum of ticks x tempo; divided once at the end
    std::uint64_t segmentStart = 0;
    std::uint32_t tempo = DefaultMicrosecondsPerQuarter;
    for (const TempoChange& change : tempos) {
        if (change.tick >= endTick)
            break;
        tickMicroseconds += static_cast<long double>(change.tick - segmentStart) * tempo;
        segmentStart = change.tick;
        tempo = change.microsecondsPerQuarter;
    }
    tickMicroseconds += static_cast<long double>(endTick - segmentStart) * tempo;
    return tickMicroseconds / ticksPerQuarter;
}

} // namespace

bool LooksLikeMidi(std::span<const unsigned char> bytes)
{
    return bytes.size() >= 4 && bytes[0] == 'M' && bytes[1] == 'T' && bytes[2] == 'h' && bytes[3] == 'd';
}

std::optional<MidiTiming> ReadMidiTiming(std::span<const unsigned char> bytes, const MidiMessageVisitor& visit)
{
    if (!LooksLikeMidi(bytes))
        return std::nullopt;
    ByteReader file(bytes);
    file.Take(4);
    const auto headerLength = file.BigEndian(4);
    if (!headerLength || *headerLength < 6)
        return std::nullopt;
    const auto header = file.Take(*headerLength);
    if (!header)
        return std::nullopt;
    ByteReader fields(*header);
    const std::uint32_t format = *fields.BigEndian(2);
    const std::uint32_t trackCount = *fields.BigEndian(2);
    const std::uint32_t division = *fields.BigEndian(2);
    if (format > 2 || trackCount == 0 || division == 0 || (format == 0 && trackCount != 1))
        return std::nullopt;

    std::vector<TrackTiming> tracks;
    while (tracks.size() < trackCount) {
        const auto type = file.Take(4);
        const auto length = type ? file.BigEndian(4) : std::nullopt;
        const auto chunk = length ? file.Take(*length) : std::nullopt;
        if (!chunk)
            return std::nullopt;
        if (!std::equal(type->begin(), type->end(), "MTrk"))
            continue;  // chunks of unknown type are skipped, as players do
        auto track = ReadTrack(*chunk, static_cast<int>(tracks.size()), visit);
        if (!track)
            return std::nullopt;
        tracks.push_back(std::move(*track));
    }

    long double microseconds = 0;
    std::uint64_t endTick = 0;
    for (const TrackTiming& track : tracks)
        endTick = format == 2 ? endTick + track.endTick : std::max(endTick, track.endTick);
    if (division & 0x8000u) {
        // Time code: frames per second (29 stands for 29.97) and ticks per frame; tempo plays no part.
        const int framesPerSecond = 256 - static_cast<int>(division >> 8);
        const int ticksPerFrame = static_cast<int>(division & 0xFFu);
        if (ticksPerFrame == 0)
            return std::nullopt;
        const long double rate = (framesPerSecond == 29 ? 29.97L : framesPerSecond) * ticksPerFrame;
        microseconds = endTick * 1e6L / rate;
    } else if (format == 2) {
        // Independent sequences played one after another, each with its own tempo.
        for (TrackTiming& track : tracks) {
            std::stable_sort(track.tempos.begin(), track.tempos.end(),
                [](const TempoChange& a, const TempoChange& b) { return a.tick < b.tick; });
            microseconds += MetricalMicroseconds(track.tempos, track.endTick, static_cast<int>(division));
        }
    } else {
        // One tempo map for all tracks, wherever its changes are written.
        std::vector<TempoChange> tempos;
        for (const TrackTiming& track : tracks)
            tempos.insert(tempos.end(), track.tempos.begin(), track.tempos.end());
        std::stable_sort(tempos.begin(), tempos.end(),
            [](const TempoChange& a, const TempoChange& b) { return a.tick < b.tick; });
        microseconds = MetricalMicroseconds(tempos, endTick, static_cast<int>(division));
    }

    MidiTiming timing;
    timing.format = static_cast<int>(format);
    timing.trackCount = static_cast<int>(trackCount);
    timing.division = static_cast<int>(division);
    timing.endTick = endTick;
    timing.lengthMs = static_cast<std::int64_t>(std::llround(std::min(microseconds / 1000.0L, 9.0e15L)));
    return timing;
}
