// Sign-up of a new agent: the four checks of the new-agent box with their messages, the new
// agent's game state with its first save, and the welcome post's text.
#pragma once
#include <filesystem>
#include <optional>
#include <string>

#include "core/GameState.h"

struct SignUpRejection {
    std::string heading;  // "Corvexis response..."
    std::string text;     // the failing check's line, an empty line, and the resubmit request
};

// The first failing check, in order: location, codename, e-mail (each trimmed, empty), then the
// untrimmed codename holding a forbidden character, then the trimmed codename holding a control
// character or being too long to name its files. Empty when all pass.
std::optional<SignUpRejection> CheckSignUp(const std::string& codename, const std::string& location,
                                           const std::string& email);

// Refuses a codename whose agent file already exists in `savedDir` (the same file name, as the file
// system compares them), naming Load Agent; empty when the codename is free.
std::optional<SignUpRejection> CheckCodenameFree(const std::filesystem::path& savedDir, const std::string& codename);

// Fills the state of a new agent from the trimmed texts (holding no file) and writes the first
// agent file.
void CreateAgentState(GameState& state, const std::string& codename, const std::string& location,
                      const std::string& email);

// Every line of id/x-10.imz, trimmed, each followed by a line break; empty when unreadable.
std::string ReadWelcomeText(const GamePaths& paths);
