// Hooks the server browser and the post viewer into the control center: its tool menu's
// "News Server", "Hacker Server" and "Chat Server" entries open their browsers, and its titled
// texts (the welcome post, the trace-tracker help) open in a post viewer. Call once at start.
#pragma once

void RegisterServerWindows();
