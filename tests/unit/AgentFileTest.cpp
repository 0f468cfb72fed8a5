// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>

#include "core/CommonRules.h"
#include "persist/AgentFields.h"
#include "persist/AgentFile.h"
#include "persist/AtomicFile.h"
#include "persist/LineCodec.h"
#include "persist/RecordFields.h"
#include "RecordPrinters.h"
#include "TempHome.h"
#include "world/ServerTable.h"

namespace {

void MakeAgent(GameState& state, const std::string& codename)
{
    state.agent.codename = codename;
    state.agent.email = "ace@cda.net";
    state.agent.location = "Lisbon";
    state.agent.cash = 2000;
    state.agent.cpuSpeed = 100;
    state.clock = GameClock{1, 12, 0, true};
    state.tools.passCracker = state.tools.basicLookup = state.tools.shops = true;
    state.tools.hackerServer = state.tools.newsServer = true;
}

std::vector<std::string> DecodedLines(const std::string& bytes)
{
    std::vector<std::string> plain;
    for (const std::string& line : SplitLines(bytes))
        plain.push_back(DecodeLine(line));
    return plain;
}

std::string Scramble(const std::vector<std::string>& plain)
{
    return EncodeLines(plain);
}

class AgentFile : public ::testing::Test {
protected:
    AgentFile() { state.paths = home.paths(); }

    TempHome home;
    GameState state;
};

} // namespace

TEST_F(AgentFile, NewAgentIsThirtySixLinesInOrderAndTheSaveNumber)
{
    MakeAgent(state, "ace");
    ASSERT_TRUE(SaveAgentFile(state));

    const std::vector<std::string> lines = DecodedLines(home.read("saved/ace.mlk"));
    ASSERT_EQ(lines.size(), 38u);
    EXPECT_EQ(lines[36], "savecount:1");
    EXPECT_TRUE(lines[37].starts_with("checksum:"));
    const std::vector<std::string> head{
        "agent:ace", "email:ace@cda.net", "owned:0", "location:Lisbon", "score:2000", "cpuspeed:100",
        "gfile:", "gxfile:", "timeday:1", "timehour:12", "timeminute:0", "tools:01110000111"};
    EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + 12), head);
    for (std::size_t i = 12; i < 36; i += 2) {
        EXPECT_EQ(lines[i], "hackerserver:");
        EXPECT_EQ(lines[i + 1], "newsserver:");
    }
    // A mask file without records: the save number, its checksum and the closing empty line.
    const std::vector<std::string> mask = DecodedLines(home.read("saved/ace.msk"));
    ASSERT_EQ(mask.size(), 3u);
    EXPECT_EQ(mask[0], "savecount:1");
    EXPECT_TRUE(mask[1].starts_with("checksum:"));
    EXPECT_EQ(mask[2], "");

    ASSERT_TRUE(SaveAgentFile(state));
    EXPECT_EQ(DecodedLines(home.read("saved/ace.mlk")).end()[-2], "savecount:2");
}

