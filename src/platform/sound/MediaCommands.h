// Our media command layer: text commands that open a MIDI or WAV file under an alias, play, query,
// seek, stop and close it, played through SDL_mixer (MediaDevice.h). Aliases and command words are
// case-blind. Understood:
//   open "PATH" alias NAME           (or a path without blanks and no quotes)
//   set NAME time format milliseconds
//   status NAME length | position | mode
//   play NAME [repeat]
//   seek NAME to N | start | end
//   stop NAME
//   close NAME
// Times are milliseconds. A MIDI file's length comes from its tempo map and the play position from
// the time played, on the layer's own clock (which tests step by hand); once the media has played
// to its end the position stays at the length. Stop holds the media where it is and play goes on
// from there; play after a seek starts at the beginning: a media starts only there (a seek to
// another position makes the next play fail with NotSupported). One music plays at a
// time: playing one stops the others. The audio device opens when the first file passes its checks;
// without one, every open fails with NoDevice and the game stays silent.
#pragma once
#include <cstdint>
#include <functional>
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

// Runs one command. Returns 0 on success or a MediaError code; `answer` (may be null) receives the
// reply of a status query and is emptied otherwise.
int SendMediaCommand(const std::string& command, std::string* answer);

// A sentence describing an error code, for people.
std::string MediaErrorText(int code);

// Closes every alias and the audio device; a later open starts afresh (and tries the device
// again). For the end of the program and for tests.
void ShutdownMedia();

// The clock play positions are measured with, in milliseconds; an empty function restores the
// steady clock. Tests step a clock of their own instead of waiting.
void SetMediaClock(std::function<std::int64_t()> clock);
