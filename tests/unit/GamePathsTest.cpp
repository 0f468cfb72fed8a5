// Where the game finds its pictures and texts: a --home folder first, then the program's own
// folder, then an installation's share folder beside its bin folder, wherever it was installed.
#include <gtest/gtest.h>

#include "core/GamePaths.h"
#include "TempHome.h"

TEST(GamePaths, AnInstalledGameFindsItsDataBesideItsProgramFolder)
{
    TempHome prefix;
    std::filesystem::create_directories(prefix.dir() / "bin");
    std::filesystem::create_directories(prefix.dir() / "share/corvexis/id");
    const GamePaths installed = GamePaths::resolve("", prefix.dir() / "bin");
    EXPECT_EQ(installed.assetDir, prefix.dir() / "share/corvexis/id");
    EXPECT_EQ(installed.helpPage, prefix.dir() / "share/corvexis/support.html");

    // The program's own folder wins (a build's staging folder), and --home before both.
    std::filesystem::create_directories(prefix.dir() / "bin/id");
    EXPECT_EQ(GamePaths::resolve("", prefix.dir() / "bin").assetDir, prefix.dir() / "bin/id");
    TempHome home;
    std::filesystem::create_directories(home.dir() / "id");
    const GamePaths own = GamePaths::resolve(home.dir().string(), prefix.dir() / "bin");
    EXPECT_EQ(own.assetDir, home.dir() / "id");
    EXPECT_EQ(own.savedDir, home.dir() / "saved");
}
