// SPDX-License-Identifier: GPL-3.0-or-later
// Music and the click sound, sent as text commands to the media command layer: in-game music under
// the alias "Midi", the click under "wave", the menu music through the menu's own player. Callers
// check the PlayMusic / PlaySound settings before calling; loopMusic() polls whatever the settings.
// The session owns one SoundOutput, which owns the media command layer the game plays through; a
// test may give its own a recorder instead.
#pragma once
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "platform/sound/MediaCommands.h"

struct GamePaths;

// The menu's media player: the same command layer under an alias of its own, playing with
// "repeat" so that the menu music starts over by itself.
inline constexpr const char* MenuPlayerAlias = "MenuMusic";

// Where the commands go instead of the sound output's own media command layer.
using MediaCommandSink = std::function<int(const std::string& command, std::string* answer)>;

class SoundOutput {
public:
    explicit SoundOutput(MediaCommandSink sink = {}) : m_sink(std::move(sink)) {}

    void startMusic(const std::filesystem::path& file);
    void loopMusic();
    void stopMusic();
    void playWave(const std::filesystem::path& file);
    // Stops any music and plays id/mid/si-1.mid through the menu's player, which repeats it.
    void playMenuMusic(const GamePaths& paths);

    // Readies the audio device (and, `withMusic`, the synthesiser) on a thread of its own, so that
    // the first music or click does not wait for the audio drivers; see MediaDevice::prepare().
    void prepareAudio(bool withMusic) { m_media.device().prepare(withMusic); }

    // The one notice a window shows when sound cannot play: "Sound is unavailable: " and why (no
    // audio device, a sound system that does not answer, missing libraries). Empty while sound
    // plays, is still starting or was never tried, and once the notice has been taken.
    std::optional<std::string> takeUnavailableNotice();

    // Length in milliseconds of the in-game music, read when startMusic() opens it; kept after the
    // music stops.
    int musicLength() const { return m_musicLength; }

    // An empty sink sends the commands to media() again.
    void setSink(MediaCommandSink sink) { m_sink = std::move(sink); }
    MediaCommands& media() { return m_media; }

private:
    int send(const std::string& command, std::string* answer = nullptr);

    MediaCommands m_media;
    MediaCommandSink m_sink;
    int m_musicLength = 0;
    bool m_unavailableTold = false;
};
