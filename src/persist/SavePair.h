// The agent file and the mask file of one save, written as one step. Both carry the number of the
// save as their last line ("savecount:" + number), so a reader can tell whether the two belong
// together and whether a file is whole. A save stages both new files in full before it renames
// either; a save cut off between the two renames leaves the partner's temporary file, from which
// the next load completes the pair. Each save first keeps the pair it replaces, when that pair is
// a good one, as the previous save (".bak" beside each file), which the player can restore.
#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "persist/AtomicFile.h"
#include "persist/LoadReport.h"

constexpr std::string_view SaveCountKey = "savecount:";

// The plain counter line of save `count`.
std::string SaveCountLine(std::uint64_t count);
// The number of a plain "savecount:" line; empty when the line is none or its number is damaged.
std::optional<std::uint64_t> ReadSaveCount(std::string_view plainLine);
// The number of the last counter line of a scrambled file; empty when it has none (a file cut
// short, or one written before files carried the number). Written last, it is the first to go.
std::optional<std::uint64_t> FileSaveCount(std::string_view bytes);

struct PairPaths {
    std::filesystem::path agent;
    std::filesystem::path mask;
};

struct PairBytes {
    std::string agent;  // scrambled, counter line included
    std::string mask;
};

enum class KeepPrevious { No, Yes };

// Keeps the pair on disk as the previous save (when asked and both files exist), stages both new
// files, renames them over the old ones and flushes the folder. A failure before the first rename
// leaves the old pair as it was; `writer`, when set, writes the staged files' bytes (tests).
FileResult WriteAgentPair(const PairPaths& paths, const PairBytes& bytes, KeepPrevious keep,
                          const ChunkWriter& writer = {});

// Before a load: when the two files carry different numbers, or one lacks its number, completes
// the newest pair that a whole file and a whole temporary file of an interrupted save make
// together, and says so in the report. Then removes the agent's temporary files.
void RepairAgentPair(const std::filesystem::path& savedDir, std::string_view codename, LoadReport& report);

// The save number of the pair on disk once it is in step; empty for a pair without numbers.
std::optional<std::uint64_t> PairSaveCount(const PairPaths& paths);

// Whether both kept copies exist and belong together.
bool HasPreviousSave(const PairPaths& paths);
// Puts the kept copies back in place of the pair; the copies stay.
FileResult RestorePreviousSave(const PairPaths& paths);
