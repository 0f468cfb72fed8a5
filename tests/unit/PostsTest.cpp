// SPDX-License-Identifier: GPL-3.0-or-later
// News and hacker posts: every template word for word with its addresses in order, the targets
// each post makes, the time stamp, and where posts land in their lists.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <regex>
#include <set>

#include "core/CommonRules.h"
#include "core/Text.h"
#include "rules/servers/AddressInWord.h"
#include "world/Posts.h"
#include "world/ServerTable.h"
#include "WorldFixture.h"

namespace {

// "<1>" and "<2>" stand for the first and second address.
const std::map<int, std::string> NewsTexts{
    {1, "ADVERTISEMENT from <1> - Are you feeling not quite right? Our employees will make you feel right."},
    {2, "News Server Challenge...%%You find - you keep! 1 Server available!%%<1>"},
    {3, "ADVERTISEMENT from <1> - Bored? Why not have a game at our casino. REAL Money, REAL Prizes, no more rubbish."},
    {4, "ADVERTISEMENT from <1> - Error... Transmission cut off.."},
    {5, "ADVERTISEMENT from <1> - Need help with your computer? Maybe we can help."},
    {6, "ADVERTISEMENT from <1> - We specialize in binary file editing. If you have a file you want modified just contact one of our agents."},
    {7, "Post from <1> - Closed Source software is dying and fast. Support our open source database by signing our petition!"},
    {8, "Post from <1> - SERVER ERROR - IGNORE THIS MESSAGE..."},
    {9, "Hackers have penetrated our system at <1> We are worried we could loose our money, any help would be appreciated."},
    {10, "Random Server Announcement - If you are bored check out our two random servers this time around. They are...%<1>%<2>"},
    {11, "Message from <1> - Anyone reading this news?%%I am bored so I decided to post something."},
    {12, "<1> have been found guilty of stealing sensitive materials off major organisations.%%Feel to steal from them."},
    {13, "Vadorid Uvaderi Agents check out this server:%%<1>"},
    {14, "Crack into our server and steal our money. Ok now that we have your attention we will give you the IP address of our competitor.%%0.0.0"},
    {15, "<HTML><TITLE></TITLE>Error 404</Title><B>Error 404</B><BR><BR>The Requested Page could not be found on this server. Contact your administrator at <1> if you need any help.</html>"},
    {16, "We (<1>) are working on a major project and are excited at the massive market possibilities. Keep a watch for any future news from us."},
    {17, "InterNIC Report: New IP Address Listed%%<1>"},
    {18, "InterNIC Report: 2 New IP Address's available%%<1>%<2>"},
    {19, "Vadorid Uvaderi Bonus - We have a server for you if you need one check out <1>"},
    {20, "Sub6 Keylogger report from <1>%%username: sucns%password: ******%%oksowhatuous%4:15PM%thanks%%4:18PM"},
    {21, "URGENT NOTE TO <1>%%I need your help at <2>%%You should know what to do. Everyone else please ignore this message."},
    {22, "<1> ADVERTISEMENT: Watch out for products from our company to be released soon. They will change the world."},
    {23, "Wargames challenge - win big! We are at <1>"},
    {24, "Attention all hackers! We have knowledge that this bank - <1> contains large amounts of money. Be quick - as this message was sent to other hackers as well. First come first served."},
    {25, "This is a test - If you can hack into us you can keep what money you find! Find us at <1>"},
    {26, "Tired of low interest rates? come to <1> and find ridiculously high interest rates."},
    {27, "Dont eat beef - eat deer. Brought to you by <1>"},
    {28, "If you know who hacked us - let us know at <1>"},
    {29, "Don 't eat crap - eat real pies. Brought to you by <1>"},
    {30, "Please do not ingnore this plea - help us find who hacked us at <1>"},
    {31, "Don 't do drugs! Brought to you by <1>"},
    {32, "<HTML><TITLE></TITLE>Error 304</Title><B>Error 304</B><BR><BR>304 Not Modified: Contact admin at <1></html>"},
};

// The numbers 1 to 22 match HackerPostBody's template numbers. Hacker templates 2, 21 and 22 are
// word for word news templates 12, 15 and 32. In template 6 the first mark is joined to "helo"
// with no blank.
const std::map<int, std::string> HackerTexts{
    {1, "Hacker Challenge%%Show them we can defeat their *LAME* security%%They are at <1>"},
    {2, "<1> have been found guilty of stealing sensitive materials off major organisations.%%Feel to steal from them."},
    {3, "Wargames Challenge...%%You find - you keep! 2 Servers available!%%<1>%<2>"},
    {4, "Can some check if my computer is secure so hackers can't get in?%%<1>"},
    {5, "Is my PC secure? I think it is - see if you can take my files and crack my password before I trace you at <1>"},
    {6, "telnet mail.harrowgate.net 25%net mailserver @ <1>helo harrowgate.com%rcpt to:mbeckett%mail from:john%data%hi%bye%.%+OK MAIL SENT"},
    {7, "Try and crack this beast.%%<1>"},
    {8, "If you can crack this - you may just be |337%%<1>"},
    {9, "Hackers Unite%%Take down these servers - they deserve it...%<1>%<2>"},
    {10, "Server Security Check - See how secure we really are.%%You can find us at <1>"},
    {11, "STOP TARGETING US!%%Why are we under attack be hackers. We have not done anything, please stop scanning and probing <1>"},
    {12, "Anyone know what's up with the server <1>?"},
    {13, "Can anyone h4x0r <1> for me?%%I need the password."},
    {14, "Who is good enough to get into <1>%%Not me that's for sure ;)"},
    {15, "Hacker Random Server Posting%%Try this one...%<1>"},
    {16, "Some Lame Server for you hackers to try if you are bored: <1>"},
    {17, "...[?]..%%Fatal System Error in x&H0080FFFF&%<1>"},
    {18, "Why do you constantly steal money? Don't you care about the people you are stealing from?%%Posted from: <1>"},
    {19, "Does anyone even visit this server anymore. Seems like its been online forever. Who is the administrator anyway?%%Posted from: <1>"},
    {20, "Server testing...%%Cool posting really works. I feel so lame... ;(%%Posted from: <1>"},
    {21, "<HTML><TITLE></TITLE>Error 404</Title><B>Error 404</B><BR><BR>The Requested Page could not be found on this server. Contact your administrator at <1> if you need any help.</html>"},
    {22, "<HTML><TITLE></TITLE>Error 304</Title><B>Error 304</B><BR><BR>304 Not Modified: Contact admin at <1></html>"},
};

// Only the first "<1>" gets addresses[0] and only the first "<2>" gets addresses[1]. A mark with
// no address stays, and an address with no mark is ignored, so an empty list returns the text
// unchanged.
std::string Substitute(std::string text, const std::vector<std::string>& addresses)
{
    for (std::size_t i = 0; i < addresses.size(); ++i) {
        const std::string mark = i == 0 ? "<1>" : "<2>";
        if (const std::size_t at = text.find(mark); at != std::string::npos)
            text.replace(at, mark.size(), addresses[i]);
    }
    return text;
}

// Counts which of the two marks appear, from 0 to 2, not how often they appear. This is the number
// of addresses a template should draw.
int CountMarks(const std::string& text)
{
    return static_cast<int>(text.find("<1>") != std::string::npos) + static_cast<int>(text.find("<2>") != std::string::npos);
}

// Hands out 11.11.11.11, 22.22.22.22, ... and remembers how many it gave.
struct FakeAddresses {
    // Counts calls, so after a body is built it holds the number of addresses the template drew.
    int given = 0;
    // The returned source captures this, so each FakeAddresses is kept in scope for as long as its
    // source is in use. The third call gives 33.33.33.33.
    AddressSource source()
    {
        return [this] {
            ++given;
            return std::to_string(11 * given) + "." + std::to_string(11 * given) + "." + std::to_string(11 * given)
                + "." + std::to_string(11 * given);
        };
    }
};

} // namespace

