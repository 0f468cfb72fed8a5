// SPDX-License-Identifier: GPL-3.0-or-later
// The post viewer's rules: which heading and body it shows, which word a double click selects, what that
// word adds to the quick list, and how far each scroll tick moves the caret. The viewer itself
// only applies these to its controls.
#pragma once
#include <cstddef>
#include <string>
#include <string_view>

// The heading to show for `heading`: trimmed; a heading holding "day" in any case (or beginning
// with the German stamp's "Tag ") is a post's time stamp and what follows it, so only the part
// after the first ")" is shown, trimmed.
std::string ViewerHeading(std::string_view heading);

// Whether a "%" in a viewer's text is a line break (posts and the game's own texts) or a percent
// sign that stays (texts that already have their line breaks as CR LF, such as a stolen file).
enum class PercentSigns { BreakLines, Keep };

// The text as the viewer's text box holds it: one line break ("\n") per CR LF pair, after the
// "%" signs became CR LF when they break lines.
std::string ViewerBody(std::string_view text, PercentSigns percent);

// A span of characters [start, end) of a text.
struct WordSpan {
    std::size_t start = 0;
    std::size_t end = 0;

    bool empty() const { return start == end; }
    bool operator==(const WordSpan&) const = default;
};

// The word that holds character `index` of `text` (UTF-16, as the text box holds it): the run of
// characters between blanks and line breaks. Brackets, "?" and other punctuation stay in the word,
// so an address glued to them still reaches AddressInWord. Empty when the character is a blank or
// a line break, or `index` is outside the text.
WordSpan WordAt(std::u16string_view text, std::ptrdiff_t index);

enum class PickResult { EmptySelection, NoAddress, Add };

struct AddressPick {
    PickResult result = PickResult::EmptySelection;
    std::string entry;  // for Add: the address followed by " *", not logged in yet
};

// What a double-clicked word adds to the quick list.
AddressPick PickAddress(std::string_view selection);

enum class ScrollDirection { Up, Down };

// One scroll tick moves the caret by 8, then 4, then 1 characters; a move that would pass either
// end of the text is skipped.
int ScrollCaret(int position, int textLength, ScrollDirection direction);
