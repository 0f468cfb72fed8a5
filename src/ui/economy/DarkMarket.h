// SPDX-License-Identifier: GPL-3.0-or-later
// The dark market: the "Sell Files" box offers the file the file ripper holds and has stored, for
// its price (half plus one when the agent sold that name before), whether the ripper window is
// open or not; the "View Public Files" box lists the four files going round the community, each
// readable in the post viewer. The sell box draws the game state whenever a file tool changes it.
#pragma once
#include <QLabel>
#include <array>

#include "rules/economy/MarketSale.h"
#include "ui/common/ToolWindow.h"
#include "ui/tools/FileToolsNotice.h"

class QFrame;

class DarkMarket : public ToolWindow, public FileToolsView {
    Q_OBJECT

public:
    explicit DarkMarket(GameSession& session, QWidget* screen = nullptr);
    ~DarkMarket() override;

    // The two tabs.
    void showSellBox();
    void showPublicBox();
    // SELL FILE: sells the offered file.
    void sellFile();
    // VIEW FILE: the offered file in the post viewer.
    void viewOfferedFile();
    // The view button of a public file, row 1..4.
    void viewPublicFile(int row);

    // A file tool changed the state: the offer is drawn again.
    void fileToolsChanged() override;

private:
    void buildControls();
    void buildSellBox();
    void buildPublicBox();
    void showPublicFiles();
    void drawOffer();
    void showFileText(const QString& name);

    PictureButton* m_sellTab = nullptr;
    PictureButton* m_publicTab = nullptr;
    QFrame* m_sellBox = nullptr;
    QLabel* m_offeredFile = nullptr;
    QLabel* m_priceLabel = nullptr;
    PictureButton* m_sellButton = nullptr;
    PictureButton* m_viewButton = nullptr;
    QFrame* m_publicBox = nullptr;
    std::array<QLabel*, 4> m_publicFiles{};  // rows 1..4 at [0]..[3]
};
