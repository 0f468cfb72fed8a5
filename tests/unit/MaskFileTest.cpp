// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "persist/AgentFile.h"
#include "persist/LineCodec.h"
#include "persist/LineFile.h"
#include "persist/MaskFile.h"
#include "RecordPrinters.h"
#include "TempHome.h"

namespace {

// The address is 10.0.(n/256).(n%256), different for every n used here, up to 801. Money equals n,
// and the trace time cycles through 30 to 36.
ServerRecord Robbed(int n)
{
    // Every field differs from the others and from record to record, so a swapped field shows.
    return ServerRecord{"10.0." + std::to_string(n / 256) + "." + std::to_string(n % 256),
                        "host" + std::to_string(n) + ".com", "pass" + std::to_string(1000 + n), n,
                        "memo" + std::to_string(n) + ".txt", "list" + std::to_string(n) + ".txt", 2,
                        30 + n % 7};
}

// The codename names the saved files. Seeding playerRandom with 1 makes the prune window the same
// on every run.
class MaskFile : public ::testing::Test {
protected:
    MaskFile()
    {
        state.paths = home.paths();
        state.agent.codename = "ace";
        state.playerRandom.seed(1);
    }

    TempHome home;
    GameState state;
};

} // namespace

TEST_F(MaskFile, WinsOnceAtTheHundredthRecordDuringPlay)
{
    std::vector<int> wins;
    // 101 records during play, and only the 100th returns ReachedElite.
    for (int n = 1; n <= 101; ++n)
        if (RecordCrackedServer(state, Robbed(n)) == CrackedOutcome::ReachedElite)
            wins.push_back(n);
    EXPECT_EQ(wins, std::vector<int>{100});
    // owned counts every record, 101 in all, past the win.
    EXPECT_EQ(state.agent.owned, 101);
}

TEST_F(MaskFile, AppendReportsReachingEliteOnlyForTheHundredthDuringPlay)
{
    struct Case {
        const char* name;
        int before;  // records in the table already
        RecordOrigin origin;
        CrackedOutcome outcome;
    };
    // The earlier records are recorded as MaskFileLoad, so none of them can report a win. Only the
    // new record's place and origin decide: ReachedElite needs both the 100th place and Play.
    const Case cases[] = {
        {"99th during play", 98, RecordOrigin::Play, CrackedOutcome::Recorded},
        {"100th during play", 99, RecordOrigin::Play, CrackedOutcome::ReachedElite},
        {"100th from the mask-file loader", 99, RecordOrigin::MaskFileLoad, CrackedOutcome::Recorded},
        {"101st during play", 100, RecordOrigin::Play, CrackedOutcome::Recorded},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameState game;
        for (int n = 1; n <= c.before; ++n)
            RecordCrackedServer(game, Robbed(n), RecordOrigin::MaskFileLoad);
        EXPECT_EQ(RecordCrackedServer(game, Robbed(c.before + 1), c.origin), c.outcome);
        // owned rises by one whatever the origin.
        EXPECT_EQ(game.agent.owned, c.before + 1);
    }
}

TEST_F(MaskFile, LoadingSetsOwnedFromTheMaskFile)
{
    for (int n = 1; n <= 150; ++n)
        RecordCrackedServer(state, Robbed(n), RecordOrigin::MaskFileLoad);
    ASSERT_TRUE(SaveAgentFile(state));

    GameState loaded;
    loaded.paths = home.paths();
    // The agent file is overwritten with just two lines claiming owned:3. The mask file the save
    // wrote still holds 150 records.
    home.write("saved/ace.mlk", EncodeLine("agent:ace") + "\r\n" + EncodeLine("owned:3") + "\r\n");
    ASSERT_TRUE(LoadAgentFile(loaded, home.dir() / "saved/ace.mlk"));
    EXPECT_EQ(loaded.crackedCount, 150);
    EXPECT_EQ(loaded.agent.owned, 150);  // the mask file wins over "owned:"
    EXPECT_EQ(loaded.cracked, state.cracked);
    // Slot 150 holds the 150th record, so loading keeps each record at its own slot.
    EXPECT_EQ(loaded.cracked[150], Robbed(150));
}

