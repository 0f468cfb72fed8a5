// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/sound/AudioLibraries.h"

#include "platform/sound/ChannelMixer.h"

#include <dlfcn.h>

namespace {

void* OpenLibrary(const char* name)
{
    // Global: FluidSynth's own audio drivers, should it load any, find the SDL opened before it.
    return dlopen(name, RTLD_NOW | RTLD_GLOBAL);
}

} // namespace

const SoundLibrary* OpenSoundLibrary()
{
    static const SoundLibrary* const library = []() -> const SoundLibrary* {
        void* sdl = OpenLibrary("libSDL2-2.0.so.0");
        if (!sdl)
            return nullptr;
        bool complete = true;
        MixerSdlFunctions mixing;
#define CORVEXIS_LOOKUP(name)                                                                            \
    mixing.name = reinterpret_cast<decltype(&::name)>(dlsym(sdl, #name));                                \
    complete = complete && mixing.name;
        CORVEXIS_MIXER_SDL_FUNCTIONS(CORVEXIS_LOOKUP)
#undef CORVEXIS_LOOKUP
        if (!complete)
            return nullptr;
        SetMixerSdlFunctions(mixing);
        static SoundLibrary functions;
#define CORVEXIS_LOOKUP(name)                                                                            \
    functions.name = reinterpret_cast<decltype(&::name)>(dlsym(sdl, #name));                             \
    complete = complete && functions.name;
        CORVEXIS_SDL_FUNCTIONS(CORVEXIS_LOOKUP)
#undef CORVEXIS_LOOKUP
        // The mixer's functions are the game's own, over SDL's audio device (ChannelMixer.h).
#define CORVEXIS_MIXER(name) functions.Mix_##name = &channelmixer::name;
        CORVEXIS_MIXER_FUNCTIONS(CORVEXIS_MIXER)
#undef CORVEXIS_MIXER
        return complete ? &functions : nullptr;
    }();
    return library;
}

const FluidSynthLibrary* OpenFluidSynthLibrary()
{
    static const FluidSynthLibrary* const library = []() -> const FluidSynthLibrary* {
        void* fluid = OpenLibrary("libfluidsynth.so.3");
        if (!fluid)
            return nullptr;
        static FluidSynthLibrary functions;
        bool complete = true;
#define CORVEXIS_LOOKUP(name)                                                                            \
    functions.name = reinterpret_cast<decltype(&::name)>(dlsym(fluid, #name));                            \
    complete = complete && functions.name;
        CORVEXIS_FLUID_FUNCTIONS(CORVEXIS_LOOKUP)
#undef CORVEXIS_LOOKUP
        return complete ? &functions : nullptr;
    }();
    return library;
}
