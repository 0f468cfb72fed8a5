// Music and the click sound, sent as text commands to the media command layer: in-game music under
// the alias "Midi", the click under "wave", the menu music through the menu's own player. Callers
// check the PlayMusic / PlaySound settings before calling; LoopMusic polls whatever the settings.
#pragma once
#include <filesystem>
#include <functional>
#include <string>

struct GamePaths;

void StartMusic(const std::filesystem::path& file);
void LoopMusic();
void StopMusic();
void PlayWave(const std::filesystem::path& file);
std::string MciErrorText(int code);
// Stops any music and plays id/mid/si-1.mid through the menu's player, which repeats it.
void PlayMenuMusic(const GamePaths& paths);

// Length in milliseconds of the in-game music, read when StartMusic opens it; kept after the
// music stops.
extern int musicLength;

// The menu's media player: the same command layer under an alias of its own, playing with
// "repeat" so that the menu music starts over by itself.
inline constexpr const char* MenuPlayerAlias = "MenuMusic";

// Where the routines above send their commands: the media command layer (SendMediaCommand) unless
// a test installs a recorder. An empty function restores the media command layer.
using MediaCommandSink = std::function<int(const std::string& command, std::string* answer)>;
void SetMediaCommandSink(MediaCommandSink sink);
