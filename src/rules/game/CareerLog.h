// SPDX-License-Identifier: GPL-3.0-or-later
// Keeps the agent's career on record as the rules act: every trace, login, transfer, rip and sale
// goes into the day's tally and the job's timeline, and the daily charge closes the day into a
// ledger row. The figures are the rules' own outcomes, never read back from what a window shows.
// The debrief puts the job into words (ui/career/CareerTexts) from its events and their figures.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/GameState.h"

// A trace has just started on `target` (state.trace holds it): it counts for the day, and opens a
// job when none is open or the open one was on another server.
void NoteTraceStarted(GameState& state, const ServerRecord& target);
// One real second of a running trace has passed.
void NoteTraceSecond(GameState& state);
// A running trace of `kind` was stopped by its owner with `secondsLeft` to go: an escape. A
// connection's trace ends the job (the player disconnected); a cracker's says how long the crack ran.
void NoteTraceStopped(GameState& state, TraceKind kind, std::int32_t secondsLeft, bool cracked);
// The trace ran out: the job ends caught.
void NoteCaught(GameState& state);
void NoteLogin(GameState& state);
void NoteTransfer(GameState& state, std::int32_t dollars);
void NoteRip(GameState& state, std::string_view file);
void NoteSale(GameState& state, std::int32_t paid);

// The daily charge of `charge` dollars has just been taken and the clock reads the new day: the
// day before becomes a ledger row (unless its tally began part way through it) and a new tally
// begins.
void CloseLedgerDay(GameState& state, std::int32_t charge);

// The sums of the ledger's rows, as the dossier shows them under its graph.
struct LedgerTotals {
    std::int64_t days = 0;
    std::int64_t robbed = 0;
    std::int64_t taken = 0;
    std::int64_t filesSold = 0;
    std::int64_t takings = 0;
    std::int64_t charges = 0;
    std::int64_t tracesStarted = 0;
    std::int64_t tracesEscaped = 0;
    std::optional<std::int32_t> closestEscape;
    std::int64_t proxyTraces = 0;
};
LedgerTotals SumLedger(const std::vector<LedgerDay>& rows);

