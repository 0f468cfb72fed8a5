// SPDX-License-Identifier: GPL-3.0-or-later
// The software shop ("Upgrade: Software"): the five tools a new agent lacks, sorted by name. A
// click or a key in the list shows the selected tool and its price; UPGRADE buys it, DESCRIPTION
// opens its description in the post viewer.
#pragma once
#include <QLabel>
#include <QListWidget>

#include "ui/common/ToolWindow.h"

class SoftwareShop : public ToolWindow {
    Q_OBJECT

public:
    explicit SoftwareShop(GameSession& session, QWidget* screen = nullptr);
    ~SoftwareShop() override;

    // The selected item's number 1..5; 0 when nothing is selected.
    int selectedItem() const;

    // The selected tool and its price under the list.
    void showSelection(int item);
    // DESCRIPTION.
    void showDescription(int item);
    // UPGRADE.
    void buy(int item);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildControls();

    QListWidget* m_toolList = nullptr;
    QLabel* m_toolName = nullptr;
    QLabel* m_toolPrice = nullptr;
    PictureButton* m_upgradeButton = nullptr;
    PictureButton* m_descriptionButton = nullptr;
};
