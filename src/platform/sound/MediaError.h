// SPDX-License-Identifier: GPL-3.0-or-later
// The answers of the media command layer: 0 for success, or what went wrong. The numbers are part
// of the command interface (MediaCommands::send returns them) and never change.
#pragma once
#include <string>

enum class MediaError : int {
    None = 0,
    UnknownCommand = 1,
    MissingValue = 2,
    UnknownWord = 3,
    UnknownAlias = 4,
    AliasInUse = 5,
    FileNotFound = 6,
    DamagedFile = 7,
    NoDevice = 8,
    CannotPlayFile = 9,
    BadNumber = 10,
    OutOfRange = 11,
    NotSupported = 12,
};

// A sentence describing an error code, for people.
std::string MediaErrorText(int code);
