// SPDX-License-Identifier: GPL-3.0-or-later
// The hardware shop's rules: the CPUs on sale come from the text file `id/p-01.imz`, two lines per
// CPU (speed in MHz, then price in dollars), shown as "233 Mhz - $1500"; the purchase reads the
// speed and the price back out of that entry.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/GameState.h"

// One entry per pair of lines, in file order. Empty when the file is missing. A pair the shop
// cannot price is left out: a speed or price line that is not a plain whole number (an empty
// price line is a free CPU and stays), and a last speed line without its price line.
std::vector<std::string> LoadCpuList(const GamePaths& paths);

// The number formed by the digits after the last "$" of the entry (at most 33 characters are
// read); 0 when the entry has no "$" or no digits follow it. Never negative; a price beyond the
// 32-bit range stays as large as it is, so no agent can afford it.
std::int64_t ParseCpuPrice(std::string_view entry);

// The number before the entry's first blank; 0 when there is no blank or that text is not a
// whole number of at most 32 bits.
std::int32_t ParseCpuSpeed(std::string_view entry);

enum class CpuPurchase { Downgrade, CannotAfford, Installed };

// The purchase of `entry`: a CPU no faster than the installed one is refused first, then one the
// agent cannot pay for; otherwise the price is paid and the new speed installed.
CpuPurchase BuyCpu(AgentState& agent, std::string_view entry);
