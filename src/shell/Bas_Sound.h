// Music and the click sound, sent as text commands to the media command layer: in-game music under
// the alias "Midi", the click under "wave", the menu music through the menu's own player. Callers
// check the PlayMusic / PlaySound settings before calling; LoopMusic polls whatever the settings.
#pragma once
#include <filesystem>
#include <string>

struct GamePaths;

void StartMusic(const std::filesystem::path& file);
void LoopMusic();
void StopMusic();
void PlayWave(const std::filesystem::path& file);
std::string MciErrorText(int code);
// Stops any music and plays id/mid/si-1.mid through the menu's player, which repeats it.
void PlayMenuMusic(const GamePaths& paths);
