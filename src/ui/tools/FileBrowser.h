// The file browser: the files of the server the player is connected to. Picking one puts its name
// in `pickedFile` for the file ripper to take; it never talks to the ripper itself. It works on its own
// copy of the server record, taken when it opens, and offers both files again each time it opens.
// The connection's disconnect and the end of the connection's trace close it.
#pragma once
#include <QFrame>
#include <QTimer>

#include "rules/tools/FileTools.h"
#include "ui/common/ToolWindow.h"

class ClickLabel;

class FileBrowser : public ToolWindow {
    Q_OBJECT

public:
    FileBrowser(GameSession& session, const ServerRecord& server, QWidget* screen = nullptr);
    ~FileBrowser() override;

    // Lays the window out from the record copy (at activation and after a deselection).
    void InitSet();
    // 1 or 2 picks that entry; 0 drops the pick.
    void SelFile(int index);
    // The dark market sold `fileName`: its entry is no longer offered here.
    void FileSold(const std::string& fileName);

    const FileBrowserState& Browser() const { return m_browser; }

    ClickLabel* f1 = nullptr;
    ClickLabel* f2 = nullptr;
    QFrame* Shape1 = nullptr;   // the bar under f1
    QFrame* Shape2 = nullptr;   // the bar under f2
    QFrame* FileSel = nullptr;  // the highlight behind the picked entry
    QLabel* ff = nullptr;       // status

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void BuildControls();
    void Show(const FileBrowserView& view);

    FileBrowserState m_browser;
    FileBrowserView m_view;
};
