// SPDX-License-Identifier: GPL-3.0-or-later
// Target generation: what a new target holds, the line numbers the word generators draw, the
// money and trace-time rules, and the server table filling up.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <regex>
#include <set>

#include "core/CommonRules.h"
#include "core/Random.h"
#include "core/Text.h"
#include "world/TargetGeneration.h"
#include "WorldFixture.h"

namespace {

// Gives the four numbers only when the whole string is four dot-separated decimal runs; otherwise
// it gives an empty vector, which the size checks then catch.
std::vector<int> IpNumbers(const std::string& ip)
{
    std::vector<int> numbers;
    std::smatch match;
    static const std::regex Dotted(R"((\d+)\.(\d+)\.(\d+)\.(\d+))");
    if (std::regex_match(ip, match, Dotted))
        for (std::size_t i = 1; i <= 4; ++i)
            numbers.push_back(std::stoi(match[i]));
    return numbers;
}

} // namespace

// Inherits the fixture's seeded world random and $2000 cash, which set the money bounds below.
class TargetTest : public WorldFixture {};

TEST_F(TargetTest, MakeTargetStoresACompleteRecordAndReturnsItsAddress)
{
    // 1800 coded lines reach past the highest line that either generator draws (1760), so every
    // read finds a line and each word can be traced back to its line.
    writeCodedWords(1800);
    writeGameFile("memo.txt", "100\nhello\n");
    writeGameFile("log.txt", "5\nbye\n");
    // Four letters alone when line a was 60 or 61 and the line before it fell below line 1.
    const std::regex HostName("[a-z]{4}([a-z]{4})?\\.(com|net|org)");
    const std::regex Password("[a-z]{8}");

    // Each new target fills the next free slot from 1, so the i-th target sits in slot i.
    for (int i = 1; i <= 100; ++i) {
        SCOPED_TRACE(i);
        const std::string ip = MakeTarget(state);
        const ServerRecord& made = state.servers[i];
        EXPECT_EQ(made.ip, ip);
        EXPECT_EQ(IpNumbers(ip).size(), 4u) << ip;
        EXPECT_TRUE(std::regex_match(made.hostname, HostName)) << made.hostname;
        EXPECT_TRUE(std::regex_match(made.password, Password)) << made.password;
        // A tenth to six tenths of the fixture's $2000, the upper end exclusive.
        EXPECT_GE(made.money, 200);
        EXPECT_LT(made.money, 1200);
        // The same 30 to 50 band the trace test gives for owned counts up to 2.
        EXPECT_GE(made.traceTime, 30);
        EXPECT_LE(made.traceTime, 50);
        ASSERT_GE(made.fileCount, 0);
        ASSERT_LE(made.fileCount, 2);
        const std::set<std::string> names{"memo.txt", "log.txt"};
        EXPECT_EQ(!made.file1.empty(), made.fileCount >= 1);
        EXPECT_EQ(!made.file2.empty(), made.fileCount == 2);
        // With two game files written, any name given must be one of them.
        if (made.fileCount >= 1) {
            EXPECT_TRUE(names.count(made.file1));
        }
        if (made.fileCount == 2) {
            EXPECT_TRUE(names.count(made.file2));
        }
    }
}

TEST_F(TargetTest, SameSeedMakesTheSameWorld)
{
    writeCodedWords(1800);
    writeGameFile("memo.txt", "100\nhello\n");
    GameState other;
    other.paths = state.paths;
    other.agent.cash = state.agent.cash;
    // Both states are seeded here, as only this seed is known for the second one.
    state.worldRandom.seed(99);
    other.worldRandom.seed(99);
    for (int i = 0; i < 20; ++i) {
        MakeTarget(state);
        MakeTarget(other);
    }
    // Two states fed the same calls in the same order must build equal tables.
    EXPECT_EQ(state.servers, other.servers);
}

TEST_F(TargetTest, IpNumbersRunFrom1To255WithBothEndsHalfAsLikely)
{
    std::map<int, int> counts;
    for (int i = 0; i < 50000; ++i)
        for (int number : IpNumbers(MakeRandomIP(state)))
            ++counts[number];
    EXPECT_EQ(counts.begin()->first, 1);
    EXPECT_EQ(counts.rbegin()->first, 255);
    EXPECT_EQ(counts.size(), 255u);
    // 200000 numbers: a middle value comes about 787 times, an end value about 394.
    EXPECT_NEAR(counts[1], 394, 100);
    EXPECT_NEAR(counts[255], 394, 100);
    EXPECT_NEAR(counts[128], 787, 150);
}