TEST_F(MaskFile, TheEightHundredFirstRecordIsCountedNotStored)
{
    for (int n = 1; n <= 800; ++n)
        RecordCrackedServer(state, Robbed(n), RecordOrigin::MaskFileLoad);
    const CrackedTable before = state.cracked;
    // With the default origin, this call counts as a record made during play.
    RecordCrackedServer(state, Robbed(801));
    EXPECT_EQ(state.cracked, before);
    EXPECT_EQ(state.crackedCount, 801);
    EXPECT_EQ(state.agent.owned, 801);
    // Writing the mask text brings the count back to 800, the number of records the table holds.
    // HostileCountsNeitherCrashNorWrap shows that a negative count stays as it is.
    BuildMaskText(state);
    EXPECT_EQ(state.crackedCount, 800);
}

TEST_F(MaskFile, FindReadsTheFileNotTheTable)
{
    ServerRecord server = Robbed(1);
    server.ip = "10.1.1.1";
    RecordCrackedServer(state, Robbed(2));
    RecordCrackedServer(state, server);
    // The record sits in the table after Robbed(2), but until a save only the table holds it, so
    // the lookup finds nothing.
    EXPECT_TRUE(FindCrackedServer(state, "10.1.1.1").ip.empty());  // not saved yet

    ASSERT_TRUE(SaveAgentFile(state));
    for (const char* target : {"10.1.1.1", "  10.1.1.1 "}) {
        SCOPED_TRACE(target);
        EXPECT_EQ(FindCrackedServer(state, target), server);
    }
    // A longer address that shares the prefix and a shorter one both miss. The address must match
    // whole once the blanks around it are trimmed.
    EXPECT_TRUE(FindCrackedServer(state, "10.1.1.10").ip.empty());
    EXPECT_TRUE(FindCrackedServer(state, "10.1.1").ip.empty());
}

TEST_F(MaskFile, FindIsCaseBlind)
{
    ServerRecord server = Robbed(1);
    server.ip = "Box.Example";
    RecordCrackedServer(state, server);
    ASSERT_TRUE(SaveAgentFile(state));
    // The stored address is in mixed case and the target differs in case on both parts, yet the
    // record comes back.
    EXPECT_EQ(FindCrackedServer(state, "box.EXAMPLE").password, server.password);
}

TEST_F(MaskFile, PruneKeepsTheLowestSlotOfEachAddressInsideItsWindows)
{
    for (int n = 1; n <= 800; ++n)
        RecordCrackedServer(state, Robbed(n), RecordOrigin::MaskFileLoad);
    // Slot 40 repeats slot 3's address and slot 700 repeats slot 300's. Every other address stays
    // unique.
    state.cracked[40].ip = state.cracked[3].ip;
    state.cracked[700].ip = state.cracked[300].ip;
    PruneDuplicateCracked(state);
    EXPECT_FALSE(state.cracked[3].ip.empty());
    EXPECT_TRUE(state.cracked[40].ip.empty());
    EXPECT_EQ(state.cracked[40].hostname, Robbed(40).hostname);  // only the address is blanked
    EXPECT_FALSE(state.cracked[300].ip.empty());
    EXPECT_FALSE(state.cracked[700].ip.empty());  // no window of 71 slots holds both
    // Blanking an address leaves crackedCount at 800.
    EXPECT_EQ(state.crackedCount, 800);
}

