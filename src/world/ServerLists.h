// The lists behind the information servers: news posts (newest in slot 1), hacker posts (filled
// from slot 12 upward) and chat users (filled from slot 1). Kinds: 1 news, 2 hacker, 3 chat.
#pragma once
#include <string>

#include "core/GameState.h"

enum ServerListKind { NewsList = 1, HackerList = 2, ChatList = 3 };

// Adds a text to the list of `kind`, unchanged; a blank text or an unknown kind does nothing.
void AddToServerList(GameState& state, const std::string& text, int kind);

// Moves the list of `kind` down one slot; slot 12's text is lost and slot 1 becomes empty.
void ShiftServerList(GameState& state, int kind);

// Blanks the news, hacker and chat lists (not the public files).
void ClearServerLists(GameState& state);
