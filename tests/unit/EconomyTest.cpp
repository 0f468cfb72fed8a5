// SPDX-License-Identifier: GPL-3.0-or-later
// The economy's rules: the CPU list and its purchase, the software catalogue and its purchase,
// and the dark market's offer and sale.
#include <gtest/gtest.h>

#include <limits>

#include "persist/SoldFiles.h"
#include "rules/economy/CpuCatalogue.h"
#include "rules/economy/MarketSale.h"
#include "rules/economy/SoftwareCatalogue.h"
#include "rules/tools/FileTools.h"
#include "TempHome.h"

TEST(HardwareShop, CpuListKeepsWholePairsItCanPrice)
{
    TempHome home;
    home.write("id/p-01.imz", "133\r\n1500\n166\n\n 200 \n45oo\nfast\n100\n9999999999\n10\n250\n99999999999\n300");
    EXPECT_EQ(LoadCpuList(home.paths()),
              (std::vector<std::string>{"133 Mhz - $1500", "166 Mhz - $", "9999999999 Mhz - $10", "250 Mhz - $99999999999"}));

    TempHome empty;
    EXPECT_TRUE(LoadCpuList(empty.paths()).empty());
}

TEST(HardwareShop, PriceAndSpeedParsedBackOutOfTheEntry)
{
    const std::tuple<const char*, std::int64_t, std::int32_t> cases[] = {
        {"233 Mhz - $1500", 1500, 233},
        {"233 Mhz - $", 0, 233},                   // an empty price line costs nothing
        {"233 Mhz - 1500", 0, 233},                // no "$"
        {"2$33 Mhz - $1500", 1500, 0},             // the last "$" counts; "2$33" is no speed
        {"233 Mhz - $12ab", 12, 233},              // digits up to the first other character
        {"233 Mhz - $-5", 0, 233},                 // never a negative price
        {"233 Mhz - $99999999999", 99999999999, 233},
        {"233", 0, 0},                             // no blank: no speed
        {"99999999999 Mhz - $1", 1, 0},            // a speed past 32 bits is no speed
        {" 233 Mhz - $1", 1, 0},                   // the speed is what stands before the first blank
    };
    for (const auto& [entry, price, speed] : cases) {
        SCOPED_TRACE(entry);
        EXPECT_EQ(ParseCpuPrice(entry), price);
        EXPECT_EQ(ParseCpuSpeed(entry), speed);
    }
    EXPECT_EQ(ParseCpuPrice("1 Mhz - $" + std::string(40, '9')), std::numeric_limits<std::int64_t>::max());
}

TEST(HardwareShop, DowngradeIsRefusedBeforePriceAndExactCashIsEnough)
{
    const struct {
        const char* entry;
        std::int32_t cash, speed;
        CpuPurchase result;
        std::int32_t cashAfter, speedAfter;
    } cases[] = {
        {"233 Mhz - $1500", 1500, 200, CpuPurchase::Installed, 0, 233},
        {"233 Mhz - $1500", 1499, 200, CpuPurchase::CannotAfford, 1499, 200},
        {"200 Mhz - $1500", 9000, 200, CpuPurchase::Downgrade, 9000, 200},  // same speed
        {"133 Mhz - $90000", 10, 200, CpuPurchase::Downgrade, 10, 200},     // downgrade wins over price
        {"250 Mhz - $99999999999", std::numeric_limits<std::int32_t>::max(), 200, CpuPurchase::CannotAfford,
         std::numeric_limits<std::int32_t>::max(), 200},
        {"250 Mhz - $", -40, 200, CpuPurchase::CannotAfford, -40, 200},      // in debt, even free is too dear
        {"fast Mhz - $1", 9000, 100, CpuPurchase::Downgrade, 9000, 100},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.entry);
        AgentState agent;
        agent.cash = c.cash;
        agent.cpuSpeed = c.speed;
        EXPECT_EQ(BuyCpu(agent, c.entry), c.result);
        EXPECT_EQ(agent.cash, c.cashAfter);
        EXPECT_EQ(agent.cpuSpeed, c.speedAfter);
    }
}

