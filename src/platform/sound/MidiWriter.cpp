#include "platform/sound/MidiWriter.h"

#include <algorithm>
#include <fstream>

namespace {

unsigned char DataByte(int value)
{
    return static_cast<unsigned char>(std::clamp(value, 0, 127));
}

unsigned char StatusByte(int kind, int channel)
{
    return static_cast<unsigned char>(kind | (channel & 0x0F));
}

void AppendVariableLength(std::vector<unsigned char>& out, std::uint32_t value)
{
    value &= 0x0FFFFFFFu;  // the largest value four bytes hold
    unsigned char groups[4];
    int count = 0;
    do {
        groups[count++] = static_cast<unsigned char>(value & 0x7F);
        value >>= 7;
    } while (value != 0);
    while (count > 1)
        out.push_back(static_cast<unsigned char>(groups[--count] | 0x80));
    out.push_back(groups[0]);
}

void AppendBigEndian(std::vector<unsigned char>& out, std::uint32_t value, int bytes)
{
    for (int shift = (bytes - 1) * 8; shift >= 0; shift -= 8)
        out.push_back(static_cast<unsigned char>((value >> shift) & 0xFF));
}

} // namespace

MidiTrack::MidiTrack(const std::string& name)
{
    if (!name.empty()) {
        std::vector<unsigned char> bytes{0xFF, 0x03};
        AppendVariableLength(bytes, static_cast<std::uint32_t>(name.size()));
        bytes.insert(bytes.end(), name.begin(), name.end());
        Add(0, Order::Meta, std::move(bytes));
    }
}

void MidiTrack::Add(std::uint32_t tick, Order order, std::vector<unsigned char> bytes)
{
    m_events.push_back({tick, order, std::move(bytes)});
    m_end = std::max(m_end, tick);
}

void MidiTrack::Tempo(std::uint32_t tick, std::uint32_t microsecondsPerQuarter)
{
    std::vector<unsigned char> bytes{0xFF, 0x51, 0x03};
    AppendBigEndian(bytes, std::clamp<std::uint32_t>(microsecondsPerQuarter, 1, 0xFFFFFF), 3);
    Add(tick, Order::Meta, std::move(bytes));
}

void MidiTrack::TimeSignature(std::uint32_t tick, int numerator, int denominator)
{
    unsigned char power = 0;
    while ((1 << (power + 1)) <= denominator && power < 6)
        ++power;
    Add(tick, Order::Meta, {0xFF, 0x58, 0x04, DataByte(numerator), power, 24, 8});
}

void MidiTrack::Program(std::uint32_t tick, int channel, int program)
{
    Add(tick, Order::Setting, {StatusByte(0xC0, channel), DataByte(program)});
}

void MidiTrack::Controller(std::uint32_t tick, int channel, int controller, int value)
{
    Add(tick, Order::Setting, {StatusByte(0xB0, channel), DataByte(controller), DataByte(value)});
}

void MidiTrack::PitchBend(std::uint32_t tick, int channel, int value)
{
    const int raw = std::clamp(value, -8192, 8191) + 8192;
    Add(tick, Order::Setting, {StatusByte(0xE0, channel), DataByte(raw & 0x7F), DataByte(raw >> 7)});
}

void MidiTrack::Note(std::uint32_t tick, std::uint32_t duration, int channel, int key, int velocity)
{
    if (velocity <= 0 || duration == 0)
        return;
    Add(tick, Order::NoteOn, {StatusByte(0x90, channel), DataByte(key), DataByte(std::max(velocity, 1))});
    Add(tick + duration, Order::NoteOff, {StatusByte(0x80, channel), DataByte(key), 64});
}

void MidiTrack::EndAt(std::uint32_t tick)
{
    m_end = std::max(m_end, tick);
}

std::uint32_t MidiTrack::EndTick() const
{
    return m_end;
}

std::vector<unsigned char> MidiTrack::Body() const
{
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
    AppendVariableLength(body, m_end - previous);
    body.insert(body.end(), {0xFF, 0x2F, 0x00});
    return body;
}

std::vector<unsigned char> MidiFileBytes(int ticksPerQuarter, const std::vector<MidiTrack>& tracks)
{
    std::vector<unsigned char> file{'M', 'T', 'h', 'd'};
    AppendBigEndian(file, 6, 4);
    AppendBigEndian(file, 1, 2);
    AppendBigEndian(file, static_cast<std::uint32_t>(tracks.size()), 2);
    AppendBigEndian(file, static_cast<std::uint32_t>(std::clamp(ticksPerQuarter, 1, 0x7FFF)), 2);
    for (const MidiTrack& track : tracks) {
        const std::vector<unsigned char> body = track.Body();
        file.insert(file.end(), {'M', 'T', 'r', 'k'});
        AppendBigEndian(file, static_cast<std::uint32_t>(body.size()), 4);
        file.insert(file.end(), body.begin(), body.end());
    }
    return file;
}

bool WriteBinaryFile(const std::filesystem::path& path, const std::vector<unsigned char>& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    out.close();
    return static_cast<bool>(out);
}
