// SPDX-License-Identifier: GPL-3.0-or-later
// Small rules many screens share: rank titles, the "%" line-break convention, the codename test
// that keeps codenames usable as file names, the quick-list arrow wrap and the server lookup.
#pragma once
#include <string>
#include <string_view>

#include "core/GameState.h"

std::string RankTitle(int owned);

// Every "%" becomes CR LF; "%%" therefore gives an empty line.
std::string ExpandLineBreaks(std::string_view text);

// The text before its first "%", or the whole text.
std::string FirstTextLine(std::string_view text);

// True when the untrimmed text holds any of / \ : | < > ? * or a double quote.
bool IsInvalidCodename(std::string_view codename);

// A codename that can name files in `saved`: not invalid, not blank, not "." or "..".
bool IsUsableCodename(std::string_view codename);

// The quick-list arrows step an index by one and pass it here: -1 wraps to the last entry, `count`
// wraps to 0; anything else comes back unchanged.
int WrapListIndex(int index, int count);

// Slot 1..100 of the first server whose trimmed, lower-cased ip equals `address`; 0 when none.
int FindServerIndex(const ServerTable& servers, std::string_view address);
