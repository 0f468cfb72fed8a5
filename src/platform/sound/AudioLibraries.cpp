// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/sound/AudioLibraries.h"

#include <dlfcn.h>

namespace {

void* OpenLibrary(const char* name)
{
    // Global: SDL_mixer finds the SDL opened before it.
    return dlopen(name, RTLD_NOW | RTLD_GLOBAL);
}

} // namespace

const SoundLibrary* OpenSoundLibrary()
{
    // The lambda runs once, and its result is kept for every later call, null included, so a
    // library that failed to load is not tried again.
    static const SoundLibrary* const library = []() -> const SoundLibrary* {
        void* sdl = OpenLibrary("libSDL2-2.0.so.0");
        // SDL_mixer is only opened once SDL itself has opened.
        void* mixer = sdl ? OpenLibrary("libSDL2_mixer-2.0.so.0") : nullptr;
        if (!mixer)
            return nullptr;
        // The table is static, so the pointer returned stays valid after the lambda ends.
        static SoundLibrary functions;
        bool complete = true;
// Names beginning with 'S' are looked up in SDL, and the rest in SDL_mixer. A single missing
// symbol makes the whole table null.
#define CORVEXIS_LOOKUP(name)                                                                            \
    functions.name = reinterpret_cast<decltype(&::name)>(dlsym(#name[0] == 'S' ? sdl : mixer, #name));     \
    complete = complete && functions.name;
        CORVEXIS_SDL_FUNCTIONS(CORVEXIS_LOOKUP)
#undef CORVEXIS_LOOKUP
        return complete ? &functions : nullptr;
    }();
    return library;
}

const FluidSynthLibrary* OpenFluidSynthLibrary()
{
    // FluidSynth follows the same rules from its single library: resolved once, and null unless
    // every function is found.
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
