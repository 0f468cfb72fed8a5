// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/sound/MidiWriter.h"

#include <algorithm>
#include <fstream>

#include "platform/sound/MidiFormat.h"

namespace {

// The release velocity every note-off gets.
constexpr unsigned char NoteOffVelocity = 64;
constexpr unsigned char TimeSignatureLength = 4;
constexpr unsigned char ClocksPerClick = 24;
constexpr unsigned char ThirtySecondsPerQuarter = 8;
// The largest power of two the time signature's denominator is stored as: 2^6 = 64.
constexpr unsigned char MaxDenominatorPower = 6;
constexpr int CountBytes = 2;   // the header's format, track count and division
constexpr int LengthBytes = 4;  // a chunk's length
constexpr int BitsPerByte = 8;
constexpr std::uint32_t ByteMask = 0xFF;
// Keeps the division's top bit clear, so a reader never takes it for a time-code division.
constexpr int MaxTicksPerQuarter = 0x7FFF;

// Clamps to 0..127, so a data byte never has the status bit set.
unsigned char DataByte(int value)
{
    return static_cast<unsigned char>(std::clamp(value, 0, midi::MaxDataValue));
}

unsigned char StatusByte(unsigned char kind, int channel)
{
    // Only the channel's low four bits are kept: channel 17 becomes 1.
    return static_cast<unsigned char>(kind | (channel & midi::ChannelMask));
}

// Masks to 28 bits, splits into seven-bit groups from the least significant, then writes them most
// significant first with the continuation bit on all but the last. Example: 200 gives groups 72
// and 1, written 0x81 0x48; 0 gives the single byte 0.
void AppendVariableLength(std::vector<unsigned char>& out, std::uint32_t value)
{
    value &= midi::MaxVariableLength;
    unsigned char groups[midi::MaxVariableLengthBytes];
    int count = 0;
    do {
        groups[count++] = static_cast<unsigned char>(value & midi::SevenBits);
        value >>= 7;
    } while (value != 0);
    while (count > 1)
        out.push_back(static_cast<unsigned char>(groups[--count] | midi::MoreBytesBit));
    out.push_back(groups[0]);
}

void AppendBigEndian(std::vector<unsigned char>& out, std::uint32_t value, int bytes)
{
    for (int shift = (bytes - 1) * BitsPerByte; shift >= 0; shift -= BitsPerByte)
        out.push_back(static_cast<unsigned char>((value >> shift) & ByteMask));
}

void AppendTag(std::vector<unsigned char>& out, std::string_view tag)
{
    for (char letter : tag)
        out.push_back(static_cast<unsigned char>(letter));
}

} // namespace

// An empty name writes no track name event.
MidiTrack::MidiTrack(const std::string& name)
{
    if (!name.empty()) {
        std::vector<unsigned char> bytes{midi::Meta, midi::TrackName};
        AppendVariableLength(bytes, static_cast<std::uint32_t>(name.size()));
        bytes.insert(bytes.end(), name.begin(), name.end());
        add(0, Order::Meta, std::move(bytes));
    }
}

void MidiTrack::add(std::uint32_t tick, Order order, std::vector<unsigned char> bytes)
{
    m_events.push_back({tick, order, std::move(bytes)});
    // The track's end follows its latest event, so body() never needs a negative delta to reach
    // it.
    m_end = std::max(m_end, tick);
}

void MidiTrack::tempo(std::uint32_t tick, std::uint32_t microsecondsPerQuarter)
{
    std::vector<unsigned char> bytes{midi::Meta, midi::SetTempo, midi::TempoBytes};
    // Clamping to 1..0xFFFFFF keeps the tempo within three bytes and never zero, which ReadTrack
    // refuses.
    AppendBigEndian(bytes, std::clamp<std::uint32_t>(microsecondsPerQuarter, 1, midi::MaxTempo), midi::TempoBytes);
    add(tick, Order::Meta, std::move(bytes));
}

