// SPDX-License-Identifier: GPL-3.0-or-later
// Tells the session how the tools that attack nothing open: the two IP lookups ("Basic Lookup",
// "IP Lookup"), the automatic proxy ("Auto Proxy") and the control center's mask-file button.
// RegisterToolWindows calls it.
#pragma once

class GameSession;

void RegisterSupportToolWindows(GameSession& session);
