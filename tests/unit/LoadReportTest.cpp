// SPDX-License-Identifier: GPL-3.0-or-later
// A damaged pair of files loads as far as it goes and says what it skipped, line by line: a file
// cut short, junk lines, numbers out of range, a cracked count that disagrees with the records, a
// record without its end line, a line too long for any save, a checksum that fails; and however
// much is wrong, the report stays short.
#include <gtest/gtest.h>

#include <random>

#include "persist/AgentFile.h"
#include "persist/LineCodec.h"
#include "persist/LineFile.h"
#include "TempHome.h"

namespace {

using Lines = std::vector<std::string>;

const Lines GoodAgent{"agent:ace", "score:10", "timeday:2", "timehour:3", "timeminute:4", "[server]",
                      "serverip:1.1.1.1", "servermoney:5", "[endserver]", "savecount:7"};
const Lines GoodMask{"[cracked]", "crackedip:2.2.2.2", "[endcracked]", "[cracked]", "crackedip:3.3.3.3",
                     "[endcracked]", "savecount:7", ""};

// Encodes the lines with no checksum line after them. The "whole" case shows that such a pair
// still loads with an empty listing.
std::string Scramble(const Lines& plain)
{
    return EncodeLines(plain);
}

// Each helper takes its lines by value, so GoodAgent and GoodMask stay untouched from one case to
// the next.
Lines With(Lines lines, std::size_t at, const std::string& line)
{
    lines[at] = line;
    return lines;
}

Lines Without(Lines lines, std::size_t at)
{
    lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(at));
    return lines;
}

Lines Inserted(Lines lines, std::size_t at, const std::string& line)
{
    lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(at), line);
    return lines;
}

// The lines as the game writes them, closed by their checksum.
std::string Closed(const Lines& plain)
{
    std::string bytes = EncodeLines(plain);
    // The checksum line goes after the encoded lines, so it covers every line before it.
    AppendChecksumLine(bytes);
    return bytes;
}

// Swaps one encoded line for another inside bytes that are already closed. The checksum line is
// left as it was, so it no longer matches. If the encoded line is not found, find gives npos and
// replace throws std::out_of_range.
std::string Replaced(std::string bytes, const std::string& plain, const std::string& by)
{
    const std::string from = EncodeLine(plain);
    return bytes.replace(bytes.find(from), from.size(), EncodeLine(by));
}

} // namespace

