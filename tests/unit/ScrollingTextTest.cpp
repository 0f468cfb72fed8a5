// SPDX-License-Identifier: GPL-3.0-or-later
// The main menu's scrolling text: which lines of fly.txt are kept and how the panel cycles them.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>

#include "rules/menu/ScrollingText.h"

namespace fs = std::filesystem;

namespace {

fs::path WriteTemp(const std::string& bytes)
{
    const fs::path file = fs::temp_directory_path() / ("corvexis-scrolling-" + std::to_string(std::random_device{}()) + ".txt");
    std::ofstream(file, std::ios::binary) << bytes;
    return file;
}

} // namespace

TEST(MenuScrollingText, ReadsNonBlankLinesUnchangedUpTo300)
{
    const fs::path file = WriteTemp("  first  \r\n\r\n   \r\nsecond\n;\r\n");
    EXPECT_EQ(ReadScrollingLines(file), (std::vector<std::string>{"  first  ", "second", ";"}));
    fs::remove(file);

    std::string many;
    for (int i = 1; i <= 305; ++i)
        many += "line " + std::to_string(i) + "\r\n";
    const fs::path big = WriteTemp(many);
    const std::vector<std::string> lines = ReadScrollingLines(big);
    ASSERT_EQ(lines.size(), 300u);
    EXPECT_EQ(lines.back(), "line 300");
    fs::remove(big);

    EXPECT_TRUE(ReadScrollingLines("/nonexistent/fly.txt").empty());
}

TEST(MenuScrollingText, CyclesThreeLinesWithASemicolonAsABlankLine)
{
    ScrollingText text({"one", " ; ", "three"});
    const auto& panel = text.panel();
    const std::size_t bottom = ScrollingPanelLines - 1;

    text.tick();
    EXPECT_EQ(panel[bottom], "one");
    text.tick();
    EXPECT_EQ(panel[bottom], "");
    EXPECT_EQ(panel[bottom - 1], "one");
    text.tick();
    text.tick();  // wraps back to the first line
    EXPECT_EQ(panel[bottom], "one");
    EXPECT_EQ(panel[bottom - 1], "three");
    EXPECT_EQ(panel[bottom - 2], "");
    EXPECT_EQ(panel[bottom - 3], "one");

    // Ticks 5 to 39: the panel now holds what ticks 6..39 showed, the oldest at the top.
    for (int i = 0; i < ScrollingPanelLines + 1; ++i)
        text.tick();
    EXPECT_EQ(panel[0], "three");
    EXPECT_EQ(panel[1], "one");
    EXPECT_EQ(panel[bottom], "three");
}

TEST(MenuScrollingText, NoStoredLinesLeaveThePanelEmpty)
{
    ScrollingText text;
    text.tick();
    for (const std::string& line : text.panel())
        EXPECT_EQ(line, "");
}
