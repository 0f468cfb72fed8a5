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

    const std::vector<std::string_view> t = SplitCharacters(TrimView(text));
    const std::size_t length = t.size();

    // s and e count from 1, as positions in a word do.
    std::size_t s = 0;
    std::size_t e = 0;
    for (std::size_t i = 0; i < length; ++i) {
        if (IsDigitCharacter(t[i])) {
            if (s == 0)
                s = i + 1;
            e = i + 1;
        }
    }
    if (s == 0)
        return {};

    // The piece is e characters long, not e - s + 1: a word with letters before its address keeps
    // that many characters after the last digit too. Posts put nothing but the address's own
    // closing bracket there, which the next step removes.
    std::string piece;
    for (std::size_t i = s - 1; i < length && i < s - 1 + e; ++i)
        piece += t[i];
    piece = Trim(piece);

    // The bracket test looks at position L - 1 of the piece, L being the whole word's length; for
    // an address in brackets that is the piece's last character.
    const std::vector<std::string_view> p = SplitCharacters(piece);
    if (length >= 2 && length - 1 <= p.size() && p[length - 2] == ")")
        piece.resize(piece.size() - p.back().size());
    return piece;
}
