// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules/economy/MarketSale.h"

#include <algorithm>

#include "core/Text.h"
#include "persist/SoldFiles.h"
#include "rules/game/CareerLog.h"
#include "rules/tools/FileTools.h"
#include "world/GameFiles.h"

MarketOffer CheckMarketOffer(const GameState& state)
{
    MarketOffer offer;
    // A name of blanks alone does not count as held, and the ripper must have stored the file;
    // otherwise the default offer sells nothing.
    if (Trim(state.agent.heldFile).empty() || !state.ripper.stored)
        return offer;
    offer.offering = true;
    offer.file = state.agent.heldFile;
    const std::int16_t price = ReadFilePrice(state.paths, offer.file);
    // A damaged file with a negative price pays nothing rather than taking money.
    offer.price = std::max<std::int32_t>(0, OfferPrice(state, offer.file, price));
    return offer;
}

Sale SellHeldFile(GameState& state)
{
    // The offer is worked out again from the state at the moment of sale, so a pick changed in
    // between sells nothing.
    const MarketOffer offer = CheckMarketOffer(state);
    Sale sale;
    if (!offer.offering)
        return sale;
    sale.file = offer.file;
    // Cash is checked first but only set after the list is written, so a failed write leaves both
    // the cash and the file unchanged.
    const std::optional<std::int32_t> cash = AddMoney(state.agent.cash, offer.price);
    if (!cash) {
        sale.result = SaleResult::CashFull;
        return sale;
    }
    if (const FileResult recorded = RecordSoldFile(state, offer.file); !recorded) {
        sale.result = SaleResult::NotRecorded;
        sale.failure = recorded;
        return sale;
    }
    // Only once both checks pass does anything change: payment, tally, held and picked names,
    // ripper store and browser are updated together.
    state.agent.cash = *cash;
    sale.paid = offer.price;
    NoteSale(state, sale.paid);
    state.agent.heldFile.clear();
    state.agent.pickedFile.clear();
    state.ripper.stored = false;
    MarkFileSold(state.fileBrowser, offer.file);
    sale.result = SaleResult::Sold;
    return sale;
}
