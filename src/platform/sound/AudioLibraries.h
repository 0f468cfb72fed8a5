// SPDX-License-Identifier: GPL-3.0-or-later
// SDL, SDL_mixer and FluidSynth, opened when sound is first needed rather than linked. With the
// libraries they need (about seventy: sound servers, codecs, display back ends) they would be
// loaded and relocated at every start of the game, before its first window, and held in memory
// with the sound switched off.
#pragma once
#include <SDL.h>
#include <SDL_mixer.h>
#include <fluidsynth.h>

#define CORVEXIS_SDL_FUNCTIONS(X)                                                                        \
    X(SDL_SetHint) X(SDL_InitSubSystem) X(SDL_QuitSubSystem) X(SDL_RWFromConstMem) X(SDL_GetError)        \
    X(SDL_GetCurrentAudioDriver)                                                                          \
    X(Mix_OpenAudio) X(Mix_CloseAudio) X(Mix_QuerySpec) X(Mix_HaltChannel) X(Mix_PlayChannel)            \
    X(Mix_Pause) X(Mix_Resume) X(Mix_Playing) X(Mix_GetChunk) X(Mix_FreeChunk) X(Mix_LoadWAV_RW)        \
    X(Mix_HookMusic) X(Mix_GetMusicHookData)

#define CORVEXIS_FLUID_FUNCTIONS(X)                                                                      \
    X(new_fluid_settings) X(delete_fluid_settings) X(fluid_settings_setnum) X(fluid_settings_setint)     \
    X(new_fluid_synth) X(delete_fluid_synth) X(fluid_synth_sfload) X(fluid_synth_all_sounds_off)         \
    X(fluid_synth_get_active_voice_count) X(fluid_synth_write_s16) X(new_fluid_player)                  \
    X(delete_fluid_player) X(fluid_player_add_mem) X(fluid_player_set_loop) X(fluid_player_play)        \
    X(fluid_player_stop) X(fluid_player_get_status)

#define CORVEXIS_LIBRARY_MEMBER(name) decltype(&::name) name = nullptr;

// The functions of SDL and SDL_mixer the media layer uses.
struct SoundLibrary {
    CORVEXIS_SDL_FUNCTIONS(CORVEXIS_LIBRARY_MEMBER)
};

// The functions of FluidSynth the synthesiser uses.
struct FluidSynthLibrary {
    CORVEXIS_FLUID_FUNCTIONS(CORVEXIS_LIBRARY_MEMBER)
};

// Each opened once, on whichever thread asks first, and kept to the end of the program; null when
// a library or one of its functions is missing (the game then plays without sound or music).
const SoundLibrary* OpenSoundLibrary();
const FluidSynthLibrary* OpenFluidSynthLibrary();
