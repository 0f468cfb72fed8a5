// SPDX-License-Identifier: GPL-3.0-or-later
// The in-game music: E minor at 108 beats a minute, built to run for hours. Eighth-note synth bass
// and muted guitar keep it moving; the square lead's theme comes in sixteen-bar stretches with
// rests between, a second section lifts to A minor, and an eight-bar breakdown drops the drums to
// a whisper so the pulse never wears the player out. The last four bars turn around on B7 and a
// drum fill into the first bar, so the piece loops without a seam.
#include "Compositions.h"

#include "Composer.h"

namespace {

constexpr std::uint32_t MicrosecondsPerQuarter = 555556;  // 108 beats a minute

// Bars: intro 1-4, theme 5-20, lift 21-28, breakdown 29-36, theme again 37-52, turnaround 53-56.
constexpr std::uint32_t Intro = Bars(0);
constexpr std::uint32_t Theme = Bars(4);
constexpr std::uint32_t Lift = Bars(20);
constexpr std::uint32_t Breakdown = Bars(28);
constexpr std::uint32_t Reprise = Bars(36);
constexpr std::uint32_t Turnaround = Bars(52);
constexpr std::uint32_t End = Bars(56);

constexpr const char* Loop = "Em | C | G | D";
constexpr const char* ThemeChords = "Em | C | G | D | Em | C | G | D | Em | C | G | D | Em | C | G | D";
constexpr const char* LiftChords = "Am | Em | C | G | Am | C | Bsus4 | B";
constexpr const char* BreakdownChords = "Cmaj7 | D | Em | Em | Cmaj7 | D | Bsus4 | B";
constexpr const char* TurnaroundChords = "Em | C | D | B7";

constexpr const char* ThemeMelody =
    "E5/3 E5/1 G5/2 B5/4 A5/2 G5/2 F#5/2 | E5/6 D5/2 E5/4 G5/4 | D5/4 B4/2 D5/2 G5/4 F#5/2 G5/2 | A5/8 F#5/4 D5/4"
    " | E5/3 E5/1 G5/2 B5/4 A5/2 G5/2 B5/2 | C6/6! B5/2 G5/4 E5/4 | D5/4 G5/4 B5/4 A5/2 G5/2 | F#5/6 E5/2 D5/4 r/4"
    " | E5/3 E5/1 G5/2 B5/4 A5/2 G5/2 F#5/2 | E5/6 D5/2 E5/4 G5/4 | D5/4 B4/2 D5/2 G5/4 F#5/2 G5/2 | A5/6 B5/2 A5/4 F#5/4"
    " | B5/6! A5/2 G5/4 E5/4 | G5/4 E5/4 C5/4 E5/4 | D5/6 B4/2 G5/4 F#5/4 | D5/12 r/4";

// A run down the toms in the second half of the bar, to close an eight-bar phrase.
void TomFill(DrumKit& drums, std::uint32_t tick)
{
    drums.Groove(tick, 1, {{Drum::Kick, "x.......x......."}, {Drum::Snare, "....x...xo......"},
                              {Drum::ClosedHat, "X.x.X.x........."}, {Drum::HighTom, "..........xo...."},
                              {Drum::MidTom, "............xo.."}, {Drum::FloorTom, "..............xx"}});
}

// Plain groove, a small fill for the fourth bar of a phrase and a tom fill for the eighth.
void ThemeDrums(DrumKit& drums, std::uint32_t start, int bars)
{
    for (int bar = 0; bar < bars; ++bar) {
        const std::uint32_t tick = start + Bars(bar);
        if (bar % 8 == 7) {
            TomFill(drums, tick);
        } else if (bar % 4 == 3) {
            drums.Groove(tick, 1, {{Drum::Kick, "x.......x.x....."}, {Drum::Snare, "....x.......xoxx"},
                                      {Drum::ClosedHat, "X.x.X.x.X.x....."}});
        } else {
            drums.Groove(tick, 1, {{Drum::Kick, bar % 2 ? "x.......x.x...o." : "x.......x.x....."},
                                      {Drum::Snare, "....x.......x..."}, {Drum::ClosedHat, "X.x.X.x.X.x.X..."},
                                      {Drum::OpenHat, "..............o."}, {Drum::PedalHat, "...g.......g...."}});
        }
    }
}

} // namespace

