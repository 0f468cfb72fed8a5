// SPDX-License-Identifier: GPL-3.0-or-later
// A small toolkit for writing music as note data: chord symbols, melodies in note names, bass and
// arpeggio patterns in chord degrees, voice-led pads and drum grooves on a sixteen-step grid. All
// of it lands in MidiTrack objects, one per instrument. Deterministic: the same text makes the same
// file on every build.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/sound/MidiWriter.h"

constexpr std::uint32_t TicksPerQuarter = 480;
constexpr std::uint32_t Step = TicksPerQuarter / 4;  // a sixteenth note
constexpr std::uint32_t BarTicks = 16 * Step;        // every piece here is in 4/4

constexpr std::uint32_t Bars(int count)
{
    return static_cast<std::uint32_t>(count) * BarTicks;
}

// "Em", "Bb", "F/A", "A7", "Cmaj7", "Bsus4", "Dadd9", "Gm6", "F#dim"...
struct Chord {
    int root = 0;                // pitch class, C = 0
    int bass = 0;                // pitch class of the lowest note (the root unless a slash chord)
    std::vector<int> intervals;  // semitones above the root, the root (0) first

    // Semitones above the root for a chord degree: 1 root, 2/9 ninth, 3 third (the suspension in a
    // sus chord), 4 fourth, 5 fifth, 6 sixth, 7 seventh (minor unless the chord has a major one),
    // 8 octave, 10 the third an octave up.
    int Interval(int degree) const;
};
Chord ParseChord(std::string_view symbol);

struct TimedChord {
    std::uint32_t tick;
    std::uint32_t length;
    Chord chord;
};

// Bars separated by '|'; a bar with several chords splits its length evenly between them.
std::vector<TimedChord> ChordChart(std::uint32_t startTick, std::string_view chart);

// "A4" is 69, "C4" 60, "Bb3" 58.
int KeyNumber(std::string_view name);

// One General MIDI instrument on one channel, with its own track.
class Instrument {
public:
    Instrument(const std::string& name, int channel, int program, int volume, int pan, int reverb, int chorus = 0);

    MidiTrack& Track() { return m_track; }
    int Channel() const { return m_channel; }
    void Volume(std::uint32_t tick, int volume);

    // A melody in note names with lengths in sixteenths: "E5/3 E5/1 G5/2 r/4 B5/6! | ...". A trailing
    // '!' accents the note, a trailing '_' softens it, '~' holds it into the next note's start.
    // With bar lines ('|'), every bar must hold exactly 16 sixteenths.
    // `legato` is the sounding part of each note's length. Returns the tick after the last note.
    std::uint32_t Line(std::uint32_t tick, std::string_view notation, int velocity, double legato = 0.9);

    // A pattern of chord degrees with lengths in sixteenths ("1/2 5/2 8/2 r/2"), repeated to fill
    // each chord of the chart. Degree 1 is the chord's bass note placed at or above `lowestKey`;
    // a leading 'l' drops a degree an octave. Beats one and three are played a little stronger.
    void Pattern(const std::vector<TimedChord>& chart, std::string_view degrees, int lowestKey, int velocity,
        double legato = 0.85);

    // Sustained chords, each voice moving to the nearest tone of the next chord. `voices` notes
    // around `centreKey` for the first chord.
    void Pads(const std::vector<TimedChord>& chart, int voices, int centreKey, int velocity);

private:
    MidiTrack m_track;
    int m_channel;
    std::vector<int> m_voicing;
    std::uint32_t m_seed = 12345;

    int Humanise(int velocity);
};

// The General MIDI drum keys used here.
namespace Drum {
constexpr int Kick = 36, SideStick = 37, Snare = 38, Clap = 39, SnareTight = 40, LowTom = 45, MidTom = 47,
              HighTom = 50, FloorTom = 41, ClosedHat = 42, PedalHat = 44, OpenHat = 46, Crash = 49, Ride = 51,
              RideBell = 53, Tambourine = 54, Shaker = 70;
}

// One drum on the sixteen-step grid of a bar: 'X' accent, 'x' normal, 'o' soft, 'g' ghost, '.' rest.
struct DrumLane {
    int key;
    std::string_view steps;
};

class DrumKit {
public:
    explicit DrumKit(int volume, int reverb);
    MidiTrack& Track() { return m_track; }

    // `bars` bars of the same lanes from `tick`; lanes shorter than 16 steps repeat.
    void Groove(std::uint32_t tick, int bars, std::initializer_list<DrumLane> lanes);
    void Hit(std::uint32_t tick, int key, int velocity);

private:
    MidiTrack m_track;
    std::uint32_t m_seed = 777;
};

constexpr int DrumChannel = 9;
