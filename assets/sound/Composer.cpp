// SPDX-License-Identifier: GPL-3.0-or-later
#include "Composer.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <stdexcept>

namespace {

// The music is written in this repository, so a typing mistake in it is a programmer's mistake:
// the generator stops with a message naming the bad text, and the build fails.
[[noreturn]] void BadText(std::string_view what, std::string_view text)
{
    // The message names the kind of text and quotes it, so BadText("number", "4x") throws
    // std::invalid_argument with `number: "4x"`.
    throw std::invalid_argument(std::string(what) + ": \"" + std::string(text) + "\"");
}

// Reads the note letter and an optional '#' or 'b' from the front of `name`, and reports through
// `used` how many characters they took (1 or 2), so callers can go on to read an octave or a chord
// quality.
int PitchClass(std::string_view name, std::size_t& used)
{
    // Indexed by letter minus 'A', so A gives 9 and C gives 0; the pitch classes count semitones
    // above C.
    static constexpr int Naturals[7] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    if (name.empty() || name[0] < 'A' || name[0] > 'G')
        BadText("note name", name);
    int pc = Naturals[name[0] - 'A'];
    used = 1;
    if (name.size() > 1 && (name[1] == '#' || name[1] == 'b')) {
        pc += name[1] == '#' ? 1 : -1;
        used = 2;
    }
    // Adding 12 before the modulo wraps a flat below C, so "Cb" gives 11; "B#" gives 12 and wraps
    // to 0.
    return (pc + 12) % 12;
}

// Splits on `separator` and trims spaces from each piece. Empty pieces are dropped only when
// splitting on spaces, so with '|' a doubled or trailing bar line yields an empty word, which
// ChordChart rejects.
std::vector<std::string_view> Words(std::string_view text, char separator)
{
    std::vector<std::string_view> words;
    std::size_t pos = 0;
    // The `<=` lets text that ends on a separator produce one last, empty piece; empty text gives
    // one empty piece too.
    while (pos <= text.size()) {
        std::size_t end = text.find(separator, pos);
        if (end == std::string_view::npos)
            end = text.size();
        std::string_view word = text.substr(pos, end - pos);
        while (!word.empty() && word.front() == ' ')
            word.remove_prefix(1);
        while (!word.empty() && word.back() == ' ')
            word.remove_suffix(1);
        if (!word.empty() || separator != ' ')
            words.push_back(word);
        pos = end + 1;
    }
    return words;
}

// Accepts decimal digits only, with no sign; empty text or any other character stops the
// generator.
int Number(std::string_view text)
{
    if (text.empty())
        BadText("number", text);
    int value = 0;
    for (char c : text) {
        if (c < '0' || c > '9')
            BadText("number", text);
        value = value * 10 + (c - '0');
    }
    return value;
}

// A note or degree with its length: "C#5/3!" gives head "C#5", 3 sixteenths and its marks.
struct Token {
    std::string_view head;
    std::uint32_t steps = 0;
    int accent = 0;  // +1 accented, -1 softened
    bool tied = false;
};

// Strips trailing '!', '_' and '~' in any order, working inward from the end. When both accent
// marks are present, the one next to the length is read last and wins. "C#5/3!" gives head "C#5",
// steps 3, accent +1.
Token ParseToken(std::string_view word)
{
    Token token;
    while (!word.empty() && (word.back() == '!' || word.back() == '_' || word.back() == '~')) {
        if (word.back() == '!')
            token.accent = 1;
        else if (word.back() == '_')
            token.accent = -1;
        else
            token.tied = true;
        word.remove_suffix(1);
    }
    const std::size_t slash = word.find('/');
    if (slash == std::string_view::npos)
        BadText("note without a length", word);
    token.head = word.substr(0, slash);
    token.steps = static_cast<std::uint32_t>(Number(word.substr(slash + 1)));
    return token;
}

// The sounding length is at least one tick, so a very small legato never produces a zero-length
// note; 240 ticks at 0.9 gives 216.
std::uint32_t Sounding(std::uint32_t length, double legato)
{
    return std::max<std::uint32_t>(1, static_cast<std::uint32_t>(std::lround(length * legato)));
}

} // namespace

