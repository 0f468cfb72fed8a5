// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/economy/HardwareShop.h"

#include <QCoreApplication>

#include "platform/Twips.h"
#include "rules/economy/CpuCatalogue.h"
#include "ui/common/GameSession.h"
#include "ui/common/KeyboardControl.h"
#include "ui/common/MessageBox.h"
#include "ui/economy/EconomyControls.h"
#include "ui/economy/EconomyTexts.h"

namespace {

ToolWindowOptions HardwareOptions()
{
    ToolWindowOptions options;
    options.heading = QCoreApplication::translate("HardwareShop", "Upgrade: Hardware");
    options.closeAllTimer = CloseAllTimer::On;
    options.toolMenuClosing = ToolMenuClosing::On;
    return options;
}

} // namespace

HardwareShop::HardwareShop(GameSession& session, QWidget* screen) : ToolWindow(session, HardwareOptions(), screen)
{
    setObjectName("HardwareShop");
    buildControls();
    loadCpuList();
}

HardwareShop::~HardwareShop() = default;

void HardwareShop::buildControls()
{
    m_cpuTab = new PictureButton(tr("CPU"), this);
    m_cpuTab->setObjectName("cpuTab");
    m_cpuTab->setGeometry(TwipRect(240, 600, 1320, 345));

    // The box holds the title and six CPUs at a time; UPGRADE sits under it on the window's button
    // row, left of CLOSE and clear of the footer's meter. (Its design's place, 1080 by 1920, lies in
    // the middle of the list.)
    m_cpuBox = BlackBox(this, "cpuBox", TwipRect(240, 1020, 3285, 1860));
    BoxTitle(m_cpuBox, tr("Upgrade CPU"), 60);
    m_cpuList = GreenList(m_cpuBox, "cpuList", TwipRect(120, 360, 3045, 1440));
    m_cpuList->setAccessibleName(tr("CPUs"));
    connect(m_cpuList, &QListWidget::itemClicked, this, &HardwareShop::showUpgradeButton);

    m_upgradeButton = new PictureButton(tr("UPGRADE"), this);
    m_upgradeButton->setObjectName("upgradeButton");
    m_upgradeButton->setGeometry(TwipRect(1320, 2962, 1350, 375));
    m_upgradeButton->hide();
    connect(m_upgradeButton, &PictureButton::clicked, this, [this] {
        if (const QListWidgetItem* selected = m_cpuList->currentItem())
            buyCpu(selected->data(Qt::UserRole).toString());
    });
    // Enter buys the CPU the arrows chose, as a click on it and UPGRADE do.
    OnEnter(m_cpuList, [this] {
        if (const QListWidgetItem* selected = m_cpuList->currentItem()) {
            showUpgradeButton();
            buyCpu(selected->data(Qt::UserRole).toString());
        }
    });

    for (QWidget* chrome : {static_cast<QWidget*>(m_closeButton), static_cast<QWidget*>(m_closeCross),
                            static_cast<QWidget*>(m_closeHotArea), static_cast<QWidget*>(m_snapBottomRight),
                            static_cast<QWidget*>(m_snapBottomLeft)})
        chrome->raise();
}

void HardwareShop::loadCpuList()
{
    m_cpuList->clear();
    // Each row shows the entry in the player's language and keeps the rules' entry, which the
    // purchase reads its speed and price from.
    for (const std::string& entry : LoadCpuList(m_state.paths)) {
        auto* item = new QListWidgetItem(CpuEntryText(entry), m_cpuList);
        item->setData(Qt::UserRole, QString::fromStdString(entry));
    }
}

void HardwareShop::showUpgradeButton()
{
    m_upgradeButton->show();
}

void HardwareShop::buyCpu(const QString& entry)
{
    switch (BuyCpu(m_state.agent, entry.toStdString())) {
    case CpuPurchase::Downgrade:
        ShowMessage(m_session, tr("Purchase Rejected"), tr("There is nothing good about downgrading your system."),
                    MessageMode::Modeless);
        return;
    case CpuPurchase::CannotAfford:
        ShowMessage(m_session, tr("Purchase Rejected"), tr("You can not afford this upgrade."), MessageMode::Modeless);
        return;
    case CpuPurchase::Installed: {
        GameSession& session = m_session;  // the shop closes before the box shows
        close();
        ShowMessage(session, tr("Faster CPU Installed"), tr("The new hardware has been installed in your system."),
                    MessageMode::Modeless);
        return;
    }
    }
}
