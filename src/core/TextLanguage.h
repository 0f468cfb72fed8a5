// SPDX-License-Identifier: GPL-3.0-or-later
// The language of the game's texts: the windows' texts (through Qt's translation) and the world's
// data (posts, chat replies, game files). The player's choice (System, English, Deutsch) is a
// setting; by the time a game starts it has been resolved to one of these.
#pragma once

enum class TextLanguage {
    English,  // the game's own texts, exactly as written
    German,
};