TEST(RandomSource, UpToEndsComeUpHalfAsOftenAsTheMiddle)
{
    RandomSource random(5);
    std::map<int, int> counts;
    for (int i = 0; i < 80000; ++i)
        ++counts[random.upTo(4)];
    // upTo(4) yields 0 through 4; with the ends at half weight there are four full shares, so
    // 80000 / 4 = 20000 for each middle value.
    ASSERT_EQ(counts.size(), 5u);
    // Expected: 10000 for each end, 20000 for each middle value.
    for (int end : {0, 4})
        EXPECT_NEAR(counts[end], 10000, 600) << end;
    for (int middle : {1, 2, 3})
        EXPECT_NEAR(counts[middle], 20000, 800) << middle;
}

TEST_F(TargetTest, HostWordJoinsLineAWithALine1To61LinesBefore)
{
    writeCodedWords(1800);
    // Starting values lie beyond any line or gap the generator can make, so the first host
    // replaces them.
    int lowestA = 10000, highestA = 0, smallestGap = 100, largestGap = 0;
    std::map<std::string, int> suffixes;
    for (int i = 0; i < 20000; ++i) {
        const std::string host = MakeHostName(state);
        const std::size_t dot = host.find('.');
        ++suffixes[host.substr(dot)];
        // CodedLine turns the four letters back into the line number they were written on.
        const int a = CodedLine(host.substr(0, 4));
        if (dot == 4) {  // line b fell below line 1 on the first attempt: no second word
            EXPECT_LE(a, 61);
            continue;
        }
        ASSERT_EQ(dot, 8u) << host;
        const int b = CodedLine(host.substr(4, 4));
        lowestA = std::min(lowestA, a);
        highestA = std::max(highestA, a);
        smallestGap = std::min(smallestGap, a - b);
        largestGap = std::max(largestGap, a - b);
    }
    EXPECT_EQ(lowestA, 60);
    EXPECT_EQ(highestA, 1760);
    EXPECT_EQ(smallestGap, 1);
    EXPECT_EQ(largestGap, 61);
    // ".com" three times in five, the others once each.
    EXPECT_NEAR(suffixes[".com"], 12000, 400);
    // One time in five for each of the others: 20000 / 5 = 4000.
    EXPECT_NEAR(suffixes[".net"], 4000, 300);
    EXPECT_NEAR(suffixes[".org"], 4000, 300);
    EXPECT_EQ(suffixes.size(), 3u);
}

TEST_F(TargetTest, WordPasswordJoinsLineAWithALine4To64LinesBefore)
{
    writeCodedWords(1800);
    int lowestA = 10000, highestA = 0, smallestGap = 100, largestGap = 0;
    for (int i = 0; i < 20000; ++i) {
        const std::string password = MakeWordPassword(state);
        // With four-letter coded lines, every password joins two whole lines.
        ASSERT_EQ(password.size(), 8u);
        const int a = CodedLine(password.substr(0, 4));
        const int b = CodedLine(password.substr(4, 4));
        lowestA = std::min(lowestA, a);
        highestA = std::max(highestA, a);
        smallestGap = std::min(smallestGap, a - b);
        largestGap = std::max(largestGap, a - b);
    }
    // Line a spans 60 to 1660 here and the gap 4 to 64, unlike the host generator.
    EXPECT_EQ(lowestA, 60);
    EXPECT_EQ(highestA, 1660);
    EXPECT_EQ(smallestGap, 4);
    EXPECT_EQ(largestGap, 64);
}

TEST_F(TargetTest, PasswordIsEightLettersInLowerCaseFromEitherSource)
{
    // Upper-case words: a password made of them must come out lower-cased.
    std::vector<std::string> lines;
    for (int line = 1; line <= 1800; ++line)
        lines.push_back("  WORD" + CodedWord(line) + " ");
    writeWords(lines);
    int fromWords = 0;
    for (int i = 0; i < 7000; ++i) {
        const std::string password = MakePassword(state);
        ASSERT_TRUE(std::regex_match(password, std::regex("[a-z]{8}"))) << password;
        fromWords += password.starts_with("word") ? 1 : 0;
    }
    // Random letters one time in seven (t = 2 of 1 + R(7), itself half as likely at the ends).
    EXPECT_NEAR(7000 - fromWords, 1000, 150);
}

