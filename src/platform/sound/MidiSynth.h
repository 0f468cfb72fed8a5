// SPDX-License-Identifier: GPL-3.0-or-later
// A media device's MIDI synthesiser: one FluidSynth synthesiser whose soundfonts (and FluidSynth
// itself) are loaded once, on a thread of their own, and which renders into SDL_mixer's output
// through the mixer's music hook (one per process: the synthesiser made last holds it).
// The caller's requests (play a song, pause, resume, halt) are queued and carried out by the audio
// thread just before it renders, so the caller never waits for the synthesiser: not for the
// soundfont, not for a render in progress. Until the soundfonts are loaded the music is silent and
// the requests wait. Only one song sounds at a time.
#pragma once
#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

struct FluidSynthLibrary;
struct SoundLibrary;
struct _fluid_hashtable_t;
struct _fluid_synth_t;
struct _fluid_player_t;

using MidiBytes = std::shared_ptr<const std::vector<unsigned char>>;

class MidiSynth {
public:
    // Hooks into the open mixer, whose output runs at `sampleRate` frames a second of `channels`
    // 16-bit samples, and starts loading `soundFonts` (paths separated by ';').
    MidiSynth(const SoundLibrary& sound, std::string soundFonts, int sampleRate, int channels);
    // Unhooks from the mixer (no render runs after that), waits for a load in progress, frees all.
    ~MidiSynth();
    MidiSynth(const MidiSynth&) = delete;
    MidiSynth& operator=(const MidiSynth&) = delete;

    const std::string& soundFonts() const { return m_soundFonts; }
    // True once loading has ended without any soundfont: nothing will ever sound.
    bool failed() const { return m_failed.load(std::memory_order_acquire); }

    // Starts `midi` from its beginning, once or over and over, in place of whatever played.
    // Returns the number that names this start for hasEnded().
    std::uint64_t play(MidiBytes midi, bool repeat);
    // Holds the song where it is, silently; resume() goes on from there.
    void pause();
    void resume();
    // Stops the song for good and silences every note at once.
    void halt();
    // True once the song started as `start` has played to its end (never while repeating).
    bool hasEnded(std::uint64_t start) const { return m_endedStart.load(std::memory_order_acquire) == start; }

    // The mixer's music hook: renders `bytes` bytes of output. Runs on the audio thread.
    void render(unsigned char* stream, int bytes);

private:
    enum class Action { Play, Pause, Resume, Halt };
    struct Request {
        Action action = Action::Halt;
        MidiBytes midi;
        bool repeat = false;
        std::uint64_t start = 0;
    };

    void load();
    void carry(const Request& request);
    void dropPlayer();

    const SoundLibrary& m_sound;
    const std::string m_soundFonts;
    const int m_sampleRate;
    const int m_channels;

    // Set by the loader before `m_ready`; read by the audio thread only after it.
    const FluidSynthLibrary* m_fluid = nullptr;
    _fluid_hashtable_t* m_settings = nullptr;
    _fluid_synth_t* m_synth = nullptr;
    std::atomic<bool> m_ready{false};
    std::atomic<bool> m_failed{false};
    std::thread m_loader;

    // Requests from the caller; the audio thread takes them all at once.
    std::mutex m_requestsLock;
    std::vector<Request> m_requests;
    std::uint64_t m_lastStart = 0;  // caller's side

    // The audio thread's own.
    std::vector<Request> m_carrying;
    std::vector<short> m_stereo;
    _fluid_player_t* m_player = nullptr;
    std::uint64_t m_playerStart = 0;
    bool m_paused = false;
    std::atomic<std::uint64_t> m_endedStart{0};
};
