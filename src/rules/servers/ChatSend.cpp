// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules/servers/ChatSend.h"

#include "core/Text.h"
#include "rules/servers/ChatReply.h"

// Builds the line by appending in place, so "neo" and "hi" give "neo: hi"; the same form serves
// the player's line and the talker's.
std::string ChatLine(std::string_view handle, std::string_view text)
{
    std::string line(handle);
    line += ": ";
    line += text;
    return line;
}

std::optional<ChatSend> PrepareChatSend(std::string_view typed, std::string_view codename,
                                        std::string_view talker, int hour, RandomSource& random,
                                        TextLanguage language)
{
    ChatSend send;
    // Blankness is judged after trimming, so a send of only spaces returns before any reply or
    // random draw is made.
    send.text = Trim(typed);
    if (send.text.empty())
        return std::nullopt;
    send.line = ChatLine(codename, send.text);
    // The echo test is an exact comparison against the handle. Only other talkers reach the
    // responder, and only they consume a random draw; both get the trimmed text.
    send.reply = talker == EchoHandle ? send.text : ChatReply(send.text, hour, random, language);
    return send;
}
