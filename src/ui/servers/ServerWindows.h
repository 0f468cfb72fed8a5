// SPDX-License-Identifier: GPL-3.0-or-later
// Tells the session how the server browser and the post viewer open: the tool menu's "News Server",
// "Hacker Server" and "Chat Server" entries open their browsers, and titled texts (the welcome post,
// the trace-tracker help) open in a post viewer. Call once per session at start.
#pragma once

class GameSession;

void RegisterServerWindows(GameSession& session);
