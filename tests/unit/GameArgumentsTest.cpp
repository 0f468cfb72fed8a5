// SPDX-License-Identifier: GPL-3.0-or-later
// The game's command line, read before Qt starts: its own options in both spellings, a --home
// without its folder, and whatever is not the game's left for Qt.
#include <gtest/gtest.h>

#include "GameArguments.h"

TEST(GameArguments, ReadsTheGamesOptionsAndLeavesTheRestToQt)
{
    const struct {
        std::vector<std::string> arguments;
        std::string home;
        bool atMenu, help, version;
        std::vector<std::string> unknown;
        std::string error;
    } cases[] = {
        {{}, "", false, false, false, {}, ""},
        {{"--home", "/tmp/a b"}, "/tmp/a b", false, false, false, {}, ""},
        {{"--home=/tmp/x", "--menu"}, "/tmp/x", true, false, false, {}, ""},
        {{"--help"}, "", false, true, false, {}, ""},
        {{"-h"}, "", false, true, false, {}, ""},
        {{"--version"}, "", false, false, true, {}, ""},
        {{"-v"}, "", false, false, true, {}, ""},
        // Qt's own options and their values pass through; Qt takes them before the second reading.
        {{"-platform", "offscreen", "--home", "h"}, "h", false, false, false, {"-platform", "offscreen"}, ""},
        {{"--bogus"}, "", false, false, false, {"--bogus"}, ""},
        // A folder named like an option is still the folder.
        {{"--home", "--menu"}, "--menu", false, false, false, {}, ""},
        {{"--home"}, "", false, false, false, {}, "--home needs a folder"},
        {{"--home="}, "", false, false, false, {}, "--home needs a folder"},
        {{"--home", ""}, "", false, false, false, {}, "--home needs a folder"},
    };
    for (const auto& c : cases) {
        const GameArguments parsed = ParseGameArguments(c.arguments);
        std::string shown;
        for (const std::string& argument : c.arguments)
            shown += "[" + argument + "]";
        EXPECT_EQ(parsed.home, c.home) << shown;
        EXPECT_EQ(parsed.atMenu, c.atMenu) << shown;
        EXPECT_EQ(parsed.help, c.help) << shown;
        EXPECT_EQ(parsed.version, c.version) << shown;
        EXPECT_EQ(parsed.unknown, c.unknown) << shown;
        EXPECT_EQ(parsed.error, c.error) << shown;
    }
}
