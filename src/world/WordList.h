// SPDX-License-Identifier: GPL-3.0-or-later
// The word list `id/x-09.imz` that host names and passwords are made of, read by line number
// (line 1 first). The game state keeps its lines (GameState::wordList): a generator call checks the
// file's inode, size and modification time (within one step of the game clock, only the first call
// does) and reads it again only when one changed, so a list replaced or edited while the game runs
// is still picked up. The other way, reading the file up to
// the wanted line at every use (LineReading::EachUse), is kept for comparison in the benchmark.
#pragma once
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/KeptFileLines.h"

// The word list's file in the asset folder.
inline constexpr const char* WordListFile = "x-09.imz";

// The generators draw line numbers up to this; lines after it are never read or kept.
constexpr int WordListLinesUsed = 1760;

// The word list as one generator call sees it.
class WordListView {
public:
    // The list at `path`, through the lines `kept` holds (or, reading at each use, the file).
    static WordListView open(KeptFileLines& kept, const std::filesystem::path& path);

    // Line `number` as written (without its line end); empty when the file cannot be read or
    // has fewer lines.
    std::optional<std::string> line(int number) const;

private:
    std::filesystem::path m_path;                          // read at every use when no snapshot
    std::shared_ptr<const std::vector<std::string>> m_lines;  // the kept snapshot
    bool m_opened = false;
};
