// SPDX-License-Identifier: GPL-3.0-or-later
// What the server browser shows for each of its modes and what its rows open: the rows taken from
// the game's lists, the post or chat behind a row, and the heading a post gets in its viewer. No
// window here; the browser copies these into its controls and words each mode's heading and
// information box itself.
#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/GameState.h"
#include "rules/servers/PostRowMap.h"
#include "world/ServerLists.h"

// The three information servers; a browser of no mode stays empty.
enum class ServerMode { Hacker, News, Chat, None };

// The list behind a mode; none for ServerMode::None.
std::optional<ServerListKind> ServerListKindFor(ServerMode mode);

struct ServerListRow {
    int slot = 0;       // 1..12
    std::string text;   // the entry's first line, trimmed first
};

// One row per non-blank slot of list `kind`, in slot order.
std::vector<ServerListRow> ServerListRows(const GameState& state, ServerListKind kind);

// A browser's list as it stood when it was filled: the rows it shows and, for posts, the posts of
// that moment with the slot behind each row. A row so opens the post it shows even after new posts
// have pushed the game's lists down.
struct ServerListing {
    ServerMode mode = ServerMode::None;
    std::vector<ServerListRow> rows;
    PostList posts;      // hacker or news posts at the fill; empty for chat
    PostRowMap rowMap;   // every row's slot, for hacker and news posts
};

// The listing of `mode` from the game's lists as they are now; no rows for ServerMode::None.
ServerListing ListServer(const GameState& state, ServerMode mode);

// Rows among the first twelve whose text, trimmed, is not empty.
int ShownRowCount(const ServerListing& listing);

// The post slot that row `row` (from 0) opens: for hacker posts through the row map and
// `MirrorHackerSlot`, for news posts row + 1. 0 when the row opens no post (chat users, or no such
// slot).
int PostSlotForRow(ServerMode mode, int row, const PostRowMap& rowMap, int shownRows);

// What opening a row of a listing does.
struct RowOpening {
    enum class Kind { Nothing, Chat, Post };
    Kind kind = Kind::Nothing;
    std::string talker;   // Chat: the handle of the user, as the row shows it
    std::string heading;  // Post: the viewer's heading, the post's first 32 characters and "..."
    std::string text;     // Post: the post, trimmed
};

// Row `row` (from 0; -1 for none chosen) of `listing`: a chat with its user, a post in a viewer,
// or nothing for a blank row, a row outside the list or a row without a post.
RowOpening OpenServerRow(const ServerListing& listing, int row);

// A post's viewer heading: its first 32 characters followed by "...".
std::string PostViewerHead(std::string_view post);
