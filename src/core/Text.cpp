// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/Text.h"

#include <cmath>
#include <limits>

#include "core/Random.h"

std::string_view TrimView(std::string_view text)
{
    // Only the space character counts as a blank, so an empty or all-blank text gives an empty
    // view.
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return {};
    const auto last = text.find_last_not_of(' ');
    // For "  ab " first is 2 and last is 3, so substr(2, 2) gives "ab".
    return text.substr(first, last - first + 1);
}

std::string Trim(std::string_view text)
{
    return std::string(TrimView(text));
}

std::string ToLowerAscii(std::string_view text)
{
    std::string lower(text);
    for (char& c : lower)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return lower;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b)
{
    // ASCII lower-casing keeps the byte count, so texts of different lengths can never match and
    // skip the copying.
    return a.size() == b.size() && ToLowerAscii(a) == ToLowerAscii(b);
}

bool StartsWith(std::string_view text, std::string_view prefix)
{
    // substr clips at the text's end, so a prefix longer than the text compares unequal instead of
    // throwing.
    return text.substr(0, prefix.size()) == prefix;
}

namespace {

// Scans an optional sign, digits and one decimal point from `pos`. Returns the value and moves
// `pos` past what it took; empty when no digit was seen.
std::optional<double> ScanNumber(std::string_view text, std::size_t& pos)
{
    bool negative = false;
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
        negative = text[pos] == '-';
        ++pos;
    }
    double value = 0;
    double scale = 1;
    bool sawDigit = false;
    bool sawPoint = false;
    for (; pos < text.size(); ++pos) {
        const char c = text[pos];
        if (c >= '0' && c <= '9') {
            sawDigit = true;
            if (sawPoint) {
                // Each digit after the point is added at a tenth of the last one's weight: "2.35"
                // gives 2 + 0.3 + 0.05.
                scale /= 10;
                value += (c - '0') * scale;
            } else {
                value = value * 10 + (c - '0');
            }
        } else if (c == '.' && !sawPoint) {
            sawPoint = true;
        } else {
            break;
        }
    }
    // A lone sign or point with no digit is no number, though pos has already moved past them.
    if (!sawDigit)
        return std::nullopt;
    return negative ? -value : value;
}

std::optional<std::int32_t> ToInt32(double value)
{
    // Rounding comes before the range check: 2147483647.5 rounds to 2147483648 and is rejected.
    const double rounded = RoundHalfEven(value);
    if (!std::isfinite(rounded) || rounded < std::numeric_limits<std::int32_t>::min()
        || rounded > std::numeric_limits<std::int32_t>::max())
        return std::nullopt;
    return static_cast<std::int32_t>(rounded);
}

} // namespace

std::optional<std::int32_t> LeadingNumber(std::string_view text)
{
    std::size_t pos = text.find_first_not_of(' ');
    // An empty or all-blank text reads as 0, not as a failure.
    if (pos == std::string_view::npos)
        return 0;
    const std::optional<double> value = ScanNumber(text, pos);
    // A text with no leading digit, such as "abc", also gives 0; "12.5kg" gives 12 by rounding
    // half to even.
    return value ? ToInt32(*value) : 0;
}

std::optional<std::int32_t> WholeNumber(std::string_view text)
{
    const std::string_view trimmed = TrimView(text);
    std::size_t pos = 0;
    const std::optional<double> value = ScanNumber(trimmed, pos);
    // Anything left after the number, such as "12x", rejects the whole text.
    if (!value || pos != trimmed.size())
        return std::nullopt;
    return ToInt32(*value);
}

std::optional<std::int32_t> AddMoney(std::int32_t a, std::int32_t b)
{
    std::int32_t sum = 0;
    if (__builtin_add_overflow(a, b, &sum))
        return std::nullopt;
    return sum;
}

bool ReadTextLine(std::istream& in, std::string& line)
{
    if (!std::getline(in, line))
        return false;
    // One CR before the LF is dropped, so CRLF files read the same as LF ones.
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
    return true;
}
