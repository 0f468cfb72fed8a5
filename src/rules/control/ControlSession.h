// SPDX-License-Identifier: GPL-3.0-or-later
// What the control center does to the game state on its own account: opening it resets what lives
// only while it is open, and each save of the agent tells the player what became of it.
#pragma once
#include "core/GameState.h"

// Tool windows may open again, the quick list comes back from the agent file, the trace starts
// afresh (no proxy either), no cracked password shows, and no crack, file offer or stored file
// carries over: a held file loaded with the agent shows in the ripper but is not stored.
void OpenControlSession(GameState& state);

// Why the control center saves: the autosave every minute, the SAVE GAME image, or leaving.
enum class SaveOccasion { Autosave, SaveButton, Leaving };

// What the status line says of a save, naming the file: "Game Saved [ace.mlk]", "Game NOT Saved
// [ace.mlk]"; None: the line stays as it is.
enum class SaveStatus { None, Saved, NotSaved };

struct SaveNotice {
    SaveStatus status = SaveStatus::None;
    bool failureBox = false;  // the message box that says why the save failed
};

// A save that works is named on the status line when the player asked for it. A failure is never
// silent: the status line says so (not on leaving: the control center is going) and a box says why,
// once until a save succeeds again, as the autosave would otherwise repeat it every minute; SAVE
// GAME always tells. `failureTold` keeps that between saves.
SaveNotice NoticeOfSave(SaveOccasion occasion, bool saved, bool& failureTold);
