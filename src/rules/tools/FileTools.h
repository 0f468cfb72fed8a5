// SPDX-License-Identifier: GPL-3.0-or-later
// The file browser and the file ripper. They never talk to each other: the browser writes the
// picked file to `pickedFile` (and empties `heldFile`), the open ripper takes it into `heldFile`,
// the ripper's copy button stores it, and the dark market sells a stored `heldFile`. This unit
// holds those steps and what each window shows, as plain values.
#pragma once
#include <string>
#include <string_view>

#include "core/GameState.h"

// The browser's status line: how many files the server has and how many are ripped, or which entry
// is picked. None for a count the browser does not know (a damaged record).
enum class FileBrowserStatus {
    None,
    NoFiles,
    OneFile,
    OneFileRipped,
    TwoFiles,
    OneOfTwoRipped,
    BothRipped,
    FirstPicked,
    SecondPicked,
};

// What the browser shows.
struct FileBrowserView {
    bool firstShown = false;  // the entry and its bar
    bool secondShown = false;
    std::string firstName;
    std::string secondName;
    FileBrowserStatus status = FileBrowserStatus::None;
};

// The browser opens on `server`: both files on offer, nothing picked.
void OpenFileBrowser(FileBrowserState& browser, const ServerRecord& server);

// The layout of the files still on offer. A server without files (the connection window offers no
// browser then, but a damaged record may say 0) shows "No Files" and no entry.
FileBrowserView LayOutFileBrowser(const FileBrowserState& browser);

// Picks an entry (the file goes to `pickedFile`, and `heldFile` is emptied and no longer stored,
// so an open ripper takes the new pick), or drops the pick with FileEntry::None (`pickedFile`
// emptied, `heldFile` kept). Returns what the browser shows then.
FileBrowserView PickFile(GameState& state, FileEntry entry);

// A sale on the dark market: every entry whose name (trimmed, case-blind) is the sold file is no
// longer on offer, and the pick goes when one matched. The browser's status line keeps its text
// until it is laid out again. Returns whether an entry matched.
bool MarkFileSold(FileBrowserState& browser, std::string_view soldFile);

// What the ripper shows: nothing ("No File Selected"), the file it holds with the copy button, or
// that file with the two notices that it is stored (only then may the dark market sell it).
enum class RipperDisplay { Empty, Holding, Stored };

struct RipperView {
    RipperDisplay display = RipperDisplay::Empty;
    std::string file;  // empty for RipperDisplay::Empty
};

RipperView ShowRipper(const GameState& state);

// The open ripper takes the picked file when it holds none; a held file stays as it is. Returns
// whether it took one.
bool TakePickedFile(GameState& state);

// The copy button: the held file is stored. Nothing happens when the ripper holds none (no button
// is shown then).
void StoreHeldFile(GameState& state);
