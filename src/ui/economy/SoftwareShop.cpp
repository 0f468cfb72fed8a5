// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/economy/SoftwareShop.h"

#include <QCoreApplication>
#include <QKeyEvent>

#include "platform/GameFont.h"
#include "platform/LabelColour.h"
#include "platform/Twips.h"
#include "rules/economy/SoftwareCatalogue.h"
#include "ui/common/GameSession.h"
#include "ui/common/KeyboardControl.h"
#include "ui/common/MessageBox.h"
#include "ui/economy/EconomyControls.h"
#include "ui/economy/EconomyTexts.h"

namespace {

ToolWindowOptions SoftwareOptions()
{
    ToolWindowOptions options;
    options.heading = QCoreApplication::translate("SoftwareShop", "Upgrade: Software");
    options.closeAllTimer = CloseAllTimer::On;
    options.toolMenuClosing = ToolMenuClosing::On;
    return options;
}

// A bold 8.25-point label in a 0x00RRGGBB colour; a caller may set another font afterwards, as the
// hint does.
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
    buildControls();
    // Choosing the first row before the shop shows puts item 1's name and price in the labels
    // instead of their placeholder texts.
    m_toolList->setCurrentRow(0);
    showSelection(selectedItem());
}

SoftwareShop::~SoftwareShop() = default;

void SoftwareShop::buildControls()
{
    m_toolList = GreenList(this, "toolList", TwipRect(360, 540, 3045, 1155));
    m_toolList->setAccessibleName(tr("Software"));
    // Row n is item n: the rules number the items in the list's order, whatever the names become
    // in the player's language.
    for (int item = 1; item <= SoftwareItems; ++item)
        m_toolList->addItem(SoftwareNameText(item));
    // A click shows the item; so does every key: a press as soon as the list has moved its
    // selection, a release after it.
    connect(m_toolList, &QListWidget::itemClicked, this, [this] { showSelection(selectedItem()); });
    // Arrow keys move the current row while the key is down, so this signal shows the new item on
    // the press; the event filter catches the release.
    connect(m_toolList, &QListWidget::currentRowChanged, this, [this] { showSelection(selectedItem()); });
    m_toolList->installEventFilter(this);

    Text(this, "toolCaption", tr("Tool:"), TwipRect(360, 1770, 720, 255), 0x00FFFFFF);
    m_toolName = Text(this, "toolName", tr("Toolname"), TwipRect(1080, 1770, 2325, 255), 0x0000FF00);
    Text(this, "priceCaption", tr("Cost:"), TwipRect(360, 2010, 720, 255), 0x00FFFFFF);
    m_toolPrice = Text(this, "toolPrice", tr("$cost"), TwipRect(1080, 2010, 2325, 255), 0x0000FF00);
    // The hint is the one label in a smaller, non-bold font.
    QLabel* hint = Text(this, "hint", tr("Select item and click for description..."), TwipRect(360, 2265, 3045, 195),
                        0x00C0C0C0);
    hint->setFont(GameFont(6.75));

    m_upgradeButton = new PictureButton(tr("UPGRADE"), this);
    m_upgradeButton->setObjectName("upgradeButton");
    m_upgradeButton->setGeometry(TwipRect(240, 2520, 1350, 375));
    connect(m_upgradeButton, &PictureButton::clicked, this, [this] { buy(selectedItem()); });
    // Enter in the list buys the selected item just as UPGRADE does.
    OnEnter(m_toolList, [this] { buy(selectedItem()); });
    m_descriptionButton = new PictureButton(tr("DESCRIPTION"), this);
    m_descriptionButton->setObjectName("descriptionButton");
    m_descriptionButton->setGeometry(TwipRect(1800, 2520, 1710, 375));
    connect(m_descriptionButton, &PictureButton::clicked, this, [this] { showDescription(selectedItem()); });
}

// Key releases on the list refresh the labels; the event then goes on to ToolWindow's filter,
// whose answer is returned, so the list still gets every key.
bool SoftwareShop::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_toolList && event->type() == QEvent::KeyRelease)
        showSelection(selectedItem());
    return ToolWindow::eventFilter(watched, event);
}

int SoftwareShop::selectedItem() const
{
    // currentRow() is -1 when no row is current, which gives 0, a number outside 1..SoftwareItems.
    return m_toolList->currentRow() + 1;
}

void SoftwareShop::showSelection(int item)
{
    // For a number out of range the price keeps its last text, while the name is cleared only when
    // no row is current.
    if (item >= 1 && item <= SoftwareItems)
        m_toolPrice->setText(QString::number(SoftwarePrice(item)));
    const QListWidgetItem* selected = m_toolList->currentItem();
    m_toolName->setText(selected ? selected->text() : QString());
}

void SoftwareShop::showDescription(int item)
{
    // Nothing opens for a number outside 1..SoftwareItems.
    if (item < 1 || item > SoftwareItems)
        return;
    // The description opens under the shop's parent widget, with the tool's translated name as its
    // title.
    m_session.openPostViewer(SoftwareNameText(item), SoftwareDescriptionText(item),
                             parentWidget());
}

void SoftwareShop::buy(int item)
{
    // The purchase is judged on the whole game state; NoItem shows nothing at all.
    switch (PurchaseSoftware(m_state, item)) {
    case SoftwarePurchase::NoItem:
        return;
    case SoftwarePurchase::CannotAfford:
        ShowMessage(m_session, tr("Purchase Rejected"), tr("You can not afford this upgrade."), MessageMode::Modeless);
        return;
    case SoftwarePurchase::AlreadyOwned:
        ShowMessage(m_session, tr("Purchase Rejected"), tr("You already have this upgrade."), MessageMode::Modeless);
        return;
    case SoftwarePurchase::Installed:
        // The message is shown while the shop is still open, so m_session is read before close()
        // is called.
        ShowMessage(m_session, tr("Software Installed"), tr("It is now on the tools menu."), MessageMode::Modeless);
        close();
        return;
    }
}
