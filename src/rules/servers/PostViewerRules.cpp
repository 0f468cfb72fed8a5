// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules/servers/PostViewerRules.h"

#include <algorithm>

#include "core/CommonRules.h"
#include "core/Text.h"
#include "rules/servers/AddressInWord.h"

namespace {

// Only these five characters end a word, so tabs and other spaces stay inside it.
bool IsWordBreak(char16_t c)
{
    // Blanks and line breaks; the text box may also hold its own paragraph and line separators.
    return c == u' ' || c == u'\r' || c == u'\n' || c == u'\u2029' || c == u'\u2028';
}

} // namespace

std::string ViewerHeading(std::string_view heading)
{
    const std::string head = Trim(heading);
    // The German stamp begins "Tag " where the English one holds "Day".
    const std::string lower = ToLowerAscii(head);
    // The lower-cased copy only drives the test and the heading keeps its case. "day" may stand
    // anywhere, but "tag " must open the heading; a stamp without ")" comes back whole, trimmed.
    if (lower.find("day") == std::string::npos && !StartsWith(lower, "tag "))
        return head;
    const auto bracket = head.find(')');
    if (bracket == std::string::npos)
        return head;
    // "Day 3 (12:00) Hello " gives "Hello"; a ")" at the very end leaves an empty heading.
    return Trim(std::string_view(head).substr(bracket + 1));
}

std::string ViewerBody(std::string_view text, PercentSigns percent)
{
    // Expansion comes first so that the CR LF pairs made from "%" are also collapsed by the loop
    // below.
    const std::string expanded = percent == PercentSigns::BreakLines ? ExpandLineBreaks(text) : std::string(text);
    std::string body;
    body.reserve(expanded.size());
    for (std::size_t i = 0; i < expanded.size(); ++i) {
        // Only a CR directly followed by LF is dropped; a lone CR or LF is kept, so "a\r\nb\rc"
        // gives "a\nb\rc".
        if (expanded[i] == '\r' && i + 1 < expanded.size() && expanded[i + 1] == '\n')
            continue;  // the LF that follows stays
        body += expanded[i];
    }
    return body;
}

WordSpan WordAt(std::u16string_view text, std::ptrdiff_t index)
{
    const auto size = static_cast<std::ptrdiff_t>(text.size());
    // The empty span sits at the clamped index: -1 gives {0, 0}, and the text's length gives
    // {length, length}.
    if (index < 0 || index >= size || IsWordBreak(text[static_cast<std::size_t>(index)])) {
        const auto at = static_cast<std::size_t>(std::clamp<std::ptrdiff_t>(index, 0, size));
        return {at, at};
    }
    auto start = static_cast<std::size_t>(index);
    auto end = start + 1;
    while (start > 0 && !IsWordBreak(text[start - 1]))
        --start;
    while (end < text.size() && !IsWordBreak(text[end]))
        ++end;
    return {start, end};
}

AddressPick PickAddress(std::string_view selection)
{
    // An empty selection is told apart from a word without an address, so the caller can answer
    // each differently.
    if (selection.empty())
        return {PickResult::EmptySelection, {}};
    const std::string address = AddressInWord(selection);
    if (address.empty())
        return {PickResult::NoAddress, {}};
    return {PickResult::Add, address + " *"};
}

int ScrollCaret(int position, int textLength, ScrollDirection direction)
{
    // Each step is tried on its own. Going up from 5 in a text of 100, step 8 is skipped, 4 gives
    // 1, and 1 gives 0, so one tick moves at most 13.
    for (const int step : {8, 4, 1}) {
        const int moved = direction == ScrollDirection::Up ? position - step : position + step;
        if (moved >= 0 && moved <= textLength)
            position = moved;
    }
    return position;
}
