#include "world/TargetGeneration.h"

#include <array>
#include <string_view>

#include "core/Text.h"
#include "world/WordList.h"

namespace {

// Characters that make a word-list candidate unusable for a host name or password.
constexpr std::string_view RejectedCharacters = "*!@#%^)_(-+0123456789";

bool HasRejectedCharacter(std::string_view candidate)
{
    return candidate.find_first_of(RejectedCharacters) != std::string_view::npos;
}

std::string CleanWord(const std::string& line)
{
    return ToLowerAscii(Trim(line));
}

// Draws two lines of the word list, line `a` and a line `firstGap + upTo(60)` before it, and joins
// them with `join` until `accept` takes the result. The list is read front to back, so line b
// comes first; a line number below 1 keeps the second word of the previous attempt. A failed read
// ends the search with the candidate held, and so does the last allowed attempt.
template <typename Join, typename Accept>
std::string DrawWordPair(GameState& state, double span, int firstGap, Join join, Accept accept)
{
    const WordListView words = WordListView::open(state.wordList, state.paths.AssetFile(WordListFile));
    std::string candidate;
    std::string second;
    for (int attempt = 0; attempt < MaxWordAttempts; ++attempt) {
        const int a = static_cast<int>(RoundHalfEven(span * state.random.fraction() + 60));
        const int b = a - (firstGap + state.random.upTo(60));
        if (b >= 1) {
            const std::optional<std::string> line = words.line(b);
            if (!line)
                return candidate;
            second = CleanWord(*line);
        }
        const std::optional<std::string> first = words.line(a);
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
    // upTo(3) is 0 or 3 half as often as 1 or 2, so no files, one file and two files are equally likely.
    switch (state.random.upTo(3)) {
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
    for (int part = 0; part < 4; ++part) {
        if (part > 0)
            ip += '.';
        ip += std::to_string(1 + state.random.upTo(254));
    }
    return ip;
}

std::string MakeHostName(GameState& state)
{
    const int n = static_cast<int>(5 * state.random.fraction());
    const char* suffix = n == 2 ? ".net" : n == 4 ? ".org" : ".com";
    return Trim(MakeHostWord(state)) + suffix;
}

std::string MakeHostWord(GameState& state)
{
    return DrawWordPair(
        state, 1700, 1, [](const std::string& a, const std::string& b) { return a + b; },
        [](const std::string& candidate) { return !HasRejectedCharacter(candidate); });
}

std::string MakePassword(GameState& state)
{
    if (1 + state.random.upTo(7) != 2)
        return ToLowerAscii(MakeWordPassword(state));
    std::string password;
    for (int i = 0; i < 8; ++i)
        password += static_cast<char>('a' + static_cast<int>(26 * state.random.fraction()));
    return password;
}

std::string MakeWordPassword(GameState& state)
{
    return DrawWordPair(
        state, 1600, 4,
        [](const std::string& a, const std::string& b) { return ToLowerAscii(Trim((a + b).substr(0, 8))); },
        [](const std::string& candidate) { return candidate.size() == 8 && !HasRejectedCharacter(candidate); });
}

std::int32_t PickServerMoney(GameState& state)
{
    // At most 0.6 times a 32-bit cash: always fits.
    const double money = (5 * state.random.fraction() + 1) * static_cast<double>(state.agent.cash) / 10;
    return static_cast<std::int32_t>(RoundHalfEven(money));
}

std::int32_t PickTraceTime(GameState& state)
{
    if (state.agent.cash == 0)
        return 20;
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
            return band.base + state.random.upTo(20);
    return 5 + state.random.upTo(5);
}
