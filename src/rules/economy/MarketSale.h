// The dark market's rules: what the sell box offers (the file the ripper holds and shows as
// stored, at its price or at half plus one when sold before) and the sale itself.
#pragma once
#include <cstdint>
#include <string>

#include "core/GameState.h"

struct MarketOffer {
    bool offering = false;  // false: "No File Selected" and no sell controls
    std::string file;       // the held file, as `heldFile` holds it
    std::int32_t price = 0; // what the sale pays now; never negative
};

// The sell box's check. `ripperShowsStored`: the file ripper is open and shows its stored notice.
MarketOffer CheckMarketOffer(const GameState& state, bool ripperShowsStored);

enum class SaleResult { NothingOffered, CashFull, Sold };

struct Sale {
    SaleResult result = SaleResult::NothingOffered;
    std::string file;       // the sold file's name
    std::int32_t paid = 0;
};

// Sells the held file when the market offers it now: the offer is paid, the name goes on the
// sold-files list, and `heldFile` and `pickedFile` are emptied. Nothing happens when nothing is offered
// (a second click after the sale, the ripper closed meanwhile), nor when the payment would take
// the cash past the 32-bit range: the agent keeps the file and his cash.
Sale SellHeldFile(GameState& state, bool ripperShowsStored);
