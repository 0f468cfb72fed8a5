// Music and the click sound, sent as text commands to the media command layer: in-game music under
// the alias "Midi", the click under "wave", the menu music through the menu's own player. Callers
// check the PlayMusic / PlaySound settings before calling; LoopMusic polls whatever the settings.
// The session owns one SoundOutput; a test gives its own a recorder instead of the media layer.
#pragma once
#include <filesystem>
#include <functional>
#include <string>

struct GamePaths;

// The menu's media player: the same command layer under an alias of its own, playing with
// "repeat" so that the menu music starts over by itself.
inline constexpr const char* MenuPlayerAlias = "MenuMusic";

// Where the commands go: the media command layer (SendMediaCommand) when empty.
using MediaCommandSink = std::function<int(const std::string& command, std::string* answer)>;

std::string MciErrorText(int code);

class SoundOutput {
public:
    explicit SoundOutput(MediaCommandSink sink = {}) : m_sink(std::move(sink)) {}

    void startMusic(const std::filesystem::path& file);
    void loopMusic();
    void stopMusic();
    void playWave(const std::filesystem::path& file);
    // Stops any music and plays id/mid/si-1.mid through the menu's player, which repeats it.
    void playMenuMusic(const GamePaths& paths);

    // Length in milliseconds of the in-game music, read when StartMusic opens it; kept after the
    // music stops.
    int musicLength() const { return m_musicLength; }

    void setSink(MediaCommandSink sink) { m_sink = std::move(sink); }

private:
    int Send(const std::string& command, std::string* answer = nullptr);

    MediaCommandSink m_sink;
    int m_musicLength = 0;
};
