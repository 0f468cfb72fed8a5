// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules/economy/CpuCatalogue.h"

#include <fstream>
#include <limits>

#include "core/Text.h"

namespace {

// Limits how much text after the "$" is read, so one overlong entry cannot make the price loop run
// on.
constexpr std::size_t PriceCharacters = 33;

// A line made of digits only, blanks around them allowed; an empty line counts as 0.
bool IsPlainWholeNumber(std::string_view line, bool emptyAllowed)
{
    // Blanks are trimmed first, so " 233 " passes as a speed, and a line of blanks alone counts as
    // empty.
    const std::string_view digits = TrimView(line);
    if (digits.empty())
        return emptyAllowed;
    for (const char c : digits)
        if (c < '0' || c > '9')
            return false;
    return true;
}

} // namespace

std::vector<std::string> LoadCpuList(const GamePaths& paths)
{
    std::vector<std::string> entries;
    std::ifstream in(paths.assetDir / "p-01.imz", std::ios::binary);
    std::string speed;
    std::string price;
    // The loop needs both lines of a pair; a speed line with no price line after it ends the loop,
    // and so does a missing file.
    while (ReadTextLine(in, speed) && ReadTextLine(in, price)) {
        if (IsPlainWholeNumber(speed, false) && IsPlainWholeNumber(price, true))
            entries.push_back(speed + " Mhz - $" + price);
    }
    return entries;
}

std::int64_t ParseCpuPrice(std::string_view entry)
{
    const std::size_t dollar = entry.rfind('$');
    if (dollar == std::string_view::npos)
        return 0;
    std::string_view text = TrimView(entry.substr(dollar + 1, PriceCharacters));
    // Once price exceeds max / 10 - 9, another digit could overflow (price * 10 + 9), so the price
    // saturates at the int64 maximum instead.
    constexpr std::int64_t ceiling = std::numeric_limits<std::int64_t>::max() / 10 - 9;
    std::int64_t price = 0;
    for (const char c : text) {
        // Reading stops at the first non-digit: "$1500abc" prices 1500, "$x" prices 0.
        if (c < '0' || c > '9')
            break;
        price = price * 10 + (c - '0');
        if (price > ceiling)
            return std::numeric_limits<std::int64_t>::max();
    }
    return price;
}

std::int32_t ParseCpuSpeed(std::string_view entry)
{
    const std::size_t blank = entry.find(' ');
    // Signs and blanks are refused before WholeNumber converts; a number too large for 32 bits
    // falls back to 0 through value_or.
    if (blank == std::string_view::npos || !IsPlainWholeNumber(entry.substr(0, blank), false))
        return 0;
    return WholeNumber(entry.substr(0, blank)).value_or(0);
}

CpuPurchase BuyCpu(AgentState& agent, std::string_view entry)
{
    const std::int32_t speed = ParseCpuSpeed(entry);
    // Speed is tested before price: an entry whose speed reads 0 is refused as a downgrade
    // whenever cpuSpeed is 0 or more.
    if (agent.cpuSpeed >= speed)
        return CpuPurchase::Downgrade;
    const std::int64_t price = ParseCpuPrice(entry);
    if (agent.cash < price)
        return CpuPurchase::CannotAfford;
    // The check above keeps 0 <= price <= cash here, so the difference fits back into 32 bits; a
    // saturated price never gets this far.
    agent.cash = static_cast<std::int32_t>(agent.cash - price);
    agent.cpuSpeed = speed;
    return CpuPurchase::Installed;
}