// The body must equal the template with its marks filled in the order the addresses were drawn.
// The source must also be called once per mark, so drawing an address that goes unused fails too.
TEST(PostTemplates, EveryTemplateWordForWordWithItsAddressesInOrder)
{
    const std::vector<std::string> addresses{"11.11.11.11", "22.22.22.22"};
    for (const auto& [number, text] : NewsTexts) {
        SCOPED_TRACE("news " + std::to_string(number));
        FakeAddresses fake;
        EXPECT_EQ(NewsPostBody(number, fake.source(), TextLanguage::English), Substitute(text, addresses));
        EXPECT_EQ(fake.given, CountMarks(text));
    }
    for (const auto& [number, text] : HackerTexts) {
        SCOPED_TRACE("hacker " + std::to_string(number));
        FakeAddresses fake;
        EXPECT_EQ(HackerPostBody(number, fake.source(), TextLanguage::English), Substitute(text, addresses));
        EXPECT_EQ(fake.given, CountMarks(text));
    }
}

// The player takes a target by double-clicking its address in the post viewer, which selects the
// word between blanks and line breaks and cuts the address out of it. Every template, in either
// language, must give exactly its addresses that way, in order.
TEST(PostTemplates, EveryTemplateInBothLanguagesGivesItsAddressesToADoubleClick)
{
    // Only four dotted numbers match. The "0.0.0" of news 14 is therefore never picked, which
    // agrees with that template drawing no address.
    const std::regex Address("[0-9]+\\.[0-9]+\\.[0-9]+\\.[0-9]+");
    const auto picked = [&Address](const std::string& body) {
        std::vector<std::string> found;
        const std::string shown = ExpandLineBreaks(body);
        std::size_t start = 0;
        // Splits on blanks, CR and LF, as the viewer's double-click does. When no separator is
        // left, end is held at the size. start = end + 1 steps over the separator. The empty words
        // between two separators give an empty address, which the regex refuses.
        while (start < shown.size()) {
            const std::size_t end = std::min(shown.find_first_of(" \r\n", start), shown.size());
            if (const std::string address = AddressInWord(shown.substr(start, end - start));
                std::regex_match(address, Address))
                found.push_back(address);
            start = end + 1;
        }
        return found;
    };
    for (const TextLanguage language : {TextLanguage::English, TextLanguage::German}) {
        // Numbers up to NewsTemplates are news templates; the rest are hacker templates, counted
        // again from 1.
        for (int number = 1; number <= NewsTemplates + HackerTemplates; ++number) {
            SCOPED_TRACE(number);
            FakeAddresses fake;
            const std::string body = number <= NewsTemplates
                ? NewsPostBody(number, fake.source(), language)
                : HackerPostBody(number - NewsTemplates, fake.source(), language);
            const std::vector<std::string> given{"11.11.11.11", "22.22.22.22"};
            // The expected list is the first fake.given fake addresses, so the addresses must
            // appear in the text in the order they were drawn.
            EXPECT_EQ(picked(body), std::vector<std::string>(given.begin(), given.begin() + fake.given)) << body;
        }
    }
}

