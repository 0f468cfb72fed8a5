// SPDX-License-Identifier: GPL-3.0-or-later
// The game's command line, read before the window system starts, so that --help and --version
// answer without a display.
//   corvexis [--home DIR] [--menu]   corvexis --help   corvexis --version
// Qt's own options (-platform NAME, -display NAME, -style NAME, ...) are Qt's: the first reading
// passes whatever it does not know on to Qt, and once Qt has taken its own, what is left over is
// an error.
#pragma once
#include <string>
#include <vector>

struct GameArguments {
    std::string home;                  // --home DIR: the game folder (agents in DIR/saved)
    bool atMenu = false;               // --menu: start at the main menu (the game restarts so)
    bool help = false;                 // -h, --help
    bool version = false;              // -v, --version
    std::vector<std::string> unknown;  // arguments that are not the game's, in order
    std::string error;                 // a malformed option of the game's: "--home needs a folder"
};

// Reads the arguments after the program's name.
GameArguments ParseGameArguments(const std::vector<std::string>& arguments);

// The text --help prints.
std::string GameUsage();
