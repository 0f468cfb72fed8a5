// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/economy/DarkMarket.h"

#include <QCoreApplication>

#include "platform/GameFont.h"
#include "platform/LabelColour.h"
#include "platform/PictureLoader.h"
#include "platform/Twips.h"
#include "ui/common/FileTexts.h"
#include "ui/common/GameSession.h"
#include "ui/common/MessageBox.h"
#include "ui/economy/EconomyControls.h"
#include "world/GameFiles.h"

namespace {

// Options for the market's tool window: its heading, with the close-all timer and tool menu
// closing turned on.
ToolWindowOptions MarketOptions()
{
    ToolWindowOptions options;
    options.heading = QCoreApplication::translate("DarkMarket", "Dark Market");
    options.closeAllTimer = CloseAllTimer::On;
    options.toolMenuClosing = ToolMenuClosing::On;
    return options;
}

PictureButton* Button(QWidget* parent, const char* name, const QString& caption, const QRect& place)
{
    auto* button = new PictureButton(caption, parent);
    button->setObjectName(name);
    button->setGeometry(place);
    return button;
}

} // namespace

// The ToolWindow base is built first from the options; the controls follow, and drawOffer fills
// the sell box at once from the current state.
DarkMarket::DarkMarket(GameSession& session, QWidget* screen) : ToolWindow(session, MarketOptions(), screen)
{
    setObjectName("DarkMarket");
    buildControls();
    drawOffer();
}

DarkMarket::~DarkMarket() = default;

void DarkMarket::buildControls()
{
    // The two tabs keep no selection of their own: each click shows one box and hides the other.
    m_sellTab = Button(this, "sellTab", tr("Sell Files"), TwipRect(360, 480, 1350, 375));
    m_publicTab = Button(this, "publicTab", tr("Public"), TwipRect(2040, 480, 1350, 375));
    connect(m_sellTab, &PictureButton::clicked, this, &DarkMarket::showSellBox);
    connect(m_publicTab, &PictureButton::clicked, this, &DarkMarket::showPublicBox);
    buildSellBox();
    buildPublicBox();
    // The close button, cross and hot area were made before the boxes, and later siblings draw on
    // top. Raising these three keeps them above the boxes.
    for (QWidget* chrome : {static_cast<QWidget*>(m_closeButton), static_cast<QWidget*>(m_closeCross),
                            static_cast<QWidget*>(m_closeHotArea)})
        chrome->raise();
}

void DarkMarket::buildSellBox()
{
    // Both boxes take the same place; only one is visible at a time, and the sell box is the one
    // shown first.
    m_sellBox = BlackBox(this, "sellBox", TwipRect(255, 960, 3255, 1935));
    BoxTitle(m_sellBox, tr("Sell Files"), 120);

    m_offeredFile = new QLabel(tr("No File Selected"), m_sellBox);
    m_offeredFile->setObjectName("offeredFile");
    m_offeredFile->setGeometry(TwipRect(60, 540, 3135, 255));
    m_offeredFile->setAlignment(Qt::AlignCenter);
    m_offeredFile->setFont(GameFont(8.25, true));
    SetTextColour(m_offeredFile, 0x0000FF00);

    m_priceLabel = new QLabel(tr("Sell Price: $%1").arg(0), m_sellBox);
    m_priceLabel->setObjectName("priceLabel");
    m_priceLabel->setGeometry(TwipRect(60, 900, 3135, 255));
    m_priceLabel->setAlignment(Qt::AlignCenter);
    m_priceLabel->setFont(GameFont(8.25, true));
    SetTextColour(m_priceLabel, 0x00FFFFFF);
    // The price and the two buttons stay hidden until drawOffer finds a file to offer.
    m_priceLabel->hide();

    m_sellButton = Button(m_sellBox, "sellButton", tr("SELL FILE"), TwipRect(180, 1380, 1350, 375));
    m_viewButton = Button(m_sellBox, "viewButton", tr("VIEW FILE"), TwipRect(1725, 1380, 1350, 375));
    m_sellButton->hide();
    m_viewButton->hide();
    connect(m_sellButton, &PictureButton::clicked, this, &DarkMarket::sellFile);
    connect(m_viewButton, &PictureButton::clicked, this, &DarkMarket::viewOfferedFile);
}

