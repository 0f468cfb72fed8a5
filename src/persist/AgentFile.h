// SPDX-License-Identifier: GPL-3.0-or-later
// The agent file: writing the whole game state (but the cracked table, which goes to the mask
// file saved with it as one step) and reading it back. Every line is scrambled with the line codec;
// both files end with the save's number and a checksum of their lines. A load reports what it had to
// skip or mend, line by line, and never changes a file but to finish a pair that an interrupted save
// left half written; read only, it changes nothing at all.
#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "core/GameState.h"
#include "persist/AtomicFile.h"
#include "persist/LoadReport.h"

// The plain lines of the agent file, in the order they are written (without line ends). The save
// adds the counter line of the pair and the checksum line after them.
std::vector<std::string> BuildAgentLines(const GameState& state);

// Prunes duplicate cracked records, finishes an earlier save of the agent that was cut off on the
// way, then replaces the agent file and the mask file as one step, keeping the pair it replaces as
// the previous save when that pair is a good one: the pair this game loaded clean or saved, or one
// it did not load (the agent came from a copy of its file) that is whole on disk. The result says
// why a save failed, in words a window can show. `writer`, when set, writes the files (tests).
FileResult SaveAgentFile(GameState& state);
FileResult SaveAgentFile(GameState& state, const ChunkWriter& writer);

// Creates `saved` when missing, then SaveAgentFile.
FileResult MakeSavedFolderAndSave(GameState& state);

struct AgentReadResult {
    bool opened = false;
    AgentRecord agent;
    LoadReport report;                      // lines skipped or changed
    std::optional<std::uint64_t> saveCount; // the file's save number, when it ends with one
};

// Reads one agent file into the world tables (posts, servers, clock, tools, the held file, saved quick
// list) and returns its agent record. The main menu's preview uses it too. A clock outside its
// ranges is brought into them.
AgentReadResult ReadAgentFile(GameState& state, const std::filesystem::path& path);

// A load's outcome: whether it happened, and what it skipped on the way.
struct AgentLoad : FileResult {
    LoadReport report;
};

enum class LoadMode {
    Repair,    // the game's load, by a game that holds the agent's lock: it mends the pair on disk first
    ReadOnly,  // a look that writes nothing (`corvexis-save check`, the menu's look before it asks):
               // it reads what the load would read and says what the load would mend
};

// The full load of the pair of the file chosen, "x.mlk" with "x.msk": finish a half-written pair
// and remove temporary files of interrupted saves (or, read only, read what that would give), read,
// copy the agent record into the state, rebuild chat users and public files, read the mask file.
// The report names the files chosen. Fails, leaving the agent untouched, when the file cannot be
// opened or names a codename that cannot name its files. A load whose report is not clean leaves
// the pair unkept: the next save does not make a damaged pair the previous save. An older save
// (its files carry no save number) has its server table put in age order, oldest first.
AgentLoad LoadAgentFile(GameState& state, const std::filesystem::path& path, LoadMode mode = LoadMode::Repair);

// Whether the agent file's pair has a previous save that loads clean.
bool HasPreviousSave(const std::filesystem::path& agentFile);
// Puts the previous save of the agent file's pair back in place of the pair.
FileResult RestorePreviousSave(const std::filesystem::path& agentFile);
