#include <gtest/gtest.h>

#include "TempHome.h"
#include "persist/Bas_Mask_File.h"
#include "persist/Bas_Save_Load_1.h"
#include "persist/LineCodec.h"

namespace {

class CountingEvents : public GameEvents {
public:
    void AnnounceEliteAgent() override { ++wins; }
    int wins = 0;
};

ServerRecord Robbed(int n)
{
    return ServerRecord{"10.0." + std::to_string(n / 256) + "." + std::to_string(n % 256),
                        "host" + std::to_string(n) + ".com", "pass" + std::to_string(1000 + n), 0,
                        "memo.txt", "", 1, 30};
}

class MaskFile : public ::testing::Test {
protected:
    MaskFile()
    {
        state.paths = home.paths();
        state.agent.codename = "ace";
        state.events = &events;
        state.random.Seed(1);
    }

    TempHome home;
    CountingEvents events;
    GameState state;
};

} // namespace

TEST_F(MaskFile, WinsOnceAtTheHundredthRecordDuringPlay)
{
    for (int n = 1; n <= 99; ++n)
        RecordCrackedServer(state, Robbed(n));
    EXPECT_EQ(events.wins, 0);
    RecordCrackedServer(state, Robbed(100));
    EXPECT_EQ(events.wins, 1);
    RecordCrackedServer(state, Robbed(101));
    EXPECT_EQ(events.wins, 1);
    EXPECT_EQ(state.agent.owned, 101);
}

TEST_F(MaskFile, LoadingSetsOwnedAndNeverWins)
{
    for (int n = 1; n <= 150; ++n)
        RecordCrackedServer(state, Robbed(n), RecordOrigin::MaskFileLoad);
    ASSERT_TRUE(SaveAgentFile(state));

    GameState loaded;
    loaded.paths = home.paths();
    loaded.events = &events;
    home.write("saved/other.mlk", EncodeLine("agent:ace") + "\r\n" + EncodeLine("owned:3") + "\r\n");
    ASSERT_TRUE(LoadAgentFile(loaded, home.dir() / "saved/other.mlk"));
    EXPECT_EQ(loaded.crackedCount, 150);
    EXPECT_EQ(loaded.agent.owned, 150);  // the mask file wins over "owned:"
    EXPECT_EQ(loaded.cracked[150], Robbed(150));
    EXPECT_EQ(events.wins, 0);
}

TEST_F(MaskFile, TheEightHundredFirstRecordIsCountedNotStored)
{
    for (int n = 1; n <= 800; ++n)
        RecordCrackedServer(state, Robbed(n), RecordOrigin::MaskFileLoad);
    const CrackedTable before = state.cracked;
    RecordCrackedServer(state, Robbed(801));
    EXPECT_EQ(state.cracked, before);
    EXPECT_EQ(state.crackedCount, 801);
    EXPECT_EQ(state.agent.owned, 801);
    BuildMaskText(state);
    EXPECT_EQ(state.crackedCount, 800);
}

TEST_F(MaskFile, FindReadsTheFileNotTheTable)
{
    ServerRecord server = Robbed(1);
    server.ip = "10.1.1.1";
    RecordCrackedServer(state, Robbed(2));
    RecordCrackedServer(state, server);
    EXPECT_TRUE(FindCrackedServer(state, "10.1.1.1").ip.empty());  // not saved yet

    ASSERT_TRUE(SaveAgentFile(state));
    for (const char* target : {"10.1.1.1", "  10.1.1.1 "}) {
        SCOPED_TRACE(target);
        EXPECT_EQ(FindCrackedServer(state, target), server);
    }
    EXPECT_TRUE(FindCrackedServer(state, "10.1.1.10").ip.empty());
    EXPECT_TRUE(FindCrackedServer(state, "10.1.1").ip.empty());
}

TEST_F(MaskFile, FindIsCaseBlind)
{
    ServerRecord server = Robbed(1);
    server.ip = "Box.Example";
    RecordCrackedServer(state, server);
    ASSERT_TRUE(SaveAgentFile(state));
    EXPECT_EQ(FindCrackedServer(state, "box.EXAMPLE").password, server.password);
}