TEST_F(TargetTest, CandidatesWithRejectedCharactersAreDrawnAgain)
{
    struct Case {
        std::string mark;
        bool rejected;
    };
    // Symbols and digits make a candidate be drawn again; a dot, an apostrophe and a blank do not.
    const std::vector<Case> cases{
        {"*", true}, {"!", true}, {"@", true}, {"#", true}, {"%", true}, {"^", true},
        {")", true}, {"_", true}, {"(", true}, {"-", true}, {"+", true}, {"0", true},
        {"5", true}, {"9", true}, {".", false}, {"'", false}, {"x y", false},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.mark);
        // Every other line carries the mark.
        std::vector<std::string> lines;
        for (int line = 1; line <= 1800; ++line)
            lines.push_back(line % 2 ? "ab" + test.mark + "cd" : "efghij");
        writeWords(lines);
        bool sawMark = false;
        for (int i = 0; i < 200; ++i) {
            const std::string word = MakeHostWord(state);
            const std::string password = MakeWordPassword(state);
            sawMark = sawMark || word.find(test.mark) != std::string::npos
                || password.find(test.mark) != std::string::npos;
        }
        // The mark gets through exactly when it is not rejected.
        EXPECT_EQ(sawMark, !test.rejected);
    }
}

TEST_F(TargetTest, MissingWordListGivesBareSuffixesAndEmptyPasswords)
{
    std::set<std::string> hosts;
    // No word list is written here: at one random-letter password in seven, 700 draws leave about
    // 600 empty ones.
    int empty = 0;
    for (int i = 0; i < 700; ++i) {
        hosts.insert(MakeHostName(state));
        const std::string password = MakePassword(state);
        EXPECT_TRUE(password.empty() || std::regex_match(password, std::regex("[a-z]{8}"))) << password;
        empty += password.empty() ? 1 : 0;
    }
    // Without words, a host name is its suffix alone.
    EXPECT_EQ(hosts, (std::set<std::string>{".com", ".net", ".org"}));
    EXPECT_NEAR(empty, 600, 60);  // all but the random-letter passwords
}

TEST_F(TargetTest, ReadPastTheEndReturnsTheLastRejectedCandidate)
{
    // 1000 lines, all rejected: a draw of a line above 1000 ends the search with what it holds.
    std::vector<std::string> lines(1000, "bad9");
    writeWords(lines);
    std::set<std::string> words;
    for (int i = 0; i < 300; ++i)
        words.insert(MakeHostWord(state));
    EXPECT_TRUE(words.count(""));
    EXPECT_TRUE(words.count("bad9bad9"));
    words.erase("");
    words.erase("bad9bad9");
    words.erase("bad9");  // a rare attempt without a second word
    EXPECT_TRUE(words.empty());

    // Too short for any line the generators draw: the first read fails, nothing is held.
    writeWords({"alpha", "beta", "gamma"});
    // The lowest line either generator draws is 60, so with three lines every first read fails.
    for (int i = 0; i < 50; ++i) {
        EXPECT_EQ(MakeHostWord(state), "");
        EXPECT_EQ(MakeWordPassword(state), "");
    }
}

TEST_F(TargetTest, ListWhoseEveryCandidateIsRejectedDoesNotHang)
{
    // Every line is read successfully and every candidate is rejected: without a cap on the
    // attempts this would loop for ever. It gives up and returns the last candidate.
    writeWords(std::vector<std::string>(1800, "x#"));
    // Two rejected "x#" lines joined: once the attempts run out, the last candidate is returned as
    // it is.
    EXPECT_EQ(MakeHostWord(state), "x#x#");
    writeWords(std::vector<std::string>(1800, "ab"));  // too short for 8 characters
    // The four-letter "abab" comes back although a word password needs eight characters.
    EXPECT_EQ(MakeWordPassword(state), "abab");
}

TEST_F(TargetTest, MoneyIsATenthToSixTenthsOfCash)
{
    struct Case {
        std::int32_t cash;
        std::int32_t lowest;
        std::int32_t highest;
    };
    // Negative cash turns the bounds around: -1000 gives six tenths (-600) as the lowest and a
    // tenth (-100) as the highest; the largest int32 cash must still yield money that fits.
    const std::vector<Case> cases{
        {2000, 200, 1200}, {0, 0, 0}, {-1000, -600, -100}, {2147483647, 214748365, 1288490188},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.cash);
        state.agent.cash = test.cash;
        std::int32_t lowest = INT32_MAX, highest = INT32_MIN;
        for (int i = 0; i < 5000; ++i) {
            const std::int32_t money = PickServerMoney(state);
            lowest = std::min(lowest, money);
            highest = std::max(highest, money);
        }
        EXPECT_GE(lowest, test.lowest);
        EXPECT_LE(highest, test.highest);
        // The extremes must fall within a fiftieth of the range (plus one) of each bound, e.g. 21
        // for cash 2000, so the whole range is reached; for cash 0 they must hit 0 exactly.
        EXPECT_LT(lowest - test.lowest, std::max(1, test.highest - test.lowest) / 50 + 1);
        EXPECT_LT(test.highest - highest, std::max(1, test.highest - test.lowest) / 50 + 1);
    }
}

