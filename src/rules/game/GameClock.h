// SPDX-License-Identifier: GPL-3.0-or-later
// The game clock: a day counter and a twelve-hour clock that the control center steps one game
// minute at a time. Each step does what is due at the new time: the day roll with its daily
// charge, the 3:00 and 9:00 renewals of chat users and public files, and the scheduled posts.
// The clock has no timer of its own and shows nothing; the control center does both.
#pragma once
#include <string>

#include "core/GameState.h"

constexpr int DailyPayment = 200;  // dollars, as the daily payment box says

// What one step of the clock did that the player must be told about.
enum class ClockStep {
    Ticked,          // a minute passed; posts and renewals happen silently
    DailyCharge,     // a new day began and took the daily charge: tell the player
};

// One game minute forward, and everything scheduled for the new time.
[[nodiscard]] ClockStep AdvanceClock(GameState& state);

// Takes $200 from the cash (it may go below zero; a sum beyond 32 bits is skipped).
void ChargeDailyPayment(GameState& state);

// " 3:07 PM ": the time label's caption, a blank on each side.
std::string TimeCaption(const GameClock& clock);