int Chord::Interval(int degree) const
{
    // The third and fifth are chosen from the chord's own intervals. A sus4 chord has no 4 or 3,
    // so its 5 becomes the "third"; a dim chord has no 7, so its 6 becomes the fifth. With none
    // present, a major third and a perfect fifth are assumed.
    auto has = [this](int semitones) { return std::find(intervals.begin(), intervals.end(), semitones) != intervals.end(); };
    const int third = has(4) ? 4 : has(3) ? 3 : has(5) ? 5 : has(2) ? 2 : 4;
    const int fifth = has(7) ? 7 : has(6) ? 6 : has(8) ? 8 : 7;
    switch (degree) {
    case 1: return 0;
    case 2: return 2;
    case 3: return third;
    case 4: return 5;
    case 5: return fifth;
    case 6: return has(8) ? 8 : 9;
    case 7: return has(11) ? 11 : 10;
    case 8: return 12;
    case 9: return 14;
    case 10: return 12 + third;
    case 12: return 12 + fifth;
    // Degrees 11 and those above 12 are not handled and stop the generator.
    default: BadText("chord degree", std::to_string(degree));
    }
}

// The root is read first, then an optional "/bass" note, and what is left must match a quality
// name exactly. "F/A" gives root 5, bass 9 and intervals {0, 4, 7}, and an unknown quality such as
// "Fmaj9" stops the generator.
Chord ParseChord(std::string_view symbol)
{
    Chord chord;
    std::size_t used = 0;
    chord.root = PitchClass(symbol, used);
    std::string_view rest = symbol.substr(used);
    chord.bass = chord.root;
    if (const std::size_t slash = rest.find('/'); slash != std::string_view::npos) {
        std::size_t bassUsed = 0;
        chord.bass = PitchClass(rest.substr(slash + 1), bassUsed);
        rest = rest.substr(0, slash);
    }
    struct Quality {
        std::string_view name;
        std::vector<int> intervals;
    };
    static const Quality Qualities[] = {
        {"", {0, 4, 7}}, {"m", {0, 3, 7}}, {"7", {0, 4, 7, 10}}, {"m7", {0, 3, 7, 10}},
        {"maj7", {0, 4, 7, 11}}, {"sus4", {0, 5, 7}}, {"sus2", {0, 2, 7}}, {"dim", {0, 3, 6}},
        {"add9", {0, 4, 7, 14}}, {"madd9", {0, 3, 7, 14}}, {"m9", {0, 3, 7, 10, 14}}, {"6", {0, 4, 7, 9}},
        {"m6", {0, 3, 7, 9}}, {"7sus4", {0, 5, 7, 10}},
    };
    for (const Quality& quality : Qualities) {
        if (quality.name == rest) {
            chord.intervals = quality.intervals;
            return chord;
        }
    }
    BadText("chord", symbol);
}

std::vector<TimedChord> ChordChart(std::uint32_t startTick, std::string_view chart)
{
    std::vector<TimedChord> timed;
    std::uint32_t tick = startTick;
    for (std::string_view bar : Words(chart, '|')) {
        const auto symbols = Words(bar, ' ');
        if (symbols.empty())
            BadText("empty bar in chart", chart);
        // BarTicks is 1920, so a bar of three chords gives each one 640 ticks.
        const std::uint32_t length = BarTicks / static_cast<std::uint32_t>(symbols.size());
        for (std::string_view symbol : symbols) {
            timed.push_back({tick, length, ParseChord(symbol)});
            tick += length;
        }
    }
    return timed;
}

int KeyNumber(std::string_view name)
{
    std::size_t used = 0;
    const int pc = PitchClass(name, used);
    std::string_view octave = name.substr(used);
    const bool negative = !octave.empty() && octave[0] == '-';
    if (negative)
        octave.remove_prefix(1);
    // A leading '-' allows octave -1, where "C-1" is key 0; "A4" gives (4 + 1) * 12 + 9 = 69.
    const int number = Number(octave) * (negative ? -1 : 1);
    // Octave numbers run from B to C, so Cb and B# belong to the neighbouring octave.
    int key = (number + 1) * 12 + pc;
    if (name.substr(0, 2) == "Cb")
        key += 12;
    else if (name.substr(0, 2) == "B#")
        key -= 12;
    return key;
}

Instrument::Instrument(const std::string& name, int channel, int program, int volume, int pan, int reverb, int chorus)
    : m_track(name), m_channel(channel), m_seed(static_cast<std::uint32_t>(1000 + channel * 31 + program))
{
    // Controllers 7, 10, 91 and 93 are the MIDI channel volume, pan, reverb send and chorus send,
    // all set at tick 0 before any note.
    m_track.program(0, channel, program);
    m_track.controller(0, channel, 7, volume);
    m_track.controller(0, channel, 10, pan);
    m_track.controller(0, channel, 91, reverb);
    m_track.controller(0, channel, 93, chorus);
}