// The saved files are a format players keep for years: a fixed game state must save to exactly
// these bytes. The expected bytes are scrambled here by hand (every byte up by 7), not by the
// game's codec, so a change to the codec, a key, the order of the lines or a line end all show.
TEST_F(AgentFile, FixedStateSavesToExactlyTheseBytes)
{
    MakeAgent(state, "ace");
    state.agent.owned = 3;
    state.agent.location = "Z\xC3\xBCrich";
    state.agent.cash = -150;
    state.agent.cpuSpeed = 250;
    state.agent.pickedFile = "picked.txt";
    state.agent.heldFile = "held.txt";
    state.clock = GameClock{12, 7, 5, true};
    state.tools = OwnedTools{true, true, false, true, false, true, false, true, true, false};
    state.quickList = {"  10.0.0.1 *", "5.6.7.8"};
    state.hackerPosts[12] = "Day 1 (2 PM) oldest";
    state.hackerPosts[11] = " Day 2 (4 AM) newer ";
    state.newsPosts[1] = "Day 3 (1 PM) news";
    state.servers[1] = ServerRecord{"1.2.3.4", "redfox.com", "abcdefgh", 900, "memo.txt", "", 1, 35};
    state.servers[3] = ServerRecord{"5.6.7.8", "bluecat.org", "qwertyui", -3, "", "", 0, 20};
    state.cracked[1] = ServerRecord{"9.9.9.9", "owned.net", "zxcvbnma", 12, "a.txt", "b.txt", 2, 11};
    state.crackedCount = 1;
    state.savedPair = {"ace", 4, false};
    ASSERT_TRUE(SaveAgentFile(state));

    std::vector<std::string> agentLines{
        "agent:ace", "email:ace@cda.net", "owned:3", "location:Z\xC3\xBCrich", "score:-150", "cpuspeed:250",
        "gfile:picked.txt", "gxfile:held.txt", "timeday:12", "timehour:7", "timeminute:5",
        "tools:11010101101", "datalist:10.0.0.1 *", "datalist:5.6.7.8",
        "hackerserver:Day 1 (2 PM) oldest", "newsserver:", "hackerserver:Day 2 (4 AM) newer", "newsserver:"};
    for (int slot = 10; slot >= 2; --slot) {
        agentLines.push_back("hackerserver:");
        agentLines.push_back("newsserver:");
    }
    for (const char* line : {"hackerserver:", "newsserver:Day 3 (1 PM) news",
                             "[server]", "serverip:1.2.3.4", "serverhostname:redfox.com",
                             "serverpassword:abcdefgh", "servermoney:900", "serverfile1:memo.txt", "serverfile2:",
                             "serverfilecount:1", "servertracetime:35", "[endserver]",
                             "[server]", "serverip:5.6.7.8", "serverhostname:bluecat.org",
                             "serverpassword:qwertyui", "servermoney:-3", "serverfile1:", "serverfile2:",
                             "serverfilecount:0", "servertracetime:20", "[endserver]", "savecount:5",
                             "checksum:d4ae1278"})
        agentLines.emplace_back(line);
    // The checksums are CRC-32 over the scrambled lines, each followed by LF, worked out apart from
    // the game.
    const std::vector<std::string> maskLines{
        "[cracked]", "crackedip:9.9.9.9", "crackedhostname:owned.net", "crackedpassword:zxcvbnma",
        "crackedmoney:12", "crackedfile1:a.txt", "crackedfile2:b.txt", "crackedfilecount:2",
        "crackedtracetime:11", "[endcracked]", "savecount:5", "checksum:95ed3725", ""};

    const auto byHand = [](const std::vector<std::string>& lines) {
        std::string bytes;
        for (const std::string& line : lines) {
            for (char c : line)
                bytes += static_cast<char>(static_cast<unsigned char>(c) + 7);
            bytes += "\r\n";
        }
        return bytes;
    };
    EXPECT_EQ(home.read("saved/ace.mlk"), byHand(agentLines));
    EXPECT_EQ(home.read("saved/ace.msk"), byHand(maskLines));
}

