// SPDX-License-Identifier: GPL-3.0-or-later
// The SDL_mixer side of the media command layer: an audio device opened on first need or ahead of
// it, and players for the two kinds of media it knows (MIDI music through a FluidSynth
// synthesiser of its own, MidiSynth.h; WAV sounds as mixer chunks). Knows nothing of commands,
// aliases or play positions.
//
// The device is set up on a thread of its own: probing the audio drivers can take long, or never end
// when a sound server hangs, and the windows never wait for it. Until the set-up has ended the
// device is not open; status() tells whether sound plays, is still starting, or cannot play and why.
//
// SDL_mixer drives one audio output for the whole process. Each open MediaDevice holds a share of
// it: the first share opens the output, and close() of the last one closes it (see
// MediaDevice.cpp). The game has one device, owned through its session's sound output; tests make
// their own.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <span>
#include <string>

class MidiSynth;
struct SoundLibrary;

class MediaPlayer {
public:
    virtual ~MediaPlayer() = default;
    // Starts from `fromMs`, once or (with `repeat`) over and over. False when the device cannot
    // start there; nothing plays then.
    virtual bool start(std::int64_t fromMs, bool repeat) = 0;
    // Holds the media where it is; resume() goes on from there. resume() is false when the media
    // was halted meanwhile (another music took the synthesiser): it must be started again.
    virtual void pause() = 0;
    virtual bool resume() = 0;
    virtual void halt() = 0;
    // True while the device still plays (or holds) this media; false once it has ended or been
    // halted.
    virtual bool isSounding() const = 0;
};

// Whether sound can play now, and if not, why (for people: the control center's status line says
// it once).
enum class SoundAvailability { Untried, Starting, Ready, Unavailable };
struct SoundStatus {
    SoundAvailability availability = SoundAvailability::Untried;
    std::string problem;  // set when Unavailable
};

// What setting the device up came to: SDL's output with a share of it taken, or why not.
struct DeviceSetUpResult {
    const SoundLibrary* sound = nullptr;
    std::string problem;
};
// The set-up itself; runs on the set-up thread and may take long or never return. Tests give one
// that fails or hangs; the real one takes a share of SDL's output (MediaDevice.cpp).
using DeviceSetUp = std::function<DeviceSetUpResult()>;

// The set-up every device uses unless told otherwise: loads SDL and SDL_mixer and takes a share of
// SDL's one audio output, opening it when no device holds it yet.
DeviceSetUpResult TakeSdlOutput();

class MediaDevice {
public:
    // A set-up still running this long after it started counts as failed: a sound server that
    // does not answer.
    static constexpr std::int64_t SetUpAnswerLimitMs = 8000;

    // The soundfonts are the player's SDL_SOUNDFONTS when set, else the system's General MIDI one.
    MediaDevice();
    // Lets go of the device as close() does, but leaves SDL's output open for the next device of
    // the process when this was the last one; every player must be gone by then. A set-up still
    // running is left behind, never waited for.
    ~MediaDevice();
    MediaDevice(const MediaDevice&) = delete;
    MediaDevice& operator=(const MediaDevice&) = delete;

    // True when the device is open. Never waits: the first call starts the set-up on a thread of
    // its own and is false, as is every call while the set-up runs; a failure is remembered, so a
    // machine without sound is asked only once (until close()).
    bool open();
    // Starts the set-up ahead of need, and with `withMusic` the synthesiser's soundfonts once the
    // device is open, so that neither the probing of the audio drivers nor the soundfont holds up
    // the first screen.
    void prepare(bool withMusic);
    // Blocks until the set-up has ended, at most `limitMs`; true when it has. For tests and tools
    // only: the game's windows never wait for sound.
    bool waitForSetUp(std::int64_t limitMs);
    // Whether sound plays, is still being set up, or cannot play and why.
    SoundStatus status() const;
    // Called on the set-up thread once the set-up has ended, whether the device opened or not; the
    // device is open (or known to fail) when it runs. Cleared by close().
    void setOnSetUpEnded(std::function<void()> onEnded);
    // Halts everything and closes the device, and SDL's output with it unless another device holds
    // it; a later open() tries the drivers afresh. Every player must be destroyed before.
    void close();

    // The clock the set-up's answer limit is measured with, in milliseconds (tests step their own).
    void setClock(std::function<std::int64_t()> clock);
    // Replaces the set-up (tests); takes effect at the next set-up.
    void setSetUp(DeviceSetUp setUp);

    // The soundfonts MIDI files opened from now on play with (paths separated by ';').
    void setSoundFonts(const std::string& paths);
    std::string soundFonts() const;

    // Players for media already checked by the caller; empty when the mixer cannot load it (no
    // soundfont, a WAV encoding it does not know). The device must be open. A music player is ready
    // at once: while the soundfonts still load, it counts as playing and sounds as soon as they are
    // in. A player must not outlive its device.
    std::unique_ptr<MediaPlayer> loadMusic(std::span<const unsigned char> bytes);
    // `lengthMs` receives the sound's length as the device plays it.
    std::unique_ptr<MediaPlayer> loadSound(std::span<const unsigned char> bytes, std::int64_t& lengthMs);

private:
    struct SetUpRun;
    // Whether letting go of the device closes SDL's output when no other device holds it.
    enum class LastShare { Closes, LeavesOpen };

    void startSetUp(bool withMusic);
    void release(LastShare last);
    const SoundLibrary* openSound() const;
    std::int64_t now() const;
    std::shared_ptr<MidiSynth> synthForCurrentSoundFonts();

    // The set-up in progress or ended. Shared with its thread, which may outlive the device.
    std::shared_ptr<SetUpRun> m_setUp;
    std::function<void()> m_onSetUpEnded;
    DeviceSetUp m_customSetUp;
    std::function<std::int64_t()> m_clock;

    // Guards what follows against the set-up thread, which makes the synthesiser ahead of need.
    mutable std::mutex m_lock;
    std::string m_soundFonts;
    // The synthesiser of the open device, made at the first music (or by prepare()); its
    // soundfonts are those of that time, and a change of soundfonts makes a new one.
    std::shared_ptr<MidiSynth> m_synth;
    // The synthesiser plays one music at a time: the player that last started it.
    MediaPlayer* m_musicOwner = nullptr;
};