void Instrument::Volume(std::uint32_t tick, int volume)
{
    m_track.controller(tick, m_channel, 7, volume);
}

int Instrument::Humanise(int velocity)
{
    // A fixed little generator: a spread of a few steps keeps repeated notes from sounding stamped.
    m_seed = m_seed * 1103515245u + 12345u;
    // Spreads velocity by -3 to +3 around the asked value, then clamps it to the MIDI range 1 to
    // 127.
    const int spread = static_cast<int>((m_seed >> 16) % 7) - 3;
    return std::clamp(velocity + spread, 1, 127);
}

std::uint32_t Instrument::Line(std::uint32_t tick, std::string_view notation, int velocity, double legato)
{
    // Bar lines are there for the reader; each bar they close must hold exactly 16 sixteenths.
    std::uint32_t barSteps = 0;
    bool hasBarLines = false;
    for (std::string_view word : Words(notation, ' ')) {
        if (word == "|") {
            if (barSteps != 16)
                BadText("bar that is not 16 sixteenths long in", notation);
            barSteps = 0;
            hasBarLines = true;
            continue;
        }
        // Rests ("r") still count toward the bar and advance the tick; only notes are written.
        const Token token = ParseToken(word);
        barSteps += token.steps;
        const std::uint32_t length = token.steps * Step;
        if (token.head != "r") {
            // An accent adds or removes 14 velocity steps before humanising.
            const int strength = velocity + token.accent * 14;
            // A tied note sounds a quarter of a sixteenth (30 ticks) past its written length,
            // overlapping the next note's start instead of being shortened by legato.
            const std::uint32_t sounding = token.tied ? length + Step / 4 : Sounding(length, legato);
            m_track.note(tick, sounding, m_channel, KeyNumber(token.head), Humanise(strength));
        }
        tick += length;
    }
    if (hasBarLines && barSteps != 16)
        BadText("last bar that is not 16 sixteenths long in", notation);
    return tick;
}

void Instrument::Pattern(const std::vector<TimedChord>& chart, std::string_view degrees, int lowestKey, int velocity,
    double legato)
{
    std::vector<Token> tokens;
    for (std::string_view word : Words(degrees, ' '))
        tokens.push_back(ParseToken(word));
    if (tokens.empty())
        BadText("empty pattern", degrees);
    for (const TimedChord& timed : chart) {
        const Chord& chord = timed.chord;
        // Places the chord's bass at the lowest key at or above `lowestKey` with that pitch class.
        // With lowestKey 40 and an A bass (9), ((9 - 40) % 12 + 12) % 12 is 5, giving key 45.
        const int bassKey = lowestKey + ((chord.bass - lowestKey) % 12 + 12) % 12;
        // The root sits at or below the bass. For F/A with the bass at 45, the root is 45 - 4 =
        // 41, so in a slash chord only degree 1 plays the bass note and degree 8 plays the root's
        // octave.
        const int rootKey = bassKey - ((chord.bass - chord.root) % 12 + 12) % 12;
        std::uint32_t tick = timed.tick;
        const std::uint32_t end = timed.tick + timed.length;
        // The pattern restarts from its first token for every chord and repeats until the chord's
        // length is filled.
        for (std::size_t i = 0; tick < end; i = (i + 1) % tokens.size()) {
            const Token& token = tokens[i];
            // The last note is cut at the chord's end, so a pattern never spills into the next
            // chord.
            const std::uint32_t length = std::min(token.steps * Step, end - tick);
            if (token.head != "r") {
                std::string_view head = token.head;
                int octave = 0;
                while (!head.empty() && head.front() == 'l') {
                    --octave;
                    head.remove_prefix(1);
                }
                const int degree = Number(head);
                const int key = degree == 1 ? bassKey : rootKey + chord.Interval(degree);
                // The strong beat is measured from tick 0, so it falls on beats one and three only
                // when the chart's bars start on multiples of BarTicks.
                const bool strongBeat = (tick % BarTicks) % (BarTicks / 2) == 0;
                const int strength = velocity + token.accent * 14 + (strongBeat ? 6 : 0);
                m_track.note(tick, Sounding(length, legato), m_channel, key + 12 * octave, Humanise(strength));
            }
            tick += length;
        }
    }
}

