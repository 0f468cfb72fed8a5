// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/sound/MidiSynth.h"

#include "platform/sound/AudioLibraries.h"

#include <algorithm>
#include <string_view>

namespace {

// FluidSynth's default gain is quiet beside the click; this matches the loudness the mixer's own
// FluidSynth player gave the music at full volume.
constexpr double MusicGain = 1.2;
constexpr int RenderThreads = 1;
constexpr int Voices = 64;
constexpr int Stereo = 2;
constexpr int EveryMidiChannel = -1;
constexpr int LoopForever = -1;
constexpr int PlayOnce = 1;
constexpr int FluidOn = 1;
constexpr int FluidOff = 0;
constexpr int ResetPresets = 1;  // a loaded soundfont takes over the channels' instruments

void SDLCALL RenderHook(void* synth, Uint8* stream, int bytes)
{
    static_cast<MidiSynth*>(synth)->render(stream, bytes);
}

} // namespace

MidiSynth::MidiSynth(const SoundLibrary& sound, std::string soundFonts, int sampleRate, int channels)
    : m_sound(sound), m_soundFonts(std::move(soundFonts)), m_sampleRate(sampleRate), m_channels(std::max(channels, 1))
{
    m_sound.Mix_HookMusic(RenderHook, this);
    m_loader = std::thread([this] { load(); });
}

MidiSynth::~MidiSynth()
{
    // Unhooking returns once no render runs. A synthesiser made since has hooked itself instead,
    // which ended this one's renders just the same.
    if (m_sound.Mix_GetMusicHookData() == this)
        m_sound.Mix_HookMusic(nullptr, nullptr);
    if (m_loader.joinable())
        m_loader.join();
    if (!m_fluid)
        return;  // the soundfonts never loaded: nothing was kept
    if (m_player)
        m_fluid->delete_fluid_player(m_player);
    m_fluid->delete_fluid_synth(m_synth);
    m_fluid->delete_fluid_settings(m_settings);
}

void MidiSynth::load()
{
    const FluidSynthLibrary* fluid = OpenFluidSynthLibrary();
    fluid_settings_t* settings = fluid ? fluid->new_fluid_settings() : nullptr;
    if (!settings) {
        m_failed.store(true, std::memory_order_release);
        return;
    }
    fluid->fluid_settings_setnum(settings, "synth.sample-rate", m_sampleRate);
    fluid->fluid_settings_setnum(settings, "synth.gain", MusicGain);
    // One thread renders: the game's music has a few voices at a time, and FluidSynth's extra
    // workers spin between renders. Reverb and chorus cost more than half the render and the
    // game's short loops do not miss them.
    fluid->fluid_settings_setint(settings, "synth.cpu-cores", RenderThreads);
    fluid->fluid_settings_setint(settings, "synth.reverb.active", FluidOff);
    fluid->fluid_settings_setint(settings, "synth.chorus.active", FluidOff);
    // The soundfont holds the whole General MIDI set and the game's tunes use a handful of its
    // instruments: only theirs are read into memory, when a tune first selects them (6 MB less).
    // A few voices sound at once, so 64 are plenty (2 MB less than the default 256).
    fluid->fluid_settings_setint(settings, "synth.dynamic-sample-loading", FluidOn);
    fluid->fluid_settings_setint(settings, "synth.polyphony", Voices);
    fluid_synth_t* synth = fluid->new_fluid_synth(settings);
    bool loaded = false;
    std::string_view paths = m_soundFonts;
    while (synth && !paths.empty()) {
        const std::size_t separator = paths.find(';');
        const std::string path(paths.substr(0, separator));
        if (!path.empty() && fluid->fluid_synth_sfload(synth, path.c_str(), ResetPresets) != FLUID_FAILED)
            loaded = true;
        paths = separator == std::string_view::npos ? std::string_view() : paths.substr(separator + 1);
    }
    if (!loaded) {
        if (synth)
            fluid->delete_fluid_synth(synth);
        fluid->delete_fluid_settings(settings);
        m_failed.store(true, std::memory_order_release);
        return;
    }
    m_fluid = fluid;
    m_settings = settings;
    m_synth = synth;
    m_ready.store(true, std::memory_order_release);
}

