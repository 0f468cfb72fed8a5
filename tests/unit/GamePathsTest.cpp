// SPDX-License-Identifier: GPL-3.0-or-later
// Where the game finds its pictures and texts: a --home folder first, then the program's own
// folder, then an installation's share folder beside its bin folder, wherever it was installed.
// The build's staging folder is for the programs of the build tree only; a program copied
// elsewhere without its data says where it looked.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "core/GamePaths.h"
#include "TempHome.h"

namespace {

const std::filesystem::path BuildStage = std::filesystem::path(CORVEXIS_TEST_BIN_DIR);

bool Searched(const GameDataSearch& search, const std::filesystem::path& place)
{
    return std::find(search.searched.begin(), search.searched.end(), place) != search.searched.end();
}

} // namespace

TEST(GamePaths, AnInstalledGameFindsItsDataBesideItsProgramFolder)
{
    TempHome prefix;
    std::filesystem::create_directories(prefix.dir() / "bin");
    std::filesystem::create_directories(prefix.dir() / "share/corvexis/id");
    const GameDataSearch installed = GamePaths::find("", prefix.dir() / "bin");
    EXPECT_TRUE(installed.found);
    EXPECT_EQ(installed.paths.assetDir, prefix.dir() / "share/corvexis/id");
    EXPECT_EQ(installed.paths.helpPage, prefix.dir() / "share/corvexis/support.html");

    // The program's own folder wins (a build's staging folder), and --home before both.
    std::filesystem::create_directories(prefix.dir() / "bin/id");
    EXPECT_EQ(GamePaths::resolve("", prefix.dir() / "bin").assetDir, prefix.dir() / "bin/id");
    TempHome home;
    std::filesystem::create_directories(home.dir() / "id");
    const GamePaths own = GamePaths::resolve(home.dir().string(), prefix.dir() / "bin");
    EXPECT_EQ(own.assetDir, home.dir() / "id");
    EXPECT_EQ(own.savedDir, home.dir() / "saved");
}

TEST(GamePaths, ACopiedProgramWithoutDataSaysWhereItLookedAndNeverUsesTheBuild)
{
    TempHome elsewhere;
    const std::filesystem::path programDir = elsewhere.dir() / "games";
    std::filesystem::create_directories(programDir);
    const GameDataSearch copied = GamePaths::find("", programDir);

    EXPECT_FALSE(Searched(copied, BuildStage));
    EXPECT_NE(copied.paths.assetDir, BuildStage / "id");
    ASSERT_TRUE(Searched(copied, programDir));
    ASSERT_TRUE(Searched(copied, elsewhere.dir() / "share/corvexis"));
    // Whatever else was searched (the configured install prefix, which may hold a real install on
    // this machine), the message names every place, in the order searched.
    if (!copied.found) {
        std::string expected = "game data not found in: " + programDir.string() + ", "
            + (elsewhere.dir() / "share/corvexis").string();
        EXPECT_EQ(copied.notFoundMessage().substr(0, expected.size()), expected);
        for (const std::filesystem::path& place : copied.searched)
            EXPECT_NE(copied.notFoundMessage().find(place.string()), std::string::npos) << place;
    }
}

TEST(GamePaths, AProgramInsideTheBuildTreeFallsBackToTheStagingFolder)
{
    // A folder of the build tree without data of its own, as a program built outside bin/ would be.
    const std::filesystem::path inBuild = BuildStage.parent_path() / "CMakeFiles";
    const GameDataSearch search = GamePaths::find("", inBuild);
    EXPECT_TRUE(Searched(search, BuildStage));
    EXPECT_TRUE(search.found);
}

TEST(GamePaths, TheLogLivesInTheStateFolder)
{
    const char* saved = std::getenv("XDG_STATE_HOME");
    const std::string before = saved ? saved : "";
    setenv("XDG_STATE_HOME", "/tmp/state-of-test", 1);
    EXPECT_EQ(GameLogDir(), "/tmp/state-of-test/corvexis");
    unsetenv("XDG_STATE_HOME");
    const char* home = std::getenv("HOME");
    if (home && *home) {
        EXPECT_EQ(GameLogDir(), std::filesystem::path(home) / ".local/state/corvexis");
    }
    if (saved)
        setenv("XDG_STATE_HOME", before.c_str(), 1);
}

TEST(GamePaths, TheGermanSetIsReadWhereItHoldsTheFileAndTheEnglishOneElsewhere)
{
    TempHome home;
    home.write("id/x-10.imz", "en");
    home.write("id/fly.txt", "en");
    home.write("id/de/x-10.imz", "de");
    home.write("id/de/files/memo.txt", "de");  // a German copy of a file the English set lacks
    home.write("support.html", "en");
    const GamePaths paths = GamePaths::inFolder(home.dir());
    const std::filesystem::path id = home.dir() / "id";

    const struct {
        TextLanguage language;
        const char* relative;
        std::filesystem::path expected;
    } cases[] = {
        {TextLanguage::German, "x-10.imz", id / "de/x-10.imz"},
        {TextLanguage::German, "fly.txt", id / "fly.txt"},               // no German copy
        {TextLanguage::German, "files/memo.txt", id / "de/files/memo.txt"},
        {TextLanguage::German, "files/none.txt", id / "files/none.txt"},  // missing in both: the English path
        {TextLanguage::English, "x-10.imz", id / "x-10.imz"},
        {TextLanguage::English, "files/memo.txt", id / "files/memo.txt"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.relative);
        EXPECT_EQ(paths.assetFileIn(c.language, c.relative), c.expected);
    }

    // The handbook: the German page once it is there, the English one before and in English.
    EXPECT_EQ(paths.helpPageIn(TextLanguage::German), home.dir() / "support.html");
    home.write("support.de.html", "de");
    EXPECT_EQ(paths.helpPageIn(TextLanguage::German), home.dir() / "support.de.html");
    EXPECT_EQ(paths.helpPageIn(TextLanguage::English), home.dir() / "support.html");
}
