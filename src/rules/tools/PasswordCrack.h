// SPDX-License-Identifier: GPL-3.0-or-later
// The password crack: which server a typed target names, and the letter-by-letter search through
// its eight password positions at a pace set by the CPU speed. Knows nothing of windows or of
// the trace display; the cracker window runs the trace and draws what the progress says.
//
// A position whose character is not a letter a..z (a blank, a dot or an apostrophe from the word
// list, or a password shorter than eight characters) can never be found. The crack then ends at
// once as failed, instead of moving on and finally reporting a password it never found: the
// trace stops, and no wrong password reaches the quick list or the connect button.
#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "core/GameState.h"
#include "rules/control/TraceRules.h"

enum class CrackRefusal {
    None,              // the crack may start
    AlreadyConnected,  // a trace runs (the cracker's own or the connection's)
    UnableToConnect,   // neither the mask file nor the server table knows the target
    NoPassword,        // the server is not password protected
};

struct CrackStart {
    CrackRefusal refusal = CrackRefusal::None;
    std::string targetText;  // the typed target lower-cased and trimmed (not set when connected)
    ServerRecord target;     // the server found, unless refused before
};

// What the crack button finds, checked in this order: a running trace, an unknown target, a
// server without a password.
CrackStart PrepareCrack(GameState& state, const TraceState& trace, std::string_view typed);

// The crack button: the checks above. Unless a trace runs, the crack starts afresh (every letter
// unknown, whatever is refused next); when nothing is refused, the cracker's trace starts on the
// target with the cracker's `token`.
CrackStart BeginCrack(GameState& state, int token, std::string_view typed);

// The token a new cracker window marks its traces with: 1..10, drawn from the player's random stream.
int DrawCrackerToken(RandomSource& random);

// Whether a cracker's trace runs, this cracker's or another's: every cracker's target box is
// locked meanwhile.
bool CrackerTraceRuns(const TraceState& trace);

// Milliseconds between crack ticks: 10 / cpuSpeed x 3000, rounded half to even (300 at 100 MHz,
// 90 at 333 MHz). Never below 1: a zero interval would stop the timer for good. Empty for a
// speed of 0 or less: the timer keeps the interval it had.
std::optional<int> CrackIntervalMs(int cpuSpeed);

// One crack tick: shows the next letter at the current position and compares it with the
// password. Does nothing once the crack has completed, failed or been cancelled.
void CrackTick(CrackProgress& progress, const ServerRecord& target);

// The player cancels the crack, or closes the cracker while it searches: it ticks no more, and
// the letters found so far stay shown.
void CancelCrack(CrackProgress& progress);

// One tick of the game's crack on `target`. A crack that completes puts the target's address on
// the quick list, marked " *", and makes its password the last one cracked; a crack that completes
// or fails stops the cracker's trace (`token`). Returns where the crack stands.
CrackOutcome AdvanceCrack(GameState& state, const ServerRecord& target, int token);

// The cancel button: the game's crack is cancelled and the cracker's trace stops.
void StopCrack(GameState& state, int token);

// The eight letters shown, lower-cased and joined in order: what the connect button reads.
std::string CrackedPassword(const CrackProgress& progress);
