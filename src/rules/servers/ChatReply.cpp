// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules/servers/ChatReply.h"

#include <vector>

#include "core/Text.h"

namespace {

// The rules are tried in table order and the first one that matches answers, so the order decides
// between rules whose keys overlap.
enum class Match {
    Contains,          // the text holds any of the keys
    ShortAndContains,  // fewer than four characters, and holds any of the keys
    BeginsWith,        // the text starts with any of the keys
    // Matches every text, so it stands last in each table: any rule placed after it could never
    // answer.
    Anything,
};

// An empty reply stands for the clock reply, which depends on the hour.
constexpr std::string_view TheClock{};

// The keys are tested against the lowered text. A rule with one reply always gives that reply; a
// rule with several has one drawn by Choose. An empty entry stands for the clock reply.
struct Rule {
    Match match;
    std::vector<std::string_view> keys;
    std::vector<std::string_view> replies;
};

// Order decides the answer: "hi" (two characters) meets the short greeting rule before the
// BeginsWith one, while "hi there" is too long for it and falls through to BeginsWith. "are you "
// with its space comes before "are you", so "are you ok" gets "i don't think so" and a text ending
// in "are you" gets "i am...". Whatever no earlier rule takes, the final Anything rule answers.
const std::vector<Rule> EnglishRules = {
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

// The German chat: the same kinds of rules for what a German player types, the same tone in the
// answers (small letters, chat slang). The keys are in small letters as the matching lowers only
// ASCII letters; an umlaut key has its spelled-out twin ("tschüss", "tschuess").
const std::vector<Rule> GermanRules = {
    {Match::Contains, {"red hier", "rede hier"}, {"hä?"}},
    {Match::ShortAndContains, {"hey", "hi", "yo"},
     {"hey", "hallo", "hi", "moin", "hey was geht", "was geht?", "na?", "jo"}},
    {Match::BeginsWith, {"hey", "moin", "hallo", "hi", "servus", "guten ", "tag", "na "},
     {"hey", "hallo", "hi", "moin", "hey was geht", "was geht?", "na?", "alter...?", "was willst du?"}},
    {Match::ShortAndContains, {"ok"}, {"ok... gut."}},
    {Match::Contains, {"vergiss es", "egal"}, {"ok"}},
    {Match::Contains, {"dein name", "wie heißt du", "wie heisst du"}, {"verrat ich nicht"}},
    {Match::Contains, {"dein passwort"}, {"hahaha vergiss es"}},
    {Match::Contains, {"wie alt", "dein alter"}, {"warum sollte ich dir das sagen?"}},
    {Match::Contains, {"a.s.l", "a\\s\\l", "a/s/l", "asl"}, {"geht dich nix an"}},
    {Match::Contains, {"matrix"}, {"matrix war der hammer"}},
    {Match::Contains, {"musik"}, {"lass mich in ruhe"}},
    {Match::Contains, {"denkst du?", "im kopf?"}, {"nichts... lol"}},
    {Match::Contains, {"eliza"}, {"von zebulun?"}},
    {Match::Contains, {"microsoft"}, {"ich 0wn m|cr0$0f7"}},
    {Match::Contains, {"hust"}, {"hust hier nicht rum"}},
    {Match::Contains, {"uhrzeit", "wie spät", "wie spaet"}, {"schau auf die uhr"}},
    {Match::Contains, {"datum"}, {"schau auf die uhr"}},
    {Match::Contains, {"passt", "geht so"}, {"ok, gut"}},
    {Match::Contains, {"baby"}, {"da steh ich nicht drauf"}},
    {Match::Contains, {"pizza"}, {"pizza ist einfach zu lecker"}},
    {Match::Contains, {"nicht?", "warum"},
     {"geht dich nix an", "ist halt so", "!!!", "red über was anderes", "ist einfach so..."}},
    {Match::Contains, {"nervst", "doof", "blöd", "bloed"}, {"selber"}},
    {Match::Contains, {"tu ich nicht", "stimmt nicht", "nein, ich", "nein ich"}, {"doch!"}},
    {Match::Contains, {"gut", "super", "toll", "klasse", "genial", "geil", "cool"},
     {"okay", "jo", "geht mir auch so", "gut", "jep", "schön zu hören", "super", "ok", "klasse"}},
    {Match::Contains, {"nichts", "nix"}, {"ok dann... lol", "na gut, sag's mir halt nicht ;)", "ok", "ist dir langweilig?", "schade..."}},
    {Match::Contains, {"tschüss", "tschuess", "ciao", "bye", "cya", "muss los", "bis später", "bis dann"},
     {"tschüss, viel spaß", "cya", "bis dann, alter", "machs gut", "tschüss!"}},
    {Match::Contains, {"hallo"}, {"hey"}},
    {Match::Contains, {"langweilig"}, {"mir ist auch langweilig"}},
    {Match::Contains, {"bist du "}, {"glaub nicht"}},
    {Match::Contains, {"bist du"}, {"bin ich..."}},
    {Match::Contains, {"corvexis"}, {"bist du ein corvexis-agent?"}},
    {Match::Contains, {"liebe"}, {"ist mir egal"}},
    {Match::Contains, {"unhöflich", "frech"}, {"echt unhöflich"}},
    {Match::Contains, {"sorry", "entschuldigung", "tut mir leid"}, {"ist mir egal", "schon ok", "mach das nicht nochmal"}},
    {Match::Contains, {"passwort"}, {"red nicht über passwörter"}},
    {Match::Contains, {"benutzername", "username"}, {"benutzername?"}},
    {Match::Contains, {"sag mir", "verrat mir"}, {"nein"}},
    {Match::Contains, {"ich bin"}, {"schön für dich"}},
    {Match::Contains, {"und du", "und dir"}, {"mir geht's gut"}},
    {Match::Contains, {"?"}, {"weiß ich nicht", "bin mir nicht sicher", "keine ahnung", "äh keine ahnung", "frag mich nicht", TheClock}},
    {Match::Anything, {},
     {"was?", "versteh ich nicht", "ok...", "hä?", "kenn ich dich?", TheClock, "pfft... ;)", "ok dann...",
      "und...?", "lass mich in ruhe", "?", "???", "ähhhhh...?", "hm...", "hmmmmmm", "also...?", "heißt...?",
      "was zum teufel?"}},
};

// Characters, not bytes: a letter outside ASCII counts once, as the player typed it.
std::size_t CharacterCount(std::string_view text)
{
    // Counts every byte that is not a UTF-8 continuation byte (10xxxxxx): "hä" is three bytes but
    // two characters, so it stays under the limit of four in ShortAndContains.
    std::size_t count = 0;
    for (const char byte : text)
        if ((static_cast<unsigned char>(byte) & 0xC0) != 0x80)
            ++count;
    return count;
}

bool HoldsAny(std::string_view text, const std::vector<std::string_view>& keys)
{
    // A plain substring search with no word boundaries: the key "age" is also found in "page", and
    // "hi" is found in "this".
    for (const std::string_view key : keys)
        if (text.find(key) != std::string_view::npos)
            return true;
    return false;
}

bool Matches(const Rule& rule, std::string_view text)
{
    switch (rule.match) {
    case Match::Contains: return HoldsAny(text, rule.keys);
    // The length tested is that of the whole lowered text, not that of the key: "hey" passes,
    // while "heya" has four characters and fails.
    case Match::ShortAndContains: return CharacterCount(text) < 4 && HoldsAny(text, rule.keys);
    case Match::BeginsWith:
        // Keys are tried in their listed order, and any prefix counts, so the key "hi" also begins
        // "history".
        for (const std::string_view key : rule.keys)
            if (StartsWith(text, key))
                return true;
        return false;
    case Match::Anything: return true;
    }
    // Reached for no enumerator of Match; it gives the function a return value for any other
    // value.
    return false;
}

std::string_view Choose(const std::vector<std::string_view>& replies, RandomSource& random)
{
    // The fraction is scaled by the count and truncated: with eight replies, a fraction of 0.5
    // gives index 4, the fifth reply.
    auto pick = static_cast<std::size_t>(random.fraction() * static_cast<double>(replies.size()));
    if (pick >= replies.size())  // r() stays below 1, but a rounding of the product must not reach past the end
        pick = replies.size() - 1;
    return replies[pick];
}

} // namespace

// The hour is written as it is given, with no AM or PM: hour 3 gives "it is 3 o' clock" in English
// and "es ist 3 uhr" in German.
std::string ClockReply(int hour, TextLanguage language)
{
    if (language == TextLanguage::German)
        return "es ist " + std::to_string(hour) + " uhr";
    return "it is " + std::to_string(hour) + " o' clock";
}

// The capital umlauts in UTF-8 made small, so "TSCHÜSS" meets the rule for "tschüss"; the rest of
// the text as ToLowerAscii leaves it.
static std::string ToLowerWithUmlauts(std::string_view text)
{
    // ToLowerAscii first lowers A to Z. The loop then adds 0x20 to the byte that follows 0xC3, but
    // only for the three capital umlauts; any other character that begins with 0xC3 is left as it
    // is.
    std::string lower = ToLowerAscii(text);
    for (std::size_t i = 0; i + 1 < lower.size(); ++i) {
        const char next = lower[i + 1];
        if (lower[i] == '\xC3' && (next == '\x84' || next == '\x96' || next == '\x9C')) {
            lower[i + 1] = static_cast<char>(next + 0x20);  // Ä Ö Ü (C3 84, 96, 9C) to ä ö ü (C3 A4, B6, BC)
            // Steps past the byte just changed, so it is not read as the lead byte of a new pair.
            ++i;
        }
    }
    return lower;
}

std::string ChatReply(std::string_view text, int hour, RandomSource& random, TextLanguage language)
{
    // English text gets ASCII lowering only, so a capital umlaut stays a capital there; the
    // English keys hold only ASCII.
    const std::string lower = language == TextLanguage::German ? ToLowerWithUmlauts(text) : ToLowerAscii(text);
    for (const Rule& rule : language == TextLanguage::German ? GermanRules : EnglishRules) {
        if (!Matches(rule, lower))
            continue;
        // A rule with a single reply draws nothing, so `random` is used only when the matching
        // rule has several replies; how many draws a conversation takes depends on which rules
        // answer.
        const std::string_view reply = rule.replies.size() == 1 ? rule.replies.front() : Choose(rule.replies, random);
        // An empty entry (TheClock) becomes the clock reply for the hour passed in, in the same
        // language as the table.
        return reply.empty() ? ClockReply(hour, language) : std::string(reply);
    }
    // Both tables end with an Anything rule, so the loop always returns before it reaches this
    // line.
    return {};  // the last rule answers anything
}
