// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules/economy/SoftwareCatalogue.h"

#include <array>
#include <string_view>

namespace {

struct SoftwareItem {
    const char* name;
    std::int32_t price;
    bool OwnedTools::*owned;
    const char* description;  // "%" for a line break, as the game writes its texts
};

const std::array<SoftwareItem, SoftwareItems> Catalogue{{
    {"Automatic Proxy", 10000, &OwnedTools::autoProxy,
     "When 'Automatic Proxy' is running, all your internet connections will be routed through a remote "
     "server.%%This increases the time it takes to be traced down by 50%, which is usually all the time "
     "you need."},
    {"Chat Server", 2500, &OwnedTools::chatServer,
     "Bored? Try the chat server for a change.%%Talk for free to whoever is online."},
    {"Dark Market", 5000, &OwnedTools::darkMarket,
     "Sell the files you steal with 'File Ripper'.%%Or look at other people's files which are going "
     "around in the community."},
    {"File Ripper", 3000, &OwnedTools::fileRipper,
     "Use 'File Ripper' to steal files.%%Select your target file on a server, and open 'File Ripper'. "
     "Then you can temporarily hold the file in 'File Ripper', and even sell it on the 'Dark Market'"},
    {"IP Lookup", 8000, &OwnedTools::ipLookup,
     "Advanced add-on to the 'Basic Lookup'. Gather information about money, tracetime, and files."},
}};

const SoftwareItem* Item(int item)
{
    return item >= 1 && item <= SoftwareItems ? &Catalogue[static_cast<std::size_t>(item - 1)] : nullptr;
}

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

} // namespace

std::string SoftwareName(int item)
{
    const SoftwareItem* found = Item(item);
    return found ? found->name : "";
}

std::int32_t SoftwarePrice(int item)
{
    const SoftwareItem* found = Item(item);
    return found ? found->price : 0;
}

std::string SoftwareDescription(int item)
{
    const SoftwareItem* found = Item(item);
    if (!found)
        return "";
    const std::string_view text = found->description;
    std::string expanded;
    for (std::size_t i = 0; i < text.size(); ++i) {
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
    if (found->price > state.agent.cash)
        return SoftwarePurchase::CannotAfford;
    bool& owned = state.tools.*found->owned;
    if (owned)
        return SoftwarePurchase::AlreadyOwned;
    state.agent.cash -= found->price;
    owned = true;
    return SoftwarePurchase::Installed;
}
