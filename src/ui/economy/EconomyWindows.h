// SPDX-License-Identifier: GPL-3.0-or-later
// The tool-menu entries of the economy: "Dark Market", "Software" and "Hardware".
#pragma once

class GameSession;

void RegisterEconomyWindows(GameSession& session);
