// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/CommonRules.h"

#include <array>
#include <utility>

#include "core/Text.h"

namespace {

// A "%" in a game text stands for a line break.
constexpr char LineBreakMark = '%';
constexpr std::string_view WindowsLineBreak = "\r\n";

// Characters a codename may not hold: they cannot be part of a file name on every system.
constexpr std::string_view ForbiddenCodenameCharacters = "/\\:|<>?*\"";

} // namespace

std::string RankTitle(int owned)
{
    // Each title holds for an owned count below its bound; from the last bound on, "Godlike".
    static constexpr std::array<std::pair<int, const char*>, 15> Titles{{
        {2, "Lamer"},        {5, "Novice"},         {10, "Cyberpunk"},   {15, "Apprentice"},
        {20, "Intermediate"}, {25, "Hacker"},        {35, "Skilled"},     {50, "Experienced"},
        {75, "Agent"},       {100, "Dark Agent"},   {150, "Elite"},      {200, "Elite Hacker"},
        {300, "Experienced Hacker"}, {400, "Unmatched"}, {500, "Elite Agent"},
    }};
    for (const auto& [below, title] : Titles)
        if (owned < below)
            return title;
    return "Godlike";
}

std::string ExpandLineBreaks(std::string_view text)
{
    std::string expanded;
    expanded.reserve(text.size());
    for (char c : text) {
        if (c == LineBreakMark)
            expanded += WindowsLineBreak;
        else
            expanded += c;
    }
    return expanded;
}

std::string FirstTextLine(std::string_view text)
{
    return std::string(text.substr(0, text.find(LineBreakMark)));
}

bool IsInvalidCodename(std::string_view codename)
{
    return codename.find_first_of(ForbiddenCodenameCharacters) != std::string_view::npos;
}

bool IsUsableCodename(std::string_view codename)
{
    const std::string trimmed = Trim(codename);
    // A NUL would cut the name short at the file system; treat it like any forbidden character.
    return !IsInvalidCodename(codename) && codename.find('\0') == std::string_view::npos
        && !trimmed.empty() && trimmed != "." && trimmed != "..";
}

int WrapListIndex(int index, int count)
{
    if (index == -1)
        return count - 1;
    if (index == count)
        return 0;
    return index;
}

int FindServerIndex(const ServerTable& servers, std::string_view address)
{
    for (int slot = 1; slot <= ServerTable::size(); ++slot) {
        const std::string ip = ToLowerAscii(Trim(servers[slot].ip));
        if (!ip.empty() && ip == address)
            return slot;
    }
    return 0;
}
