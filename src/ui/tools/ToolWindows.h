// SPDX-License-Identifier: GPL-3.0-or-later
// Tells the session how the password cracker, the file ripper and the connection window open: the
// tool-menu entries "Pass Cracker" and "File Ripper" and the connect button. Call once per session
// at program start (and in tests that open tools through the control center).
#pragma once

class GameSession;

void RegisterToolWindows(GameSession& session);