TEST_F(AgentFile, WholeStateRoundTrips)
{
    MakeAgent(state, "ace");
    state.agent.owned = 7;  // no mask records, so the "owned:" line counts
    state.agent.cash = -150;
    state.agent.pickedFile = "picked.txt";
    state.agent.heldFile = "held.txt";
    state.agent.worldSeed = UINT64_MAX;  // the longest seed there is
    state.agent.contractDate = 20261213;
    state.clock = GameClock{9, 3, 59, false};
    for (int slot = 1; slot <= PostSlots; ++slot) {
        state.hackerPosts[slot] = "Day 1 (2 PM) hacker " + std::to_string(slot) + "%%10.0.0." + std::to_string(slot);
        state.newsPosts[slot] = "Day 1 (1 PM) news " + std::to_string(slot);
    }
    for (int i = 1; i <= 31; ++i)
        state.quickList.push_back("10.0.0." + std::to_string(i) + " *");
    // Every field of a record differs from the others, so a field read into its neighbour shows.
    const ServerRecord first{"1.2.3.4", "redfox.com", "abcdefgh", 900, "memo.txt", "list.txt", 2, 35};
    const ServerRecord second{"5.6.7.8", "bluecat.org", "qwertyui", -3, "a.txt", "", 1, 20};
    state.servers[1] = first;
    state.servers[3] = second;
    ASSERT_TRUE(SaveAgentFile(state));

    GameState loaded;
    loaded.paths = home.paths();
    loaded.agent.pickedFile = "kept";
    ASSERT_TRUE(LoadAgentFile(loaded, home.dir() / "saved/ace.mlk"));

    const AgentRecord expectedAgent{"ace", "ace@cda.net", 7, "Lisbon", -150, 100, UINT64_MAX, 20261213};
    EXPECT_EQ(static_cast<const AgentRecord&>(loaded.agent), expectedAgent);
    EXPECT_EQ(loaded.agent.pickedFile, "kept");  // the browser's pick is not restored
    EXPECT_EQ(loaded.agent.heldFile, "held.txt");
    EXPECT_EQ(loaded.clock.day, 9);
    EXPECT_EQ(loaded.clock.hour, 3);
    EXPECT_EQ(loaded.clock.minute, 59);
    EXPECT_FALSE(loaded.clock.pm);
    EXPECT_EQ(ToolDigits(loaded.tools, loaded.clock.pm), "01110000110");
    EXPECT_EQ(loaded.hackerPosts, state.hackerPosts);
    EXPECT_EQ(loaded.newsPosts, state.newsPosts);

    OneBased<std::string, SavedQuickListSlots> expectedQuickList;
    for (int slot = 1; slot <= SavedQuickListSlots; ++slot)  // 31 saved, the first 30 come back
        expectedQuickList[slot] = "10.0.0." + std::to_string(slot) + " *";
    EXPECT_EQ(loaded.savedQuickList, expectedQuickList);

    ServerTable expectedServers;
    expectedServers[1] = first;
    expectedServers[2] = second;  // stored in the first empty slot
    EXPECT_EQ(loaded.servers, expectedServers);

    const std::vector<std::string> lines = DecodedLines(home.read("saved/ace.mlk"));
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(), [](const std::string& l) { return l.starts_with("datalist:"); }), 31);
    const std::vector<std::string> firstBlock{
        "[server]", "serverip:1.2.3.4", "serverhostname:redfox.com", "serverpassword:abcdefgh", "servermoney:900",
        "serverfile1:memo.txt", "serverfile2:list.txt", "serverfilecount:2", "servertracetime:35", "[endserver]"};
    const auto block = std::find(lines.begin(), lines.end(), "[server]");
    ASSERT_GE(lines.end() - block, 20);
    EXPECT_EQ(std::vector<std::string>(block, block + 10), firstBlock);
    EXPECT_EQ(block + 22, lines.end());  // two blocks, the save number and the checksum end the file
    EXPECT_EQ(lines.end()[-2], "savecount:1");
}

TEST_F(AgentFile, PartlyFilledPostListsComeBackInTheirSlots)
{
    MakeAgent(state, "ace");
    state.hackerPosts[11] = "older hacker";
    state.hackerPosts[12] = "oldest hacker";
    state.newsPosts[1] = "newest news";
    state.newsPosts[2] = "older news";
    ASSERT_TRUE(SaveAgentFile(state));
    GameState loaded;
    loaded.paths = home.paths();
    ASSERT_TRUE(LoadAgentFile(loaded, home.dir() / "saved/ace.mlk"));
    EXPECT_EQ(loaded.hackerPosts, state.hackerPosts);
    EXPECT_EQ(loaded.newsPosts, state.newsPosts);
}

TEST_F(AgentFile, ValuesAreReadByTheirRules)
{
    std::string bytes = Scramble({"agent:ace", "owned:7x", "score:12.5", "[server]", "serverip:1.1.1.1",
                                  "servermoney:7x", "servertracetime:99999999999", "serverfilecount:2",
                                  "[endserver]", "[server]", "serverip:2.2.2.2", "unknown:line"});
    bytes = "   " + EncodeLine("gfile:ignored") + "  \r\n" + bytes;  // raw line trimmed before decoding
    bytes += "  " + EncodeLine("location:Oslo") + " \r\n";
    home.write("saved/ace.mlk", bytes);

    state.agent.pickedFile = "before";
    const AgentReadResult read = ReadAgentFile(state, home.dir() / "saved/ace.mlk");
    ASSERT_TRUE(read.opened);
    EXPECT_EQ(read.agent.owned, 7);
    EXPECT_EQ(read.agent.cash, 12);
    EXPECT_EQ(read.agent.location, "Oslo");
    EXPECT_EQ(state.agent.pickedFile, "before");
    EXPECT_EQ(state.servers[1].money, 0);
    EXPECT_EQ(state.servers[1].traceTime, 0);  // out of range: kept the blank record's 0
    EXPECT_EQ(state.servers[1].fileCount, 2);
    EXPECT_TRUE(state.servers[2].ip.empty());  // a block without its end is not stored
}

