// The agent file: writing the whole game state (but the cracked table, which goes to the mask
// file saved with it as one step) and reading it back. Every line is scrambled with the line codec.
// A load reports what it had to skip or mend, line by line, and never changes a file but to finish
// a pair that an interrupted save left half written.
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
// adds the counter line of the pair after them.
std::vector<std::string> BuildAgentLines(const GameState& state);

// Prunes duplicate cracked records, then replaces the agent file and the mask file as one step,
// keeping the pair it replaces as the previous save when that pair is a good one. The result says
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

// The full load: finish a half-written pair and remove temporary files of interrupted saves, read,
// copy the agent record into the state, rebuild chat users and public files, read the mask file.
// Fails, leaving the agent untouched, when the file cannot be opened or names a codename that
// cannot name its files. A load whose report is not clean leaves the pair unkept: the next save
// does not make a damaged pair the previous save.
AgentLoad LoadAgentFile(GameState& state, const std::filesystem::path& path);

// The agent's pair of files and their kept copies, by the agent file's path.
bool HasPreviousSave(const std::filesystem::path& agentFile);
FileResult RestorePreviousSave(const std::filesystem::path& agentFile);
