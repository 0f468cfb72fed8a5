// SPDX-License-Identifier: GPL-3.0-or-later
// The numbers of the standard MIDI file format that the reader and the writer share: chunk tags,
// status bytes and the meta events they know.
#pragma once
#include <cstdint>
#include <string_view>

namespace midi {

constexpr std::string_view HeaderTag = "MThd";
constexpr std::string_view TrackTag = "MTrk";
constexpr std::uint32_t HeaderLength = 6;  // format, track count, division: two bytes each
constexpr int MultiTrackFormat = 1;        // tracks played together
constexpr int SequencesFormat = 2;         // tracks played one after another

// The high nibble of a channel message's status byte; the low nibble is the channel.
constexpr unsigned char NoteOff = 0x80;
constexpr unsigned char NoteOn = 0x90;
constexpr unsigned char ControlChange = 0xB0;
constexpr unsigned char ProgramChange = 0xC0;
constexpr unsigned char ChannelPressure = 0xD0;
constexpr unsigned char PitchBend = 0xE0;
constexpr unsigned char KindMask = 0xF0;
constexpr unsigned char ChannelMask = 0x0F;

constexpr unsigned char StatusBit = 0x80;        // set in a status byte, clear in a data byte
constexpr unsigned char LastChannelStatus = 0xEF;
constexpr unsigned char SystemExclusive = 0xF0;
constexpr unsigned char SystemExclusiveEscape = 0xF7;
constexpr unsigned char Meta = 0xFF;

// Meta event types.
constexpr unsigned char TrackName = 0x03;
constexpr unsigned char EndOfTrack = 0x2F;
constexpr unsigned char SetTempo = 0x51;
constexpr unsigned char TimeSignature = 0x58;

constexpr int MaxDataValue = 127;
constexpr int PitchBendCentre = 8192;        // a bend's 14 bits, unbent
constexpr int TempoBytes = 3;                // microseconds per quarter, big-endian
constexpr std::uint32_t MaxTempo = 0xFFFFFF;
constexpr int MaxVariableLengthBytes = 4;    // the format's own limit
constexpr std::uint32_t MaxVariableLength = 0x0FFFFFFF;
constexpr unsigned char MoreBytesBit = 0x80;  // in a variable-length number: another byte follows
constexpr unsigned char SevenBits = 0x7F;
constexpr std::uint32_t DefaultMicrosecondsPerQuarter = 500000;  // 120 beats a minute

// A division with its top bit set counts time code: frames a second (negated) and ticks a frame.
constexpr std::uint32_t TimeCodeDivision = 0x8000;

} // namespace midi
