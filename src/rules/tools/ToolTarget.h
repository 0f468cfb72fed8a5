// SPDX-License-Identifier: GPL-3.0-or-later
// What the target tools share: finding the server a typed target names (the mask file's copy
// first, for its known password, then the world's server table by address or host name) and the
// quick-list arrows that fill a tool's target box.
#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/GameState.h"

// `targetText` is already lower-cased and trimmed. A mask record counts only when it has a
// password; otherwise the lowest filled server slot whose ip or host name (trimmed, lower-cased)
// equals the text. Empty slots never match, whatever stale host name they keep. Empty when
// neither knows the target.
std::optional<ServerRecord> FindToolTarget(GameState& state, std::string_view targetText);

// Whether a target box still shows its "Enter Target" (trimmed, case-blind): the cracker and the
// connection window clear it when the box gets the keyboard.
bool IsPlaceholderTarget(std::string_view text);

// The two quick-list arrows beside a target box: "<" steps back, ">" steps on.
enum class ListStep { Back, On };

// One arrow click: moves `index` one entry back or on, wraps it at the ends of the list and
// returns the entry there without its marks. Empty when the list has no entry at the new index
// (an empty list): the target box keeps its text.
std::optional<std::string> StepQuickList(const std::vector<std::string>& list, int& index, ListStep step);