TEST_F(AgentFile, UnusableCodenamesAreRefused)
{
    for (const std::string codename : {"../x", "", "..", "a/b"}) {
        SCOPED_TRACE(codename);
        home.write("saved/bad.mlk", Scramble({"agent:" + codename, "score:5"}));
        state.agent.codename = "keep";
        const FileResult result = LoadAgentFile(state, home.dir() / "saved/bad.mlk");
        EXPECT_FALSE(result);
        EXPECT_FALSE(result.error.empty());
        EXPECT_EQ(state.agent.codename, "keep");
    }
    state.agent.codename = "../escape";
    EXPECT_FALSE(SaveAgentFile(state));
    EXPECT_FALSE(std::filesystem::exists(home.dir() / "escape.mlk"));
    EXPECT_FALSE(LoadAgentFile(state, home.dir() / "saved/missing.mlk"));
}

TEST_F(AgentFile, DamagedFilesLoadAsFarAsTheyGo)
{
    std::mt19937 noise(7);
    std::string binary;
    for (int i = 0; i < 20000; ++i)
        binary += static_cast<char>(noise());
    const std::string good = Scramble({"agent:ace", "score:77", "[server]", "serverip:1.1.1.1", "[endserver]"});
    const std::string cases[] = {binary, good.substr(0, good.size() / 2), good + binary,
                                 std::string(1 << 20, 'x'), ""};
    for (const std::string& bytes : cases) {
        home.write("saved/ace.mlk", bytes);
        GameState loaded;
        loaded.paths = home.paths();
        ReadAgentFile(loaded, home.dir() / "saved/ace.mlk");  // must not crash or hang
    }
    home.write("saved/ace.mlk", good + binary);
    GameState loaded;
    loaded.paths = home.paths();
    ASSERT_TRUE(LoadAgentFile(loaded, home.dir() / "saved/ace.mlk"));
    EXPECT_EQ(loaded.agent.cash, 77);
    EXPECT_EQ(loaded.servers[1].ip, "1.1.1.1");
}

TEST_F(AgentFile, FailedSaveKeepsThePreviousFile)
{
    MakeAgent(state, "ace");
    ASSERT_TRUE(SaveAgentFile(state));
    const std::string before = home.read("saved/ace.mlk");

    const std::string bytes(4096, 'z');
    const auto failHalfWay = [](int fd, std::string_view data) {
        (void)!::write(fd, data.data(), data.size() / 2);
        return false;
    };
    EXPECT_FALSE(ReplaceFileAtomically(home.dir() / "saved/ace.mlk", bytes, failHalfWay));
    EXPECT_EQ(home.read("saved/ace.mlk"), before);
    int files = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(home.dir() / "saved"))
        ++files;
    EXPECT_EQ(files, 3);  // agent file, mask file and ledger; no temporary file left behind
}

TEST_F(AgentFile, SaveMakesAMissingSavedFolder)
{
    std::filesystem::remove_all(home.dir() / "saved");
    MakeAgent(state, "ace");
    ASSERT_TRUE(MakeSavedFolderAndSave(state));
    EXPECT_TRUE(std::filesystem::exists(home.dir() / "saved/ace.mlk"));
}

TEST(ToolDigits, NewAgentDigitsAndRoundTrip)
{
    OwnedTools tools;
    tools.passCracker = tools.basicLookup = tools.shops = tools.hackerServer = tools.newsServer = true;
    EXPECT_EQ(ToolDigits(tools, true), "01110000111");

    for (const std::string digits : {"00000000000", "11111111111", "10101010101", "01010101010", "10000000001"}) {
        SCOPED_TRACE(digits);
        OwnedTools parsed;
        bool pm = false;
        ReadToolDigits(digits, parsed, pm);
        EXPECT_EQ(ToolDigits(parsed, pm), digits);
    }
}

TEST(ToolDigits, ShortOrOddTextGivesFalse)
{
    OwnedTools tools;
    tools.newsServer = true;
    bool pm = true;
    ReadToolDigits("  0111", tools, pm);  // trimmed first
    EXPECT_EQ(ToolDigits(tools, pm), "01110000000");

    ReadToolDigits("1x1 2111111", tools, pm);
    EXPECT_EQ(ToolDigits(tools, pm), "10100111111");
}

namespace {

// The table as an older game filled it: the first empty slot, and once full, every record moved
// down a slot (slot 100's dropped) and the new one put into slot 1.
void StoreTheOlderWay(ServerTable& table, const ServerRecord& record)
{
    for (int slot = 1; slot <= ServerTable::size(); ++slot)
        if (table[slot].ip.empty()) {
            table[slot] = record;
            return;
        }
    for (int slot = ServerTable::size(); slot >= 2; --slot)
        table[slot] = table[slot - 1];
    table[1] = record;
}

std::string TargetIp(int made)
{
    return "10.0." + std::to_string(made / 250) + "." + std::to_string(made % 250 + 1);
}

int TargetNumber(const ServerRecord& record)
{
    const std::size_t third = record.ip.rfind('.');
    const std::size_t second = record.ip.rfind('.', third - 1);
    return std::stoi(record.ip.substr(second + 1, third - second - 1)) * 250 + std::stoi(record.ip.substr(third + 1)) - 1;
}

} // namespace

