// The main menu's scores box (`BoxScores`): codenames in `l1` and their cash in `l2`, row for row;
// selecting a row in either list selects the same row in the other.
#pragma once
#include <QListWidget>
#include <vector>

#include "rules/menu/TopAgents.h"
#include "ui/menu/MenuPictureBox.h"

class TopAgentsBox : public MenuPictureBox {
public:
    explicit TopAgentsBox(QWidget* parent = nullptr);

    void ShowRows(const std::vector<ScoreRow>& rows);

    QListWidget* l1 = nullptr;
    QListWidget* l2 = nullptr;
};
