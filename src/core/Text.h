// SPDX-License-Identifier: GPL-3.0-or-later
// Text helpers shared by every rule: blank trimming, ASCII case, and the two ways a saved value
// is read as a number. Lower-casing and case-blind comparison are ASCII-only, so UTF-8 survives.
#pragma once
#include <cstdint>
#include <istream>
#include <optional>
#include <string>
#include <string_view>

// Removes blanks (spaces) from both ends; other white space stays, as the game's files expect.
std::string Trim(std::string_view text);
std::string_view TrimView(std::string_view text);
std::string ToLowerAscii(std::string_view text);
bool EqualsIgnoreCase(std::string_view a, std::string_view b);
bool StartsWith(std::string_view text, std::string_view prefix);

// The leading number of a text (optional blanks, sign, digits, decimal point), rounded half to
// even; no number gives 0. Empty when the number does not fit 32 bits: the caller keeps its value.
std::optional<std::int32_t> LeadingNumber(std::string_view text);

// A text that is a number as a whole (blanks around it allowed), rounded half to even. Empty when
// the text is not a number or does not fit 32 bits.
std::optional<std::int32_t> WholeNumber(std::string_view text);

// Reads one line as the game's text files hold them: up to LF, with a CR before it dropped.
// False at the end of the stream.
bool ReadTextLine(std::istream& in, std::string& line);

// Sum of two amounts of money; empty when it would leave the 32-bit range.
std::optional<std::int32_t> AddMoney(std::int32_t a, std::int32_t b);
