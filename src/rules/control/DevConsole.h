// SPDX-License-Identifier: GPL-3.0-or-later
// The developer console of the control center: a hidden one-character box that testers arm and
// show with two function keys. Each character typed is acted on here.
#pragma once
#include <string_view>

#include "core/GameState.h"
#include "persist/MaskFile.h"

// "o": one more (blank) cracked record, which sets the owned count (ReachedElite at the 100th: the
// caller runs the win sequence); "m" and "c": cash + 100; "z": cash - 40; anything else, or an empty
// text, nothing. The text is lower-cased first.
[[nodiscard]] CrackedOutcome ApplyConsoleText(GameState& state, std::string_view text);
