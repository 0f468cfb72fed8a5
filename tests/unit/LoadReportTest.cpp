// A damaged pair of files loads as far as it goes and says what it skipped, line by line: a file
// cut short, junk lines, numbers out of range, a cracked count that disagrees with the records, a
// record without its end line.
#include <gtest/gtest.h>

#include "persist/AgentFile.h"
#include "persist/LineCodec.h"
#include "TempHome.h"

namespace {

using Lines = std::vector<std::string>;

const Lines GoodAgent{"agent:ace", "score:10", "timeday:2", "timehour:3", "timeminute:4", "[server]",
                      "serverip:1.1.1.1", "servermoney:5", "[endserver]", "savecount:7"};
const Lines GoodMask{"[cracked]", "crackedip:2.2.2.2", "[endcracked]", "[cracked]", "crackedip:3.3.3.3",
                     "[endcracked]", "savecount:7", ""};

std::string Scramble(const Lines& plain)
{
    return EncodeLines(plain);
}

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

} // namespace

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
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        TempHome home;
        home.write("saved/ace.mlk", test.agent);
        home.write("saved/ace.msk", test.mask);
        GameState state;
        state.paths = home.paths();
        const AgentLoad load = LoadAgentFile(state, home.dir() / "saved/ace.mlk");
        ASSERT_TRUE(load) << load.error;
        EXPECT_EQ(load.report.listing(), test.listing);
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
}
