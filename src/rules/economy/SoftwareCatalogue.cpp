// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules/economy/SoftwareCatalogue.h"

#include <array>
#include <string_view>

namespace {

struct SoftwareItem {
    std::int32_t price;
    // The OwnedTools flag the item sets, so one purchase path serves all five tools.
    bool OwnedTools::*owned;
};

// In the shop list's order: Automatic Proxy, Chat Server, Dark Market, File Ripper, IP Lookup.
const std::array<SoftwareItem, SoftwareItems> Catalogue{{
    {10000, &OwnedTools::autoProxy},
    {2500, &OwnedTools::chatServer},
    {5000, &OwnedTools::darkMarket},
    {3000, &OwnedTools::fileRipper},
    {8000, &OwnedTools::ipLookup},
}};

const SoftwareItem* Item(int item)
{
    // Items count from 1: item 3 maps to Catalogue[2]; 0, negative numbers and 6 or more give
    // null.
    return item >= 1 && item <= SoftwareItems ? &Catalogue[static_cast<std::size_t>(item - 1)] : nullptr;
}

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

} // namespace

std::int32_t SoftwarePrice(int item)
{
    const SoftwareItem* found = Item(item);
    return found ? found->price : 0;
}

std::string BreakSoftwareLines(std::string_view text)
{
    std::string expanded;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // A "%" at the very start has no digit before it and breaks the line; "50%%off" becomes
        // "50%", CR LF, "off".
        if (text[i] == '%' && !(i > 0 && IsDigit(text[i - 1])))
            expanded += "\r\n";
        else
            expanded += text[i];
    }
    return expanded;
}

SoftwarePurchase PurchaseSoftware(GameState& state, int item)
{
    const SoftwareItem* found = Item(item);
    if (!found)
        return SoftwarePurchase::NoItem;
    // Affordability wins over ownership: an agent short of cash who already owns the tool gets
    // CannotAfford.
    if (found->price > state.agent.cash)
        return SoftwarePurchase::CannotAfford;
    bool& owned = state.tools.*found->owned;
    if (owned)
        return SoftwarePurchase::AlreadyOwned;
    // The check above ensures cash >= price, so the new cash is never negative.
    state.agent.cash -= found->price;
    owned = true;
    return SoftwarePurchase::Installed;
}