void DarkMarket::buildPublicBox()
{
    m_publicBox = BlackBox(this, "publicBox", TwipRect(255, 960, 3255, 1935));
    BoxTitle(m_publicBox, tr("View Public Files"), 120);
    const QPixmap icon = LoadPicture(m_state.paths.assetFile("m-17.imz"));
    // Four rows at top = 240 + 360 * row twips: row 1 at 600, row 4 at 1680. Each view button
    // captures its own row number.
    for (int row = 1; row <= 4; ++row) {
        const int top = 240 + 360 * row;
        auto* view = new PictureButton(m_publicBox);
        view->setObjectName(QStringLiteral("viewPublicFile%1").arg(row));
        view->setGeometry(TwipRect(240, top, 240, 240));
        view->setPicture(icon);
        view->setToolTip(tr("View this file"));
        view->setAccessibleName(tr("View public file %1").arg(row));
        connect(view, &PictureButton::clicked, this, [this, row] { viewPublicFile(row); });

        auto* name = new QLabel(m_publicBox);
        name->setObjectName(QStringLiteral("publicFile%1").arg(row));
        name->setGeometry(TwipRect(600, top - 8, 2535, 255));
        name->setFont(GameFont(8.25, true));
        SetTextColour(name, 0x0000FF00);
        m_publicFiles[static_cast<std::size_t>(row - 1)] = name;
    }
    m_publicBox->hide();
}

void DarkMarket::showSellBox()
{
    m_sellBox->show();
    m_publicBox->hide();
    // The offer is read afresh each time the sell tab opens.
    drawOffer();
}

void DarkMarket::showPublicBox()
{
    m_publicBox->show();
    m_sellBox->hide();
    showPublicFiles();
}

void DarkMarket::showPublicFiles()
{
    // m_state.publicFiles is indexed by row 1..4 directly, while the labels sit at row - 1.
    for (int row = 1; row <= 4; ++row)
        m_publicFiles[static_cast<std::size_t>(row - 1)]->setText(QString::fromStdString(m_state.publicFiles[row]));
}

void DarkMarket::fileToolsChanged()
{
    drawOffer();
}

void DarkMarket::drawOffer()
{
    // CheckMarketOffer decides the offer. Without one, the label reads "No File Selected", the
    // price is drawn as $0, and the price and both buttons are hidden.
    const MarketOffer offer = CheckMarketOffer(m_state);
    m_offeredFile->setText(offer.offering ? QString::fromStdString(offer.file) : tr("No File Selected"));
    m_priceLabel->setText(tr("Sell Price: $%1").arg(offer.offering ? offer.price : 0));
    m_priceLabel->setVisible(offer.offering);
    m_sellButton->setVisible(offer.offering);
    m_viewButton->setVisible(offer.offering);
}

void DarkMarket::sellFile()
{
    // SellHeldFile carries out the sale. The two rejected results each show a modeless message and
    // return, leaving the offer as it stands; any other result falls through.
    const Sale sale = SellHeldFile(m_state);
    if (sale.result == SaleResult::CashFull) {
        ShowMessage(m_session, tr("Sale Rejected"), tr("Your account can not hold any more money."), MessageMode::Modeless);
        return;
    }
    // The message names the file and the reason, with line breaks written as \r\n.
    if (sale.result == SaleResult::NotRecorded) {
        ShowMessage(m_session, tr("Sale Failed"),
                    tr("The sale of %1 could not be written down:\r\n%2\r\n\r\nThe file was not sold and you still "
                       "hold it. Free some disk space or make the saved folder writable, then sell it again.")
                        .arg(QString::fromStdString(sale.file), FileResultText(sale.failure)),
                    MessageMode::Modeless);
        return;
    }
    // The sell controls go at once, so a second click cannot sell the same file again; the
    // ripper empties and the browser no longer offers the file.
    FileToolsChanged(m_session);
}

void DarkMarket::viewOfferedFile()
{
    // The offered file's name is taken from the label's text. The view button shows only while an
    // offer exists, so that text is a file name.
    showFileText(m_offeredFile->text());
}

void DarkMarket::viewPublicFile(int row)
{
    // The row's label text is used as the file name.
    showFileText(m_publicFiles[static_cast<std::size_t>(row - 1)]->text());
}

void DarkMarket::showFileText(const QString& name)
{
    // The text is read in the state's language, and the post viewer is parented to this window's
    // parent widget rather than to the market.
    const std::string text = ReadFileText(m_state.paths, name.toStdString(), m_state.language);
    m_session.openPostViewer(name, QString::fromStdString(text), parentWidget());
}
