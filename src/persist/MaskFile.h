// SPDX-License-Identifier: GPL-3.0-or-later
// The mask file: the servers the agent has robbed, one record each. In memory it is the cracked
// table; on disk `saved/<codename>.msk`, written with the agent file and read when it is loaded.
#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "core/GameState.h"
#include "persist/AtomicFile.h"
#include "persist/LoadReport.h"

struct HeldLineFile;
class ScrambledFile;

enum class RecordOrigin { Play, MaskFileLoad };

// What one append to the cracked table did.
enum class CrackedOutcome {
    Recorded,      // counted, and stored while the table has room; nothing else is due
    ReachedElite,  // the 100th robbed server, appended during play: the win sequence is due
};

// Appends a copy of the record; owned follows the count. The 100th append during play reports
// ReachedElite and, for now, also raises the win event itself; appends from the mask-file loader
// never do either.
CrackedOutcome RecordCrackedServer(GameState& state, const ServerRecord& record,
                                   RecordOrigin origin = RecordOrigin::Play);

// The first record in the mask file on disk whose ip matches the target (trimmed, case-blind);
// a blank record when none. Reads the file, not the table: a new record is found after a save.
// Writes the state: a "crackedcount:" line read on the way sets the count, as loading does.
ServerRecord FindCrackedServer(GameState& state, std::string_view target);

// The scrambled records of the mask file; the save adds the pair's counter line and the closing
// empty line. Brings a count above 800 back to 800 first, so it writes the state.
std::string BuildMaskText(GameState& state);
// The same records added to a file being written.
void AppendMaskLines(GameState& state, ScrambledFile& file);

// What reading a mask file found besides its records.
struct MaskRead {
    bool opened = false;
    std::optional<std::uint64_t> saveCount;  // the file's save number, when it ends with one
};

// Reads the mask file at `path` into the cracked table, adding what it skipped to `report` under
// `fileName`: unknown lines, numbers that do not fit, records without their end line, a
// "crackedcount:" line that disagrees with the records, lines too long, a checksum that fails.
MaskRead LoadMaskFile(GameState& state, const std::filesystem::path& path, std::string_view fileName,
                      LoadReport& report);
// The same from the file's lines when `held` is set (read once for a load).
MaskRead LoadMaskFile(GameState& state, const std::filesystem::path& path, std::string_view fileName,
                      LoadReport& report, const HeldLineFile* held);
// The same for the agent's own mask file, `saved/<codename>.msk`; returns its save number.
std::optional<std::uint64_t> LoadMaskFile(GameState& state, LoadReport& report);

// Blanks repeated addresses among slots 1..100 and in one random window of 71 slots further on.
void PruneDuplicateCracked(GameState& state);

// The plain-text report the mask viewer shows. Brings a count above 800 back to 800 first.
std::string BuildMaskReport(GameState& state);