// An older save (no save number) whose table an older game filled: after `made` targets, the posts
// on the boards name the newest 24. Loaded, the table is in age order, so the targets that come
// next drop the oldest servers and never one that a post names.
TEST_F(AgentFile, AnOlderSavesWrappedServerTableComesBackOldestFirst)
{
    for (const int made : {100, 101, 105, 130, 200, 250}) {
        SCOPED_TRACE(made);
        ServerTable older;
        for (int target = 1; target <= made; ++target)
            StoreTheOlderWay(older, ServerRecord{TargetIp(target), "h.com", "pw", 10, "", "", 0, 30});
        std::vector<std::string> lines{"agent:ace", "score:10"};
        for (int slot = PostSlots; slot >= 1; --slot) {  // newest posts in slot 1 of each board
            lines.push_back("hackerserver:Day 9 (3 PM) Try this one...%" + TargetIp(made + 1 - slot));
            lines.push_back("newsserver:Day 9 (2 PM) We (" + TargetIp(made - PostSlots + 1 - slot) + ") are working");
        }
        for (const ServerRecord& server : older)
            AppendRecordLines(lines, server, RecordBlock::Server);
        home.write("saved/ace.mlk", Scramble(lines));

        GameState loaded;
        loaded.paths = home.paths();
        const AgentLoad load = LoadAgentFile(loaded, home.dir() / "saved/ace.mlk");
        ASSERT_TRUE(load);
        EXPECT_TRUE(load.report.clean()) << load.report.listing();

        // Every record stored since the table first filled comes after every record from before,
        // in the order made; the posted ones close the table, newest last.
        std::vector<int> order;
        for (const ServerRecord& server : loaded.servers)
            order.push_back(TargetNumber(server));
        const auto firstLate = std::find_if(order.begin(), order.end(), [](int n) { return n > 100; });
        EXPECT_TRUE(std::all_of(firstLate, order.end(), [](int n) { return n > 100; }));
        EXPECT_TRUE(std::is_sorted(firstLate, order.end()));
        const int posted = made - 2 * PostSlots + 1;  // the oldest target a post names
        const auto firstPosted = std::find_if(order.begin(), order.end(), [posted](int n) { return n >= posted; });
        EXPECT_TRUE(std::is_sorted(firstPosted, order.end()));
        EXPECT_TRUE(std::all_of(firstPosted, order.end(), [posted](int n) { return n >= posted; }));
        if (made <= 105) {  // the turn is known from the posts: the whole table is in order
            EXPECT_TRUE(std::is_sorted(order.begin(), order.end()));
        }

        // The targets that fill the table anew drop nothing a post names (that the older game had
        // not dropped already).
        std::vector<int> postedAlive;
        for (int target = posted; target <= made; ++target)
            if (FindServerIndex(loaded.servers, TargetIp(target)) != 0)
                postedAlive.push_back(target);
        for (int next = 1; next <= ServerSlots - static_cast<int>(postedAlive.size()); ++next)
            StoreTarget(loaded.servers, ServerRecord{TargetIp(made + next), "h.com", "pw", 10, "", "", 0, 30});
        for (const int target : postedAlive)
            EXPECT_NE(FindServerIndex(loaded.servers, TargetIp(target)), 0) << target;
    }

    // A table that this game saved (its files carry a save number) is in age order already.
    GameState ours;
    ours.paths = home.paths();
    MakeAgent(ours, "ace");
    for (int target = 1; target <= ServerSlots; ++target)
        ours.servers[target] = ServerRecord{TargetIp(target), "h.com", "pw", 10, "", "", 0, 30};
    ours.hackerPosts[1] = "Day 1 (1 PM) at " + TargetIp(1);  // a post naming the oldest, left from before
    ASSERT_TRUE(SaveAgentFile(ours));
    GameState loaded;
    loaded.paths = home.paths();
    ASSERT_TRUE(LoadAgentFile(loaded, home.dir() / "saved/ace.mlk"));
    EXPECT_EQ(loaded.servers, ours.servers);
}