void MidiTrack::timeSignature(std::uint32_t tick, int numerator, int denominator)
{
    unsigned char power = 0;
    // Stores the denominator as the largest power of two not above it, capped at 6: 8 gives 3, 6
    // gives 2, and 1 or less gives 0.
    while ((1 << (power + 1)) <= denominator && power < MaxDenominatorPower)
        ++power;
    add(tick, Order::Meta, {midi::Meta, midi::TimeSignature, TimeSignatureLength, DataByte(numerator), power,
                            ClocksPerClick, ThirtySecondsPerQuarter});
}

void MidiTrack::program(std::uint32_t tick, int channel, int program)
{
    add(tick, Order::Setting, {StatusByte(midi::ProgramChange, channel), DataByte(program)});
}

void MidiTrack::controller(std::uint32_t tick, int channel, int controller, int value)
{
    add(tick, Order::Setting, {StatusByte(midi::ControlChange, channel), DataByte(controller), DataByte(value)});
}

void MidiTrack::pitchBend(std::uint32_t tick, int channel, int value)
{
    // Moves -8192..8191 to 0..16383 and sends the low seven bits first. Example: 0 becomes 8192,
    // sent as 0 then 64.
    const int raw = std::clamp(value, -midi::PitchBendCentre, midi::PitchBendCentre - 1) + midi::PitchBendCentre;
    add(tick, Order::Setting,
        {StatusByte(midi::PitchBend, channel), DataByte(raw & midi::SevenBits), DataByte(raw >> 7)});
}

void MidiTrack::note(std::uint32_t tick, std::uint32_t duration, int channel, int key, int velocity)
{
    // A silent or zero-length note writes nothing.
    if (velocity <= 0 || duration == 0)
        return;
    add(tick, Order::NoteOn, {StatusByte(midi::NoteOn, channel), DataByte(key), DataByte(std::max(velocity, 1))});
    add(tick + duration, Order::NoteOff, {StatusByte(midi::NoteOff, channel), DataByte(key), NoteOffVelocity});
}

void MidiTrack::endAt(std::uint32_t tick)
{
    // Only lengthens the track; a tick before the current end changes nothing.
    m_end = std::max(m_end, tick);
}

std::uint32_t MidiTrack::endTick() const
{
    return m_end;
}

std::vector<unsigned char> MidiTrack::body() const
{
    // Sorts a copy, so body() leaves the events as added and can be called again. Stable sorting
    // keeps events of the same tick and order in the order added.
    std::vector<Event> events = m_events;
    std::stable_sort(events.begin(), events.end(), [](const Event& a, const Event& b) {
        return a.tick != b.tick ? a.tick < b.tick : a.order < b.order;
    });
    std::vector<unsigned char> body;
    std::uint32_t previous = 0;
    for (const Event& event : events) {
        AppendVariableLength(body, event.tick - previous);
        previous = event.tick;
        body.insert(body.end(), event.bytes.begin(), event.bytes.end());
    }
    // Every event's tick is at most m_end, so this last delta cannot wrap.
    AppendVariableLength(body, m_end - previous);
    body.insert(body.end(), {midi::Meta, midi::EndOfTrack, 0});
    return body;
}

std::vector<unsigned char> MidiFileBytes(int ticksPerQuarter, const std::vector<MidiTrack>& tracks)
{
    std::vector<unsigned char> file;
    AppendTag(file, midi::HeaderTag);
    AppendBigEndian(file, midi::HeaderLength, LengthBytes);
    AppendBigEndian(file, midi::MultiTrackFormat, CountBytes);
    // The header always declares format 1, with one chunk for each track.
    AppendBigEndian(file, static_cast<std::uint32_t>(tracks.size()), CountBytes);
    AppendBigEndian(file, static_cast<std::uint32_t>(std::clamp(ticksPerQuarter, 1, MaxTicksPerQuarter)), CountBytes);
    for (const MidiTrack& track : tracks) {
        const std::vector<unsigned char> body = track.body();
        AppendTag(file, midi::TrackTag);
        AppendBigEndian(file, static_cast<std::uint32_t>(body.size()), LengthBytes);
        file.insert(file.end(), body.begin(), body.end());
    }
    return file;
}

bool WriteBinaryFile(const std::filesystem::path& path, const std::vector<unsigned char>& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    out.close();
    // The state after close() reflects a failure to open, write or close.
    return static_cast<bool>(out);
}
