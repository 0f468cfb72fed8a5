// SPDX-License-Identifier: GPL-3.0-or-later
// The game files in `id/files`: servers carry them, the ripper holds them and the dark market
// sells them. A game file is known by its bare name; line 1 is its price, the rest its text.
// Files added or removed while the game runs take part from the next pick on (or, within one step
// of the game clock, from the next step): a pick uses the listing kept in the game state while the
// folder is unchanged and lists it again when it changed.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/GameState.h"

// The names of the regular files in `id/files`, sorted; hidden files (a leading ".") are left
// out. Empty when the folder is missing.
std::vector<std::string> ListGameFiles(const GamePaths& paths);

// One listed name, each equally likely; empty when the folder holds no file. Keeps the listing in
// state.gameFiles.
std::string PickServerFile(GameState& state);

// A name that stays inside `id/files`: not empty, no "/" or NUL, not "." or "..". A name read
// from a damaged agent file must not reach other files of the system.
bool IsGameFileName(std::string_view name);

// The leading number of line 1, rounded half to even; 0 for a missing file, an unsafe name, a
// line without a number, or a value outside -32768..32767. Always the English set's: a file's
// price is part of the world, which the language does not change.
std::int16_t ReadFilePrice(const GamePaths& paths, std::string_view name);

// The text after line 1, read item by item: an item ends at a comma or a line end, blanks before
// it are skipped, a double-quoted item keeps its commas and loses its quotes. Every item is
// followed by CR LF. Empty for a missing file or an unsafe name. The text of `language`'s set
// (`id/de/files` for German), the English file's where that set has no copy of the file.
std::string ReadFileText(const GamePaths& paths, std::string_view name, TextLanguage language);