// Slots 1 to 14 give templates 1 to 14, slots 15 to 19 give the 404 page, and slot n gives
// template n - 4 from there on. So slots 36 and 37 give the 304 page, and 14 + 5 + 16 + 2 = 37
// slots.
TEST(PostTemplates, NewsSlotsGiveTheErrorPagesFiveAndTwoSlots)
{
    std::map<int, int> slotsOfTemplate;
    for (int slot = 1; slot <= NewsSlots; ++slot)
        ++slotsOfTemplate[NewsTemplateForSlot(slot)];
    ASSERT_EQ(slotsOfTemplate.size(), static_cast<std::size_t>(NewsTemplates));
    for (const auto& [number, slots] : slotsOfTemplate)
        EXPECT_EQ(slots, number == 15 ? 5 : number == 32 ? 2 : 1) << number;
    EXPECT_EQ(NewsTemplateForSlot(14), 14);
    EXPECT_EQ(NewsTemplateForSlot(20), 16);
    EXPECT_EQ(NewsTemplateForSlot(37), 32);
}

// The minute, 1 here, never shows, and the hour is shown without a leading zero.
TEST(PostTemplates, StampShowsDayAndHourOnly)
{
    EXPECT_EQ(PostTimeStamp(GameClock{5, 3, 1, true}, TextLanguage::English), "Day 5 (3 PM)");
    EXPECT_EQ(PostTimeStamp(GameClock{12, 11, 1, false}, TextLanguage::English), "Day 12 (11 AM)");
    // German names the day in German and keeps the twelve-hour clock's AM and PM.
    EXPECT_EQ(PostTimeStamp(GameClock{5, 3, 1, true}, TextLanguage::German), "Tag 5 (3 PM)");
    EXPECT_EQ(PostTimeStamp(GameClock{12, 11, 1, false}, TextLanguage::German), "Tag 12 (11 AM)");
}

class PostsTest : public WorldFixture {
protected:
    PostsTest() { writeCodedWords(1800); }

    // The addresses of the servers stored since the table was cleared, in the order made.
    std::vector<std::string> MadeAddresses() const
    {
        std::vector<std::string> made;
        for (const ServerRecord& server : state.servers)
            if (!Trim(server.ip).empty())
                made.push_back(server.ip);
        return made;
    }
};

