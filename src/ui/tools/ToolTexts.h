// SPDX-License-Identifier: GPL-3.0-or-later
// The texts of the tools' rules in the player's language: the rules report what the file browser
// shows as a value, and this is the one place that turns it into words.
#pragma once
#include <QString>

#include "rules/tools/FileTools.h"

// The file browser's status line: "No Files", "1 File", "2 Files (One Already Ripped)",
// "File #1 Selected" ...; empty for FileBrowserStatus::None.
QString FileBrowserStatusText(FileBrowserStatus status);
