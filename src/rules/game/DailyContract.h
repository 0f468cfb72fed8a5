// SPDX-License-Identifier: GPL-3.0-or-later
// The daily contract: an agent signed up on the day's world (core/WorldSeed.h) plays three game
// days from his sign-up at noon of day 1; then the contract is over and he gets a score card, which
// the player can copy as one line of text to compare with other players of the same day.
#pragma once
#include <cstdint>
#include <string>

#include "core/GameState.h"

constexpr int ContractDays = 3;

// Game minutes played since the sign-up at 12:00 PM of day 1, by the clock.
std::int64_t MinutesSinceSignUp(const GameClock& clock);

// Whether the agent plays a daily contract whose three days have passed.
bool ContractOver(const GameState& state);

struct ScoreCard {
    std::string codename;
    std::int32_t contractDate = 0;
    std::uint64_t seed = 0;
    std::int32_t cash = 0;
    std::int32_t serversOwned = 0;
    int filesSold = 0;
    int days = 0;  // whole game days played, at most ContractDays

    bool operator==(const ScoreCard&) const = default;
};

// The card of the state's agent; the files sold are counted in his sold-files list.
ScoreCard MakeScoreCard(const GameState& state);
