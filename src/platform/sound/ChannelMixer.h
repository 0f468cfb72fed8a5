// SPDX-License-Identifier: GPL-3.0-or-later
// The few functions of SDL_mixer the media layer uses, done over SDL's own audio device: eight
// channels of sound chunks read from WAV files and converted to the output's format, mixed at full
// volume over what the music hook renders, as SDL_mixer mixes them. SDL_mixer itself is not
// loaded: it would bring its music decoders and theirs (about thirty libraries, 2.5 MB of memory)
// into a game that plays only WAV sounds through it.
//
// One output for the whole process, as SDL_mixer's. Same signatures and behaviour as the SDL_mixer
// functions of the same names, so that SoundLibrary (AudioLibraries.h) points at these.
#pragma once
#include <SDL.h>
#include <SDL_mixer.h>

// The SDL functions the mixer calls, from the SDL library opened at run time.
#define CORVEXIS_MIXER_SDL_FUNCTIONS(X)                                                                  \
    X(SDL_OpenAudioDevice) X(SDL_CloseAudioDevice) X(SDL_PauseAudioDevice) X(SDL_LockAudioDevice)         \
    X(SDL_UnlockAudioDevice) X(SDL_LoadWAV_RW) X(SDL_FreeWAV) X(SDL_BuildAudioCVT) X(SDL_ConvertAudio)    \
    X(SDL_MixAudioFormat) X(SDL_SetError) X(SDL_RWread) X(SDL_RWseek) X(SDL_RWclose)

struct MixerSdlFunctions {
#define CORVEXIS_MIXER_SDL_MEMBER(name) decltype(&::name) name = nullptr;
    CORVEXIS_MIXER_SDL_FUNCTIONS(CORVEXIS_MIXER_SDL_MEMBER)
#undef CORVEXIS_MIXER_SDL_MEMBER
};

// Set once, before the first call below, with every function found.
void SetMixerSdlFunctions(const MixerSdlFunctions& functions);

namespace channelmixer {
int OpenAudio(int frequency, Uint16 format, int channels, int chunkSize);
void CloseAudio();
int QuerySpec(int* frequency, Uint16* format, int* channels);
int HaltChannel(int channel);
int PlayChannel(int channel, Mix_Chunk* chunk, int loops);
void Pause(int channel);
void Resume(int channel);
int Playing(int channel);
Mix_Chunk* GetChunk(int channel);
void FreeChunk(Mix_Chunk* chunk);
Mix_Chunk* LoadWAV_RW(SDL_RWops* source, int freeSource);
void HookMusic(void (*mix)(void*, Uint8*, int), void* argument);
void* GetMusicHookData();
} // namespace channelmixer
