// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules/game/DailyContract.h"

#include <algorithm>

#include "core/Text.h"
#include "core/WorldSeed.h"
#include "persist/SoldFiles.h"

namespace {

constexpr std::int64_t MinutesPerDay = 1440;
constexpr std::int64_t MinutesPerHalfDay = 720;

} // namespace

std::int64_t MinutesSinceSignUp(const GameClock& clock)
{
    // hour % 12 counts 12 as 0: 12:30 PM gives 720 + 0 + 30 = 750 minutes since midnight, so 30
    // minutes after sign-up on day 1.
    const std::int64_t sinceMidnight =
        (clock.pm ? MinutesPerHalfDay : 0) + static_cast<std::int64_t>(clock.hour % 12) * 60 + clock.minute;
    // Day 1 began at noon.
    return (static_cast<std::int64_t>(clock.day) - 1) * MinutesPerDay + sinceMidnight - MinutesPerHalfDay;
}

bool ContractOver(const GameState& state)
{
    // A contractDate of 0 means no daily contract; otherwise three days are 4320 minutes, so the
    // contract ends at noon of day 4.
    return state.agent.contractDate != 0 && MinutesSinceSignUp(state.clock) >= ContractDays * MinutesPerDay;
}

ScoreCard MakeScoreCard(const GameState& state)
{
    const AgentState& agent = state.agent;
    // Whole days, clamped to 0..3, so a clock read before the sign-up gives 0 and play past the
    // end still shows 3.
    const std::int64_t played = std::clamp<std::int64_t>(MinutesSinceSignUp(state.clock) / MinutesPerDay, 0, ContractDays);
    // An agent without a world seed gets 0 on his card.
    return ScoreCard{Trim(agent.codename), agent.contractDate, agent.worldSeed.value_or(0), agent.cash,
                     agent.owned, CountSoldFiles(state), static_cast<int>(played)};
}
