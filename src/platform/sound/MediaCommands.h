// SPDX-License-Identifier: GPL-3.0-or-later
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
//
// Each MediaCommands has its own aliases and its own device; the game's sound output owns one.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/sound/MediaDevice.h"
#include "platform/sound/MediaError.h"

struct MediaCommand;

class MediaCommands {
public:
    MediaCommands();
    // Closes every alias, then lets go of the device (see ~MediaDevice). A device set-up still
    // running is left behind.
    ~MediaCommands();
    MediaCommands(const MediaCommands&) = delete;
    MediaCommands& operator=(const MediaCommands&) = delete;

    // Runs one command. Returns 0 on success or a MediaError code; `answer` (may be null) receives
    // the reply of a status query and is emptied otherwise.
    int send(const std::string& command, std::string* answer = nullptr);

    // Closes every alias and the audio device; a later open starts afresh (and tries the device
    // again).
    void shutdown();

    // The clock play positions (and the device set-up's answer limit) are measured with, in
    // milliseconds; an empty function restores the steady clock. Tests step a clock of their own
    // instead of waiting.
    void setClock(std::function<std::int64_t()> clock);

    MediaDevice& device() { return m_device; }

private:
    enum class MediaKind { Music, Sound };

    // One open alias. While playing, the position is the start position plus the time since the
    // start; once the device has finished (or that time reaches the length) it stays at the length.
    // A stop pauses the device, so that play goes on from the same place.
    struct OpenMedia {
        std::string alias;
        MediaKind kind = MediaKind::Sound;
        std::unique_ptr<MediaPlayer> player;  // null while waiting for the device, or without one
        // The file, kept while it waits for the device to be set up.
        std::shared_ptr<const std::vector<unsigned char>> waitingBytes;
        std::int64_t lengthMs = 0;
        bool playing = false;
        bool paused = false;
        bool repeat = false;
        std::int64_t startPositionMs = 0;
        std::int64_t startedAtMs = 0;
        std::int64_t stoppedPositionMs = 0;
    };

    std::int64_t now() const;
    // Runs on the device's set-up thread once it has ended: the waiting media get their players.
    void deviceSetUpEnded();
    OpenMedia* find(const std::string& alias);
    void refresh(OpenMedia& media);
    void stop(OpenMedia& media);
    void halt(OpenMedia& media);
    MediaError run(const MediaCommand& command, std::string& answer);
    MediaError open(const MediaCommand& command);
    MediaError play(OpenMedia& media, bool repeat);
    MediaError seek(OpenMedia& media, const MediaCommand& command);
    MediaError status(OpenMedia& media, const MediaCommand& command, std::string& answer);

    // Declared before the aliases: their players go first, as the device requires.
    MediaDevice m_device;
    // Every command, and the device's news that its set-up has ended, run under it.
    std::mutex m_lock;
    std::vector<OpenMedia> m_open;
    std::function<std::int64_t()> m_clock;
};