TEST(SoftwareShop, CatalogueInListOrderWithItsPrices)
{
    // Automatic Proxy, Chat Server, Dark Market, File Ripper, IP Lookup (named by the shop).
    const std::int32_t prices[] = {10000, 2500, 5000, 3000, 8000};
    for (int item = 1; item <= SoftwareItems; ++item)
        EXPECT_EQ(SoftwarePrice(item), prices[item - 1]);
    for (const int outside : {0, 6, -1})
        EXPECT_EQ(SoftwarePrice(outside), 0);
}

TEST(SoftwareShop, DescriptionsBreakLinesButKeepThePercentSign)
{
    EXPECT_EQ(BreakSoftwareLines("Bored? Try the chat server for a change.%%Talk for free to whoever is online."),
              "Bored? Try the chat server for a change.\r\n\r\nTalk for free to whoever is online.");
    EXPECT_EQ(BreakSoftwareLines("a remote server.%%This increases it by 50%, which is usually"),
              "a remote server.\r\n\r\nThis increases it by 50%, which is usually");
    EXPECT_EQ(BreakSoftwareLines("%"), "\r\n");
    EXPECT_EQ(BreakSoftwareLines(""), "");
}

TEST(SoftwareShop, AffordabilityIsTestedBeforeOwnership)
{
    const struct {
        int item;
        std::int32_t cash;
        bool owned;
        SoftwarePurchase result;
        std::int32_t cashAfter;
    } cases[] = {
        {4, 3000, false, SoftwarePurchase::Installed, 0},        // exact cash
        {4, 2999, false, SoftwarePurchase::CannotAfford, 2999},
        {4, 9000, true, SoftwarePurchase::AlreadyOwned, 9000},
        {4, 100, true, SoftwarePurchase::CannotAfford, 100},     // owned but poor: told he cannot afford it
        {0, 9000, false, SoftwarePurchase::NoItem, 9000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.item * 100000 + c.cash);
        GameState state;
        state.agent.cash = c.cash;
        state.tools.fileRipper = c.owned;
        EXPECT_EQ(PurchaseSoftware(state, c.item), c.result);
        EXPECT_EQ(state.agent.cash, c.cashAfter);
        EXPECT_EQ(state.tools.fileRipper, c.owned || c.result == SoftwarePurchase::Installed);
    }
    GameState state;
    state.agent.cash = 100000;
    for (int item = 1; item <= SoftwareItems; ++item)
        EXPECT_EQ(PurchaseSoftware(state, item), SoftwarePurchase::Installed);
    EXPECT_TRUE(state.tools.autoProxy && state.tools.chatServer && state.tools.darkMarket && state.tools.fileRipper
                && state.tools.ipLookup);
    EXPECT_EQ(state.agent.cash, 100000 - 28500);
}

class DarkMarket : public ::testing::Test {
protected:
    void SetUp() override
    {
        state.paths = home.paths();
        state.agent.codename = "ace";
        state.agent.cash = 1000;
        home.write("id/files/memo.txt", "250\nhello\n");
        home.write("id/files/debt.txt", "-500\nyou owe us\n");
    }

    TempHome home;
    GameState state;
};

// The file the ripper holds and has stored, as the copy button leaves it.
void Store(GameState& state, const char* file)
{
    state.agent.heldFile = file;
    state.ripper.stored = true;
}

