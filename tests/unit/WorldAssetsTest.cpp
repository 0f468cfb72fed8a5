// SPDX-License-Identifier: GPL-3.0-or-later
// The game's own texts as the build stages them in the id folder: the word list, the game files,
// the welcome post and the CPU list keep the rules the game relies on.
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <set>

#include "core/GameState.h"
#include "core/Text.h"
#include "rules/game/NewAgent.h"
#include "world/GameFiles.h"
#include "world/TargetGeneration.h"

namespace {

GamePaths StagedPaths()
{
    GamePaths paths;
    paths.assetDir = CORVEXIS_TEST_ASSET_DIR;
    return paths;
}

std::vector<std::string> Lines(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

} // namespace

TEST(GameAssets, WordListHoldsEnoughPlainLowerCaseWords)
{
    const std::vector<std::string> lines = Lines(StagedPaths().assetFile("x-09.imz"));
    EXPECT_GE(lines.size(), 1800u);
    const std::regex Word("[a-z]+");
    std::set<std::string> distinct;
    for (const std::string& line : lines) {
        EXPECT_TRUE(std::regex_match(line, Word)) << line;
        distinct.insert(line);
    }
    EXPECT_EQ(distinct.size(), lines.size());

    // Two joined words make host names and 8-letter passwords the cracker can find.
    GameState state;
    state.paths = StagedPaths();
    state.worldRandom.seed(3);
    for (int i = 0; i < 2000; ++i) {
        EXPECT_TRUE(std::regex_match(MakeHostName(state), std::regex("[a-z]{6,}\\.(com|net|org)")));
        EXPECT_TRUE(std::regex_match(MakePassword(state), std::regex("[a-z]{8}")));
    }
}

TEST(GameAssets, GameFilesHaveAPriceAndAText)
{
    const GamePaths paths = StagedPaths();
    const std::vector<std::string> names = ListGameFiles(paths);
    EXPECT_GE(names.size(), 30u);
    int fewHundred = 0;
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        std::ifstream in(paths.filesDir() / name);
        std::string first;
        std::getline(in, first);
        const std::optional<std::int32_t> whole = WholeNumber(first);
        ASSERT_TRUE(whole);
        EXPECT_EQ(ReadFilePrice(paths, name), *whole);
        EXPECT_GT(*whole, 0);
        fewHundred += *whole >= 100 && *whole < 1000 ? 1 : 0;
        EXPECT_GE(ReadFileText(paths, name).size(), 40u);
    }
    EXPECT_GT(fewHundred * 2, static_cast<int>(names.size()));
}

TEST(GameAssets, WelcomePostAndCpuList)
{
    const GamePaths paths = StagedPaths();
    EXPECT_NE(ReadWelcomeText(paths).find("482690"), std::string::npos);

    const std::vector<std::string> lines = Lines(paths.assetFile("p-01.imz"));
    ASSERT_EQ(lines.size() % 2, 0u);
    EXPECT_GE(lines.size() / 2, 8u);
    std::int32_t lastSpeed = 100, lastPrice = 0;
    for (std::size_t i = 0; i < lines.size(); i += 2) {
        const std::optional<std::int32_t> speed = WholeNumber(lines[i]);
        const std::optional<std::int32_t> price = WholeNumber(lines[i + 1]);
        ASSERT_TRUE(speed && price) << lines[i] << " / " << lines[i + 1];
        EXPECT_GT(*speed, lastSpeed);  // in sale order, each faster and dearer than the last
        EXPECT_GT(*price, lastPrice);
        lastSpeed = *speed;
        lastPrice = *price;
    }
    EXPECT_EQ(WholeNumber(lines[0]), 133);
}