TEST_F(TargetTest, TraceTimeFollowsTheOwnedBand)
{
    struct Case {
        std::int32_t owned;
        std::int32_t lowest;
        std::int32_t highest;
    };
    // Each band spans 20 values and narrows as the owned count grows, except from 300 on, where it
    // is 5 to 10; a negative count falls in the lowest band.
    const std::vector<Case> cases{
        {-5, 30, 50},  {0, 30, 50},   {2, 30, 50},   {3, 18, 38},   {5, 18, 38},   {6, 14, 34},
        {8, 14, 34},   {9, 12, 32},   {14, 12, 32},  {15, 10, 30},  {19, 10, 30},  {20, 9, 29},
        {29, 9, 29},   {30, 8, 28},   {34, 8, 28},   {35, 6, 26},   {44, 6, 26},   {45, 5, 25},
        {69, 5, 25},   {70, 4, 24},   {99, 4, 24},   {100, 3, 23},  {199, 3, 23},  {200, 2, 22},
        {249, 2, 22},  {250, 1, 21},  {299, 1, 21},  {300, 5, 10},  {5000, 5, 10},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.owned);
        state.agent.owned = test.owned;
        std::int32_t lowest = INT32_MAX, highest = INT32_MIN;
        for (int i = 0; i < 1000; ++i) {
            const std::int32_t trace = PickTraceTime(state);
            lowest = std::min(lowest, trace);
            highest = std::max(highest, trace);
        }
        // With 1000 draws, both ends of the band must actually be reached.
        EXPECT_EQ(lowest, test.lowest);
        EXPECT_EQ(highest, test.highest);
    }
}

TEST_F(TargetTest, NoCashMeansMoney0AndTrace20WhateverTheOwnedCount)
{
    writeCodedWords(1800);
    state.agent.cash = 0;
    for (std::int32_t owned : {0, 10, 300}) {
        state.agent.owned = owned;
        MakeTarget(state);
        const ServerRecord& made = state.servers[1];
        EXPECT_EQ(made.money, 0);
        // With no cash the trace time is 20 even at 300 owned, where the band alone would give 5
        // to 10.
        EXPECT_EQ(made.traceTime, 20);
        // Clearing puts each new target back into slot 1.
        ClearServerTable(state.servers);
    }
}

TEST_F(TargetTest, NoFilesOneFileAndTwoFilesAreEquallyLikely)
{
    // No game file is written, so the folder holds nothing to name.
    writeCodedWords(1800);
    // Empty folder: the counts still say 1 or 2, the names stay empty.
    std::map<int, int> counts;
    for (int i = 0; i < 3000; ++i) {
        MakeTarget(state);
        const ServerRecord& made = state.servers[1];
        EXPECT_TRUE(made.file1.empty() && made.file2.empty());
        ++counts[made.fileCount];
        ClearServerTable(state.servers);
    }
    // 3000 draws over three equal counts give about 1000 each.
    for (int fileCount : {0, 1, 2})
        EXPECT_NEAR(counts[fileCount], 1000, 90) << fileCount;
}

TEST_F(TargetTest, The101stTargetTakesSlot100AndDropsTheOldest)
{
    writeCodedWords(1800);
    for (int i = 0; i < 100; ++i)
        MakeTarget(state);
    // Copies taken before the shift, since the slots change under the 101st target.
    const ServerRecord second = state.servers[2];
    const ServerRecord hundredth = state.servers[100];
    const std::string oldest = state.servers[1].ip;
    const std::string newest = MakeTarget(state);
    EXPECT_EQ(state.servers[100].ip, newest);
    // Every slot moved down by one: old slot 2 is now slot 1 and old slot 100 is now slot 99.
    EXPECT_EQ(state.servers[1], second);
    EXPECT_EQ(state.servers[99], hundredth);
    // The oldest address is gone from the table altogether.
    EXPECT_EQ(FindServerIndex(state.servers, oldest), 0);

    // A cleared table fills from slot 1 again.
    ClearServerTable(state.servers);
    EXPECT_EQ(state.servers[1].ip, "");
    const std::string again = MakeTarget(state);
    EXPECT_EQ(state.servers[1].ip, again);
    // Only slot 1 is filled after the clear; slot 2 stays empty.
    EXPECT_EQ(state.servers[2].ip, "");
}
