// The SDL_mixer side of the media command layer: an audio device opened on first need or ahead of
// it, and players for the two kinds of media it knows (MIDI music through a FluidSynth
// synthesiser of its own, MidiSynth.h; WAV sounds as mixer chunks). Knows nothing of commands,
// aliases or play positions.
//
// SDL_mixer drives one audio output for the whole process. Each open MediaDevice holds a share of
// it: the first share opens the output, and close() of the last one closes it (see
// MediaDevice.cpp). The game has one device, owned through its session's sound output; tests make
// their own.
#pragma once
#include <cstdint>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <thread>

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

class MediaDevice {
public:
    // The soundfonts are the player's SDL_SOUNDFONTS when set, else the system's General MIDI one.
    MediaDevice();
    // Lets go of the device as close() does, but leaves SDL's output open for the next device of
    // the process when this was the last one; every player must be gone by then.
    ~MediaDevice();
    MediaDevice(const MediaDevice&) = delete;
    MediaDevice& operator=(const MediaDevice&) = delete;

    // True when the device is open. The first call tries to open it; a failure is remembered, so a
    // machine without sound is asked only once (until close()).
    bool open();
    // Opens the device on a thread of its own, and with `withMusic` starts loading the soundfonts,
    // so that neither the probing of the audio drivers nor the soundfont holds up the first screen.
    // An open() meanwhile waits for the device to be open (not for the soundfonts).
    void prepare(bool withMusic);
    // Halts everything and closes the device, and SDL's output with it unless another device holds
    // it; a later open() tries the drivers afresh. Every player must be destroyed before.
    void close();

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
    enum class State { Untried, Open, Failed };
    // Whether letting go of the device closes SDL's output when no other device holds it.
    enum class LastShare { Closes, LeavesOpen };

    void release(LastShare last);
    bool openLocked();
    std::shared_ptr<MidiSynth> synthForCurrentSoundFonts();

    // Guards what follows against the thread that opens the device ahead of need (prepare()).
    mutable std::mutex m_lock;
    std::thread m_preparer;
    State m_state = State::Untried;
    const SoundLibrary* m_sound = nullptr;  // SDL and SDL_mixer, once the device has been tried
    std::string m_soundFonts;
    // The synthesiser of the open device, made at the first music (or by prepare()); its
    // soundfonts are those of that time, and a change of soundfonts makes a new one.
    std::shared_ptr<MidiSynth> m_synth;
    // The synthesiser plays one music at a time: the player that last started it.
    MediaPlayer* m_musicOwner = nullptr;
};
