// The mask file: the servers the agent has robbed, one record each. In memory it is the cracked
// table; on disk `saved/<codename>.msk`, written with the agent file and read when it is loaded.
#pragma once
#include <string>
#include <string_view>

#include "core/GameState.h"
#include "persist/AtomicFile.h"

enum class RecordOrigin { Play, MaskFileLoad };

// Appends a copy of the record; owned follows the count. The 100th append during play raises
// the win event; appends from the mask-file loader never do.
void RecordCrackedServer(GameState& state, const ServerRecord& record,
                         RecordOrigin origin = RecordOrigin::Play);

// The first record in the mask file on disk whose ip matches the target (trimmed, case-blind);
// a blank record when none. Reads the file, not the table: a new record is found after a save.
ServerRecord FindCrackedServer(GameState& state, std::string_view target);

std::string BuildMaskText(GameState& state);
FileResult SaveMaskFile(GameState& state);
void LoadMaskFile(GameState& state);

// Blanks repeated addresses among slots 1..100 and in one random window of 71 slots further on.
void PruneDuplicateCracked(GameState& state);

// The plain-text report the mask viewer shows.
std::string BuildMaskReport(GameState& state);
