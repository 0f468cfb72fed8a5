// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules/servers/ChatReply.h"

#include <vector>

#include "core/Text.h"

namespace {

enum class Match {
    Contains,          // the text holds any of the keys
    ShortAndContains,  // fewer than four characters, and holds any of the keys
    BeginsWith,        // the text starts with any of the keys
    Anything,
};

// An empty reply stands for the clock reply, which depends on the hour.
constexpr std::string_view TheClock{};

struct Rule {
    Match match;
    std::vector<std::string_view> keys;
    std::vector<std::string_view> replies;
};

const std::vector<Rule> Rules = {
    {Match::Contains, {"talk here"}, {"huh?"}},
    {Match::ShortAndContains, {"hey", "hi"},
     {"hey", "hello", "hi", "aye", "hey whats up", "what's up?", "sup?", "sup"}},
    {Match::BeginsWith, {"hey", "aye", "hello", "hi"},
     {"hey", "hello", "hi", "aye", "hey whats up", "what's up?", "sup?", "dude...?", "what u want?"}},
    {Match::ShortAndContains, {"ok"}, {"ok... good."}},
    {Match::Contains, {"never mind"}, {"ok"}},
    {Match::Contains, {"your name"}, {"i'm not saying"}},
    {Match::Contains, {"your password"}, {"hahaha no chance"}},
    {Match::Contains, {"old are", "age"}, {"why would i tell you?"}},
    {Match::Contains, {"a.s.l", "a\\s\\l", "a/s/l", "asl"}, {"none of your business"}},
    {Match::Contains, {"matrix"}, {"the matrix was great"}},
    {Match::Contains, {"music"}, {"leave me alone"}},
    {Match::Contains, {"mind?"}, {"nothing... lol"}},
    {Match::Contains, {"eliza"}, {"from zebulun?"}},
    {Match::Contains, {"microsoft"}, {"i 0wn m|cr0$0f7"}},
    {Match::Contains, {"cough"}, {"don't cough here"}},
    {Match::Contains, {"time"}, {"look at the clock"}},
    {Match::Contains, {"date"}, {"look at the clock"}},
    {Match::Contains, {"fine"}, {"ok, good"}},
    {Match::Contains, {"baby"}, {"i'm not into that"}},
    {Match::Contains, {"pizza"}, {"pizza is way to yum"}},
    {Match::Contains, {"not?"},
     {"myob", "thats how it is", "!!!", "talk about something else", "just how it is..."}},
    {Match::Contains, {"suck"}, {"you suck"}},
    {Match::Contains, {"no i dont", "no i don't", "i do not"}, {"yes you do!"}},
    {Match::Contains, {"good", "great", "awesome", "wonderful", "amazing", "amazeing"},
     {"okay", "yeah", "same here", "good", "yep", "good to hear", "great", "ok", "awesome"}},
    {Match::Contains, {"nothing"}, {"ok then... lol", "fine don't tell me ;)", "ok", "are you bored?", "shame..."}},
    {Match::Contains, {"bye", "cya", "have to go", "later"}, {"bye, have fun", "cya", "later dude", "goodbye", "bye!"}},
    {Match::Contains, {"hello"}, {"hey"}},
    {Match::Contains, {"bored"}, {"i am also bored"}},
    {Match::Contains, {"are you "}, {"i don't think so"}},
    {Match::Contains, {"are you"}, {"i am..."}},
    {Match::Contains, {"corvexis"}, {"are you a corvexis agent?"}},
    {Match::Contains, {"love"}, {"i don't care"}},
    {Match::Contains, {"rude"}, {"very rude indeed"}},
    {Match::Contains, {"sorry"}, {"i don't care", "it's ok", "don't do it again"}},
    {Match::Contains, {"password"}, {"don't talk about passwords"}},
    {Match::Contains, {"username"}, {"username?"}},
    {Match::Contains, {"tell me"}, {"no"}},
    {Match::Contains, {"i am"}, {"good for you"}},
    {Match::Contains, {"and you"}, {"i will be fine"}},
    {Match::Contains, {"?"}, {"i don't know", "i'm not sure", "no idea", "err i dunno", "don't ask me", TheClock}},
    {Match::Anything, {},
     {"what?", "i don't understand", "ok...", "huh?", "do i know you?", TheClock, "pfft... ;)", "ok then...",
      "and...?", "leave me alone", "?", "???", "errrrr...?", "um...", "ummmmmm", "so...?", "meaning...?",
      "what the hell?"}},
};

// Characters, not bytes: a letter outside ASCII counts once, as the player typed it.
std::size_t CharacterCount(std::string_view text)
{
    std::size_t count = 0;
    for (const char byte : text)
        if ((static_cast<unsigned char>(byte) & 0xC0) != 0x80)
            ++count;
    return count;
}

bool HoldsAny(std::string_view text, const std::vector<std::string_view>& keys)
{
    for (const std::string_view key : keys)
        if (text.find(key) != std::string_view::npos)
            return true;
    return false;
}

bool Matches(const Rule& rule, std::string_view text)
{
    switch (rule.match) {
    case Match::Contains: return HoldsAny(text, rule.keys);
    case Match::ShortAndContains: return CharacterCount(text) < 4 && HoldsAny(text, rule.keys);
    case Match::BeginsWith:
        for (const std::string_view key : rule.keys)
            if (StartsWith(text, key))
                return true;
        return false;
    case Match::Anything: return true;
    }
    return false;
}

std::string_view Choose(const std::vector<std::string_view>& replies, RandomSource& random)
{
    auto pick = static_cast<std::size_t>(random.fraction() * static_cast<double>(replies.size()));
    if (pick >= replies.size())  // r() stays below 1, but a rounding of the product must not reach past the end
        pick = replies.size() - 1;
    return replies[pick];
}

} // namespace

std::string ClockReply(int hour)
{
    return "it is " + std::to_string(hour) + " o' clock";
}

std::string ChatReply(std::string_view text, int hour, RandomSource& random)
{
    const std::string lower = ToLowerAscii(text);
    for (const Rule& rule : Rules) {
        if (!Matches(rule, lower))
            continue;
        const std::string_view reply = rule.replies.size() == 1 ? rule.replies.front() : Choose(rule.replies, random);
        return reply.empty() ? ClockReply(hour) : std::string(reply);
    }
    return {};  // the last rule answers anything
}
