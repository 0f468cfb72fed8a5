// SPDX-License-Identifier: GPL-3.0-or-later
// The chat responder: every rule reached in order, the cases where an earlier rule wins, the
// random choices drawn from a seeded source, and what one send of a chat window does.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "core/Random.h"
#include "rules/servers/ChatReply.h"
#include "rules/servers/ChatSend.h"

namespace {

constexpr int Hour = 7;
const std::string Clock = "it is 7 o' clock";

using Replies = std::set<std::string>;

const Replies ShortGreetings{"hey", "hello", "hi", "aye", "hey whats up", "what's up?", "sup?", "sup"};
const Replies Greetings{"hey", "hello", "hi", "aye", "hey whats up", "what's up?", "sup?", "dude...?", "what u want?"};
const Replies NotReplies{"myob", "thats how it is", "!!!", "talk about something else", "just how it is..."};
const Replies GoodReplies{"okay", "yeah", "same here", "good", "yep", "good to hear", "great", "ok", "awesome"};
const Replies NothingReplies{"ok then... lol", "fine don't tell me ;)", "ok", "are you bored?", "shame..."};
const Replies ByeReplies{"bye, have fun", "cya", "later dude", "goodbye", "bye!"};
const Replies SorryReplies{"i don't care", "it's ok", "don't do it again"};
const Replies QuestionReplies{"i don't know", "i'm not sure", "no idea", "err i dunno", "don't ask me", Clock};
const Replies OtherReplies{"what?", "i don't understand", "ok...", "huh?", "do i know you?", Clock,
                          "pfft... ;)", "ok then...", "and...?", "leave me alone", "?", "???", "errrrr...?",
                          "um...", "ummmmmm", "so...?", "meaning...?", "what the hell?"};

struct Case {
    const char* text;
    Replies replies;  // the reply must be one of these
};

// Draws the reply to `text` many times from one seeded source: the set of replies seen.
Replies RepliesSeen(const std::string& text, int draws = 600, TextLanguage language = TextLanguage::English)
{
    RandomSource random(20240611);
    Replies seen;
    for (int i = 0; i < draws; ++i)
        seen.insert(ChatReply(text, Hour, random, language));
    return seen;
}

} // namespace

TEST(ChatReply, EachRuleInTurn)
{
    // One text per rule, in rule order; each passes every rule before its own.
    const std::vector<Case> cases = {
        {"can we talk here", {"huh?"}},
        {"hi", ShortGreetings},
        {"hey you there", Greetings},
        {"ok", {"ok... good."}},
        {"never mind", {"ok"}},
        {"what is your name", {"i'm not saying"}},
        {"tell your password", {"hahaha no chance"}},
        {"how old are u", {"why would i tell you?"}},
        {"a/s/l", {"none of your business"}},
        {"the matrix", {"the matrix was great"}},
        {"play music", {"leave me alone"}},
        {"what is on your mind?", {"nothing... lol"}},
        {"know eliza", {"from zebulun?"}},
        {"microsoft rules", {"i 0wn m|cr0$0f7"}},
        {"cough cough", {"don't cough here"}},
        {"what time is it?", {"look at the clock"}},
        {"what date is it", {"look at the clock"}},
        {"i feel fine", {"ok, good"}},
        {"baby", {"i'm not into that"}},
        {"pizza", {"pizza is way to yum"}},
        {"why not?", NotReplies},
        {"this sucks", {"you suck"}},
        {"no i dont", {"yes you do!"}},
        {"amazeing", GoodReplies},
        {"nothing much", NothingReplies},
        {"i have to go", ByeReplies},
        {"well hello", {"hey"}},
        {"so bored", {"i am also bored"}},
        {"are you real", {"i don't think so"}},
        {"are you", {"i am..."}},
        {"i play corvexis", {"are you a corvexis agent?"}},
        {"i love it", {"i don't care"}},
        {"so rude", {"very rude indeed"}},
        {"sorry", SorryReplies},
        {"my password", {"don't talk about passwords"}},
        {"username", {"username?"}},
        {"tell me", {"no"}},
        {"i am a cat", {"good for you"}},
        {"and you", {"i will be fine"}},
        {"why", OtherReplies},  // no rule's key: the last rule
        {"who?", QuestionReplies},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        if (c.replies.size() == 1)
            EXPECT_EQ(RepliesSeen(c.text, 1), c.replies);
        else
            EXPECT_EQ(RepliesSeen(c.text), c.replies);  // every reply drawn, and none other
    }
}