TEST_F(MaskFile, PruneWindowIsSeventyOneSlotsStartingBetween81And721)
{
    // Slots 1..100 hold different addresses, slots 101..800 all one address. Whatever window is
    // drawn, its slots above 100 keep the address only in the lowest of them, so the blanked slots
    // show where the window lies: they end on its last slot, 70 slots after its first.
    int lowestStart = 800;
    int highestStart = 0;
    // Each seed reloads the same 800 records, so only the draw varies.
    for (std::uint64_t seed = 1; seed <= 300; ++seed) {
        SCOPED_TRACE(seed);
        GameState game;
        for (int n = 1; n <= 800; ++n) {
            ServerRecord record = Robbed(n);
            if (n > 100)
                record.ip = "9.9.9.9";
            RecordCrackedServer(game, record, RecordOrigin::MaskFileLoad);
        }
        // Seeding after the records are in makes the window depend on the seed alone.
        game.playerRandom.seed(seed);
        PruneDuplicateCracked(game);

        int last = 0;
        for (int slot = 1; slot <= 800; ++slot)
            if (game.cracked[slot].ip.empty())
                last = slot;
        // The last blanked slot closes the window: a last blanked slot of 160 means the window
        // starts at 90.
        const int start = last - 70;
        ASSERT_GE(start, 81);
        ASSERT_LE(start, 721);
        lowestStart = std::min(lowestStart, start);
        highestStart = std::max(highestStart, start);
        // For example, start 90 gives kept 101 and blanks slots 102 to 160. Start 500 keeps slot
        // 500 and blanks 501 to 570.
        const int kept = std::max(start, 101);  // the window's lowest slot holding the address
        for (int slot = 1; slot <= 800; ++slot) {
            const bool blanked = slot > kept && slot <= last;
            ASSERT_EQ(game.cracked[slot].ip.empty(), blanked) << "slot " << slot << ", window from " << start;
            EXPECT_EQ(game.cracked[slot].hostname, Robbed(slot).hostname);  // only the address goes
        }
    }
    EXPECT_LT(lowestStart, 150);  // the window really moves over its whole range
    EXPECT_GT(highestStart, 650);
}

TEST_F(MaskFile, ReportWithoutRecordsEndsOnTheDashes)
{
    state.agent.cash = -20;
    state.agent.cpuSpeed = 100;
    // With no records, the heading reads "0 Cracked Servers" and the text ends on the dashes with
    // no CR LF. Negative cash prints as "$-20", and both reports show Memory 512 MB whatever the
    // CPU.
    EXPECT_EQ(BuildMaskReport(state),
              "Agent: ace\r\nCash: $-20\r\nOwned: 0\r\n\r\nCPU: 100\r\nMemory: 512 MB\r\n"
              "-------------------------------------\r\n0 Cracked Servers\r\n"
              "-------------------------------------");
}

TEST_F(MaskFile, ReportListsNewestFirst)
{
    state.agent.cash = 2500;
    state.agent.cpuSpeed = 233;
    RecordCrackedServer(state, ServerRecord{"1.1.1.1", "a.com", "aaaaaaaa", 0, "", "", 0, 30});
    RecordCrackedServer(state, ServerRecord{"2.2.2.2", "b.net", "bbbbbbbb", 0, "x.txt", "y.txt", 2, 30});
    const std::string dashes(37, '-');
    // b.net was recorded last and is listed first. Each record ends with its own dash line and CR
    // LF, and the heading drops the "0".
    EXPECT_EQ(BuildMaskReport(state),
              "Agent: ace\r\nCash: $2500\r\nOwned: 2\r\n\r\nCPU: 233\r\nMemory: 512 MB\r\n" + dashes + "\r\n"
              "Cracked Servers\r\n" + dashes + "\r\n"
              "Host: b.net\r\nIP Address: 2.2.2.2\r\nPassword: bbbbbbbb\r\nFiles: 2\r\n" + dashes + "\r\n"
              "Host: a.com\r\nIP Address: 1.1.1.1\r\nPassword: aaaaaaaa\r\nFiles: 0\r\n" + dashes + "\r\n");
}

