// SPDX-License-Identifier: GPL-3.0-or-later
// The main menu's load box: the agent files of the `saved` folder, a preview of the clicked file's
// codename, cash and world seed with a button to its dossier, and the load, delete and
// delete-confirmation buttons. The delete needs a
// second press, on the confirmation, within five seconds.
#pragma once
#include <QLabel>
#include <QListWidget>
#include <QTimer>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "ui/menu/MenuPictureBox.h"

class GameSession;
struct GamePaths;
class DossierWindow;
class PictureButton;
class PicturePrefetch;
struct GameState;

class LoadAgentBox : public MenuPictureBox {
    Q_OBJECT

public:
    LoadAgentBox(GameSession& session, QWidget* parent = nullptr);

    // The box's picture and its buttons', from the game's `id` folder; the buttons' come from
    // `prefetched` when given (`buttonPictures` names them for it).
    void loadPictures(const GamePaths& paths, PicturePrefetch* prefetched = nullptr);
    static std::vector<std::filesystem::path> buttonPictures(const GamePaths& paths);

    // Points the list at the `saved` folder (creating it when missing) and reads it again.
    void openSavedFolder();
    // Reads the folder again, keeping the selected file when it is still there.
    void refreshFileList();

    // The selected file name; empty when none is selected.
    std::string selectedFile() const;
    bool selectFile(const std::string& fileName);

    // A click on a file: its codename and cash from the file, the delete confirmation withdrawn.
    void previewSelected();
    void clearPreview();

    // The dossier button: the selected agent's ledger in a dossier over the menu (null without a
    // selection).
    DossierWindow* openDossier();

    // The delete button: shows the confirmation for five seconds.
    void askToDelete();
    // The confirmation: deletes the selected agent with its companion files.
    void deleteSelected();
    // The five seconds are over: the confirmation goes.
    void deleteConfirmTick();
    const QTimer& deleteConfirmTimer() const { return m_deleteConfirmTimer; }

    // Called for a double click on a file and by the Load button (after it empties the quick list).
    std::function<void()> onLoad;

private:
    GameSession& m_session;
    GameState& m_state;

    QListWidget* m_fileList = nullptr;
    QLabel* m_codenamePreview = nullptr;
    QLabel* m_cashPreview = nullptr;
    QLabel* m_seedPreview = nullptr;
    PictureButton* m_loadButton = nullptr;
    PictureButton* m_deleteButton = nullptr;
    PictureButton* m_confirmDeleteButton = nullptr;
    PictureButton* m_dossierButton = nullptr;
    QTimer m_deleteConfirmTimer;  // 5000 ms, off until a delete is asked for
};
