// SPDX-License-Identifier: GPL-3.0-or-later
// The best-agents table of the main menu: the thousands grouping of the cash, the values read out
// of agent files and the order of the first nine files.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>

#include "persist/LineCodec.h"
#include "rules/menu/TopAgents.h"

namespace fs = std::filesystem;

namespace {

// Each test gets its own folder under the system temp folder, named with a random number so that
// separate tests and runs do not share files, and TearDown deletes it with everything written into
// it.
class MenuScoresFolder : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_dir = fs::temp_directory_path() / ("corvexis-scores-" + std::to_string(std::random_device{}()));
        fs::create_directories(m_dir);
    }
    void TearDown() override { fs::remove_all(m_dir); }

    // An agent file of scrambled CR LF lines, as the game writes it.
    void WriteAgent(const std::string& fileName, const std::vector<std::string>& plainLines)
    {
        // Binary mode writes the bytes from EncodeLines exactly as they are, so the CR LF line
        // ends are not translated on any platform.
        std::ofstream(m_dir / fileName, std::ios::binary) << EncodeLines(plainLines);
    }
    void WriteAgent(const std::string& fileName, const std::string& codename, const std::string& cash)
    {
        // Only the codename and the cash change between files; the other four lines are the same
        // in every file this overload writes.
        WriteAgent(fileName, {"agent:" + codename, "email:x@y.z", "owned:0", "location:here",
                              "score:" + cash, "cpuspeed:100"});
    }

    fs::path m_dir;
};

// Collects the names in row order, so a whole ranking can be compared in one expectation.
std::vector<std::string> Names(const std::vector<ScoreRow>& rows)
{
    std::vector<std::string> names;
    for (const ScoreRow& row : rows)
        names.push_back(row.name);
    return names;
}

} // namespace

// Commas are put in only for one to nine digits, and the sign does not count as a digit. So
// "-1234" becomes "-1,234" and "123456789" becomes "123,456,789". "1234567890" and both 32-bit
// limits come back unchanged, and an empty string stays empty.
TEST(MenuGroupThousands, GroupsByTheLengthOfTheNumber)
{
    const struct {
        const char* in;
        const char* out;
    } cases[] = {
        {"", ""},          {"0", "0"},           {"999", "999"},           {"1000", "1,000"},
        {"1234", "1,234"}, {"12345", "12,345"},  {"123456", "123,456"},    {"1234567", "1,234,567"},
        {"12345678", "12,345,678"},              {"123456789", "123,456,789"},
        {"1234567890", "1234567890"},            {"2147483647", "2147483647"},
        {"-123", "-123"},  {"-1234", "-1,234"},  {"-1234567", "-1,234,567"},
        {"-2147483648", "-2147483648"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.in);
        EXPECT_EQ(GroupThousands(c.in), c.out);
    }
}

TEST_F(MenuScoresFolder, CashAndCodenameComeFromTheFirstLineHoldingTheirKey)
{
    // neo has two score lines, and only the first is read: its leading number 1234.5 rounds half
    // to even down to 1234, and the later 99 is ignored.
    WriteAgent("neo.mlk", {"agent:neo", "score:1234.5xyz", "score:99"});
    // bare has neither an agent nor a score line, so it reads as an empty codename and zero cash,
    // the same as a missing file.
    WriteAgent("bare.mlk", {"email:nobody", "owned:3"});
    WriteAgent("huge.mlk", {"agent:huge", "score:99999999999"});

    EXPECT_EQ(ReadAgentCodename(m_dir, "neo.mlk"), "neo");
    EXPECT_EQ(ReadAgentCash(m_dir, "neo.mlk"), 1234);  // leading number, half to even
    EXPECT_EQ(ReadAgentCodename(m_dir, "bare.mlk"), "");
    EXPECT_EQ(ReadAgentCash(m_dir, "bare.mlk"), 0);
    EXPECT_EQ(ReadAgentCash(m_dir, "huge.mlk"), 0);     // beyond 32 bits reads as no number
    EXPECT_EQ(ReadAgentCash(m_dir, "missing.mlk"), 0);
    EXPECT_EQ(ReadAgentCodename(m_dir, "missing.mlk"), "");
}