TEST_F(DarkMarket, OffersOnlyAStoredFile)
{
    const struct {
        const char* name;
        const char* held;
        bool stored;
        bool offering;
    } cases[] = {
        {"stored", "memo.txt", true, true},
        {"held, not stored (taken from a pick, or loaded from a save)", "memo.txt", false, false},
        {"nothing held", "", true, false},
        {"blanks held", "  ", true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        state.agent.heldFile = c.held;
        state.ripper.stored = c.stored;
        EXPECT_EQ(CheckMarketOffer(state).offering, c.offering);
        const Sale sale = SellHeldFile(state);
        EXPECT_EQ(sale.result, c.offering ? SaleResult::Sold : SaleResult::NothingOffered);
        EXPECT_EQ(state.agent.cash, c.offering ? 1250 : 1000);
        state.agent.cash = 1000;
    }
}

TEST_F(DarkMarket, OffersTheStoredFileAndSellsItAgainForHalfPlusOne)
{
    Store(state, "memo.txt");
    const MarketOffer offer = CheckMarketOffer(state);
    EXPECT_TRUE(offer.offering);
    EXPECT_EQ(offer.file, "memo.txt");
    EXPECT_EQ(offer.price, 250);

    state.agent.pickedFile = "memo.txt";
    OpenFileBrowser(state.fileBrowser, ServerRecord{"10.1.1.1", "h", "p", 0, "memo.txt", "other.txt", 2, 30});
    const Sale first = SellHeldFile(state);
    EXPECT_EQ(first.result, SaleResult::Sold);
    EXPECT_EQ(first.paid, 250);
    EXPECT_EQ(state.agent.cash, 1250);
    EXPECT_EQ(state.agent.heldFile, "");
    EXPECT_EQ(state.agent.pickedFile, "");
    EXPECT_FALSE(state.ripper.stored);
    EXPECT_FALSE(state.fileBrowser.first.onOffer);  // the browser no longer offers it
    EXPECT_TRUE(state.fileBrowser.second.onOffer);

    // A second click before the window has caught up sells nothing.
    EXPECT_EQ(SellHeldFile(state).result, SaleResult::NothingOffered);
    EXPECT_EQ(state.agent.cash, 1250);

    Store(state, "memo.txt");  // the same file ripped again
    EXPECT_EQ(CheckMarketOffer(state).price, 126);
    EXPECT_EQ(SellHeldFile(state).paid, 126);
    EXPECT_EQ(state.agent.cash, 1376);
}

TEST_F(DarkMarket, DamagedFilesNeverTakeMoneyNorOverflowTheCash)
{
    Store(state, "debt.txt");
    EXPECT_EQ(CheckMarketOffer(state).price, 0);
    EXPECT_EQ(SellHeldFile(state).paid, 0);
    EXPECT_EQ(state.agent.cash, 1000);

    Store(state, "missing.txt");  // not in id/files: 0, then 1 once sold
    EXPECT_EQ(SellHeldFile(state).paid, 0);
    Store(state, "missing.txt");
    EXPECT_EQ(SellHeldFile(state).paid, 1);

    state.agent.cash = std::numeric_limits<std::int32_t>::max() - 100;
    Store(state, "memo.txt");
    const Sale refused = SellHeldFile(state);
    EXPECT_EQ(refused.result, SaleResult::CashFull);
    EXPECT_EQ(state.agent.cash, std::numeric_limits<std::int32_t>::max() - 100);
    EXPECT_EQ(state.agent.heldFile, "memo.txt");  // he keeps the file, still stored
    EXPECT_TRUE(CheckMarketOffer(state).offering);
    EXPECT_EQ(OfferPrice(state, "memo.txt", 250), 250);  // and it is not on the sold list
}

TEST_F(DarkMarket, ASaleTheSoldListCannotTakeIsNoSale)
{
    // A folder where the list would go: replacing it fails for everyone, root included.
    std::filesystem::create_directories(home.dir() / "saved/ace.mls");
    Store(state, "memo.txt");
    const Sale refused = SellHeldFile(state);
    EXPECT_EQ(refused.result, SaleResult::NotRecorded);
    EXPECT_NE(refused.failure.error.find("ace.mls"), std::string::npos) << refused.failure.error;
    EXPECT_EQ(refused.paid, 0);
    EXPECT_EQ(state.agent.cash, 1000);
    EXPECT_EQ(state.agent.heldFile, "memo.txt");  // he keeps the file, still stored and offered
    EXPECT_TRUE(CheckMarketOffer(state).offering);

    std::filesystem::remove(home.dir() / "saved/ace.mls");
    EXPECT_EQ(SellHeldFile(state).paid, 250);  // once the list can be written, it sells at full price
    EXPECT_EQ(state.agent.cash, 1250);
}