TEST_F(MaskFile, FileFormatAndCountLine)
{
    // Negative money and a set file count are written as they stand.
    const ServerRecord robbed{"1.1.1.1", "a.com", "aaaaaaaa", -5, "m.txt", "n.txt", 1, 42};
    RecordCrackedServer(state, robbed);
    ASSERT_TRUE(SaveAgentFile(state));
    std::string expected;
    for (const char* line : {"[cracked]", "crackedip:1.1.1.1", "crackedhostname:a.com", "crackedpassword:aaaaaaaa",
                             "crackedmoney:-5", "crackedfile1:m.txt", "crackedfile2:n.txt", "crackedfilecount:1",
                             "crackedtracetime:42", "[endcracked]"})
        expected += EncodeLine(line) + "\r\n";
    // The pair's save number and the checksum close the records, before the final empty line.
    const std::string closed = expected + EncodeLine("savecount:1") + "\r\n";
    // "savecount:1" appears because this is the pair's first save. The checksum covers everything
    // before it, and one empty line ends the file.
    EXPECT_EQ(home.read("saved/ace.msk"), closed + EncodeLine(ChecksumLine(ChecksumOfLines(closed))) + "\r\n\r\n");

    // A hand-written mask file: a count line, then the record, with no save number or checksum.
    home.write("saved/ace.msk", EncodeLine("crackedcount:5") + "\r\n" + expected);
    // Reset, so that the count comes only from the file.
    state.crackedCount = 0;
    LoadReport report;
    LoadMaskFile(state, report);
    // The count line sets 5, and the record goes to the next slot, 6, after the five counted ones.
    EXPECT_EQ(state.crackedCount, 6);
    EXPECT_EQ(state.cracked[6], robbed);
}

TEST_F(MaskFile, HostileCountsNeitherCrashNorWrap)
{
    struct Case {
        const char* countLine;
        std::int32_t countAfterLoad;  // one record follows the count line
        std::int32_t countAfterWrite;
        const char* firstWrittenLine;
        int hostsReported;
    };
    // "crackedcount:-40" with one record gives -39; no record is written, and the report lists no
    // hosts. For the top of the range, the write brings the count to 800, and the report then
    // lists 800 Host entries.
    const Case cases[] = {
        // At the top of the range the raise fails but the record still counts for owned.
        {"crackedcount:2147483647", 2147483647, 800, "", 800},
        {"crackedcount:-40", -39, -39, "", 0},
        {"crackedcount:99999999999", 1, 1, "[cracked]", 1},  // too big for 32 bits: the count stays 0
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.countLine);
        home.write("saved/ace.msk", EncodeLine(c.countLine) + "\r\n" + EncodeLine("[cracked]") + "\r\n"
                                        + EncodeLine("crackedip:1.1.1.1") + "\r\n" + EncodeLine("[endcracked]") + "\r\n");
        GameState game;
        game.paths = home.paths();
        game.agent.codename = "ace";
        LoadReport skipped;
        LoadMaskFile(game, skipped);
        EXPECT_FALSE(skipped.clean());
        EXPECT_EQ(game.crackedCount, c.countAfterLoad);
        EXPECT_EQ(game.agent.owned, c.countAfterLoad);

        const std::string text = BuildMaskText(game);
        EXPECT_EQ(game.crackedCount, c.countAfterWrite);
        // The text's first line decodes to "[cracked]" only when the count is 1. In the other two
        // cases it decodes to the empty string.
        EXPECT_EQ(DecodeLine(text.substr(0, text.find("\r\n"))), c.firstWrittenLine);

        const std::string report = BuildMaskReport(game);
        int hosts = 0;
        // Counts each "\r\nHost: " by searching again just past the previous hit.
        for (std::size_t at = report.find("\r\nHost: "); at != std::string::npos; at = report.find("\r\nHost: ", at + 1))
            ++hosts;
        EXPECT_EQ(hosts, c.hostsReported);
        EXPECT_NE(report.find("\r\nCracked Servers\r\n"), std::string::npos);  // a count not 0 lists

        // Saving must still succeed with each of these counts.
        EXPECT_TRUE(SaveAgentFile(game));
    }
}
