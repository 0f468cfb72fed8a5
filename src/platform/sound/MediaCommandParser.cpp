// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/sound/MediaCommandParser.h"

#include <charconv>
#include <optional>
#include <vector>

#include "core/Text.h"

namespace {

bool IsBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// Words split at runs of blanks; a word in double quotes may hold blanks. Empty on a quote that
// is never closed.
std::optional<std::vector<std::string>> SplitWords(std::string_view text)
{
    // For example, `open "a b.mid" alias x` gives open, a b.mid, alias and x. A quote counts only
    // at the start of a word: in ab"c it is kept as a letter. After a closing quote the next
    // character starts a new word even without a blank, so "a"b gives a and b, and "" gives an
    // empty word.
    std::vector<std::string> words;
    std::size_t pos = 0;
    while (pos < text.size()) {
        if (IsBlank(text[pos])) {
            ++pos;
            continue;
        }
        if (text[pos] == '"') {
            const std::size_t close = text.find('"', pos + 1);
            if (close == std::string_view::npos)
                return std::nullopt;
            words.emplace_back(text.substr(pos + 1, close - pos - 1));
            pos = close + 1;
            continue;
        }
        std::size_t end = pos;
        while (end < text.size() && !IsBlank(text[end]))
            ++end;
        words.emplace_back(text.substr(pos, end - pos));
        pos = end;
    }
    return words;
}

std::optional<std::int64_t> WholeMilliseconds(const std::string& word)
{
    std::int64_t value = 0;
    const char* end = word.data() + word.size();
    // from_chars takes no plus sign, spaces or units and reports overflow as an error, and the
    // whole word must be used: 250 gives 250, while 12ms, +5 and -5 are refused.
    const auto [stop, error] = std::from_chars(word.data(), end, value);
    if (error != std::errc() || stop != end || value < 0)
        return std::nullopt;
    return value;
}

// A command is its verb, the alias (for open: the path) and the words after it.
constexpr std::size_t VerbWord = 0;
constexpr std::size_t AliasWord = 1;
constexpr std::size_t FirstRestWord = 2;

// The command keeps its defaults, so callers must look at error first.
ParsedMediaCommand Fail(MediaError error)
{
    ParsedMediaCommand parsed;
    parsed.error = error;
    return parsed;
}

} // namespace

ParsedMediaCommand ParseMediaCommand(std::string_view text)
{
    const auto split = SplitWords(text);
    // An unclosed quote is reported as a missing value.
    if (!split)
        return Fail(MediaError::MissingValue);
    const std::vector<std::string>& words = *split;
    if (words.empty())
        return Fail(MediaError::UnknownCommand);

    // Only the verb and the words after the alias are lower-cased; the alias and the path keep
    // their case.
    const std::string verb = ToLowerAscii(words[VerbWord]);
    ParsedMediaCommand parsed;
    MediaCommand& command = parsed.command;
    // The words after the alias, lower-cased; `rest[i]` is words[FirstRestWord + i].
    std::vector<std::string> rest;
    for (std::size_t word = FirstRestWord; word < words.size(); ++word)
        rest.push_back(ToLowerAscii(words[word]));

    if (verb == "open") {
        // The path is required and, without an alias clause, also names the media; an empty quoted
        // path is refused.
        if (words.size() <= AliasWord || words[AliasWord].empty())
            return Fail(MediaError::MissingValue);
        command.verb = MediaVerb::Open;
        command.path = words[AliasWord];
        command.alias = words[AliasWord];
        if (!rest.empty()) {
            if (rest[0] != "alias")
                return Fail(MediaError::UnknownWord);
            if (rest.size() < 2)
                return Fail(MediaError::MissingValue);
            if (rest.size() > 2)
                return Fail(MediaError::UnknownWord);
            // Taken from words rather than rest, so the alias keeps the case it was written in.
            command.alias = words[FirstRestWord + 1];  // after "alias"
        }
        return parsed;
    }

    if (verb == "set")
        command.verb = MediaVerb::Set;
    else if (verb == "status")
        command.verb = MediaVerb::Status;
    else if (verb == "play")
        command.verb = MediaVerb::Play;
    else if (verb == "seek")
        command.verb = MediaVerb::Seek;
    else if (verb == "stop")
        command.verb = MediaVerb::Stop;
    else if (verb == "close")
        command.verb = MediaVerb::Close;
    else
        return Fail(MediaError::UnknownCommand);

    // Every other verb needs an alias. The verb is checked first, so an unknown verb with no alias
    // reports UnknownCommand.
    if (words.size() <= AliasWord)
        return Fail(MediaError::MissingValue);
    command.alias = words[AliasWord];

    switch (command.verb) {
    case MediaVerb::Set:
        // Only `time format milliseconds` or `time format ms` is accepted. `set a` reports a
        // missing value, `set a time` an unknown word, and any other format word NotSupported.
        if (rest.size() < 3 || rest[0] != "time" || rest[1] != "format")
            return Fail(rest.empty() ? MediaError::MissingValue : MediaError::UnknownWord);
        if (rest.size() > 3)
            return Fail(MediaError::UnknownWord);
        if (rest[2] != "milliseconds" && rest[2] != "ms")
            return Fail(MediaError::NotSupported);
        break;
    case MediaVerb::Status:
        if (rest.empty())
            return Fail(MediaError::MissingValue);
        if (rest.size() > 1)
            return Fail(MediaError::UnknownWord);
        if (rest[0] == "length")
            command.item = MediaStatusItem::Length;
        else if (rest[0] == "position")
            command.item = MediaStatusItem::Position;
        else if (rest[0] == "mode")
            command.item = MediaStatusItem::Mode;
        else
            return Fail(MediaError::UnknownWord);
        break;
    case MediaVerb::Play:
        // At most the word repeat may follow, and it sets command.repeat.
        if (rest.size() > 1 || (rest.size() == 1 && rest[0] != "repeat"))
            return Fail(MediaError::UnknownWord);
        command.repeat = rest.size() == 1;
        break;
    case MediaVerb::Seek:
        // Seek needs the word to and one target: start, end or a whole number of milliseconds, as
        // in `seek a to 1500`.
        if (rest.empty() || rest[0] != "to")
            return Fail(rest.empty() ? MediaError::MissingValue : MediaError::UnknownWord);
        if (rest.size() < 2)
            return Fail(MediaError::MissingValue);
        if (rest.size() > 2)
            return Fail(MediaError::UnknownWord);
        if (rest[1] == "start") {
            command.seekTarget = MediaSeekTarget::Start;
        } else if (rest[1] == "end") {
            command.seekTarget = MediaSeekTarget::End;
        } else {
            const auto ms = WholeMilliseconds(rest[1]);
            if (!ms)
                return Fail(MediaError::BadNumber);
            command.seekTarget = MediaSeekTarget::Position;
            command.seekMs = *ms;
        }
        break;
    case MediaVerb::Stop:
    case MediaVerb::Close:
        if (!rest.empty())
            return Fail(MediaError::UnknownWord);
        break;
    // Open is handled and returned above; it is listed so the switch names every verb.
    case MediaVerb::Open:
        break;
    }
    return parsed;
}
