// SPDX-License-Identifier: GPL-3.0-or-later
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

    // Fills the list from the CPU file.
    void loadCpuList();
    // An entry was clicked: UPGRADE shows.
    void showUpgradeButton();
    // UPGRADE: buys the CPU of `entry`, as the list shows it.
    void buyCpu(const QString& entry);

private:
    void buildControls();

    PictureButton* m_cpuTab = nullptr;  // "CPU", the shop's only kind of hardware; does nothing
    QFrame* m_cpuBox = nullptr;
    QListWidget* m_cpuList = nullptr;
    PictureButton* m_upgradeButton = nullptr;
};
