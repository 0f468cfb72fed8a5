// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules/control/DevConsole.h"

#include "core/Text.h"
#include "persist/MaskFile.h"

namespace {

// Adds `amount` to the agent's cash only when AddMoney gives a value; when it gives none, cash is
// left as it was.
void AddCash(GameState& state, int amount)
{
    if (const auto cash = AddMoney(state.agent.cash, amount))
        state.agent.cash = *cash;
}

} // namespace

CrackedOutcome ApplyConsoleText(GameState& state, std::string_view text)
{
    const std::string command = ToLowerAscii(text);
    if (command == "o")
        return RecordCrackedServer(state, ServerRecord{});
    if (command == "m" || command == "c")
        AddCash(state, 100);
    else if (command == "z")
        AddCash(state, -40);
    // Every text but "o", including an unknown or empty one, reports Recorded, so only "o" can
    // ever report ReachedElite.
    return CrackedOutcome::Recorded;
}
