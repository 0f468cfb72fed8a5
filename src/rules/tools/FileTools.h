// The file browser and the file ripper. They never talk to each other: the browser writes the
// picked file to `pickedFile` (and empties `heldFile`), the ripper's check takes it into `heldFile`, and the
// dark market sells what `heldFile` holds. This unit holds what each window shows, as plain values.
#pragma once
#include <string>
#include <string_view>

#include "core/GameState.h"

// The browser's own copy of the connected server, and which of its files are still on offer in
// this window (a sale on the dark market takes one off).
struct FileBrowserState {
    ServerRecord server;
    bool gone1 = true;
    bool gone2 = true;
    int picked = 0;  // 0 none, 1 or 2: the entry under the highlight
};

struct FileBrowserView {
    bool f1Visible = false;  // entry and its bar
    bool f2Visible = false;
    std::string f1Caption;
    std::string f2Caption;
    std::string status;      // the `ff` line
};

// The layout from the server copy. A server without files (the connection window offers no
// browser then, but a damaged record may say 0) shows "No Files" and no entry.
FileBrowserView InitSet(const FileBrowserState& browser);

// Picks entry 1 or 2 (the file goes to `pickedFile`, and `heldFile` is emptied so the ripper takes the
// new pick), or 0 to drop the pick (`pickedFile` emptied, `heldFile` kept). Returns what the window shows.
FileBrowserView SelFile(FileBrowserState& browser, AgentState& agent, int index);

// A sale on the dark market: every entry whose name (trimmed, case-blind) is the sold file is no
// longer on offer and disappears from `view` at once (with the highlight, when it was picked);
// the status line keeps its text until the next InitSet. Returns whether an entry matched.
bool MarkFileSold(FileBrowserState& browser, FileBrowserView& view, std::string_view soldFile);

// What the ripper shows: nothing, the file it holds with the copy button, or that file with the
// two notices that it is stored (only then may the dark market sell it).
enum class RipperDisplay { Empty, Holding, Stored };

struct FileRipperState {
    RipperDisplay display = RipperDisplay::Empty;
    std::string theFile = "No File Selected";
};

// The 300 ms check: a held file stays as it is; otherwise the picked file is taken and held.
void ChEcKFiLe(FileRipperState& ripper, AgentState& agent);

// The copy button: the shown file is held (`heldFile`) and stored.
void CopyFile(FileRipperState& ripper, AgentState& agent);
