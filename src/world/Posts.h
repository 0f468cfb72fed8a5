// SPDX-License-Identifier: GPL-3.0-or-later
// The posts of the News Server and the Hacker Server. Each post is a time stamp and one fixed
// template that names one or two freshly made targets by address (one template names none);
// posts are the only way targets reach the player. "%" in a post is a line break.
#pragma once
#include <functional>
#include <string>

#include "core/GameState.h"
#include "world/PostTemplates.h"


// "Day 5 (3 PM)" ("Tag 5 (3 PM)" in German): the day and the hour of the clock; minutes are not shown.
std::string PostTimeStamp(const GameClock& clock, TextLanguage language);

// The news template that fills slot 1..37.
int NewsTemplateForSlot(int slot);

// A template's text in `language` with its addresses, taken from `nextAddress` in the order they appear.
using AddressSource = std::function<std::string()>;
std::string NewsPostBody(int templateNumber, const AddressSource& nextAddress, TextLanguage language);
std::string HackerPostBody(int templateNumber, const AddressSource& nextAddress, TextLanguage language);

// Writes one post in state.language, making its targets with MakeTarget, into the news list
// (newest in slot 1) or the hacker list (filled from slot 12 upward). The draws do not depend on
// the language.
void MakeNewsPost(GameState& state);
void MakeHackerPost(GameState& state);
