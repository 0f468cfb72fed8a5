// SPDX-License-Identifier: GPL-3.0-or-later
// Reads a standard MIDI file far enough to know how long it plays: the header, the tracks, their
// delta times (with running status) and the tempo changes. Notes are skipped, not interpreted.
// A file that is cut short or holds bytes no MIDI event can start with is refused as a whole, so
// the synthesiser is never handed a damaged file.
#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <span>

struct MidiTiming {
    int format = 0;             // 0, 1 or 2
    int trackCount = 0;
    int division = 0;           // ticks per quarter note; time-code divisions keep their raw value
    std::int64_t lengthMs = 0;  // from the start to the last track's end, rounded to the nearest ms
    std::uint64_t endTick = 0;  // the last track's end (format 2: the sum of the tracks)
};

// A note, controller, program or other channel message, with running status resolved.
struct MidiChannelMessage {
    int track = 0;          // 0-based, counting track chunks only
    std::uint64_t tick = 0;
    unsigned char status = 0;
    unsigned char data1 = 0;
    unsigned char data2 = 0;  // 0 for one-byte messages
};

using MidiMessageVisitor = std::function<void(const MidiChannelMessage&)>;

// Empty when the bytes are not a complete, well-formed MIDI file. `visit`, when given, sees every
// channel message, track by track, even of a file that turns out damaged further on.
std::optional<MidiTiming> ReadMidiTiming(std::span<const unsigned char> bytes, const MidiMessageVisitor& visit = {});

// True when the bytes begin like a MIDI file ("MThd"), whether or not the rest is sound.
bool LooksLikeMidi(std::span<const unsigned char> bytes);
