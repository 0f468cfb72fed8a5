// What the server browser shows for each of its modes: the heading, the rows taken from the game's
// lists, the information box, and the heading a post gets in its viewer. No window here; the
// browser copies these into its controls.
#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/GameState.h"
#include "rules/servers/PostRowMap.h"
#include "world/ServerLists.h"

// "Hacker", "News" or "Chat", exactly; anything else is ServerMode::None and leaves the window empty.
ServerMode ServerModeFromText(std::string_view text);

// The list behind a mode; none for ServerMode::None.
std::optional<ServerListKind> ServerListKindFor(ServerMode mode);

// "Hackers Server", "News Server", "Chat Server"; empty for none.
std::string ServerHeading(ServerMode mode);

struct ServerListRow {
    int slot = 0;       // 1..12
    std::string text;   // the entry's first line, trimmed first
};

// One row per non-blank slot of list `kind`, in slot order.
std::vector<ServerListRow> ServerListRows(const GameState& state, ServerListKind kind);

struct MessageText {
    std::string heading;
    std::string text;  // line breaks are CR LF
};

// The information box of a mode; `rowCount` is the number of rows the browser shows (the chat
// text names it). Nothing for ServerMode::None.
std::optional<MessageText> ServerInformation(ServerMode mode, int rowCount);

// A post's viewer heading: its first 32 characters followed by "...".
std::string PostViewerHead(std::string_view post);
