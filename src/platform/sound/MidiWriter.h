// SPDX-License-Identifier: GPL-3.0-or-later
// Builds standard MIDI files (format 1) from events placed at absolute ticks, in any order.
// Used by the music generator and by tests that need MIDI files of a known length.
#pragma once
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

class MidiTrack {
public:
    explicit MidiTrack(const std::string& name = {});

    void tempo(std::uint32_t tick, std::uint32_t microsecondsPerQuarter);
    void timeSignature(std::uint32_t tick, int numerator, int denominator);
    void program(std::uint32_t tick, int channel, int program);
    void controller(std::uint32_t tick, int channel, int controller, int value);
    void pitchBend(std::uint32_t tick, int channel, int value);  // -8192..8191, 0 is centre
    // A note-on at `tick` and its note-off `duration` ticks later. Keys and velocities are clamped
    // to the valid range; a velocity of 0 or a zero duration writes nothing.
    void note(std::uint32_t tick, std::uint32_t duration, int channel, int key, int velocity);
    // The track ends no earlier than `tick` (it always ends after its last event).
    void endAt(std::uint32_t tick);

    std::uint32_t endTick() const;
    // The chunk's body: delta-timed events and the end-of-track event.
    std::vector<unsigned char> body() const;

private:
    // At one tick, tempo and settings come first and note-offs before note-ons, so that a note
    // struck again at the moment it ends is heard again.
    enum class Order { Meta, Setting, NoteOff, NoteOn };
    struct Event {
        std::uint32_t tick;
        Order order;
        std::vector<unsigned char> bytes;
    };
    std::vector<Event> m_events;
    std::uint32_t m_end = 0;

    void add(std::uint32_t tick, Order order, std::vector<unsigned char> bytes);
};

std::vector<unsigned char> MidiFileBytes(int ticksPerQuarter, const std::vector<MidiTrack>& tracks);

// Writes the bytes to `path`; false when the file cannot be written completely.
bool WriteBinaryFile(const std::filesystem::path& path, const std::vector<unsigned char>& bytes);
