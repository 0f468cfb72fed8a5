// SPDX-License-Identifier: GPL-3.0-or-later
// The software shop's rules: the five tools a new agent lacks, their prices, and the purchase. Items
// are numbered 1..5 in the shop list's order (Automatic Proxy, Chat Server, Dark Market, File
// Ripper, IP Lookup); the shop words their names and descriptions.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "core/GameState.h"

constexpr int SoftwareItems = 5;

// The price of the item in dollars; 0 for any other number.
std::int32_t SoftwarePrice(int item);

// A description as the description button shows it, with its line breaks as CR LF: a "%" right
// after a digit is a percent sign ("50%"); every other "%" is a line break.
std::string BreakSoftwareLines(std::string_view text);

enum class SoftwarePurchase { NoItem, CannotAfford, AlreadyOwned, Installed };

// Affordability is tested before ownership; cash equal to the price is enough. On success the
// price is paid and the tool's ownership flag set (saved with the agent's next save).
SoftwarePurchase PurchaseSoftware(GameState& state, int item);