TEST(ChatReply, AnEarlierRuleWins)
{
    const std::vector<Case> cases = {
        {"goodbye", GoodReplies},                      // "good" before "bye"
        {"are you an agent", {"why would i tell you?"}},  // "agent" holds "age"
        {"what time is it?", {"look at the clock"}},   // "time" before "?"
        {"history", Greetings},                        // begins with "hi"
        {"hi there", Greetings},                       // too long for the short greetings
        {"are you?", {"i am..."}},
        {"are you ok", {"i don't think so"}},
        {"HELLO", Greetings},                          // case-blind: begins with "hello"
        {"Talk Here", {"huh?"}},
        {"tallk here", OtherReplies},                  // the send box's first text is no key
        {"oki", {"ok... good."}},
        {"okay", OtherReplies},                        // four characters: not a short "ok"
        {"sorry?", SorryReplies},                      // "sorry" before "?"
        {"?!?", QuestionReplies},                      // only punctuation
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const Replies seen = RepliesSeen(c.text);
        for (const std::string& reply : seen)
            EXPECT_EQ(c.replies.count(reply), 1u) << reply;
    }
}

TEST(ChatReply, LettersOutsideAsciiCountOnceAndMatchNothing)
{
    // Three characters (four bytes): still a short greeting.
    for (const std::string& reply : RepliesSeen("hiö"))
        EXPECT_EQ(ShortGreetings.count(reply), 1u) << reply;
    // Only ASCII letters are lower-cased: "AGÉ" reads "agÉ", which holds no "age"; the ASCII
    // letters around other letters still match.
    for (const std::string& reply : RepliesSeen("AGÉ"))
        EXPECT_EQ(OtherReplies.count(reply), 1u) << reply;
    EXPECT_EQ(RepliesSeen("ÖAGE", 1), Replies{"why would i tell you?"});
}

TEST(ChatReply, GermanRulesAnswerWhatAGermanPlayerTypes)
{
    // A German player's words reach the German rules, where an earlier rule must win as in
    // English ("guten morgen" is a greeting, not "gut").
    const Replies Greetings{"hey", "hallo", "hi", "moin", "hey was geht", "was geht?", "na?", "alter...?", "was willst du?"};
    const Replies Byes{"tschüss, viel spaß", "cya", "bis dann, alter", "machs gut", "tschüss!"};
    const Replies Questions{"weiß ich nicht", "bin mir nicht sicher", "keine ahnung", "äh keine ahnung", "frag mich nicht", "es ist 7 uhr"};
    const std::vector<Case> cases = {
        {"Guten Morgen", Greetings},
        {"Hallo du da", Greetings},
        {"wie heißt du", {"verrat ich nicht"}},
        {"wie spät ist es?", {"schau auf die uhr"}},
        {"sag mal dein Passwort", {"hahaha vergiss es"}},
        {"das stimmt nicht", {"doch!"}},
        {"Tschüss", Byes},
        {"TSCHÜSS", Byes},
        {"ich bin neu hier", {"schön für dich"}},
        {"und du?", {"mir geht's gut"}},
        {"wer bist du?", {"bin ich..."}},
        {"kennst du eliza?", {"von zebulun?"}},
        {"was denn?", Questions},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const Replies seen = RepliesSeen(c.text, 300, TextLanguage::German);
        EXPECT_TRUE(std::includes(c.replies.begin(), c.replies.end(), seen.begin(), seen.end()));
    }
    EXPECT_EQ(RepliesSeen("was denn?", 300, TextLanguage::German), Questions);  // the clock in German too
}

TEST(ChatReply, TheClockReplyTellsTheHourItIsGiven)
{
    // The hour of the game clock, 1 to 12, no AM or PM; no other hour is ever told.
    const std::pair<int, const char*> cases[] = {{1, "it is 1 o' clock"}, {7, "it is 7 o' clock"}, {12, "it is 12 o' clock"}};
    for (const auto& [hour, told] : cases) {
        SCOPED_TRACE(hour);
        RandomSource random(5);
        Replies clocks;
        for (int i = 0; i < 300; ++i)
            if (const std::string reply = ChatReply("what?", hour, random, TextLanguage::English); reply.starts_with("it is"))
                clocks.insert(reply);
        EXPECT_EQ(clocks, Replies{told});
    }
}

TEST(ChatSend, BlanksSendNothing)
{
    RandomSource random(1);
    EXPECT_FALSE(PrepareChatSend("", "ace", "Dude", Hour, random, TextLanguage::English));
    EXPECT_FALSE(PrepareChatSend("      ", "ace", "Dude", Hour, random, TextLanguage::English));
}

TEST(ChatSend, TheLineAndTheWaitingReply)
{
    RandomSource random(1);
    const auto send = PrepareChatSend("  Never Mind  ", "ace", "Dude", Hour, random, TextLanguage::English);
    ASSERT_TRUE(send);
    EXPECT_EQ(send->text, "Never Mind");
    EXPECT_EQ(send->line, "ace: Never Mind");
    EXPECT_EQ(send->reply, "ok");

    // The echo user repeats the text as typed, case kept, and no rule answers.
    const auto echo = PrepareChatSend(" Never Mind ", "ace", "127.0.0.1", Hour, random, TextLanguage::English);
    ASSERT_TRUE(echo);
    EXPECT_EQ(echo->reply, "Never Mind");
    EXPECT_EQ(ChatLine("127.0.0.1", echo->reply), "127.0.0.1: Never Mind");
}
