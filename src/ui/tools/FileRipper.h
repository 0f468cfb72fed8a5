// The file ripper: takes the file picked in the file browser into its memory (`heldFile`) and, once
// the player presses its copy button, keeps it stored for the dark market even after he
// disconnects. It meets the browser only through `pickedFile` and `heldFile`, checked every 300 ms.
#pragma once
#include <QTimer>

#include "rules/tools/FileTools.h"
#include "ui/common/ToolWindow.h"

class FileRipper : public ToolWindow {
    Q_OBJECT

public:
    explicit FileRipper(GameSession& session, QWidget* screen = nullptr);
    ~FileRipper() override;

    void ChEcKFiLe();
    void CopyFile_Click();  // i7

    // Whether the stored notice shows: only then may the dark market sell the held file.
    bool ShowsStoredNotice() const { return m_ripper.display == RipperDisplay::Stored; }
    const FileRipperState& Ripper() const { return m_ripper; }

    // Timer handlers; tests call them instead of waiting.
    void Timer2_Timer();

    QLabel* theFile = nullptr;
    PictureButton* i7 = nullptr;  // COPY FILE
    QLabel* Label1 = nullptr;     // stored in the ripper's memory
    QLabel* Label3 = nullptr;     // safe to disconnect
    QTimer Timer2;                // 300 ms

private:
    void BuildControls();
    void Show();

    FileRipperState m_ripper;
};
