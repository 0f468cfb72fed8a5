// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules/servers/AddressInWord.h"

#include <cstddef>
#include <vector>

#include "core/Text.h"
#include "rules/servers/Utf8Text.h"

namespace {

bool IsDigitCharacter(std::string_view character)
{
    return character.size() == 1 && character[0] >= '0' && character[0] <= '9';
}

} // namespace

std::string AddressInWord(std::string_view text)
{
    if (text.find('.') == std::string_view::npos)
        return {};

    const std::vector<std::string_view> word = SplitCharacters(TrimView(text));
    const std::size_t length = word.size();

    // The first and the last digit's positions, counted from 1 as positions in a word are; 0: none.
    std::size_t firstDigit = 0;
    std::size_t lastDigit = 0;
    for (std::size_t i = 0; i < length; ++i) {
        if (IsDigitCharacter(word[i])) {
            if (firstDigit == 0)
                firstDigit = i + 1;
            lastDigit = i + 1;
        }
    }
    if (firstDigit == 0)
        return {};

    // The piece is `lastDigit` characters long, not lastDigit - firstDigit + 1: a word with letters
    // before its address keeps that many characters after the last digit too. Posts put nothing
    // but the address's own closing bracket there, which the next step removes.
    std::string piece;
    for (std::size_t i = firstDigit - 1; i < length && i < firstDigit - 1 + lastDigit; ++i)
        piece += word[i];
    piece = Trim(piece);

    // The bracket test looks at position L - 1 of the piece, L being the whole word's length; for
    // an address in brackets that is the piece's last character.
    const std::vector<std::string_view> pieceCharacters = SplitCharacters(piece);
    if (length >= 2 && length - 1 <= pieceCharacters.size() && pieceCharacters[length - 2] == ")")
        piece.resize(piece.size() - pieceCharacters.back().size());
    return piece;
}
