// SPDX-License-Identifier: GPL-3.0-or-later
#include "GameArguments.h"

// Options may come in any order and repeat: a later --home replaces an earlier one, and the flags
// only ever turn on.
GameArguments ParseGameArguments(const std::vector<std::string>& arguments)
{
    GameArguments parsed;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        if (argument == "-h" || argument == "--help" || argument == "-?") {
            parsed.help = true;
        } else if (argument == "-v" || argument == "--version") {
            parsed.version = true;
        } else if (argument == "--menu") {
            parsed.atMenu = true;
        } else if (argument == "--home") {
            // A --home that is last, or followed by an empty argument, stops the reading at once,
            // so any arguments after it stay unread.
            if (i + 1 == arguments.size() || arguments[i + 1].empty()) {
                parsed.error = "--home needs a folder";
                return parsed;
            }
            // Taking the next argument with ++i keeps it from being read as an option: "--home -v"
            // sets home to "-v" and leaves version off.
            parsed.home = arguments[++i];
        } else if (argument.starts_with("--home=")) {
            // The seven characters of "--home=" are skipped, so "--home=/tmp/g" gives "/tmp/g".
            parsed.home = argument.substr(7);
            if (parsed.home.empty()) {
                parsed.error = "--home needs a folder";
                return parsed;
            }
        } else {
            // Anything not recognised is kept rather than refused, leaving the caller to decide.
            parsed.unknown.push_back(argument);
        }
    }
    return parsed;
}

std::string GameUsage()
{
    return "Usage: corvexis [--home DIR] [--menu]\n"
           "Corvexis Hacker, a hacking simulation game.\n"
           "\n"
           "Options:\n"
           "  --home DIR     Use DIR as the game folder: agents in DIR/saved, and the game's\n"
           "                 pictures, texts and music from DIR/id when it has one.\n"
           "                 CORVEXIS_HOME=DIR does the same.\n"
           "  --menu         Start at the main menu instead of the start screen.\n"
           "  -h, --help     Show this help and exit.\n"
           "  -v, --version  Show the version and exit.\n"
           "\n"
           "Qt's own options, such as -platform NAME or -display NAME, are passed on to Qt.\n"
           "Agents are kept in $XDG_DATA_HOME/corvexis/saved, the log of the last two runs in\n"
           "$XDG_STATE_HOME/corvexis. See corvexis(6).\n";
}
