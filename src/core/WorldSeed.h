// SPDX-License-Identifier: GPL-3.0-or-later
// The world's seed and its two random streams. The world (targets, posts, the information servers'
// lists, chat users, public files) draws from `GameState::worldRandom`, which is started afresh from
// the agent's seed at each moment the world changes: the sign-up, the first posts, every game minute
// and a load. So the same seed and the same day-by-day play give the same world however fast the
// player acts, and a loaded agent's world goes on as if the game had never stopped. Draws the
// player times (a cracker's token, chat replies, the prune window of a save) come from
// `GameState::playerRandom` and never move the world's stream.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/GameState.h"

// The moments at which the world draws.
enum class WorldMoment : std::uint64_t {
    SignUp = 1,   // the new agent's chat users and public files
    FirstPosts,   // the hacker post and two news posts that open the game
    ClockMinute,  // whatever one game minute brings (renewals, scheduled posts)
    Load,         // the chat users and public files a loaded agent starts with
};

// Restarts the world's stream for `moment` from the agent's seed (0 when the agent has none yet, as
// in a test's bare state): at the state's clock for a game minute or a load; the sign-up and the
// first posts come once per agent and do not depend on the clock.
void StartWorldDraws(GameState& state, WorldMoment moment);

// The most digits a typed seed may have; any whole number from 0 to 18446744073709551615 is a seed.
constexpr std::size_t MostSeedDigits = 20;

// A seed as the player types it: decimal digits only, blanks around them ignored, at most
// 18446744073709551615. Empty when the text is anything else (an empty text included).
std::optional<std::uint64_t> ParseWorldSeed(std::string_view text);

// A seed for an agent who asked for none: a number of at most nine digits, short enough to read
// out and type, drawn from the system's random device.
std::uint64_t FreshWorldSeed();

// A day's date as the number YYYYMMDD (20261213), in UTC so that players everywhere share one
// contract a day; 0 before 1970 or after 9999.
std::int32_t ContractDateOf(std::int64_t secondsSinceEpoch);
// Today's date in that form.
std::int32_t TodaysContractDate();
// The world seed of a day's contract: the date's own number, so the seed tells the day.
std::uint64_t ContractSeed(std::int32_t contractDate);
// "2026-12-13".
std::string ContractDateText(std::int32_t contractDate);
