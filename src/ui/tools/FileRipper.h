// SPDX-License-Identifier: GPL-3.0-or-later
// The file ripper: takes the file picked in the file browser into its memory (`heldFile`) and,
// once the player presses its copy button, keeps it stored for the dark market even after he
// disconnects or closes the ripper. It meets the browser and the market only in the game state,
// and draws what the state says whenever a file tool changes it.
#pragma once
#include <QLabel>

#include "ui/common/ToolWindow.h"
#include "ui/tools/FileToolsNotice.h"

class FileRipper : public ToolWindow, public FileToolsView {
    Q_OBJECT

public:
    explicit FileRipper(GameSession& session, QWidget* screen = nullptr);
    ~FileRipper() override;

    // The copy button: the held file is stored for the dark market.
    void storeFile();

    // A file tool changed the state: an open ripper takes a new pick at once, then redraws.
    void fileToolsChanged() override;

private:
    void buildControls();
    void redraw();

    QLabel* m_fileLabel = nullptr;
    PictureButton* m_copyButton = nullptr;
    QLabel* m_storedNotice = nullptr;      // stored in the ripper's memory
    QLabel* m_disconnectNotice = nullptr;  // safe to disconnect
};