std::vector<MidiTrack> GameMusic()
{
    MidiTrack conductor("Game theme");
    conductor.tempo(0, MicrosecondsPerQuarter);
    conductor.timeSignature(0, 4, 4);

    Instrument lead("Square lead", 0, 80, 78, 64, 60, 20);
    lead.Line(Theme, ThemeMelody, 84, 0.82);
    lead.Line(Lift,
        "A5/8 C6/4 B5/4 | B5/12 G5/4 | E5/4 G5/4 C6/6 B5/2 | B5/12 r/4"
        " | A5/4 C6/4 E6/6! D6/2 | C6/8 G5/4 E5/4 | E5/8 F#5/4 A5/4 | F#5/8 D#5/4 B4/4",
        82, 0.9);
    lead.Line(Reprise, ThemeMelody, 84, 0.82);

    // A vibraphone answers in the breakdown, where the lead rests.
    Instrument vibes("Vibraphone", 5, 11, 90, 40, 90);
    vibes.Line(Breakdown + Bars(4), "r/8 E5/4 G5/4 | F#5/8 A5/8 | B5/12 A5/4 | F#5/16", 70, 0.95);

    Instrument pad("Poly pad", 1, 90, 72, 50, 80, 50);
    pad.Volume(0, 60);
    pad.Pads(ChordChart(Intro + Bars(2), "G | D"), 4, 58, 44);
    pad.Pads(ChordChart(Theme, ThemeChords), 4, 58, 48);
    pad.Volume(Lift, 78);
    pad.Pads(ChordChart(Lift, LiftChords), 4, 58, 56);
    pad.Pads(ChordChart(Breakdown, BreakdownChords), 4, 58, 60);
    pad.Volume(Reprise, 60);
    pad.Pads(ChordChart(Reprise, ThemeChords), 4, 58, 50);
    pad.Pads(ChordChart(Turnaround, TurnaroundChords), 4, 58, 52);

    // Strings hold a slow counter-line under the returning theme and the turnaround.
    Instrument strings("Strings", 6, 48, 66, 84, 90, 10);
    const char* counterLine = "B4/8 G4/8 | G4/8 E4/8 | D4/8 G4/8 | F#4/8 A4/8";
    for (int phrase = 0; phrase < 4; ++phrase)
        strings.Line(Reprise + Bars(4 * phrase), counterLine, 54, 0.97);
    strings.Line(Turnaround, "G4/16 | G4/8 E4/8 | F#4/16 | D#4/8 F#4/8", 58, 0.95);

    Instrument bass("Synth bass", 3, 38, 96, 64, 20);
    const char* drive = "1/2 1/2 8/2 1/2 1/2 l5/2 8/2 5/2";
    bass.Pattern(ChordChart(Intro, Loop), drive, 36, 82, 0.7);
    bass.Pattern(ChordChart(Theme, ThemeChords), drive, 36, 86, 0.7);
    bass.Pattern(ChordChart(Lift, LiftChords), "1/3 1/3 8/2 1/3 5/3 1/2", 36, 86, 0.75);
    bass.Pattern(ChordChart(Breakdown, "Cmaj7 | D | Em | Em | Cmaj7 | D"), "1/16", 36, 74, 0.95);
    bass.Pattern(ChordChart(Breakdown + Bars(6), "Bsus4 | B"), "1/2", 36, 80, 0.7);
    bass.Pattern(ChordChart(Reprise, ThemeChords), drive, 36, 86, 0.7);
    bass.Pattern(ChordChart(Turnaround, TurnaroundChords), drive, 36, 84, 0.7);

    Instrument guitar("Muted guitar", 4, 28, 74, 90, 50);
    const char* arpeggio = "1/2 5/2 8/2 5/2 10/2 5/2 8/2 5/2";
    guitar.Pattern(ChordChart(Intro + Bars(2), "G | D"), arpeggio, 52, 60);
    guitar.Pattern(ChordChart(Theme, ThemeChords), arpeggio, 52, 66);
    guitar.Pattern(ChordChart(Lift, LiftChords), "1/2 3/2 5/2 8/2", 52, 66);
    guitar.Pattern(ChordChart(Breakdown, BreakdownChords), "1/2 5/2 9/2 5/2 10/2 5/2 9/2 5/2", 52, 58);
    guitar.Pattern(ChordChart(Reprise, ThemeChords), arpeggio, 52, 66);
    guitar.Pattern(ChordChart(Turnaround, TurnaroundChords), arpeggio, 52, 64);

    DrumKit drums(84, 40);
    drums.Hit(Intro, Drum::Crash, 80);
    drums.Groove(Intro, 2, {{Drum::Kick, "x...x...x...x..."}, {Drum::ClosedHat, "o.x.o.x.o.x.o.x."}});
    drums.Groove(Intro + Bars(2), 1, {{Drum::Kick, "x.......x.x....."}, {Drum::Snare, "....x.......x..."},
                                         {Drum::ClosedHat, "X.x.X.x.X.x.X.x."}});
    drums.Groove(Intro + Bars(3), 1, {{Drum::Kick, "x.......x.x....."}, {Drum::Snare, "....x.......xoxx"},
                                         {Drum::ClosedHat, "X.x.X.x.X.x....."}});
    drums.Hit(Theme, Drum::Crash, 96);
    ThemeDrums(drums, Theme, 16);

    drums.Hit(Lift, Drum::Crash, 96);
    drums.Groove(Lift, 7, {{Drum::Kick, "x.....x...x....."}, {Drum::Snare, "....x.......x..."},
                              {Drum::Ride, "x.o.x.o.x.o.x.o."}, {Drum::Tambourine, "....o.......o..."}});
    drums.Groove(Lift + Bars(7), 1, {{Drum::Kick, "x.....x...x....."}, {Drum::Snare, "....x.....o.x.o."},
                                        {Drum::Ride, "x.o.x.o.x.o....."}});

    drums.Hit(Breakdown, Drum::Crash, 70);
    drums.Groove(Breakdown, 4, {{Drum::Kick, "x..............."}, {Drum::PedalHat, "..o...o...o...o."}});
    drums.Groove(Breakdown + Bars(4), 2, {{Drum::Kick, "x.......x......."}, {Drum::ClosedHat, "o.g.o.g.o.g.o.g."}});
    drums.Groove(Breakdown + Bars(6), 1, {{Drum::Kick, "x...x...x...x..."}, {Drum::ClosedHat, "o.o.o.o.o.o.o.o."}});
    drums.Groove(Breakdown + Bars(7), 1, {{Drum::Kick, "x...x...x...x..."}, {Drum::Snare, "g.g.o.o.o.oxxxXX"}});

    drums.Hit(Reprise, Drum::Crash, 88);
    ThemeDrums(drums, Reprise, 16);
    ThemeDrums(drums, Turnaround, 3);
    TomFill(drums, Turnaround + Bars(3));  // and into the first bar again

    for (MidiTrack* track : {&conductor, &lead.Track(), &pad.Track(), &bass.Track(), &guitar.Track(),
                             &vibes.Track(), &strings.Track(), &drums.Track()})
        track->endAt(End);
    return {conductor, lead.Track(), pad.Track(), bass.Track(), guitar.Track(), vibes.Track(), strings.Track(),
        drums.Track()};
}