// Each case writes both files of the pair and loads through the agent file. It then checks the
// listing word for word, along with the owned count.
TEST(LoadReport, EachDamageIsListedAtItsLine)
{
    const std::string goodAgent = Scramble(GoodAgent);
    struct Case {
        const char* name;
        std::string agent;
        std::string mask;
        std::string listing;
        std::int32_t owned;
    };
    const Case cases[] = {
        {"whole", goodAgent, Scramble(GoodMask), "", 2},
        {"agent file cut at 40 %", goodAgent.substr(0, goodAgent.size() * 2 / 5), Scramble(GoodMask),
         "ace.mlk:5: end of file: the line was cut short, skipped\n"
         "ace.mlk: save number: ends before its save number: the end of the file is missing\n",
         2},
        {"mask file cut after its first record", goodAgent, Scramble(Lines(GoodMask.begin(), GoodMask.begin() + 5)),
         "ace.msk:4: [cracked]: record without its end line, not stored\n"
         "ace.msk: save number: ends before its save number: the end of the file is missing\n",
         1},
        {"junk lines", Scramble(Inserted(GoodAgent, 2, "hello")) + "\x01\x02\xff\r\n",
         Scramble(Inserted(GoodMask, 0, "hello")),
         "ace.mlk:3: unknown line: skipped\nace.mlk:12: unknown line: skipped\nace.msk:1: unknown line: skipped\n",
         2},
        {"numbers out of range",
         Scramble(With(With(With(With(GoodAgent, 1, "score:99999999999"), 3, "timehour:2147483647"), 4,
                             "timeminute:-2147483648"), 7, "servermoney:12x")),
         Scramble(GoodMask),
         "ace.mlk:2: score: number out of range, skipped\n"
         "ace.mlk:8: servermoney: not a whole number that fits, left as it was\n"
         "ace.mlk:4: timehour: 2147483647 out of range, set to 12\n"
         "ace.mlk:5: timeminute: -2147483648 out of range, set to 0\n",
         2},
        {"negative day", Scramble(With(GoodAgent, 2, "timeday:-5")), Scramble(GoodMask),
         "ace.mlk:3: timeday: -5 out of range, set to 1\n", 2},
        {"cracked count too high", goodAgent, Scramble(Inserted(GoodMask, 0, "crackedcount:50")),
         "ace.msk:1: crackedcount: the count makes 52 owned, the file holds 2 records\n", 52},
        {"cracked count negative", goodAgent, Scramble(Inserted(GoodMask, 0, "crackedcount:-3")),
         "ace.msk:1: crackedcount: the count makes -1 owned, the file holds 2 records\n", -1},
        {"cracked count beyond 32 bits", goodAgent, Scramble(Inserted(GoodMask, 0, "crackedcount:99999999999")),
         "ace.msk:1: crackedcount: number out of range, skipped\n", 2},
        {"record without its end", Scramble(Without(GoodAgent, 8)), Scramble(Without(GoodMask, 2)),
         "ace.mlk:6: [server]: record without its end line, not stored\n"
         "ace.msk:1: [cracked]: record without its end line, not stored\n",
         1},
        {"a line longer than any save holds", Scramble(Inserted(GoodAgent, 2, std::string(70000, 'x'))),
         Scramble(Inserted(GoodMask, 1, "crackedhostname:" + std::string(1 << 20, 'h'))),
         "ace.mlk:3: too long: longer than 65536 bytes, skipped unread\n"
         "ace.msk:2: too long: longer than 65536 bytes, skipped unread\n",
         2},
        {"closed by checksums", Closed(GoodAgent), Closed(GoodMask), "", 2},
        {"a value changed after the save", Replaced(Closed(GoodAgent), "score:10", "score:90"),
         Replaced(Closed(GoodMask), "crackedip:3.3.3.3", "crackedip:3.3.3.4"),
         "ace.mlk: checksum: its lines do not match its checksum: the file was changed after the game wrote it\n"
         "ace.msk: checksum: its lines do not match its checksum: the file was changed after the game wrote it\n",
         2},
        {"a line added after the checksum", Closed(GoodAgent) + EncodeLine("score:99999") + "\r\n",
         Closed(GoodMask) + "\r\n\r\n",  // empty lines may close a file
         "ace.mlk: checksum: its lines do not match its checksum: the file was changed after the game wrote it\n", 2},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        TempHome home;
        home.write("saved/ace.mlk", test.agent);
        home.write("saved/ace.msk", test.mask);
        GameState state;
        state.paths = home.paths();
        // The load also reads the mask file of the same agent. Its error text explains a failed
        // load.
        const AgentLoad load = LoadAgentFile(state, home.dir() / "saved/ace.mlk");
        ASSERT_TRUE(load) << load.error;
        EXPECT_EQ(load.report.listing(), test.listing);
        // clean() must agree with an empty listing in every case.
        EXPECT_EQ(load.report.clean(), test.listing.empty());
        EXPECT_EQ(state.agent.owned, test.owned);
        // Whatever the file held, the clock is inside its ranges.
        EXPECT_GE(state.clock.day, 1);
        EXPECT_TRUE(state.clock.hour >= 1 && state.clock.hour <= 12);
        EXPECT_TRUE(state.clock.minute >= 0 && state.clock.minute <= 59);
        // Reading never writes: the damaged files are left for the player to decide on.
        EXPECT_EQ(home.read("saved/ace.mlk"), test.agent);
        EXPECT_EQ(home.read("saved/ace.msk"), test.mask);
    }
}

TEST(LoadReport, SummaryCountsLinesPerFileAndNamesTheFields)
{
    LoadReport report;
    report.add("ace.mlk", 4, "timehour", "x");
    report.add("ace.mlk", 9, "unknown line", "skipped");
    report.add("ace.msk", 2, "unknown line", "skipped");
    report.add("ace.msk", 0, "save number", "ends early");
    EXPECT_EQ(report.summary(), "ace.mlk: 2 lines skipped or changed\r\nace.msk: 1 line skipped or changed\r\n"
                                "ace.msk: ends early\r\nFields: timehour, unknown line");

    // However many fields a file names, the summary names eight.
    LoadReport many;
    for (int field = 1; field <= 12; ++field)
        many.add("ace.mlk", field, "field" + std::to_string(field), "x");
    EXPECT_EQ(many.summary(), "ace.mlk: 12 lines skipped or changed\r\n"
                              "Fields: field1, field2, field3, field4, field5, field6, field7, field8 and 4 more");
}

