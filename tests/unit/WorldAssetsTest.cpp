// SPDX-License-Identifier: GPL-3.0-or-later
// The game's own texts as the build stages them in the id folder: the word list, the game files,
// the welcome post and the CPU list keep the rules the game relies on.
#include <gtest/gtest.h>

#include <algorithm>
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

// Characters, not bytes: an umlaut is one.
std::size_t Utf8Length(const std::string& text)
{
    return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) { return (c & 0xC0) != 0x80; }));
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
        EXPECT_GE(ReadFileText(paths, name, TextLanguage::English).size(), 40u);
    }
    EXPECT_GT(fewHundred * 2, static_cast<int>(names.size()));
}

// The German set mirrors the English one: every game file has a German text (a machine's output,
// such as a log, stays as the machine wrote it) and the same price line, and no line of it is split by a comma the reader takes for an item's end; the welcome
// post and the menu's scrolling text are there and fit as the English ones fit.
TEST(GameAssets, TheGermanSetMirrorsTheEnglishOne)
{
    const GamePaths paths = StagedPaths();
    const std::vector<std::string> names = ListGameFiles(paths);
    const std::filesystem::path germanFiles = paths.assetDir / GamePaths::GermanFolder / GamePaths::GameFilesFolder;
    std::vector<std::string> germanNames;
    for (const auto& entry : std::filesystem::directory_iterator(germanFiles))
        germanNames.push_back(entry.path().filename().string());
    std::sort(germanNames.begin(), germanNames.end());
    EXPECT_EQ(germanNames, names);
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        const std::vector<std::string> english = Lines(paths.filesDir() / name);
        const std::vector<std::string> german = Lines(germanFiles / name);
        ASSERT_FALSE(german.empty());
        EXPECT_EQ(german.front(), english.front());
        const std::string text = ReadFileText(paths, name, TextLanguage::German);
        std::size_t shownLines = 0;
        for (std::size_t at = text.find("\r\n"); at != std::string::npos; at = text.find("\r\n", at + 2))
            ++shownLines;
        EXPECT_EQ(shownLines, german.size() - 1) << text;
    }

    const std::string welcome = ReadWelcomeText(paths, TextLanguage::German);
    EXPECT_NE(welcome, ReadWelcomeText(paths, TextLanguage::English));
    EXPECT_NE(welcome.find("482690"), std::string::npos);

    const auto longest = [](const std::vector<std::string>& lines) {
        std::size_t most = 0;
        for (const std::string& line : lines)
            most = std::max(most, Utf8Length(line));
        return most;
    };
    const std::filesystem::path germanScroll = paths.assetFileIn(TextLanguage::German, "fly.txt");
    ASSERT_NE(germanScroll, paths.assetFile("fly.txt"));
    EXPECT_LE(longest(Lines(germanScroll)), longest(Lines(paths.assetFile("fly.txt"))));

    // The German handbook beside the English one, with the same sections its links lead to.
    const std::filesystem::path stage = paths.assetDir.parent_path();
    const auto anchors = [](const std::filesystem::path& page) {
        std::ifstream in(page);
        const std::string html((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        static const std::regex Anchor(R"re((id|href)="#?([a-z]+)")re");
        std::vector<std::string> found;
        for (auto it = std::sregex_iterator(html.begin(), html.end(), Anchor); it != std::sregex_iterator(); ++it)
            found.push_back((*it)[0].str());
        return found;
    };
    const std::vector<std::string> englishAnchors = anchors(stage / "support.html");
    EXPECT_GE(englishAnchors.size(), 14u);
    EXPECT_EQ(anchors(stage / "support.de.html"), englishAnchors);
    EXPECT_TRUE(std::filesystem::is_regular_file(stage / "support.css"));  // the look both pages link
}

TEST(GameAssets, WelcomePostAndCpuList)
{
    const GamePaths paths = StagedPaths();
    EXPECT_NE(ReadWelcomeText(paths, TextLanguage::English).find("482690"), std::string::npos);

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
