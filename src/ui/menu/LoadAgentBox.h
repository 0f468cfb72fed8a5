// The main menu's load box (`BoxLoadFile`): the agent files of the `saved` folder, a preview of the
// clicked file's codename and cash, and the load, delete and delete-confirmation buttons. The
// delete needs a second press on the confirmation within five seconds (`tmrDel`).
#pragma once
#include <QLabel>
#include <QListWidget>
#include <QTimer>
#include <filesystem>
#include <functional>
#include <string>

#include "ui/menu/MenuPictureBox.h"

class GameSession;
class PictureButton;
struct GameState;

class LoadAgentBox : public MenuPictureBox {
public:
    LoadAgentBox(GameSession& session, QWidget* parent = nullptr);

    // Points the list at the `saved` folder (creating it when missing) and reads it again.
    void Set_File_Path();
    // Reads the folder again, keeping the selected file when it is still there.
    void RefreshFileList();

    // The selected file name; empty when none is selected.
    std::string SelectedFile() const;
    bool SelectFile(const std::string& fileName);

    // A click on a file: its codename and cash from the file, the delete confirmation withdrawn.
    void PreviewSelected();
    void ClearPreview();

    void imDEL_Click();
    void imCONF_Click();
    void tmrDel_Timer();

    // Called for a double click on a file and by the Load button (after it empties the quick list).
    std::function<void()> onLoad;

    QListWidget* FileList = nullptr;
    QLabel* lAgentName = nullptr;
    QLabel* lScore = nullptr;
    PictureButton* imLOAD = nullptr;
    PictureButton* imDEL = nullptr;
    PictureButton* imCONF = nullptr;
    QTimer tmrDel;  // 5000 ms, off until a delete is asked for

private:
    GameSession& m_session;
    GameState& m_state;
};
