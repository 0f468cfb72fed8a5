// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules/tools/PasswordCrack.h"

#include <cmath>

#include "core/Random.h"
#include "core/Text.h"
#include "rules/control/QuickList.h"
#include "rules/tools/ToolTarget.h"

CrackStart PrepareCrack(GameState& state, const TraceState& trace, std::string_view typed)
{
    CrackStart start;
    // The trace check comes first, so this refusal leaves targetText and target at their defaults.
    if (trace.traceActive) {
        start.refusal = CrackRefusal::AlreadyConnected;
        return start;
    }
    start.targetText = ToLowerAscii(Trim(typed));
    const std::optional<ServerRecord> found = FindToolTarget(state, start.targetText);
    if (!found) {
        start.refusal = CrackRefusal::UnableToConnect;
        return start;
    }
    start.target = *found;
    // A target without a password is still returned, so the caller sees which server was refused.
    if (Trim(start.target.password).empty())
        start.refusal = CrackRefusal::NoPassword;
    return start;
}

CrackStart BeginCrack(GameState& state, int token, std::string_view typed)
{
    CrackStart start = PrepareCrack(state, state.trace, typed);
    if (start.refusal == CrackRefusal::AlreadyConnected)
        return start;
    state.crack = CrackProgress{};
    if (start.refusal == CrackRefusal::None)
        StartTrace(state, start.target, token, TraceKind::Cracker);
    return start;
}

int DrawCrackerToken(RandomSource& random)
{
    // The fraction is scaled into 1..10 and rounded half to even: a fraction of 0.5 gives 5.5,
    // which rounds to 6.
    return static_cast<int>(RoundHalfEven(random.fraction() * 9 + 1));
}

bool CrackerTraceRuns(const TraceState& trace)
{
    return trace.traceActive && trace.traceKind == TraceKind::Cracker;
}

std::optional<int> CrackIntervalMs(int cpuSpeed)
{
    if (cpuSpeed <= 0)
        return std::nullopt;
    // The value is 30000 / cpuSpeed: 400 MHz gives 75. Only speeds above 60000 round to 0 and are
    // lifted to 1.
    const double interval = RoundHalfEven(10.0 / cpuSpeed * 3000.0);
    return interval < 1.0 ? 1 : static_cast<int>(interval);
}

void CrackTick(CrackProgress& progress, const ServerRecord& target)
{
    if (progress.outcome != CrackOutcome::Searching)
        return;
    // Positions and letters count from 1: position 1 is slot 0, letter 1 is 'A', and letter 26 is
    // 'Z'.
    const auto slot = static_cast<std::size_t>(progress.position - 1);
    const char shownLetter = static_cast<char>('A' + progress.letter - 1);
    progress.shown[slot] = shownLetter;
    ++progress.letter;

    // The password is normalised on every tick. A slot past its end never equals, so that position
    // runs through all 26 letters.
    const std::string password = ToLowerAscii(Trim(target.password));
    const bool equal = slot < password.size()
        && password[slot] == static_cast<char>(shownLetter - 'A' + 'a');
    // Example with password "cab" at position 1: ticks show A and B, then C matches. The slot is
    // marked found, and the search moves to position 2, starting again at A.
    if (equal) {
        progress.found[slot] = true;
        if (progress.position == PasswordPositions) {
            progress.outcome = CrackOutcome::Complete;
            return;
        }
        ++progress.position;
        progress.letter = 1;
        return;
    }
    // The letter was already incremented, so 27 means Z was just shown without a match and no
    // letter is left to try.
    if (progress.letter == 27)
        progress.outcome = CrackOutcome::Failed;
}

void CancelCrack(CrackProgress& progress)
{
    if (progress.outcome == CrackOutcome::Searching)
        progress.outcome = CrackOutcome::Cancelled;
}

CrackOutcome AdvanceCrack(GameState& state, const ServerRecord& target, int token)
{
    CrackProgress& progress = state.crack;
    CrackTick(progress, target);
    // The quick list and the last password are set before the trace stops.
    if (progress.outcome == CrackOutcome::Complete) {
        AddToQuickList(state.quickList, target.ip + " *");
        state.lastCrackedPassword = CrackedPassword(progress);
    }
    // A cancelled or still-searching crack leaves the trace alone here; StopCrack handles the
    // cancel button.
    if (progress.outcome == CrackOutcome::Complete || progress.outcome == CrackOutcome::Failed)
        StopTrace(state, token, progress.outcome == CrackOutcome::Complete);
    return progress.outcome;
}

void StopCrack(GameState& state, int token)
{
    CancelCrack(state.crack);
    StopTrace(state, token);
}

std::string CrackedPassword(const CrackProgress& progress)
{
    // The result is built from the letters shown, not from the target's password.
    return ToLowerAscii(std::string_view(progress.shown.data(), progress.shown.size()));
}
