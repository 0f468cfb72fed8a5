// The hardware shop ("Upgrade: Hardware"): the CPUs of `id/p-01.imz`, read again each time the
// shop opens. UPGRADE shows once an entry is clicked and buys that CPU.
#pragma once
#include <QListWidget>

#include "ui/common/ToolWindow.h"

class QFrame;

class HardwareShop : public ToolWindow {
    Q_OBJECT

public:
    explicit HardwareShop(GameSession& session, QWidget* screen = nullptr);
    ~HardwareShop() override;

    void LoadCpuList();
    void listcpus_Click();
    void BuyCpu(const QString& entry);

    QFrame* CpuBox = nullptr;
    QListWidget* listcpus = nullptr;
    PictureButton* imUP = nullptr;    // UPGRADE
    PictureButton* Image7 = nullptr;  // CPU, no action

private:
    void BuildControls();
};