TEST(LoadReport, ListsTheFirstHundredLinesAndCountsTheRest)
{
    TempHome home;
    Lines agent = GoodAgent;
    for (int junk = 0; junk < 1000; ++junk)
        agent.push_back("junk " + std::to_string(junk));
    home.write("saved/ace.mlk", Scramble(agent));
    home.write("saved/ace.msk", Scramble(Without(GoodMask, 6)));  // and the mask file lost its number
    GameState state;
    state.paths = home.paths();
    const AgentLoad load = LoadAgentFile(state, home.dir() / "saved/ace.mlk");
    ASSERT_TRUE(load);
    EXPECT_EQ(load.report.problems.size(), 101u);  // the first hundred lines and the whole-file problem
    EXPECT_EQ(load.report.unlisted, 900u);
    const std::string listing = load.report.listing();
    EXPECT_TRUE(listing.starts_with("ace.mlk:11: unknown line: skipped\n")) << listing.substr(0, 200);
    EXPECT_NE(listing.find("ace.mlk:110: unknown line: skipped\n"), std::string::npos);
    EXPECT_EQ(listing.find("ace.mlk:111:"), std::string::npos);
    EXPECT_NE(listing.find("ace.msk: save number: ends before its save number"), std::string::npos);
    EXPECT_TRUE(listing.ends_with("... and 900 more lines skipped or changed\n")) << listing.substr(listing.size() - 200);
    // The summary counts all 1000 skipped lines, not just the hundred that are listed.
    EXPECT_EQ(load.report.summary(), "ace.mlk: 1000 lines skipped or changed\r\n"
                                     "ace.msk: ends before its save number: the end of the file is missing\r\n"
                                     "Fields: unknown line");
}

// One byte of a saved pair changed anywhere: the load never comes out clean with other values than
// were saved.
TEST(LoadReport, NoChangedByteLoadsCleanWithChangedValues)
{
    TempHome home;
    GameState saved;
    saved.paths = home.paths();
    // The saved state fills the agent, the clock, the quick list, every post slot, twenty servers
    // and two cracked records, so most bytes of both files carry a value.
    saved.agent = AgentState{{"ace", "ace@cda.net", 2, "Oslo", 4321, 300, 4242, 20260101}, "", "loot.txt"};
    saved.clock = GameClock{3, 7, 45, true};
    saved.quickList = {"1.2.3.4 *", "5.6.7.8"};
    for (int slot = 1; slot <= PostSlots; ++slot)
        saved.hackerPosts[slot] = "Day 3 (7 PM) Try this one...%10.0.0." + std::to_string(slot);
    for (int slot = 1; slot <= 20; ++slot)
        saved.servers[slot] = ServerRecord{"10.0.0." + std::to_string(slot), "h.com", "pw", 900 + slot, "m.txt", "", 1, 30};
    saved.cracked[1] = ServerRecord{"9.9.9.9", "o.net", "zxcv", 0, "", "", 0, 11};
    saved.cracked[2] = ServerRecord{"9.9.9.8", "p.net", "asdf", 0, "", "", 0, 12};
    saved.crackedCount = 2;
    ASSERT_TRUE(SaveAgentFile(saved));
    const std::string files[] = {home.read("saved/ace.mlk"), home.read("saved/ace.msk")};

    const auto loadedAs = [&home](GameState& state) {
        state.paths = home.paths();
        return LoadAgentFile(state, home.dir() / "saved/ace.mlk");
    };
    GameState original;
    // The first load of the unchanged pair must be clean. Its values are the baseline that every
    // damaged load is compared against.
    ASSERT_TRUE(loadedAs(original).report.clean());

    // The fixed seed makes the same 600 changes on every run.
    std::mt19937 random(2024);
    int reported = 0;
    for (int change = 0; change < 600; ++change) {
        // Even-numbered changes hit the agent file, odd-numbered ones the mask file.
        const std::size_t which = change % 2;
        std::string bytes = files[which];
        const std::size_t at = random() % bytes.size();
        const char was = bytes[at];
        // Draws again until the byte differs, so every round really changes one byte.
        do
            bytes[at] = static_cast<char>(random());
        while (bytes[at] == was);
        home.write(which == 0 ? "saved/ace.mlk" : "saved/ace.msk", bytes);
        // The other file is rewritten from its saved bytes, because the round before may have left
        // it changed.
        home.write(which == 0 ? "saved/ace.msk" : "saved/ace.mlk", files[1 - which]);
        GameState state;
        const AgentLoad load = loadedAs(state);
        // The agent is compared through its AgentRecord part plus heldFile. The saved quick list
        // is checked as savedQuickList against the clean load.
        const bool same = load && static_cast<AgentRecord&>(state.agent) == static_cast<AgentRecord&>(original.agent)
            && state.agent.heldFile == original.agent.heldFile && state.servers == original.servers
            && state.hackerPosts == original.hackerPosts && state.savedQuickList == original.savedQuickList
            && state.cracked == original.cracked && state.crackedCount == original.crackedCount
            && state.clock.day == original.clock.day && state.clock.hour == original.clock.hour
            && state.clock.minute == original.clock.minute;
        SCOPED_TRACE("file " + std::to_string(which) + ", byte " + std::to_string(at));
        // A round passes when the load fails, when it reports damage, or when it yields the
        // original values. Only a clean load with different values fails.
        EXPECT_TRUE(!load || !load.report.clean() || same) << load.report.listing();
        reported += load && load.report.clean() ? 0 : 1;
    }
    // The count is printed for reading and is not asserted.
    std::cout << "changed bytes reported: " << reported << " of 600\n";
}
