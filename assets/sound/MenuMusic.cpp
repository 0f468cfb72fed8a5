// SPDX-License-Identifier: GPL-3.0-or-later
// The main-menu music: D minor at 70 beats a minute. A pad and a low bass open alone; an electric
// piano sings the theme over soft brushed drums; a second section climbs through the relative
// major with strings; the theme returns and the piece thins out to the pad, ready to start again.
#include "Compositions.h"

#include "Composer.h"

namespace {

constexpr std::uint32_t MicrosecondsPerQuarter = 857143;  // 70 beats a minute

// Bars: intro 1-4, theme 5-12, climb 13-20, theme again 21-24, close 25-28.
constexpr std::uint32_t Intro = Bars(0);
constexpr std::uint32_t Theme = Bars(4);
constexpr std::uint32_t Climb = Bars(12);
constexpr std::uint32_t Return = Bars(20);
constexpr std::uint32_t Close = Bars(24);
constexpr std::uint32_t End = Bars(28);

constexpr const char* IntroChords = "Dm | Bb | Gm | Asus4 A";
constexpr const char* ThemeChords = "Dm | Bb | Gm | A | Dm | Bb | Gm | A7";
constexpr const char* ClimbChords = "Bb | F | Gm | Dm | Bb | F/A | Gm | Asus4 A";
constexpr const char* ReturnChords = "Dm | Bb | Gm | A";
constexpr const char* CloseChords = "Dm | Bb | Gm6 | Dm";

} // namespace

