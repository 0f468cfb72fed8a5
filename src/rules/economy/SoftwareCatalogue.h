// SPDX-License-Identifier: GPL-3.0-or-later
// The software shop's rules: the five tools a new agent lacks, their prices and descriptions, and
// the purchase. Items are numbered 1..5 in the shop list's alphabetical order.
#pragma once
#include <cstdint>
#include <string>

#include "core/GameState.h"

constexpr int SoftwareItems = 5;

// "Automatic Proxy", "Chat Server", "Dark Market", "File Ripper", "IP Lookup"; empty for any
// other number.
std::string SoftwareName(int item);

// The price of the item in dollars; 0 for any other number.
std::int32_t SoftwarePrice(int item);

// The description the description button shows, with its line breaks; empty for any other
// number. A "%" right after a digit is a percent sign ("50%"); every other "%" is a line break.
std::string SoftwareDescription(int item);

enum class SoftwarePurchase { NoItem, CannotAfford, AlreadyOwned, Installed };

// Affordability is tested before ownership; cash equal to the price is enough. On success the
// price is paid and the tool's ownership flag set (saved with the agent's next save).
SoftwarePurchase PurchaseSoftware(GameState& state, int item);
