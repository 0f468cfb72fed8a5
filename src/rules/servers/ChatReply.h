// SPDX-License-Identifier: GPL-3.0-or-later
// The chat server's scripted responder: there is nobody on the other end, so every answer comes
// from keyword rules over what the player typed. The rules are tried in a fixed order and the
// first that matches answers; where a rule has several replies one is drawn at random. Matching
// is case-blind for ASCII letters only; other letters pass through unchanged and never match a key.
#pragma once
#include <string>
#include <string_view>

#include "core/Random.h"
#include "core/TextLanguage.h"

// "it is " followed by the hour (1..12, no AM or PM) and " o' clock"; "es ist 3 uhr" in German.
std::string ClockReply(int hour, TextLanguage language);

// The reply to `text` (already trimmed by the chat window) in `language`, whose rules know the
// words a player of that language types. `hour` is the game clock's hour, for the replies that
// tell the time; `random` draws among a rule's replies, each equally likely.
std::string ChatReply(std::string_view text, int hour, RandomSource& random, TextLanguage language);
