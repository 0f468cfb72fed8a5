// The sold-files list `saved/<codename>.mls`: every file the agent sold, one scrambled
// "soldfile:<name>" line each, appended and never rewritten. A name sold before fetches half.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "core/GameState.h"

// The quick-list entry with every "*" and "?" removed, trimmed.
std::string CleanListEntry(std::string_view entry);

// Appends the lower-cased, trimmed name. When the list cannot be opened, makes the saved folder
// and saves the agent instead (the record is then not written).
void RecordSoldFile(GameState& state, std::string_view name);

// `price`, or the whole part of price / 2 plus 1 when the name was sold before.
std::int16_t OfferPrice(const GameState& state, std::string_view name, std::int16_t price);
