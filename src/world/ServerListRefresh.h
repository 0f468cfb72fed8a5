// SPDX-License-Identifier: GPL-3.0-or-later
// The lists that are rebuilt rather than added to: the users on the Chat Server and the four
// public files the dark market shows. Renewed at sign-up, after a load and by the clock at 3:00
// and 9:00; neither list is saved.
#pragma once
#include <string>
#include <string_view>

#include "core/GameState.h"

constexpr int ChatHandleCount = 71;

// Handle 1..71 of the fixed handle table.
std::string_view ChatHandle(int number);

// 1 to 5 users in slots 1.., slots after them blank; the same handle may come twice.
void RefreshChatUsers(GameState& state);

// One handle, 1 + upTo(70): the first and the last handle half as likely as the others.
std::string RandomChatHandle(GameState& state);

// Four game files drawn afresh, one per slot; the same file may come more than once.
void RefreshPublicFiles(GameState& state);
