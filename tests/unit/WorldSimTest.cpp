// SPDX-License-Identifier: GPL-3.0-or-later
// corvexis-sim, run as a program: three days of a new agent end on day 4 with $1400, full post
// lists and server blocks that keep the rules; bad arguments give exit code 2.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <sstream>
#include <regex>
#include <sys/wait.h>

#include "core/CommonRules.h"
#include "core/Text.h"
#include "persist/AgentFile.h"
#include "rules/game/GameClock.h"
#include "rules/game/NewAgent.h"
#include "rules/servers/PostViewerRules.h"
#include "TempHome.h"

namespace {

// Runs the simulator built next to the test binary through the shell and sends both its output and
// its errors to out.txt in the home, so each run replaces what the last one wrote; the arguments
// go to the shell as they stand.
int RunSim(const TempHome& home, const std::string& arguments)
{
    const std::string command = std::string(CORVEXIS_TEST_BIN_DIR) + "/corvexis-sim " + arguments + " > "
        + (home.dir() / "out.txt").string() + " 2>&1";
    // std::system gives a wait status, not the exit code itself.
    const int status = std::system(command.c_str());
    // A run that did not end by exiting gives -1, which matches none of the codes the tests expect
    // (0 or 2).
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

} // namespace

TEST(CorvexisSim, ThreeDaysLeaveAnAgentFileThatKeepsTheRules)
{
    TempHome home;
    // On failure the simulator's own output is printed, since it holds the usage text or the
    // error.
    ASSERT_EQ(RunSim(home, "--home " + home.dir().string() + " --codename ace --days 3 --seed 1"), 0)
        << home.read("out.txt");
    // Three days from the first morning end at noon of day 4, and $1400 is $2000 less three of the
    // $200 daily charges that the ledger test checks row by row.
    EXPECT_TRUE(home.read("out.txt").starts_with("day=4 time=12:00 PM cash=1400 posts=66 targets="))
        << home.read("out.txt");

    // The saved agent is loaded back, so the file must agree with the summary, not just the
    // printed line.
    GameState state;
    state.paths = home.paths();
    ASSERT_TRUE(LoadAgentFile(state, home.dir() / "saved/ace.mlk"));
    EXPECT_EQ(state.clock.day, 4);
    EXPECT_EQ(state.clock.hour, 12);
    EXPECT_EQ(state.clock.minute, 0);
    EXPECT_TRUE(state.clock.pm);
    EXPECT_EQ(state.agent.cash, 1400);

    // Each slot must carry a stamp from day 3 or 4 with an hour from 1 to 12, so after three days
    // no slot is empty or older than that.
    const std::regex Stamp(R"(Day [34] \((1[0-2]|[1-9]) (AM|PM)\) .+)");
    // Slots are checked from 1 to PostSlots; slot 0 is left out.
    for (int slot = 1; slot <= PostSlots; ++slot) {
        EXPECT_TRUE(std::regex_match(state.newsPosts[slot], Stamp)) << state.newsPosts[slot];
        EXPECT_TRUE(std::regex_match(state.hackerPosts[slot], Stamp)) << state.hackerPosts[slot];
    }

    const std::regex Ip(R"(([0-9]+)\.([0-9]+)\.([0-9]+)\.([0-9]+))");
    // One run of lowercase letters before the suffix: the host name holds no second dot.
    const std::regex HostName(R"([a-z]+\.(com|net|org))");
    const std::regex Password("[a-z]{8}");
    int servers = 0;
    for (const ServerRecord& server : state.servers) {
        // Empty slots (and slots holding only blanks, as Trim shows) are not targets.
        if (Trim(server.ip).empty())
            continue;
        ++servers;
        SCOPED_TRACE(server.ip);
        std::smatch parts;
        ASSERT_TRUE(std::regex_match(server.ip, parts, Ip));
        for (std::size_t i = 1; i <= 4; ++i) {
            // Each of the four numbers lies from 1 to 255; 0 never appears.
            EXPECT_GE(std::stoi(parts[i]), 1);
            EXPECT_LE(std::stoi(parts[i]), 255);
        }
        EXPECT_TRUE(std::regex_match(server.hostname, HostName)) << server.hostname;
        EXPECT_TRUE(std::regex_match(server.password, Password)) << server.password;
        // Made while the cash was $2000, $1800 or $1600.
        EXPECT_GE(server.money, 160);
        EXPECT_LT(server.money, 1200);
        EXPECT_GE(server.traceTime, 30);  // owned 0
        EXPECT_LE(server.traceTime, 50);
        EXPECT_GE(server.fileCount, 0);
        EXPECT_LE(server.fileCount, 2);
        // A second file name appears exactly when the count says two.
        EXPECT_EQ(server.file2.empty(), server.fileCount < 2);
    }
    // Every target the summary counts is in the table (it holds the newest 100).
    const std::string out = home.read("out.txt");
    // The number starts 8 characters after "targets=", the length of that key; std::stoi stops at
    // the first non-digit.
    const int targets = std::stoi(out.substr(out.find("targets=") + 8));
    // The table keeps only ServerSlots targets, so a summary counting more than that still finds a
    // full table.
    EXPECT_EQ(servers, std::min(targets, ServerSlots));
}

TEST(CorvexisSim, BadArgumentsGiveUsageAndExitCode2)
{
    TempHome home;
    const std::string dir = home.dir().string();
    // A valid home and codename, to which most cases add one faulty option; the others leave out a
    // required option or give a codename holding a colon.
    const std::string agent = "--home " + dir + " --codename ace";
    const std::vector<std::string> bad{
        "",
        "--home " + dir,
        "--codename ace",
        agent + " --days x",
        agent + " --days -1",
        agent + " --days 1 --minutes 5",
        agent + " --speed 3",
        agent + " --seed",
        agent + " --seed -4",
        agent + " --seed 18446744073709551616",
        "--home " + dir + " --codename a:ce",
    };
    for (const std::string& arguments : bad) {
        SCOPED_TRACE(arguments);
        EXPECT_EQ(RunSim(home, arguments), 2);
        // Since each run overwrites out.txt, the usage text found here belongs to this run.
        EXPECT_NE(home.read("out.txt").find("usage: corvexis-sim"), std::string::npos);
    }
    // No rejected run may save an agent, although most cases name the codename ace.
    EXPECT_FALSE(std::filesystem::exists(home.dir() / "saved/ace.mlk"));
}

TEST(CorvexisSim, EveryAddressAPostOffersIsAServerOfTheTable)
{
    for (const int seed : {1, 2, 3}) {
        SCOPED_TRACE(seed);
        TempHome home;
        // 7200 minutes are five days of 1440 minutes.
        ASSERT_EQ(RunSim(home, "--home " + home.dir().string() + " --codename ace --minutes 7200 --seed "
                               + std::to_string(seed)),
                  0)
            << home.read("out.txt");
        GameState state;
        state.paths = home.paths();
        ASSERT_TRUE(LoadAgentFile(state, home.dir() / "saved/ace.mlk"));

        int picked = 0;
        for (const PostList* board : {&state.newsPosts, &state.hackerPosts})
            for (const std::string& post : *board) {
                // Word by word, as a double click in the post viewer picks them.
                std::string text = ExpandLineBreaks(post);
                // Line breaks become spaces so that words on either side of a break are read
                // apart.
                std::replace_if(text.begin(), text.end(), [](char c) { return c == '\r' || c == '\n'; }, ' ');
                std::istringstream words(text);
                for (std::string word; words >> word;) {
                    const AddressPick pick = PickAddress(word);
                    // Only words the viewer would add as an address count; any other result is
                    // skipped.
                    if (pick.result != PickResult::Add)
                        continue;
                    // The entry ends in two characters after the address; dropping them leaves the
                    // address alone.
                    const std::string address = pick.entry.substr(0, pick.entry.size() - 2);
                    if (address == "0.0.0")
                        continue;  // the competitor's own post names no server
                    ++picked;
                    // FindServerIndex gives 0 for an address that is not in the table, since the
                    // slots are counted from 1.
                    EXPECT_NE(FindServerIndex(state.servers, address), 0) << address << " in: " << post;
                }
            }
        EXPECT_GT(picked, 15);  // the boards do name servers
    }
}

TEST(CorvexisSim, FiveDaysLeaveALedgerOfFiveRowsThatTheCheckPasses)
{
    // Once with the clock alone and once robbing, so the ledger is checked both with and without
    // takings.
    for (const bool rob : {false, true}) {
        SCOPED_TRACE(rob ? "robbing a target a day" : "only the clock");
        TempHome home;
        ASSERT_EQ(RunSim(home, "--home " + home.dir().string() + " --codename ace --days 5 --seed 3" + (rob ? " --rob" : "")), 0)
            << home.read("out.txt");
        // corvexis-save check reads the agent file and must exit 0 and count the five ledger rows.
        const std::string check = std::string(CORVEXIS_TEST_BIN_DIR) + "/corvexis-save check "
            + (home.dir() / "saved/ace.mlk").string() + " > " + (home.dir() / "check.txt").string() + " 2>&1";
        const int status = std::system(check.c_str());
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), 0) << home.read("check.txt");
        EXPECT_NE(home.read("check.txt").find("ledger days: 5\n"), std::string::npos) << home.read("check.txt");
        // The .mlh file is decoded to plain text, and its first row must be day 1.
        const std::string decode = std::string(CORVEXIS_TEST_BIN_DIR) + "/corvexis-save decode "
            + (home.dir() / "saved/ace.mlh").string() + " > " + (home.dir() / "plain.txt").string();
        ASSERT_EQ(std::system(decode.c_str()), 0);
        EXPECT_TRUE(home.read("plain.txt").starts_with("day:1,")) << home.read("plain.txt");

