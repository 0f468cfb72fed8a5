// The agent file: writing the whole game state (but the cracked table, which goes to the mask
// file written right after) and reading it back. Every line is scrambled with the line codec.
#pragma once
#include <filesystem>
#include <string>
#include <vector>

#include "core/GameState.h"
#include "persist/AtomicFile.h"

// The plain lines of the agent file, in the order they are written (without line ends).
std::vector<std::string> BuildAgentLines(const GameState& state);

// Prunes duplicate cracked records, then replaces the agent file and the mask file.
FileResult SaveAgentFile(GameState& state);

// Creates `saved` when missing, then SaveAgentFile.
FileResult MakeSavedFolderAndSave(GameState& state);

struct AgentReadResult {
    bool opened = false;
    AgentRecord agent;
};

// Reads one agent file into the world tables (posts, servers, clock, tools, gxfile, saved quick
// list) and returns its agent record. The main menu's preview uses it too.
AgentReadResult ReadAgentFile(GameState& state, const std::filesystem::path& path);

// The full load: read, copy the agent record into the state, rebuild chat users and public files,
// read the mask file. Fails, leaving the agent untouched, when the file cannot be opened or names
// a codename that is not a usable file name.
FileResult LoadAgentFile(GameState& state, const std::filesystem::path& path);
