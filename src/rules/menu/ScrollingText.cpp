// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules/menu/ScrollingText.h"

#include "core/Text.h"
#include "persist/AtomicFile.h"

std::vector<std::string> ReadScrollingLines(const std::filesystem::path& file)
{
    std::vector<std::string> lines;
    const FileText text = ReadWholeFile(file);
    if (!text.opened)
        return lines;
    // Blank lines are dropped, but each kept line keeps its own spacing; the cap counts only kept
    // lines, so blanks do not use up the 300.
    for (std::string& line : SplitLines(text.bytes)) {
        if (Trim(line).empty())
            continue;
        lines.push_back(std::move(line));
        if (lines.size() == static_cast<std::size_t>(MaxScrollingLines))
            break;
    }
    return lines;
}

void ScrollingText::tick()
{
    if (m_lines.empty())
        return;
    const std::string& line = m_lines[static_cast<std::size_t>(m_next)];
    // With three stored lines, m_next runs 0, 1, 2, 0, ...
    m_next = (m_next + 1) % static_cast<int>(m_lines.size());
    scrollIn(line);
}

void ScrollingText::scrollIn(const std::string& line)
{
    for (std::size_t i = 0; i + 1 < m_panel.size(); ++i)
        m_panel[i] = std::move(m_panel[i + 1]);
    // The panel starts as 34 empty strings, so the first ticks fill it from the bottom while the
    // lines above stay empty.
    m_panel.back() = Trim(line) == ";" ? std::string() : line;
}
