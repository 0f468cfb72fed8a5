// SPDX-License-Identifier: GPL-3.0-or-later
// The sold-files list `saved/<codename>.mls`: every file the agent sold, one scrambled
// "soldfile:<name>" line each. A sale adds its line by replacing the whole list as one step, as the
// other files of the agent are written, so a full disk or a crash never leaves half a line. A name
// sold before fetches half.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "core/GameState.h"
#include "persist/AtomicFile.h"

// The quick-list entry with every "*" and "?" removed, trimmed.
std::string CleanListEntry(std::string_view entry);

// Adds the lower-cased, trimmed name to the list. When the saved folder is missing it is made and
// the agent saved first, as it always was. A list that cannot be written stays as it was, and the
// result says why; `writer`, when set, writes the new list (tests).
FileResult RecordSoldFile(GameState& state, std::string_view name, const ChunkWriter& writer = {});

// How many sales the agent's list records (a name sold twice counts twice); 0 without a list.
int CountSoldFiles(const GameState& state);

// `price`, or the whole part of price / 2 plus 1 when the name was sold before.
std::int16_t OfferPrice(const GameState& state, std::string_view name, std::int16_t price);
