// SPDX-License-Identifier: GPL-3.0-or-later
// The quick list: the addresses (now and then host names) the player has collected, in the order
// they were added, each with an optional mark (" *" not logged in yet, " ?" typed by hand, none
// once logged in). The list has no size limit. These rules work on GameState::quickList; the
// control center's list box only shows it.
#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/GameState.h"

using QuickList = std::vector<std::string>;

// Two entries are the same entry when their first 99 characters, lower-cased, are equal; the mark
// is part of the entry.
constexpr std::size_t QuickListKeyLength = 99;
bool SameQuickListEntry(std::string_view a, std::string_view b);

// Appends the trimmed text, then removes duplicates: adding an entry that is already there leaves
// the list as it was (the older entry keeps its place).
void AddToQuickList(QuickList& list, std::string_view text);

// Keeps the first of every group of equal entries, in order, and drops entries that are blank
// after trimming. Linear in the list's length.
void CleanUpQuickList(QuickList& list);

// The entry a typed text becomes: trimmed, followed by " ?". A blank text becomes no entry.
std::optional<std::string> TypedEntry(std::string_view typed);

// Removes the entry at `selected` (nothing when it is outside the list) and returns the index to
// select afterwards: 0 while entries remain, -1 for an empty list.
int RemoveQuickListEntry(QuickList& list, int selected);

// The quick list as the agent file brought it back: its saved entries in order, less blank ones
// and repeats, in place of what the list held.
void RestoreQuickList(GameState& state);
