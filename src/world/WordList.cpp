// SPDX-License-Identifier: GPL-3.0-or-later
#include "world/WordList.h"

#include <fstream>

#include "core/Text.h"

WordListView WordListView::open(KeptFileLines& kept, const std::filesystem::path& path)
{
    WordListView view;
    view.m_path = path;
    // Reading at each use takes no snapshot: m_lines stays null and line() works from m_path
    // alone.
    if (kept.reading() == LineReading::EachUse) {
        view.m_opened = true;  // every line() call opens the file and finds out
        return view;
    }
    view.m_lines = kept.lines(path, WordListLinesUsed);
    // A null snapshot from kept leaves the view closed, so every line() call answers nothing.
    view.m_opened = view.m_lines != nullptr;
    return view;
}

std::optional<std::string> WordListView::line(int number) const
{
    if (!m_opened || number < 1 || number > WordListLinesUsed)
        return std::nullopt;
    if (m_lines) {
        if (number > static_cast<int>(m_lines->size()))
            return std::nullopt;
        return (*m_lines)[static_cast<std::size_t>(number - 1)];
    }
    std::ifstream in(m_path, std::ios::binary);
    std::string text;
    for (int current = 1; current <= number; ++current)
        if (!ReadTextLine(in, text))
            return std::nullopt;
    return text;
}
