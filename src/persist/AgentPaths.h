// Where an agent's files live: `saved/<codename><extension>`. The codename was typed by a player or
// read from a file, so one that could reach outside `saved` gives no path at all. Knows nothing of
// what the files hold.
#pragma once
#include <filesystem>
#include <string>
#include <string_view>

#include "core/GameState.h"
#include "persist/AtomicFile.h"

constexpr std::string_view AgentFileExtension = ".mlk";
constexpr std::string_view MaskFileExtension = ".msk";
constexpr std::string_view SoldFilesExtension = ".mls";

// `saved/<codename><extension>`; empty when the codename cannot safely name a file.
std::filesystem::path AgentFilePath(const GameState& state, std::string_view extension);

// What a save reports when AgentFilePath gave no path.
FileResult UnusableCodenameFailure(const GameState& state);
