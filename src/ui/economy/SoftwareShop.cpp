#include "ui/economy/SoftwareShop.h"

#include <QKeyEvent>

#include "platform/GameFont.h"
#include "platform/LabelColour.h"
#include "platform/Twips.h"
#include "rules/economy/SoftwareCatalogue.h"
#include "ui/common/GameSession.h"
#include "ui/common/MessageBox.h"
#include "ui/economy/EconomyControls.h"

namespace {

ToolWindowOptions SoftwareOptions()
{
    ToolWindowOptions options;
    options.heading = "Upgrade: Software";
    options.closeAllTimer = CloseAllTimer::On;
    options.toolMenuClosing = ToolMenuClosing::On;
    return options;
}

QLabel* Text(QWidget* parent, const char* name, const QString& text, const QRect& place, std::uint32_t colour)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setGeometry(place);
    label->setFont(GameFont(8.25, true));
    SetTextColour(label, colour);
    return label;
}

} // namespace

SoftwareShop::SoftwareShop(GameSession& session, QWidget* screen) : ToolWindow(session, SoftwareOptions(), screen)
{
    setObjectName("SoftwareShop");
    BuildControls();
    lis->setCurrentRow(0);
    DispInfo(SelectedItem());
}

SoftwareShop::~SoftwareShop() = default;

void SoftwareShop::BuildControls()
{
    lis = GreenList(this, "lis", TwipRect(360, 540, 3045, 1155));
    for (int item = 1; item <= SoftwareItems; ++item)
        lis->addItem(QString::fromStdString(SoftwareName(item)));
    lis->sortItems();
    // A click shows the item; so does every key: a press as soon as the list has moved its
    // selection, a release after it.
    connect(lis, &QListWidget::itemClicked, this, [this] { DispInfo(SelectedItem()); });
    connect(lis, &QListWidget::currentRowChanged, this, [this] { DispInfo(SelectedItem()); });
    lis->installEventFilter(this);

    Text(this, "ToolCaption", "Tool:", TwipRect(360, 1770, 720, 255), 0x00FFFFFF);
    lTool = Text(this, "lTool", "Toolname", TwipRect(1080, 1770, 2325, 255), 0x0000FF00);
    Text(this, "CostCaption", "Cost:", TwipRect(360, 2010, 720, 255), 0x00FFFFFF);
    lCost = Text(this, "lCost", "$cost", TwipRect(1080, 2010, 2325, 255), 0x0000FF00);
    QLabel* hint = Text(this, "Hint", "Select item and click for description...", TwipRect(360, 2265, 3045, 195),
                        0x00C0C0C0);
    hint->setFont(GameFont(6.75));

    Image7 = new PictureButton("UPGRADE", this);
    Image7->setObjectName("Image7");
    Image7->setGeometry(TwipRect(240, 2520, 1350, 375));
    connect(Image7, &PictureButton::clicked, this, [this] { PurchaseSoftware(SelectedItem()); });
    Image8 = new PictureButton("DESCRIPTION", this);
    Image8->setObjectName("Image8");
    Image8->setGeometry(TwipRect(1800, 2520, 1710, 375));
    connect(Image8, &PictureButton::clicked, this, [this] { DoDesCRIPtion(SelectedItem()); });
}

bool SoftwareShop::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == lis && event->type() == QEvent::KeyRelease)
        DispInfo(SelectedItem());
    return ToolWindow::eventFilter(watched, event);
}

int SoftwareShop::SelectedItem() const
{
    return lis->currentRow() + 1;
}

void SoftwareShop::DispInfo(int item)
{
    if (item >= 1 && item <= SoftwareItems)
        lCost->setText(QString::number(SoftwarePrice(item)));
    const QListWidgetItem* selected = lis->currentItem();
    lTool->setText(selected ? selected->text() : QString());
}

void SoftwareShop::DoDesCRIPtion(int item)
{
    if (item < 1 || item > SoftwareItems)
        return;
    m_session.openPostViewer(lis->currentItem()->text(), QString::fromStdString(SoftwareDescription(item)),
                             parentWidget());
}

void SoftwareShop::PurchaseSoftware(int item)
{
    switch (::PurchaseSoftware(m_state, item)) {
    case SoftwarePurchase::NoItem:
        return;
    case SoftwarePurchase::CannotAfford:
        ShowMessage(m_session, "Purchase Rejected", "You can not afford this upgrade.", MessageMode::Modeless);
        return;
    case SoftwarePurchase::AlreadyOwned:
        ShowMessage(m_session, "Purchase Rejected", "You already have this upgrade.", MessageMode::Modeless);
        return;
    case SoftwarePurchase::Installed:
        ShowMessage(m_session, "Software Installed", "It is now on the tools menu.", MessageMode::Modeless);
        close();
        return;
    }
}