std::vector<MidiTrack> MenuMusic()
{
    MidiTrack conductor("Menu theme");
    conductor.tempo(0, MicrosecondsPerQuarter);
    conductor.timeSignature(0, 4, 4);

    // Electric piano: the theme. Phrases of two bars, question and answer.
    Instrument piano("Electric piano", 0, 4, 100, 70, 70, 30);
    piano.Line(Theme,
        "r/4 A4/2 D5/2 F5/6 E5/2 | D5/8 r/2 C5/2 D5/2 F5/2 | G5/6 F5/2 E5/4 D5/4 | C#5/4 E5/8 r/4"
        " | r/4 A4/2 D5/2 F5/6 A5/2 | G5/4 F5/4 D5/8 | Bb4/4 D5/4 G5/4 F5/2 E5/2 | E5/6 C#5/2 A4/8",
        72);
    piano.Line(Climb,
        "r/2 F5/2 Bb5/6 A5/2 G5/2 F5/2 | A5/8 G5/2 F5/2 C5/4 | D5/4 G5/4 Bb5/4 A5/4 | F5/12 r/4"
        " | r/2 F5/2 D6/6! C6/2 Bb5/2 A5/2 | C6/8 A5/4 F5/4 | G5/4 Bb5/4 D6/4 C6/2 Bb5/2 | A5/8 E5/4 C#5/4",
        76);
    piano.Line(Return, "r/4 A4/2 D5/2 F5/6 E5/2 | D5/8 r/2 F5/2 D5/2 C5/2 | D5/6 Bb4/2 G4/8 | A4/4 C#5/4 E5/8", 68);
    piano.Line(Close, "F5/16_ | r/8 D5/8_ | D5/8_ Bb4/8_ | A4/12_ r/4", 58, 0.95);

    // Warm pad under everything, voice-led.
    Instrument pad("Warm pad", 1, 89, 86, 50, 90, 40);
    pad.Pads(ChordChart(Intro, IntroChords), 4, 56, 52);
    pad.Pads(ChordChart(Theme, ThemeChords), 4, 56, 50);
    pad.Pads(ChordChart(Climb, ClimbChords), 4, 56, 54);
    pad.Pads(ChordChart(Return, ReturnChords), 4, 56, 50);
    pad.Pads(ChordChart(Close, CloseChords), 4, 56, 46);

    // Strings join for the climb and swell under the returning theme.
    Instrument strings("Strings", 2, 49, 78, 80, 95, 20);
    strings.Pads(ChordChart(Climb, ClimbChords), 3, 64, 58);
    strings.Pads(ChordChart(Return, ReturnChords), 3, 64, 48);

    // Fretless bass: long roots in the intro, then a slow walking figure.
    Instrument bass("Fretless bass", 3, 35, 88, 60, 40);
    bass.Pattern(ChordChart(Intro, IntroChords), "1/16", 33, 70, 0.97);
    bass.Pattern(ChordChart(Theme, ThemeChords), "1/6 1/2 5/4 8/2 5/2", 33, 74);
    bass.Pattern(ChordChart(Climb, ClimbChords), "1/6 1/2 5/4 3/4", 33, 78);
    bass.Pattern(ChordChart(Return, ReturnChords), "1/6 1/2 5/4 8/2 5/2", 33, 72);
    bass.Pattern(ChordChart(Close, CloseChords), "1/16", 33, 64, 0.9);

    // A music box answers the piano in the climb, an octave above, sparsely.
    Instrument celesta("Celesta", 4, 8, 70, 30, 100, 0);
    celesta.Line(Climb + Bars(3), "r/8 A6/2 F6/2 D6/4", 50);
    celesta.Line(Climb + Bars(7), "r/8 E6/2 C#6/2 A5/4", 50);
    celesta.Line(Close + Bars(1), "r/4 F6/2 D6/2 Bb5/8", 40, 1.0);

    // Soft drums: brushed feel with side stick and hats; fuller in the climb; gone at the close.
    DrumKit drums(84, 60);
    drums.Groove(Intro + Bars(2), 2, {{Drum::Shaker, "..g...g...g...o."}});
    drums.Groove(Theme, 3, {{Drum::Kick, "x.........o....."}, {Drum::SideStick, "........o......."},
                               {Drum::ClosedHat, "o.g.o.g.o.g.o.g."}, {Drum::Shaker, "..g...g...g...g."}});
    drums.Groove(Theme + Bars(3), 1, {{Drum::Kick, "x.........o..o.."}, {Drum::SideStick, "........o...o.o."},
                                         {Drum::ClosedHat, "o.g.o.g.o.g.o.o."}});
    drums.Groove(Theme + Bars(4), 3, {{Drum::Kick, "x.........o....."}, {Drum::SideStick, "........o......."},
                                         {Drum::ClosedHat, "o.g.o.g.o.g.o.g."}, {Drum::Shaker, "..g...g...g...g."}});
    drums.Groove(Theme + Bars(7), 1, {{Drum::Kick, "x.........o....."}, {Drum::Snare, "........o...g.og"},
                                         {Drum::ClosedHat, "o.g.o.g.o.g....."}});
    drums.Hit(Climb, Drum::Crash, 70);
    drums.Groove(Climb, 7, {{Drum::Kick, "x.....o...x....."}, {Drum::Snare, "........o......."},
                               {Drum::Ride, "o.g.o.g.o.g.o.g."}, {Drum::Shaker, "g.g.g.g.g.g.g.g."}});
    drums.Groove(Climb + Bars(7), 1, {{Drum::Kick, "x.....o........."}, {Drum::Snare, "........o.g.o.o."},
                                         {Drum::HighTom, "..........o....."}, {Drum::MidTom, "............o..."},
                                         {Drum::LowTom, "..............o."}});
    drums.Hit(Return, Drum::Crash, 64);
    drums.Groove(Return, 4, {{Drum::Kick, "x.........o....."}, {Drum::SideStick, "........o......."},
                                {Drum::ClosedHat, "o.g.o.g.o.g.o.g."}});
    drums.Groove(Close, 2, {{Drum::ClosedHat, "g...g...g...g..."}});

    for (MidiTrack* track : {&conductor, &piano.Track(), &pad.Track(), &strings.Track(), &bass.Track(),
                             &celesta.Track(), &drums.Track()})
        track->endAt(End);
    return {conductor, piano.Track(), pad.Track(), strings.Track(), bass.Track(), celesta.Track(), drums.Track()};
}
