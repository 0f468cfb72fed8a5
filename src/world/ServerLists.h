// SPDX-License-Identifier: GPL-3.0-or-later
// The lists behind the information servers: news posts (newest in slot 1), hacker posts (filled
// from slot 12 upward) and chat users (filled from slot 1).
#pragma once
#include <string>

#include "core/GameState.h"

enum class ServerListKind { News, Hacker, Chat };

PostList& ServerList(GameState& state, ServerListKind kind);
const PostList& ServerList(const GameState& state, ServerListKind kind);

// Adds a text to the list of `kind`, unchanged; a blank text does nothing.
void AddToServerList(GameState& state, const std::string& text, ServerListKind kind);

// Moves the list of `kind` down one slot; slot 12's text is lost and slot 1 becomes empty.
void ShiftServerList(GameState& state, ServerListKind kind);

// Blanks the news, hacker and chat lists (not the public files).
void ClearServerLists(GameState& state);
