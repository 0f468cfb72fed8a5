// SPDX-License-Identifier: GPL-3.0-or-later
// The IP lookups' one decision: which server a typed target names. Neither lookup costs money or
// touches the trace; the windows only show what this finds.
#pragma once
#include <string>
#include <string_view>

#include "core/GameState.h"

enum class LookupOutcome {
    EmptyTarget,  // nothing but blanks typed: "Unable to Connect", the result box keeps its state
    NoMatch,      // neither the mask file nor the server table knows it: "Unable to Connect", box hidden
    Found,
};

struct LookupResult {
    LookupOutcome outcome = LookupOutcome::EmptyTarget;
    std::string targetText;  // lower-cased and trimmed, written back to the box (not for EmptyTarget)
    ServerRecord server;     // for Found: the mask file's record when it has a password, else the table's
};

LookupResult LookUpTarget(GameState& state, std::string_view typed);