TEST_F(MaskFile, PruneKeepsTheLowestSlotOfEachAddressInsideItsWindows)
{
    for (int n = 1; n <= 800; ++n)
        RecordCrackedServer(state, Robbed(n), RecordOrigin::MaskFileLoad);
    state.cracked[40].ip = state.cracked[3].ip;
    state.cracked[700].ip = state.cracked[300].ip;
    PruneDuplicateCracked(state);
    EXPECT_FALSE(state.cracked[3].ip.empty());
    EXPECT_TRUE(state.cracked[40].ip.empty());
    EXPECT_EQ(state.cracked[40].hostname, Robbed(40).hostname);  // only the address is blanked
    EXPECT_FALSE(state.cracked[300].ip.empty());
    EXPECT_FALSE(state.cracked[700].ip.empty());  // no window of 71 slots holds both
    EXPECT_EQ(state.crackedCount, 800);
}

TEST_F(MaskFile, PruneWindowDecidesForNearbyDuplicates)
{
    bool sawPruned = false;
    bool sawKept = false;
    for (std::uint64_t seed = 1; seed <= 200 && !(sawPruned && sawKept); ++seed) {
        GameState game;
        for (int n = 1; n <= 800; ++n)
            RecordCrackedServer(game, Robbed(n), RecordOrigin::MaskFileLoad);
        game.cracked[330].ip = game.cracked[300].ip;
        game.random.Seed(seed);
        RandomSource replay = game.random;
        const int start = 81 + static_cast<int>(RoundHalfEven(replay.r() * 640));
        PruneDuplicateCracked(game);
        const bool covered = start <= 300 && start + 70 >= 330;
        EXPECT_EQ(game.cracked[330].ip.empty(), covered) << "window starts at " << start;
        EXPECT_FALSE(game.cracked[300].ip.empty());
        (covered ? sawPruned : sawKept) = true;
    }
    EXPECT_TRUE(sawPruned && sawKept);
}

TEST_F(MaskFile, ReportWithoutRecordsEndsOnTheDashes)
{
    state.agent.cash = -20;
    state.agent.cpuSpeed = 100;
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
    EXPECT_EQ(BuildMaskReport(state),
              "Agent: ace\r\nCash: $2500\r\nOwned: 2\r\n\r\nCPU: 233\r\nMemory: 512 MB\r\n" + dashes + "\r\n"
              "Cracked Servers\r\n" + dashes + "\r\n"
              "Host: b.net\r\nIP Address: 2.2.2.2\r\nPassword: bbbbbbbb\r\nFiles: 2\r\n" + dashes + "\r\n"
              "Host: a.com\r\nIP Address: 1.1.1.1\r\nPassword: aaaaaaaa\r\nFiles: 0\r\n" + dashes + "\r\n");
}

TEST_F(MaskFile, FileFormatAndCountLine)
{
    RecordCrackedServer(state, ServerRecord{"1.1.1.1", "a.com", "aaaaaaaa", 0, "m.txt", "", 1, 42});
    ASSERT_TRUE(SaveMaskFile(state));
    std::string expected;
    for (const char* line : {"[cracked]", "crackedip:1.1.1.1", "crackedhostname:a.com", "crackedpassword:aaaaaaaa",
                             "crackedmoney:0", "crackedfile1:m.txt", "crackedfile2:", "crackedfilecount:1",
                             "crackedtracetime:42", "[endcracked]"})
        expected += EncodeLine(line) + "\r\n";
    EXPECT_EQ(home.read("saved/ace.msk"), expected + "\r\n");

    home.write("saved/ace.msk", EncodeLine("crackedcount:5") + "\r\n" + expected);
    state.crackedCount = 0;
    LoadMaskFile(state);
    EXPECT_EQ(state.crackedCount, 6);
    EXPECT_EQ(state.cracked[6].traceTime, 42);
}

TEST_F(MaskFile, HostileCountsNeitherCrashNorWrap)
{
    for (const char* count : {"crackedcount:2147483647", "crackedcount:-40", "crackedcount:99999999999"}) {
        SCOPED_TRACE(count);
        home.write("saved/ace.msk", EncodeLine(count) + "\r\n" + EncodeLine("[cracked]") + "\r\n"
                                        + EncodeLine("crackedip:1.1.1.1") + "\r\n" + EncodeLine("[endcracked]") + "\r\n");
        state.crackedCount = 0;
        LoadMaskFile(state);
        BuildMaskText(state);
        BuildMaskReport(state);
        SaveAgentFile(state);
    }
}
