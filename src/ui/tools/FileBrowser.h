// SPDX-License-Identifier: GPL-3.0-or-later
// The file browser: the files of the server the player is connected to. Picking one puts its name
// in `pickedFile` for the file ripper to take; it never talks to the ripper itself. It offers the
// server's files as the record said when it opened (kept in the game state, where a sale on the
// dark market takes a file off the offer), and offers both again each time it opens. The
// connection's disconnect and the end of the connection's trace close it.
#pragma once
#include <QFrame>

#include "rules/tools/FileTools.h"
#include "ui/common/ToolWindow.h"
#include "ui/tools/FileToolsNotice.h"

class ClickLabel;

class FileBrowser : public ToolWindow, public FileToolsView {
    Q_OBJECT

public:
    FileBrowser(GameSession& session, const ServerRecord& server, QWidget* screen = nullptr);
    ~FileBrowser() override;

    // Lays the window out from the files on offer (at activation and after a deselection).
    void layOut();
    // Picks an entry, or drops the pick with FileEntry::None.
    void pickFile(FileEntry entry);

    // A file tool changed the state: the entries still on offer and the pick are drawn again; the
    // status line keeps its text until the next layout.
    void fileToolsChanged() override;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void buildControls();
    void drawView(const FileBrowserView& view);
    void drawEntries(const FileBrowserView& view);

    ClickLabel* m_firstEntry = nullptr;
    ClickLabel* m_secondEntry = nullptr;
    QFrame* m_firstBar = nullptr;       // the bar under the first entry
    QFrame* m_secondBar = nullptr;
    QFrame* m_pickHighlight = nullptr;  // behind the picked entry
    QLabel* m_statusLabel = nullptr;
};
