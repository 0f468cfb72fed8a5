// The dark market: the "Sell Files" box offers the file the file ripper holds and stores, for its
// price (half plus one when the agent sold that name before); the "View Public Files" box lists
// the four files going round the community, each readable in the post viewer. The sell box meets
// the ripper only through `heldFile` and the ripper's stored notice, checked every 300 ms.
#pragma once
#include <QLabel>
#include <QTimer>
#include <array>

#include "rules/economy/MarketSale.h"
#include "ui/common/ToolWindow.h"

class QFrame;

class DarkMarket : public ToolWindow {
    Q_OBJECT

public:
    explicit DarkMarket(GameSession& session, QWidget* screen = nullptr);
    ~DarkMarket() override;

    void Command2_Click();  // Sell Files tab
    void Command1_Click();  // Public tab
    void ShoWMarket();
    void ChEcKFiLe();
    void i1_Click();        // SELL FILE
    void i2_Click();        // VIEW FILE
    void ViewPublicFile(int row);  // a1..a4, row 1..4

    // Timer handlers; tests call them instead of waiting.
    void Timer2_Timer();

    PictureButton* Command2 = nullptr;
    PictureButton* Command1 = nullptr;
    QFrame* BoxSell = nullptr;
    QLabel* theFile = nullptr;
    QLabel* lSellPrice = nullptr;
    PictureButton* i1 = nullptr;
    PictureButton* i2 = nullptr;
    QFrame* BoxBuy = nullptr;
    std::array<PictureButton*, 4> a{};  // a1..a4 at [0]..[3]
    std::array<QLabel*, 4> f{};         // f(1)..f(4) at [0]..[3]
    QTimer Timer2;                      // 300 ms

private:
    void BuildControls();
    void BuildSellBox();
    void BuildPublicBox();
    bool RipperShowsStored() const;
    void sHOWsTuFF(const MarketOffer& offer);
    void hIdeStuFF();
    void ShowFileText(const QString& name);
};
