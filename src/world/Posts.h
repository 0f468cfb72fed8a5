// SPDX-License-Identifier: GPL-3.0-or-later
// The posts of the News Server and the Hacker Server. Each post is a time stamp and one fixed
// template that names one or two freshly made targets by address (one template names none);
// posts are the only way targets reach the player. "%" in a post is a line break.
#pragma once
#include <functional>
#include <string>

#include "core/GameState.h"

// 37 equally likely news slots over 32 templates (template 15 fills five slots, 32 two);
// 22 hacker templates of one slot each.
constexpr int NewsSlots = 37;
constexpr int NewsTemplates = 32;
constexpr int HackerTemplates = 22;

// "Day 5 (3 PM)": the day and the hour of the clock; minutes are not shown.
std::string PostTimeStamp(const GameClock& clock);

// The news template that fills slot 1..37.
int NewsTemplateForSlot(int slot);

// A template's text with its addresses, taken from `nextAddress` in the order they appear.
using AddressSource = std::function<std::string()>;
std::string NewsPostBody(int templateNumber, const AddressSource& nextAddress);
std::string HackerPostBody(int templateNumber, const AddressSource& nextAddress);

// Writes one post, making its targets with MakeTarget, into the news list (newest in slot 1) or
// the hacker list (filled from slot 12 upward).
void MakeNewsPost(GameState& state);
void MakeHackerPost(GameState& state);
