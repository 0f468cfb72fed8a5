// SPDX-License-Identifier: GPL-3.0-or-later
// The words of the information servers in the player's language: each mode's heading and its
// information box. The rules know the modes; this is the one place that names them.
#pragma once
#include <optional>

#include <QString>

#include "rules/servers/ServerBrowserRules.h"

// "Hackers Server", "News Server", "Chat Server"; empty for ServerMode::None.
QString ServerHeadingText(ServerMode mode);

struct ServerInformationText {
    QString heading;
    QString text;  // line breaks are CR LF
};

// The information box of a mode; `rowCount` is the number of rows the browser shows (the chat
// text names it). Nothing for ServerMode::None.
std::optional<ServerInformationText> ServerInformation(ServerMode mode, int rowCount);
