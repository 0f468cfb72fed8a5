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
    int SelectedItem() const;

    void DispInfo(int item);
    void DoDesCRIPtion(int item);
    void PurchaseSoftware(int item);

    QListWidget* lis = nullptr;
    QLabel* lTool = nullptr;
    QLabel* lCost = nullptr;
    PictureButton* Image7 = nullptr;  // UPGRADE
    PictureButton* Image8 = nullptr;  // DESCRIPTION

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildControls();
};
