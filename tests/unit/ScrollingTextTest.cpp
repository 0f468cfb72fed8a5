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
    const fs::path file = fs::temp_directory_path() / ("corvexis-fly-" + std::to_string(std::random_device{}()) + ".txt");
    std::ofstream(file, std::ios::binary) << bytes;
    return file;
}

} // namespace

TEST(MenuFlyText, ReadsNonBlankLinesUnchangedUpTo300)
{
    const fs::path file = WriteTemp("  first  \r\n\r\n   \r\nsecond\n;\r\n");
    EXPECT_EQ(ReadFlyLines(file), (std::vector<std::string>{"  first  ", "second", ";"}));
    fs::remove(file);

    std::string many;
    for (int i = 1; i <= 305; ++i)
        many += "line " + std::to_string(i) + "\r\n";
    const fs::path big = WriteTemp(many);
    const std::vector<std::string> lines = ReadFlyLines(big);
    ASSERT_EQ(lines.size(), 300u);
    EXPECT_EQ(lines.back(), "line 300");
    fs::remove(big);

    EXPECT_TRUE(ReadFlyLines("/nonexistent/fly.txt").empty());
}

TEST(MenuFlyText, CyclesThreeLinesWithASemicolonAsABlankLine)
{
    ScrollingText fly({"one", " ; ", "three"});
    const auto& panel = fly.Panel();
    const std::size_t bottom = FlyPanelLines - 1;

    fly.Tick();
    EXPECT_EQ(panel[bottom], "one");
    fly.Tick();
    EXPECT_EQ(panel[bottom], "");
    EXPECT_EQ(panel[bottom - 1], "one");
    fly.Tick();
    fly.Tick();  // wraps back to the first line
    EXPECT_EQ(panel[bottom], "one");
    EXPECT_EQ(panel[bottom - 1], "three");
    EXPECT_EQ(panel[bottom - 2], "");
    EXPECT_EQ(panel[bottom - 3], "one");

    // Ticks 5 to 39: the panel now holds what ticks 6..39 showed, the oldest at the top.
    for (int i = 0; i < FlyPanelLines + 1; ++i)
        fly.Tick();
    EXPECT_EQ(panel[0], "three");
    EXPECT_EQ(panel[1], "one");
    EXPECT_EQ(panel[bottom], "three");
}

TEST(MenuFlyText, NoStoredLinesLeaveThePanelEmpty)
{
    ScrollingText fly;
    fly.Tick();
    for (const std::string& line : fly.Panel())
        EXPECT_EQ(line, "");
}
