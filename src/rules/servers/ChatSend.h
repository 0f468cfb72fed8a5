// SPDX-License-Identifier: GPL-3.0-or-later
// What one send in a chat window does, apart from the window: the text as sent, the line it adds
// to the conversation and the reply that waits to be shown. The user "127.0.0.1" answers with the
// player's own words; every other user through the responder.
#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "core/Random.h"
#include "core/TextLanguage.h"

inline constexpr std::string_view EchoHandle = "127.0.0.1";
// The conversation keeps this many lines, the newest at the bottom.
inline constexpr int ChatLineLimit = 11;

struct ChatSend {
    std::string text;   // trimmed: the send box is rewritten with it
    std::string line;   // "<codename>: <text>"
    std::string reply;  // shown under the talker's handle three seconds later
};

// Empty when the text is only blanks: nothing is sent and no reply is started. Replies come in
// `language`, the world's.
std::optional<ChatSend> PrepareChatSend(std::string_view typed, std::string_view codename,
                                        std::string_view talker, int hour, RandomSource& random,
                                        TextLanguage language);

// "<handle>: <text>", the form of every line of the conversation.
std::string ChatLine(std::string_view handle, std::string_view text);
