// SPDX-License-Identifier: GPL-3.0-or-later
// Splits a media command text into its parts and checks its words; no playing happens here.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/sound/MediaError.h"

enum class MediaVerb { Open, Set, Status, Play, Seek, Stop, Close };
enum class MediaStatusItem { Length, Position, Mode };
enum class MediaSeekTarget { Start, End, Position };

struct MediaCommand {
    MediaVerb verb = MediaVerb::Stop;
    std::string alias;     // as written; compare case-blind
    std::string path;      // open only, without its quotes
    MediaStatusItem item = MediaStatusItem::Length;
    MediaSeekTarget seekTarget = MediaSeekTarget::Start;
    std::int64_t seekMs = 0;
    bool repeat = false;   // play only
};

struct ParsedMediaCommand {
    MediaError error = MediaError::None;
    MediaCommand command;
};

ParsedMediaCommand ParseMediaCommand(std::string_view text);
