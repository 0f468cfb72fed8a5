#include "rules/servers/PostViewerRules.h"

#include <algorithm>

#include "core/Text.h"
#include "rules/servers/AddressInWord.h"

namespace {

bool IsWordBreak(char16_t c)
{
    // Blanks and line breaks; the text box may also hold its own paragraph and line separators.
    return c == u' ' || c == u'\r' || c == u'\n' || c == u'\u2029' || c == u'\u2028';
}

} // namespace

std::string ViewerHeading(std::string_view myHead)
{
    const std::string head = Trim(myHead);
    if (ToLowerAscii(head).find("day") == std::string::npos)
        return head;
    const auto bracket = head.find(')');
    if (bracket == std::string::npos)
        return head;
    return Trim(std::string_view(head).substr(bracket + 1));
}

WordSpan WordAt(std::u16string_view text, std::ptrdiff_t index)
{
    const auto size = static_cast<std::ptrdiff_t>(text.size());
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
    if (selection.empty())
        return {PickResult::EmptySelection, {}};
    const std::string address = AddressInWord(selection);
    if (address.empty())
        return {PickResult::NoAddress, {}};
    return {PickResult::Add, address + " *"};
}

int ScrollCaret(int position, int textLength, ScrollDirection direction)
{
    for (const int step : {8, 4, 1}) {
        const int moved = direction == ScrollDirection::Up ? position - step : position + step;
        if (moved >= 0 && moved <= textLength)
            position = moved;
    }
    return position;
}
