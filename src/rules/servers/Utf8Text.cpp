// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules/servers/Utf8Text.h"

namespace {

bool IsContinuationByte(char c)
{
    // UTF-8 continuation bytes have the form 10xxxxxx.
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

} // namespace

std::vector<std::string_view> SplitCharacters(std::string_view text)
{
    std::vector<std::string_view> characters;
    std::size_t start = 0;
    // The loop starts at 1, so the first byte always opens a character, even a stray continuation
    // byte. An empty text gives no characters, and "é" (C3 A9) gives one two-byte piece.
    for (std::size_t i = 1; i <= text.size(); ++i) {
        if (i == text.size() || !IsContinuationByte(text[i])) {
            characters.push_back(text.substr(start, i - start));
            start = i;
        }
    }
    return characters;
}

std::string LeftCharacters(std::string_view text, std::size_t count)
{
    std::string left;
    for (std::string_view character : SplitCharacters(text)) {
        // A count of 0 gives an empty string.
        if (count == 0)
            break;
        left += character;
        --count;
    }
    return left;
}
