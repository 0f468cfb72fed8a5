// SPDX-License-Identifier: GPL-3.0-or-later
// The dark market's rules: what the sell box offers (the file the ripper holds and has stored, at
// its price or at half plus one when sold before, with the ripper window open or not) and the
// sale itself.
#pragma once
#include <cstdint>
#include <string>

#include "core/GameState.h"
#include "persist/AtomicFile.h"

struct MarketOffer {
    bool offering = false;  // false: "No File Selected" and no sell controls
    std::string file;       // the held file, as `heldFile` holds it
    std::int32_t price = 0; // what the sale pays now; never negative
};

// What the sell box offers now.
MarketOffer CheckMarketOffer(const GameState& state);

enum class SaleResult { NothingOffered, CashFull, NotRecorded, Sold };

struct Sale {
    SaleResult result = SaleResult::NothingOffered;
    std::string file;       // the sold file's name
    std::int32_t paid = 0;
    FileResult failure;     // NotRecorded: why the sold-files list could not be written
};

// Sells the held file when the market offers it now: the name goes on the sold-files list, the
// offer is paid, `heldFile` and `pickedFile` are emptied and the file browser no longer offers the
// file. Nothing happens when nothing is offered (a second click after the sale, a new pick in the
// browser meanwhile), when the payment would take the cash past the 32-bit range, nor when the
// sold-files list cannot be written (a full disk): a sale that is not on the list would sell again
// at full price, so the agent keeps the file and his cash.
Sale SellHeldFile(GameState& state);
