// The main menu's scores box: the codenames in one list and their cash in the other, row for row;
// selecting a row in either list selects the same row in the other.
#pragma once
#include <QListWidget>
#include <vector>

#include "rules/menu/TopAgents.h"
#include "ui/menu/MenuPictureBox.h"

struct GamePaths;

class TopAgentsBox : public MenuPictureBox {
public:
    explicit TopAgentsBox(QWidget* parent = nullptr);

    // The box's picture, from the game's `id` folder.
    void loadPictures(const GamePaths& paths);

    void showRows(const std::vector<ScoreRow>& rows);

private:
    QListWidget* m_codenameList = nullptr;
    QListWidget* m_cashList = nullptr;
};
