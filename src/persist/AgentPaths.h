// SPDX-License-Identifier: GPL-3.0-or-later
// Where an agent's files live: `saved/<codename><extension>`, and the temporary files a save makes
// on the way. The codename was
// typed by a player or read from a file, so one that could reach outside `saved`, or could not name
// every one of these files, gives no path at all. Knows nothing of what the files hold.
#pragma once
#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

#include "core/GameState.h"
#include "persist/AtomicFile.h"

constexpr std::string_view AgentFileExtension = ".mlk";
constexpr std::string_view MaskFileExtension = ".msk";
constexpr std::string_view SoldFilesExtension = ".mls";
constexpr std::string_view LedgerFileExtension = ".mlh";

// The longest codename, in bytes, whose files can all be named: a file name holds at most 255
// bytes, and the longest of them is a save's temporary file ".<codename>.mlk.XXXXXX".
constexpr std::size_t MaxCodenameBytes = 255 - 12;

enum class CodenameFault {
    None,
    Unusable,          // empty, "." or "..", or holding / \ : | < > ? * " or NUL
    ControlCharacter,  // a byte below 32 or DEL: TAB, CR, ESC and the like
    TooLong,           // longer than MaxCodenameBytes
};

// Whether a codename, as it is stored (trimmed), can name the agent's files.
CodenameFault CheckCodenameForFiles(std::string_view codename);

// The codename with every control byte and backslash written as \xNN, safe to print on a terminal.
std::string PrintableCodename(std::string_view codename);

// `saved/<codename><extension>`; empty when the codename cannot safely name a file.
std::filesystem::path AgentFilePath(const GameState& state, std::string_view extension);
std::filesystem::path AgentFilePath(const std::filesystem::path& savedDir, std::string_view codename,
                                    std::string_view extension);

// Removes the temporary files that interrupted saves of this agent left in `savedDir`
// (".<codename>.mlk.XXXXXX" and ".<codename>.msk.XXXXXX"). Returns how many it removed.
int RemoveAgentTemporaries(const std::filesystem::path& savedDir, std::string_view codename);

// What a save reports when AgentFilePath gave no path.
FileResult UnusableCodenameFailure(const GameState& state);
