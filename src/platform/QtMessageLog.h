// SPDX-License-Identifier: GPL-3.0-or-later
// Qt's own messages (its platform plugin's warnings, fonts, pictures) go to the game's log.
#pragma once
#include <string>

// From now on every Qt message is written to the game's log (GameLog.h). Until QtHasStarted() they
// are not shown on the terminal: should Qt fail to start (no display to open a window on), the
// player sees `startFailure` with Qt's last message as one line, and the program ends with status
// 1 instead of aborting.
void RouteQtMessagesToLog(std::string startFailure);

// Qt has started: its messages are shown on the terminal too, as Qt shows them, and a fatal one
// aborts the program as Qt's does.
void QtHasStarted();
