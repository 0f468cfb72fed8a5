#include "ui/economy/DarkMarket.h"

#include <chrono>

#include "platform/GameFont.h"
#include "platform/LabelColour.h"
#include "platform/PictureLoader.h"
#include "platform/Twips.h"
#include "ui/common/GameSession.h"
#include "ui/common/MessageBox.h"
#include "ui/economy/EconomyControls.h"
#include "ui/tools/FileBrowser.h"
#include "ui/tools/FileRipper.h"
#include "world/GameFiles.h"

namespace {

constexpr std::chrono::milliseconds CheckInterval{300};
const char* const NoFile = "No File Selected";

ToolWindowOptions MarketOptions()
{
    ToolWindowOptions options;
    options.heading = "Dark Market";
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

DarkMarket::DarkMarket(GameSession& session, QWidget* screen) : ToolWindow(session, MarketOptions(), screen)
{
    setObjectName("DarkMarket");
    BuildControls();
    Timer2.setInterval(CheckInterval);
    connect(&Timer2, &QTimer::timeout, this, &DarkMarket::Timer2_Timer);
    Timer2.start();
    ChEcKFiLe();
}

DarkMarket::~DarkMarket() = default;

void DarkMarket::BuildControls()
{
    Command2 = Button(this, "Command2", "Sell Files", TwipRect(360, 480, 1350, 375));
    Command1 = Button(this, "Command1", "Public", TwipRect(2040, 480, 1350, 375));
    connect(Command2, &PictureButton::clicked, this, &DarkMarket::Command2_Click);
    connect(Command1, &PictureButton::clicked, this, &DarkMarket::Command1_Click);
    BuildSellBox();
    BuildPublicBox();
    for (QWidget* chrome : {static_cast<QWidget*>(m_closeButton), static_cast<QWidget*>(m_closeCross),
                            static_cast<QWidget*>(m_closeHotArea)})
        chrome->raise();
}

void DarkMarket::BuildSellBox()
{
    BoxSell = BlackBox(this, "BoxSell", TwipRect(255, 960, 3255, 1935));
    BoxTitle(BoxSell, "Sell Files", 120);

    theFile = new QLabel(NoFile, BoxSell);
    theFile->setObjectName("theFile");
    theFile->setGeometry(TwipRect(60, 540, 3135, 255));
    theFile->setAlignment(Qt::AlignCenter);
    theFile->setFont(GameFont(8.25, true));
    SetTextColour(theFile, 0x0000FF00);

    lSellPrice = new QLabel("Sell Price: $0", BoxSell);
    lSellPrice->setObjectName("lSellPrice");
    lSellPrice->setGeometry(TwipRect(60, 900, 3135, 255));
    lSellPrice->setAlignment(Qt::AlignCenter);
    lSellPrice->setFont(GameFont(8.25, true));
    SetTextColour(lSellPrice, 0x00FFFFFF);
    lSellPrice->hide();

    i1 = Button(BoxSell, "i1", "SELL FILE", TwipRect(180, 1380, 1350, 375));
    i2 = Button(BoxSell, "i2", "VIEW FILE", TwipRect(1725, 1380, 1350, 375));
    i1->hide();
    i2->hide();
    connect(i1, &PictureButton::clicked, this, &DarkMarket::i1_Click);
    connect(i2, &PictureButton::clicked, this, &DarkMarket::i2_Click);
}

void DarkMarket::BuildPublicBox()
{
    BoxBuy = BlackBox(this, "BoxBuy", TwipRect(255, 960, 3255, 1935));
    BoxTitle(BoxBuy, "View Public Files", 120);
    const QPixmap icon = LoadPicture(m_state.paths.assetFile("m-17.imz"));
    for (int row = 1; row <= 4; ++row) {
        const int top = 240 + 360 * row;
        auto* view = new PictureButton(BoxBuy);
        view->setObjectName(QStringLiteral("a%1").arg(row));
        view->setGeometry(TwipRect(240, top, 240, 240));
        view->setPicture(icon);
        view->setToolTip("View this file");
        connect(view, &PictureButton::clicked, this, [this, row] { ViewPublicFile(row); });
        a[static_cast<std::size_t>(row - 1)] = view;

        auto* name = new QLabel(BoxBuy);
        name->setObjectName(QStringLiteral("f%1").arg(row));
        name->setGeometry(TwipRect(600, top - 8, 2535, 255));
        name->setFont(GameFont(8.25, true));
        SetTextColour(name, 0x0000FF00);
        f[static_cast<std::size_t>(row - 1)] = name;
    }
    BoxBuy->hide();
}

void DarkMarket::Command2_Click()
{
    BoxSell->show();
    BoxBuy->hide();
}

void DarkMarket::Command1_Click()
{
    BoxBuy->show();
    BoxSell->hide();
    ShoWMarket();
}

void DarkMarket::ShoWMarket()
{
    for (int row = 1; row <= 4; ++row)
        f[static_cast<std::size_t>(row - 1)]->setText(QString::fromStdString(m_state.publicFiles[row]));
}

bool DarkMarket::RipperShowsStored() const
{
    const FileRipper* ripper = m_session.openToolWindow<FileRipper>();
    return ripper && ripper->ShowsStoredNotice();
}

void DarkMarket::ChEcKFiLe()
{
    if (BoxSell->isHidden())
        return;
    const MarketOffer offer = CheckMarketOffer(m_state, RipperShowsStored());
    if (offer.offering)
        sHOWsTuFF(offer);
    else
        hIdeStuFF();
}

void DarkMarket::sHOWsTuFF(const MarketOffer& offer)
{
    theFile->setText(QString::fromStdString(offer.file));
    lSellPrice->setText(QStringLiteral("Sell Price: $%1").arg(offer.price));
    lSellPrice->show();
    i1->show();
    i2->show();
}

void DarkMarket::hIdeStuFF()
{
    theFile->setText(NoFile);
    lSellPrice->hide();
    i1->hide();
    i2->hide();
}

void DarkMarket::i1_Click()
{
    const Sale sale = SellHeldFile(m_state, RipperShowsStored());
    if (sale.result == SaleResult::CashFull) {
        ShowMessage(m_session, "Sale Rejected", "Your account can not hold any more money.", MessageMode::Modeless);
        return;
    }
    if (sale.result == SaleResult::Sold) {
        if (auto* browser = m_session.openToolWindow<FileBrowser>())
            browser->FileSold(sale.file);
    }
    // The sell controls go at once, so a second click cannot sell the same file again.
    ChEcKFiLe();
}

void DarkMarket::i2_Click()
{
    ShowFileText(theFile->text());
}

void DarkMarket::ViewPublicFile(int row)
{
    ShowFileText(f[static_cast<std::size_t>(row - 1)]->text());
}

void DarkMarket::ShowFileText(const QString& name)
{
    const std::string text = ReadFileText(m_state.paths, name.toStdString());
    m_session.openPostViewer(name, QString::fromStdString(text), parentWidget());
}

void DarkMarket::Timer2_Timer()
{
    ChEcKFiLe();
}
