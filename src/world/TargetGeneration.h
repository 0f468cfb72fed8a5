// SPDX-License-Identifier: GPL-3.0-or-later
// The world's target servers, made the moment a post names one: address, host name, password,
// money, files and trace time, drawn from the world's random stream, the word list and the game
// files, and stored in the server table. Nothing here compares a new target with older ones.
#pragma once
#include <cstdint>
#include <string>

#include "core/GameState.h"
#include "world/GameFiles.h"
#include "world/ServerTable.h"

// Makes one target, stores it with StoreTarget and returns its address.
std::string MakeTarget(GameState& state);

// Four numbers 1..255 joined by ".".
std::string MakeRandomIP(GameState& state);

// Two joined words of the word list and ".com", ".net" or ".org".
std::string MakeHostName(GameState& state);
std::string MakeHostWord(GameState& state);

// Eight lower-case characters: random letters one time in seven, else two joined words.
std::string MakePassword(GameState& state);
std::string MakeWordPassword(GameState& state);

// A tenth to six tenths of the agent's cash.
std::int32_t PickServerMoney(GameState& state);

// 20 with no cash, else a band by the owned count: fewer seconds for a more notorious agent.
std::int32_t PickTraceTime(GameState& state);

// How often a word generator draws before it gives up on a list whose every candidate it
// rejects; it then returns its last candidate, as it does when a read runs past the list's end.
constexpr int MaxWordAttempts = 1000;
