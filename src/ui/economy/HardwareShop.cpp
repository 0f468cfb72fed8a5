#include "ui/economy/HardwareShop.h"

#include "platform/Twips.h"
#include "rules/economy/CpuCatalogue.h"
#include "ui/common/GameSession.h"
#include "ui/common/MessageBox.h"
#include "ui/economy/EconomyControls.h"

namespace {

ToolWindowOptions HardwareOptions()
{
    ToolWindowOptions options;
    options.heading = "Upgrade: Hardware";
    options.closeAllTimer = CloseAllTimer::On;
    options.toolMenuClosing = ToolMenuClosing::On;
    return options;
}

} // namespace

HardwareShop::HardwareShop(GameSession& session, QWidget* screen) : ToolWindow(session, HardwareOptions(), screen)
{
    setObjectName("HardwareShop");
    BuildControls();
    LoadCpuList();
}

HardwareShop::~HardwareShop() = default;

void HardwareShop::BuildControls()
{
    Image7 = new PictureButton("CPU", this);
    Image7->setObjectName("Image7");
    Image7->setGeometry(TwipRect(240, 600, 1320, 345));

    // The box reaches down to its UPGRADE button, which sits to the left of CLOSE.
    CpuBox = BlackBox(this, "CpuBox", TwipRect(240, 1020, 3285, 2355));
    BoxTitle(CpuBox, "Upgrade CPU", 60);
    listcpus = GreenList(CpuBox, "listcpus", TwipRect(120, 360, 3045, 1440));
    connect(listcpus, &QListWidget::itemClicked, this, &HardwareShop::listcpus_Click);

    imUP = new PictureButton("UPGRADE", CpuBox);
    imUP->setObjectName("imUP");
    imUP->setGeometry(TwipRect(1080, 1920, 1350, 375));
    imUP->hide();
    connect(imUP, &PictureButton::clicked, this, [this] {
        if (const QListWidgetItem* selected = listcpus->currentItem())
            BuyCpu(selected->text());
    });

    for (QWidget* chrome : {static_cast<QWidget*>(m_closeButton), static_cast<QWidget*>(m_closeCross),
                            static_cast<QWidget*>(m_closeHotArea), static_cast<QWidget*>(m_snapBottomRight),
                            static_cast<QWidget*>(m_snapBottomLeft)})
        chrome->raise();
}

void HardwareShop::LoadCpuList()
{
    listcpus->clear();
    for (const std::string& entry : ::LoadCpuList(m_state.paths))
        listcpus->addItem(QString::fromStdString(entry));
}

void HardwareShop::listcpus_Click()
{
    imUP->show();
}

void HardwareShop::BuyCpu(const QString& entry)
{
    switch (::BuyCpu(m_state.agent, entry.toStdString())) {
    case CpuPurchase::Downgrade:
        ShowMessage(m_session, "Purchase Rejected", "There is nothing good about downgrading your system.", MessageMode::Modeless);
        return;
    case CpuPurchase::CannotAfford:
        ShowMessage(m_session, "Purchase Rejected", "You can not afford this upgrade.", MessageMode::Modeless);
        return;
    case CpuPurchase::Installed: {
        GameSession& session = m_session;  // the shop closes before the box shows
        close();
        ShowMessage(session, "Faster CPU Installed", "The new hardware has been installed in your system.", MessageMode::Modeless);
        return;
    }
    }
}