// News and hacker posts alternate, so each kind gets 1000 draws. A template holding one slot in 37
// is then expected about 27 times, which makes seeing every template a near certainty. The table
// is cleared before each post, so MadeAddresses sees only that post's targets.
TEST_F(PostsTest, EachPostIsStampAndOneTemplateNamingTheTargetsItMade)
{
    state.clock = GameClock{3, 11, 1, false};
    std::set<int> newsSeen, hackerSeen;
    for (int i = 0; i < 2000; ++i) {
        const bool news = i % 2 == 0;
        ClearServerTable(state.servers);
        if (news)
            MakeNewsPost(state);
        else
            MakeHackerPost(state);
        // A single news post lands in slot 1 of its list, and a single hacker post in slot 12.
        const std::string& post = news ? state.newsPosts[1] : state.hackerPosts[12];
        ASSERT_TRUE(post.starts_with("Day 3 (11 AM) ")) << post;
        const std::string body = post.substr(std::string("Day 3 (11 AM) ").size());
        const std::vector<std::string> made = MadeAddresses();

        // Exactly the template whose addresses are the targets made, in order, gives the body.
        const auto& texts = news ? NewsTexts : HackerTexts;
        int matches = 0;
        for (const auto& [number, text] : texts) {
            // The mark count must match too, so a template whose leftover mark happened to match
            // could not count. No two templates within one list share a text, so exactly one match
            // is possible.
            if (CountMarks(text) == static_cast<int>(made.size()) && Substitute(text, made) == body) {
                ++matches;
                (news ? newsSeen : hackerSeen).insert(number);
            }
        }
        ASSERT_EQ(matches, 1) << post;
        // The lists are emptied so the next post lands in the same slot instead of shifting the
        // earlier ones.
        state.newsPosts = {};
        state.hackerPosts = {};
    }
    EXPECT_EQ(newsSeen.size(), static_cast<std::size_t>(NewsTemplates));
    EXPECT_EQ(hackerSeen.size(), static_cast<std::size_t>(HackerTemplates));
}

// 37000 posts give about 1000 per slot. The 404 page (5 slots) and the 304 page (2 slots) both
// start "<HTML><TITLE", giving about 7000 together; news 14 alone starts "Crack into o". The key
// is the 12 characters after the stamp's ") ".
TEST_F(PostsTest, TemplatesAreDrawnByEquallyLikelySlots)
{
    std::map<std::string, int> firstWords;
    const int posts = 37000;
    for (int i = 0; i < posts; ++i) {
        ClearServerTable(state.servers);
        MakeNewsPost(state);
        ++firstWords[state.newsPosts[1].substr(state.newsPosts[1].find(") ") + 2, 12)];
    }
    // The 404 page fills 5 of 37 slots, the 304 page 2, "Crack into our server" 1.
    EXPECT_NEAR(firstWords["<HTML><TITLE"], 7000, 300);
    EXPECT_NEAR(firstWords["Crack into o"], 1000, 120);
}

// The second hacker post sits in slot 11 because the first still holds slot 12.
TEST_F(PostsTest, StampsAt1101AmAnd301Pm)
{
    state.clock = GameClock{7, 11, 1, false};
    MakeNewsPost(state);
    MakeHackerPost(state);
    EXPECT_TRUE(state.newsPosts[1].starts_with("Day 7 (11 AM) ")) << state.newsPosts[1];
    EXPECT_TRUE(state.hackerPosts[12].starts_with("Day 7 (11 AM) ")) << state.hackerPosts[12];

    state.clock = GameClock{8, 3, 1, true};
    MakeNewsPost(state);
    MakeHackerPost(state);
    EXPECT_TRUE(state.newsPosts[1].starts_with("Day 8 (3 PM) ")) << state.newsPosts[1];
    EXPECT_TRUE(state.hackerPosts[11].starts_with("Day 8 (3 PM) ")) << state.hackerPosts[11];
}

// Each news post goes into slot 1 and pushes older ones down, so after 13 posts slot s holds
// news[13 - s]. Hacker post i, for i up to 12, lands in slot 13 - i, filling upward from 12.
TEST_F(PostsTest, NewsFillsFromSlot1HackerFromSlot12AndThe13thPushesOneOut)
{
    std::vector<std::string> news, hacker;
    for (int i = 1; i <= 13; ++i) {
        state.clock = GameClock{i, 1, 1, true};  // a different stamp for each post
        MakeNewsPost(state);
        MakeHackerPost(state);
        news.push_back(state.newsPosts[1]);
        if (i <= 12) {
            SCOPED_TRACE(i);
            hacker.push_back(state.hackerPosts[13 - i]);
            EXPECT_TRUE(hacker.back().starts_with("Day " + std::to_string(i) + " "));
            if (i < 12) {
                EXPECT_EQ(state.hackerPosts[12 - i], "");  // nothing above the newest yet
                EXPECT_EQ(state.newsPosts[i + 1], "");     // nothing below the oldest yet
            }
        }
    }
    // News: newest in slot 1, the first post is gone.
    for (int slot = 1; slot <= 12; ++slot)
        EXPECT_EQ(state.newsPosts[slot], news[static_cast<std::size_t>(13 - slot)]) << slot;
    // Hacker: the 13th goes to slot 1 after a shift, which drops the post in slot 12 (the first).
    EXPECT_TRUE(state.hackerPosts[1].starts_with("Day 13 ")) << state.hackerPosts[1];
    // After the shift, the post that was in slot s - 1 is in slot s, so slot 2 holds the 12th
    // post, hacker[11].
    for (int slot = 2; slot <= 12; ++slot)
        EXPECT_EQ(state.hackerPosts[slot], hacker[static_cast<std::size_t>(13 - slot)]) << slot;
}