// Only the first nine .mlk files by name are read, so juliet is dropped even though it holds the
// most cash, and notes.txt is skipped for its extension. The rest sort by cash, best first, and
// equal cash keeps file order: 2000 gives bravo, echo, india, then 500 gives alpha, charlie, golf,
// followed by hotel at 0 and foxtrot at -250.
TEST_F(MenuScoresFolder, TenFilesListTheFirstNineByCashWithTiesInFileOrder)
{
    // Files by name: a..j. j is the tenth and richest, and must not appear.
    WriteAgent("a.mlk", "alpha", "500");
    WriteAgent("b.mlk", "bravo", "2000");
    WriteAgent("c.mlk", "charlie", "500");
    WriteAgent("d.mlk", "delta", "1234567");
    WriteAgent("e.mlk", "echo", "2000");
    WriteAgent("f.mlk", "foxtrot", "-250");
    WriteAgent("g.mlk", "golf", "500");
    WriteAgent("h.mlk", "hotel", "0");
    WriteAgent("i.mlk", "india", "2000");
    WriteAgent("j.mlk", "juliet", "99999999");
    WriteAgent("notes.txt", "ignored", "88888888");

    const std::vector<ScoreRow> rows = LoadTopAgents(m_dir);
    EXPECT_EQ(Names(rows), (std::vector<std::string>{"delta", "bravo", "echo", "india", "alpha",
                                                     "charlie", "golf", "hotel", "foxtrot"}));
    // The size is asserted before the rows are indexed, so a short list stops the test here
    // instead of reading past its end.
    ASSERT_EQ(rows.size(), 9u);
    EXPECT_EQ(rows[0].cash, "1,234,567");
    EXPECT_EQ(rows[1].cash, "2,000");
    EXPECT_EQ(rows[4].cash, "500");
    EXPECT_EQ(rows[8].cash, "-250");
}

TEST_F(MenuScoresFolder, FilesThatNameNoAgentAreLeftOut)
{
    WriteAgent("a.mlk", "alpha", "500");
    // Raw bytes that were never encoded, so the file yields no agent line.
    std::ofstream(m_dir / "b.mlk", std::ios::binary) << "\x01\x02 not an agent file\r\n";
    // A codename made only of spaces counts as no name, and the file is left out just like the
    // unreadable one.
    WriteAgent("c.mlk", "  ", "900");
    EXPECT_EQ(Names(LoadTopAgents(m_dir)), std::vector<std::string>{"alpha"});
}

TEST_F(MenuScoresFolder, NoAgentFilesGiveNoRows)
{
    EXPECT_TRUE(LoadTopAgents(m_dir).empty());
    // A folder that does not exist gives an empty list, the same as an empty folder.
    EXPECT_TRUE(LoadTopAgents(m_dir / "absent").empty());
}

// Only a line that starts with the contract key makes an agent a daily contract. LoadTopAgents
// keeps the other agents, and LoadTopContracts ranks the contract agents by cash, with ann before
// cid on equal cash by file order. Each contract name is the codename, two spaces, and the
// eight-digit contract value with dashes after the year and the month.
TEST_F(MenuScoresFolder, DailyContractsAreRankedApartFromFreePlayBestFirst)
{
    const auto contract = [this](const std::string& file, const std::string& codename, const std::string& cash,
                                 const std::string& date) {
        WriteAgent(file, {"agent:" + codename, "score:" + cash, "seed:" + date, "contract:" + date});
    };
    contract("a.mlk", "ann", "900", "20261212");
    contract("b.mlk", "ben", "4000", "20261213");
    contract("c.mlk", "cid", "900", "20261213");
    WriteAgent("d.mlk", "dan", "100");
    // A free-play agent whose quick list and posts mention the contract key is still free play.
    WriteAgent("e.mlk", {"agent:eve", "score:50", "seed:7", "datalist:contract:20261213",
                         "hackerserver:Day 1 (1 PM) contract:20261213"});

    EXPECT_EQ(Names(LoadTopAgents(m_dir)), (std::vector<std::string>{"dan", "eve"}));
    const std::vector<ScoreRow> contracts = LoadTopContracts(m_dir);
    EXPECT_EQ(Names(contracts), (std::vector<std::string>{"ben  2026-12-13", "ann  2026-12-12", "cid  2026-12-13"}));
    ASSERT_EQ(contracts.size(), 3u);
    EXPECT_EQ(contracts[0].cash, "4,000");
    // eve's contract key appears only inside other keys' values, so her contract date reads as
    // zero.
    EXPECT_EQ(ReadAgentContractDate(m_dir, "e.mlk"), 0);
    EXPECT_EQ(ReadAgentContractDate(m_dir, "b.mlk"), 20261213);
    // The seed and contract lines take nothing from the cash or the codename read before them.
    EXPECT_EQ(ReadAgentCash(m_dir, "b.mlk"), 4000);
}
