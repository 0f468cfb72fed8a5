// SPDX-License-Identifier: GPL-3.0-or-later
#include "persist/AgentFields.h"

#include <array>

#include "core/Text.h"
#include "core/WorldSeed.h"
#include "persist/RecordFields.h"

namespace {

// The head lines in file order. Each entry sets only the member pointer for its kind of value, so
// HeadLine and ReadHeadValue choose by which pointer is set; the tools entry sets none. The seed
// and contract lines are marked onlyWhenSet, so an agent without a seed or contract gets no such
// line.
constexpr HeadField Fields[] = {
    {AgentKey::Codename, &AgentFileHead::codename},
    {AgentKey::Email, &AgentFileHead::email},
    {AgentKey::Owned, nullptr, &AgentFileHead::owned},
    {AgentKey::Location, &AgentFileHead::location},
    {AgentKey::Cash, nullptr, &AgentFileHead::cash},
    {AgentKey::CpuSpeed, nullptr, &AgentFileHead::cpuSpeed},
    {AgentKey::PickedFile, &AgentFileHead::pickedFile},
    {AgentKey::HeldFile, &AgentFileHead::heldFile},
    {AgentKey::Day, nullptr, &AgentFileHead::day},
    {AgentKey::Hour, nullptr, &AgentFileHead::hour},
    {AgentKey::Minute, nullptr, &AgentFileHead::minute},
    {AgentKey::Tools},
    {AgentKey::WorldSeed, nullptr, nullptr, &AgentFileHead::worldSeed, true},
    {AgentKey::ContractDate, nullptr, &AgentFileHead::contractDate, nullptr, true},
};

// The reader tries the keys one after another: none may be the beginning of another, or a line
// would be read under the wrong key. It compares each with the line's key up to its first colon,
// so each must end with its only colon.
constexpr std::array OtherKeys{AgentKey::QuickListEntry, AgentKey::HackerPost, AgentKey::NewsPost};
// Gathers the head keys and the repeated-line keys into one array, then fails when any key is not
// a line key or begins another; were "time:" added beside "timeday:", this would fail.
constexpr bool NoKeyStartsAnother()
{
    std::array<std::string_view, std::size(Fields) + OtherKeys.size()> keys{};
    std::size_t count = 0;
    for (const HeadField& field : Fields)
        keys[count++] = field.key;
    for (std::string_view key : OtherKeys)
        keys[count++] = key;
    for (std::string_view key : keys) {
        if (!IsLineKey(key))
            return false;
        for (std::string_view other : keys)
            if (key != other && other.starts_with(key))
                return false;
    }
    return true;
}
// A clashing key is a build error, not a misread save.
static_assert(NoKeyStartsAnother());

// The file's order of the tool digits: moving an entry makes saved files read into different
// tools.
constexpr bool OwnedTools::*ToolOrder[] = {
    &OwnedTools::ipLookup,   &OwnedTools::passCracker, &OwnedTools::basicLookup, &OwnedTools::shops,
    &OwnedTools::autoProxy,  &OwnedTools::fileRipper,  &OwnedTools::darkMarket,  &OwnedTools::chatServer,
    &OwnedTools::hackerServer, &OwnedTools::newsServer,
};

} // namespace

AgentFileHead HeadOf(const GameState& state)
{
    // Aggregate initialisation fills the bases in declaration order, AgentState then GameClock,
    // then the tools.
    return AgentFileHead{state.agent, state.clock, state.tools};
}

std::span<const HeadField> HeadFields()
{
    return Fields;
}

std::optional<std::string> HeadLine(const HeadField& field, const AgentFileHead& head)
{
    std::string line(field.key);
    if (field.text) {
        line += head.*field.text;
    } else if (field.number) {
        // A contract date of 0, as in free play, is thus not written at all.
        if (field.onlyWhenSet && head.*field.number == 0)
            return std::nullopt;
        line += std::to_string(head.*field.number);
    } else if (field.seed) {
        const std::optional<std::uint64_t>& seed = head.*field.seed;
        // An agent without a seed gets no seed line.
        if (!seed)
            return std::nullopt;
        line += std::to_string(*seed);
    } else {
        // Only the tools entry reaches here, since it has no member pointer.
        line += ToolDigits(head.tools, head.pm);
    }
    return line;
}

bool ReadHeadValue(const HeadField& field, AgentFileHead& head, std::string_view value)
{
    if (field.text) {
        head.*field.text = value;
        return true;
    }
    if (field.number) {
        // A value that does not fit 32 bits leaves the field as it was and returns false.
        const std::optional<std::int32_t> number = LeadingNumber(value);
        if (number)
            head.*field.number = *number;
        return number.has_value();
    }
    if (field.seed) {
        const std::optional<std::uint64_t> seed = ParseWorldSeed(value);
        if (seed)
            head.*field.seed = seed;
        return seed.has_value();
    }
    // The tools line always reads, however malformed.
    ReadToolDigits(value, head.tools, head.pm);
    return true;
}

std::string ToolDigits(const OwnedTools& tools, bool pm)
{
    std::string digits;
    for (bool OwnedTools::*tool : ToolOrder)
        digits += tools.*tool ? '1' : '0';
    // With no tools owned and pm set, the digits are "00000000001".
    digits += pm ? '1' : '0';
    return digits;
}

void ReadToolDigits(std::string_view digits, OwnedTools& tools, bool& pm)
{
    const std::string_view trimmed = TrimView(digits);
    // A place past the end reads as off, so "101" gives ipLookup and basicLookup, every other tool
    // off and pm false.
    const auto on = [trimmed](std::size_t place) { return place < trimmed.size() && trimmed[place] == '1'; };
    std::size_t place = 0;
    for (bool OwnedTools::*tool : ToolOrder)
        tools.*tool = on(place++);
    pm = on(place);
}
