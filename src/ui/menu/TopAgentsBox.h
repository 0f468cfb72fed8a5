// SPDX-License-Identifier: GPL-3.0-or-later
// The main menu's scores box: the codenames in one list and their cash in the other, row for row;
// selecting a row in either list selects the same row in the other. Two switches under the lists
// show free play or the daily contracts, which are ranked apart.
#pragma once
#include <QListWidget>
#include <QPushButton>
#include <vector>

#include "rules/menu/TopAgents.h"
#include "ui/menu/MenuPictureBox.h"

struct GamePaths;

class TopAgentsBox : public MenuPictureBox {
    Q_OBJECT

public:
    explicit TopAgentsBox(QWidget* parent = nullptr);

    // The box's picture, from the game's `id` folder.
    void loadPictures(const GamePaths& paths);

    // The rows of free play and of the daily contracts; free play shows first.
    void showRows(const std::vector<ScoreRow>& freePlay, const std::vector<ScoreRow>& contracts);
    // Shows the daily contracts' rows, or free play's.
    void showContracts(bool contracts);

private:
    void fillLists(const std::vector<ScoreRow>& rows);

    std::vector<ScoreRow> m_freePlay;
    std::vector<ScoreRow> m_contracts;
    QPushButton* m_freePlayButton = nullptr;
    QPushButton* m_contractsButton = nullptr;
    QListWidget* m_codenameList = nullptr;
    QListWidget* m_cashList = nullptr;
};
