// SPDX-License-Identifier: GPL-3.0-or-later
// The player's words for a file that could not be read or written: the one place a FileResult's
// failure kind becomes translated text, for the menu, the saves, the dark market and the dossier.
#pragma once
#include <QString>

#include "persist/AtomicFile.h"

// What went wrong with a file, as the player is told: "The agent file ace.mlk could not be opened.";
// the English message of the result when it names no failure the game words.
QString FileResultText(const FileResult& result);
