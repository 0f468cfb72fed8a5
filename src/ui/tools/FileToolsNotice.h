// SPDX-License-Identifier: GPL-3.0-or-later
// The file browser, the file ripper and the dark market draw what the game state says of the
// picked, held and stored file (`pickedFile`, `heldFile`, `ripper`, `fileBrowser`). A window that
// changes any of it tells the others through FileToolsChanged; every open window that shows it
// redraws. No window asks another for what it shows, and none polls.
#pragma once

class GameSession;

// A tool window that draws the file tools' state.
class FileToolsView {
public:
    // The file tools' state changed: draw it again.
    virtual void fileToolsChanged() = 0;

protected:
    FileToolsView() = default;
    ~FileToolsView() = default;
    FileToolsView(const FileToolsView&) = default;
    FileToolsView& operator=(const FileToolsView&) = default;
};

// Tells every open tool window of the session that draws the file tools' state to redraw.
void FileToolsChanged(GameSession& session);