        GameState state;
        state.paths = home.paths();
        ASSERT_TRUE(LoadAgentFile(state, home.dir() / "saved/ace.mlk"));
        ASSERT_EQ(state.career.ledger.size(), 5u);
        // A running total: each row adds what was taken less the charge, e.g. $2000 with $500
        // taken and $200 charged gives $2300, and the row's cash must equal it.
        std::int32_t cash = 2000;  // a new agent's
        for (std::size_t i = 0; i < 5; ++i) {
            const LedgerDay& row = state.career.ledger[i];
            EXPECT_EQ(row.day, static_cast<std::int32_t>(i + 1));
            EXPECT_EQ(row.charge, 200);
            EXPECT_EQ(row.robbed, rob ? 1 : 0);
            // Robbing one target a day makes the owned count equal the day number.
            EXPECT_EQ(row.owned, rob ? row.day : 0);
            EXPECT_EQ(row.tracesStarted, row.tracesEscaped);
            cash += row.taken - row.charge;
            EXPECT_EQ(row.cash, cash);  // every dollar of the day is accounted for
            // Only a run that robs records a closest escape.
            EXPECT_EQ(row.closestEscape.has_value(), rob);
        }
    }
}

// The simulator and the game sign up and play one world for one seed: the sim's file holds, after a
// day, the posts and targets that the game's own rules make for that seed.
TEST(CorvexisSim, GivesTheGamesWorldForTheSameSeed)
{
    TempHome home;
    ASSERT_EQ(RunSim(home, "--home " + home.dir().string() + " --codename ace --days 1 --seed 31337"), 0)
        << home.read("out.txt");
    EXPECT_NE(home.read("out.txt").find(" seed=31337\n"), std::string::npos) << home.read("out.txt");
    GameState sim;
    // The sim's agent is read from the home it was told to use.
    sim.paths = GamePaths::resolve(home.dir().string(), CORVEXIS_TEST_BIN_DIR);
    ASSERT_TRUE(LoadAgentFile(sim, home.dir() / "saved/ace.mlk"));
    EXPECT_EQ(sim.agent.worldSeed, 31337u);

    GameState game;
    // The game side gets its own folder under the home, apart from the sim's files.
    game.paths = GamePaths::resolve((home.dir() / "game").string(), CORVEXIS_TEST_BIN_DIR);
    CreateAgentState(game, "ace", "unknown", "agent@cda.example", WorldChoice{31337, 0});
    WriteFirstPosts(game);
    // 1440 clock steps are one day of minutes, matching --days 1.
    for (int minute = 0; minute < 1440; ++minute)
        static_cast<void>(AdvanceClock(game));
    EXPECT_EQ(sim.hackerPosts, game.hackerPosts);
    EXPECT_EQ(sim.newsPosts, game.newsPosts);
    EXPECT_EQ(sim.servers, game.servers);
    // A filled news slot 1 keeps the comparisons above from passing on two empty boards.
    EXPECT_FALSE(Trim(game.newsPosts[1]).empty());
}
