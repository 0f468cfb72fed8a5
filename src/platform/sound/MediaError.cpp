// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/sound/MediaError.h"

// Gives a sentence for people for any int: each of the thirteen MediaError values has its own
// fixed text, and every other number gets a generic one built from the number itself.
std::string MediaErrorText(int code)
{
    // The int is cast straight to the enum, so a number outside 0 to 12 (say 13 or -1) matches no
    // case and falls out of the switch.
    switch (static_cast<MediaError>(code)) {
    case MediaError::None:
        return "The command succeeded.";
    case MediaError::UnknownCommand:
        return "The command is not one the media layer knows.";
    case MediaError::MissingValue:
        return "The command lacks a value it needs, or a quote is not closed.";
    case MediaError::UnknownWord:
        return "The command holds a word the media layer does not expect there.";
    case MediaError::UnknownAlias:
        return "No media is open under that alias.";
    case MediaError::AliasInUse:
        return "That alias is already open; close it first.";
    case MediaError::FileNotFound:
        return "The file cannot be found or read.";
    case MediaError::DamagedFile:
        return "The file is empty, damaged, or neither a MIDI nor a WAV file.";
    case MediaError::NoDevice:
        return "No audio device is available.";
    case MediaError::CannotPlayFile:
        return "The file cannot be played: the MIDI synthesiser or its soundfont is missing.";
    case MediaError::BadNumber:
        return "A position must be a whole number of milliseconds.";
    case MediaError::OutOfRange:
        return "The position lies beyond the end of the media.";
    case MediaError::NotSupported:
        return "The device cannot do that.";
    }
    // Reached only by such numbers: 42 gives "Unknown media error code 42." and -1 gives "Unknown
    // media error code -1.", since to_string keeps the sign.
    return "Unknown media error code " + std::to_string(code) + ".";
}
