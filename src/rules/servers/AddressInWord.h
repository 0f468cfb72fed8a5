// SPDX-License-Identifier: GPL-3.0-or-later
// Picks the IP address out of the word the player double-clicked in a post. Posts glue addresses
// to brackets, question marks and words ("(10.1.2.3)", "10.1.2.3?", "10.1.2.3helo"); the rule cuts
// the word from its first digit, keeps as many characters as the position of its last digit, and
// drops a closing bracket. It does not check that the result is a real address: "0.0.0" comes back
// as it is.
#pragma once
#include <string>
#include <string_view>

// Empty when the text holds no "." or no digit.
std::string AddressInWord(std::string_view text);
