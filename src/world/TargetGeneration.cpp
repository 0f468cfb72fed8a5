// SPDX-License-Identifier: GPL-3.0-or-later
#include "world/TargetGeneration.h"

#include <array>
#include <string_view>

#include "core/Text.h"
#include "world/WordList.h"

namespace {

// Characters that make a word-list candidate unusable for a host name or password.
constexpr std::string_view RejectedCharacters = "*!@#%^)_(-+0123456789";

// How the word pairs are drawn: the first word's line lies up to `span` lines after the first
// WordGapRange lines, the second word's line `firstGap` plus up to WordGapRange lines before it.
struct WordDraw {
    double span;
    int firstGap;
};
constexpr int WordGapRange = 60;
constexpr WordDraw HostWordDraw{1700, 1};
constexpr WordDraw PasswordWordDraw{1600, 4};

constexpr std::size_t PasswordLength = 8;
constexpr int AlphabetLetters = 26;
// One password in RandomPasswordOdds is random letters; the others are two joined words.
constexpr int RandomPasswordOdds = 7;
constexpr int RandomPasswordDraw = 2;

constexpr int AddressParts = 4;
constexpr int HighestAddressPart = 255;

// One host name in five ends in ".net", one in ".org", the others in ".com".
constexpr int HostSuffixDraws = 5;
constexpr int NetSuffixDraw = 2;
constexpr int OrgSuffixDraw = 4;

// A server holds a tenth of the agent's cash times 1 up to (not including) 6.
constexpr double MoneyShareRange = 5;
constexpr double MoneyTenths = 10;

constexpr std::int32_t TraceSecondsWithoutCash = 20;
constexpr int TraceSecondsRange = 20;      // added to a band's base
constexpr std::int32_t TopTraceSeconds = 5;  // past the last band
constexpr int TopTraceSecondsRange = 5;

bool HasRejectedCharacter(std::string_view candidate)
{
    return candidate.find_first_of(RejectedCharacters) != std::string_view::npos;
}

std::string CleanWord(const std::string& line)
{
    return ToLowerAscii(Trim(line));
}

// Draws two lines of the word list, the first word's line and the second word's line before it
// (see WordDraw), and joins them with `join` until `accept` takes the result. The list is read front
// to back, so the second word's line comes first; a line number below 1 keeps the second word of
// the previous attempt. A failed read ends the search with the candidate held, and so does the
// last allowed attempt.
template <typename Join, typename Accept>
std::string DrawWordPair(GameState& state, WordDraw draw, Join join, Accept accept)
{
    const WordListView words = WordListView::open(state.wordList, state.paths.assetFile(WordListFile));
    std::string candidate;
    std::string second;
    for (int attempt = 0; attempt < MaxWordAttempts; ++attempt) {
        const int firstLine = static_cast<int>(RoundHalfEven(draw.span * state.worldRandom.fraction() + WordGapRange));
        const int secondLine = firstLine - (draw.firstGap + state.worldRandom.upTo(WordGapRange));
        if (secondLine >= 1) {
            const std::optional<std::string> line = words.line(secondLine);
            if (!line)
                return candidate;
            second = CleanWord(*line);
        }
        const std::optional<std::string> first = words.line(firstLine);
        if (!first)
            return candidate;
        candidate = join(CleanWord(*first), second);
        if (accept(candidate))
            return candidate;
    }
    return candidate;
}

} // namespace

std::string MakeTarget(GameState& state)
{
    ServerRecord record;
    record.ip = MakeRandomIP(state);
    record.hostname = MakeHostName(state);
    record.money = PickServerMoney(state);
    record.password = MakePassword(state);
    // upTo(3) is 0 or 3 half as often as 1 or 2, so no files, one file and two files are equally
    // likely.
    constexpr int FileCountDraws = 3;
    switch (state.worldRandom.upTo(FileCountDraws)) {
    case 1:
        record.fileCount = 1;
        record.file1 = PickServerFile(state);
        break;
    case 2:
        record.fileCount = 2;
        record.file1 = PickServerFile(state);
        record.file2 = PickServerFile(state);
        break;
    default:
        record.fileCount = 0;
        break;
    }
    record.traceTime = PickTraceTime(state);
    StoreTarget(state.servers, record);
    return record.ip;
}

std::string MakeRandomIP(GameState& state)
{
    std::string ip;
    for (int part = 0; part < AddressParts; ++part) {
        if (part > 0)
            ip += '.';
        ip += std::to_string(1 + state.worldRandom.upTo(HighestAddressPart - 1));
    }
    return ip;
}

std::string MakeHostName(GameState& state)
{
    const int draw = static_cast<int>(HostSuffixDraws * state.worldRandom.fraction());
    const char* suffix = draw == NetSuffixDraw ? ".net" : draw == OrgSuffixDraw ? ".org" : ".com";
    return Trim(MakeHostWord(state)) + suffix;
}

std::string MakeHostWord(GameState& state)
{
    return DrawWordPair(
        state, HostWordDraw, [](const std::string& first, const std::string& second) { return first + second; },
        [](const std::string& candidate) { return !HasRejectedCharacter(candidate); });
}

std::string MakePassword(GameState& state)
{
    if (1 + state.worldRandom.upTo(RandomPasswordOdds) != RandomPasswordDraw)
        return ToLowerAscii(MakeWordPassword(state));
    std::string password;
    for (std::size_t letter = 0; letter < PasswordLength; ++letter)
        password += static_cast<char>('a' + static_cast<int>(AlphabetLetters * state.worldRandom.fraction()));
    return password;
}

std::string MakeWordPassword(GameState& state)
{
    return DrawWordPair(
        state, PasswordWordDraw,
        [](const std::string& first, const std::string& second) {
            return ToLowerAscii(Trim((first + second).substr(0, PasswordLength)));
        },
        [](const std::string& candidate) {
            return candidate.size() == PasswordLength && !HasRejectedCharacter(candidate);
        });
}

std::int32_t PickServerMoney(GameState& state)
{
    // At most 0.6 times a 32-bit cash: always fits.
    const double money =
        (MoneyShareRange * state.worldRandom.fraction() + 1) * static_cast<double>(state.agent.cash) / MoneyTenths;
    return static_cast<std::int32_t>(RoundHalfEven(money));
}

std::int32_t PickTraceTime(GameState& state)
{
    if (state.agent.cash == 0)
        return TraceSecondsWithoutCash;
    struct Band {
        std::int32_t ownedBelow;
        std::int32_t base;
    };
    // A more notorious agent is traced faster.
    static constexpr std::array<Band, 16> Bands{{
        {3, 30}, {6, 18}, {9, 14}, {15, 12}, {20, 10}, {25, 9}, {30, 9}, {35, 8},
        {40, 6}, {45, 6}, {50, 5}, {70, 5}, {100, 4}, {200, 3}, {250, 2}, {300, 1},
    }};
    for (const Band& band : Bands)
        if (state.agent.owned < band.ownedBelow)
            return band.base + state.worldRandom.upTo(TraceSecondsRange);
    return TopTraceSeconds + state.worldRandom.upTo(TopTraceSecondsRange);
}