void Instrument::Pads(const std::vector<TimedChord>& chart, int voices, int centreKey, int velocity)
{
    for (const TimedChord& timed : chart) {
        std::vector<int> classes;
        for (int interval : timed.chord.intervals)
            classes.push_back((timed.chord.root + interval) % 12);
        // The voicing is stacked afresh on the first chord and whenever `voices` differs from the
        // previous call.
        if (m_voicing.size() != static_cast<std::size_t>(voices)) {
            // First chord: stack the chord tones upwards from below the centre.
            m_voicing.clear();
            int key = centreKey - 6;
            for (int v = 0; v < voices; ++v) {
                const int pc = classes[static_cast<std::size_t>(v) % classes.size()];
                // Moves up to the next key with this pitch class, at or above `key`. For centreKey
                // 60 and C major with three voices this gives 60, 64 and 67.
                key += ((pc - key) % 12 + 12) % 12;
                m_voicing.push_back(key);
                ++key;
            }
        } else {
            // Every assignment of chord tones to voices that uses each tone at least once (when
            // there are voices enough); each voice takes its tone at the nearest octave.
            std::vector<int> best;
            int bestCost = std::numeric_limits<int>::max();
            const std::size_t n = classes.size();
            // Holds one chord-tone index per voice and is counted like an odometer, so every one
            // of classes.size() to the power `voices` assignments is tried.
            std::vector<std::size_t> choice(static_cast<std::size_t>(voices), 0);
            while (true) {
                std::vector<bool> used(n, false);
                for (std::size_t c : choice)
                    used[c] = true;
                const bool covers = static_cast<std::size_t>(voices) < n
                    || std::all_of(used.begin(), used.end(), [](bool u) { return u; });
                if (covers) {
                    std::vector<int> candidate;
                    int cost = 0;
                    for (std::size_t v = 0; v < choice.size(); ++v) {
                        const int previous = m_voicing[v];
                        // Places the tone within -6 to +5 semitones of the voice's previous key,
                        // the nearest octave with ties resolved downward, and adds the distance
                        // moved to the cost.
                        int key = previous - 6 + ((classes[choice[v]] - (previous - 6)) % 12 + 12) % 12;
                        cost += std::abs(key - previous);
                        candidate.push_back(key);
                    }
                    std::vector<int> sorted = candidate;
                    std::sort(sorted.begin(), sorted.end());
                    for (std::size_t v = 1; v < sorted.size(); ++v)
                        if (sorted[v] == sorted[v - 1])
                            cost += 12;  // unisons thin the chord
                    // A strict comparison keeps the first assignment found among those of equal
                    // cost.
                    if (cost < bestCost) {
                        bestCost = cost;
                        best = candidate;
                    }
                }
                std::size_t v = 0;
                // Advances the lowest voice's choice and carries into the next voice on overflow;
                // all voices having wrapped means every assignment has been tried.
                while (v < choice.size() && ++choice[v] == n)
                    choice[v++] = 0;
                if (v == choice.size())
                    break;
            }
            m_voicing = best;
        }
        for (int key : m_voicing)
            m_track.note(timed.tick, timed.length - Step / 4, m_channel, key, Humanise(velocity));
    }
}

DrumKit::DrumKit(int volume, int reverb) : m_track("Drums")
{
    // Channel 9 counted from zero is the General MIDI percussion channel, which needs no program
    // change.
    m_track.controller(0, DrumChannel, 7, volume);
    m_track.controller(0, DrumChannel, 91, reverb);
}

void DrumKit::Hit(std::uint32_t tick, int key, int velocity)
{
    m_seed = m_seed * 1103515245u + 12345u;
    // Drum hits spread a little wider than instruments, from -4 to +4, and each lasts one
    // sixteenth.
    const int spread = static_cast<int>((m_seed >> 16) % 9) - 4;
    m_track.note(tick, Step, DrumChannel, key, std::clamp(velocity + spread, 1, 127));
}

void DrumKit::Groove(std::uint32_t tick, int bars, std::initializer_list<DrumLane> lanes)
{
    for (int bar = 0; bar < bars; ++bar) {
        for (const DrumLane& lane : lanes) {
            if (lane.steps.empty())
                continue;
            for (std::uint32_t step = 0; step < 16; ++step) {
                // A lane shorter than 16 marks repeats, so "x." hits on every other step.
                const char mark = lane.steps[step % lane.steps.size()];
                const int velocity = mark == 'X' ? 112 : mark == 'x' ? 92 : mark == 'o' ? 66 : mark == 'g' ? 40 : 0;
                // Any mark other than 'X', 'x', 'o', 'g' or '.' stops the generator.
                if (mark != '.' && velocity == 0)
                    BadText("drum step", lane.steps);
                if (velocity > 0)
                    Hit(tick + Bars(bar) + step * Step, lane.key, velocity);
            }
        }
    }
}
