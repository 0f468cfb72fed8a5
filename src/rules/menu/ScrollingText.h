// SPDX-License-Identifier: GPL-3.0-or-later
// The scrolling text panel of the main menu: 34 lines that move up one line on every tick, the new
// line entering at the bottom. Its lines come from id/fly.txt; a line ";" stands for an empty one.
#pragma once
#include <array>
#include <filesystem>
#include <string>
#include <vector>

constexpr int ScrollingPanelLines = 34;
constexpr int MaxScrollingLines = 300;

// The first 300 lines of the file that are not blank after trimming, unchanged; empty when the
// file cannot be read.
std::vector<std::string> ReadScrollingLines(const std::filesystem::path& file);

class ScrollingText {
public:
    ScrollingText() = default;
    explicit ScrollingText(std::vector<std::string> lines) : m_lines(std::move(lines)) {}

    // One tick of the menu's scroll timer: the next stored line (wrapping after the last) scrolls
    // in. With no stored lines nothing moves.
    void tick();

    // Moves every line up by one (the top line is lost) and puts `line` at the bottom; a line
    // that is ";" after trimming shows as an empty line.
    void scrollIn(const std::string& line);

    const std::array<std::string, ScrollingPanelLines>& panel() const { return m_panel; }
    int storedLineCount() const { return static_cast<int>(m_lines.size()); }

private:
    std::vector<std::string> m_lines;
    std::array<std::string, ScrollingPanelLines> m_panel{};
    int m_next = 0;  // index into m_lines of the line the next tick shows
};