std::uint64_t MidiSynth::play(MidiBytes midi, bool repeat)
{
    const std::lock_guard lock(m_requestsLock);
    const std::uint64_t start = ++m_lastStart;
    m_requests.clear();  // whatever was asked before no longer matters: this song replaces it
    m_requests.push_back({Action::Play, std::move(midi), repeat, start});
    return start;
}

void MidiSynth::pause()
{
    const std::lock_guard lock(m_requestsLock);
    m_requests.push_back({Action::Pause, nullptr, false, 0});
}

void MidiSynth::resume()
{
    const std::lock_guard lock(m_requestsLock);
    m_requests.push_back({Action::Resume, nullptr, false, 0});
}

void MidiSynth::halt()
{
    const std::lock_guard lock(m_requestsLock);
    m_requests.clear();
    m_requests.push_back({Action::Halt, nullptr, false, 0});
}

void MidiSynth::dropPlayer()
{
    if (m_player) {
        m_fluid->delete_fluid_player(m_player);
        m_player = nullptr;
    }
    m_fluid->fluid_synth_all_sounds_off(m_synth, EveryMidiChannel);
    m_paused = false;
}

void MidiSynth::carry(const Request& request)
{
    switch (request.action) {
    case Action::Play:
        dropPlayer();
        m_player = m_fluid->new_fluid_player(m_synth);
        if (!m_player || m_fluid->fluid_player_add_mem(m_player, request.midi->data(), request.midi->size()) != FLUID_OK) {
            m_endedStart.store(request.start, std::memory_order_release);
            dropPlayer();
            return;
        }
        m_fluid->fluid_player_set_loop(m_player, request.repeat ? LoopForever : PlayOnce);
        m_fluid->fluid_player_play(m_player);
        m_playerStart = request.start;
        return;
    case Action::Pause:
        if (m_player && !m_paused) {
            m_fluid->fluid_player_stop(m_player);  // keeps its place: play goes on from there
            m_fluid->fluid_synth_all_sounds_off(m_synth, EveryMidiChannel);
            m_paused = true;
        }
        return;
    case Action::Resume:
        if (m_player && m_paused) {
            m_fluid->fluid_player_play(m_player);
            m_paused = false;
        }
        return;
    case Action::Halt:
        dropPlayer();
        return;
    }
}

void MidiSynth::render(unsigned char* stream, int bytes)
{
    // The mixer hands over silence; without a loaded synthesiser it stays so, and the requests wait.
    if (!m_ready.load(std::memory_order_acquire))
        return;
    {
        const std::lock_guard lock(m_requestsLock);
        m_carrying.swap(m_requests);
    }
    for (const Request& request : m_carrying)
        carry(request);
    m_carrying.clear();
    // A song that has ended still rings until its last notes have faded.
    if ((!m_player || m_paused) && m_fluid->fluid_synth_get_active_voice_count(m_synth) == 0)
        return;

    const int frames = bytes / static_cast<int>(sizeof(short)) / m_channels;
    auto* out = reinterpret_cast<short*>(stream);
    // FluidSynth writes the left samples from offset 0 and the right ones from offset 1, each
    // every Stereo samples: interleaved stereo.
    if (m_channels == Stereo) {
        m_fluid->fluid_synth_write_s16(m_synth, frames, out, 0, Stereo, out, 1, Stereo);
    } else {
        m_stereo.resize(static_cast<std::size_t>(frames) * Stereo);
        m_fluid->fluid_synth_write_s16(m_synth, frames, m_stereo.data(), 0, Stereo, m_stereo.data(), 1, Stereo);
        for (int frame = 0; frame < frames; ++frame) {
            const short left = m_stereo[Stereo * frame];
            const short right = m_stereo[Stereo * frame + 1];
            short* at = out + static_cast<std::ptrdiff_t>(frame) * m_channels;
            if (m_channels == 1) {
                at[0] = static_cast<short>((left + right) / 2);
            } else {
                at[0] = left;
                at[1] = right;  // further channels keep the mixer's silence
            }
        }
    }
    if (m_player && m_fluid->fluid_player_get_status(m_player) == FLUID_PLAYER_DONE && !m_paused) {
        m_endedStart.store(m_playerStart, std::memory_order_release);
        m_fluid->delete_fluid_player(m_player);
        m_player = nullptr;
    }
}
