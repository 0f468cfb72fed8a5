// The SDL_mixer side of the media command layer: the one audio device of the program, opened on
// first need or ahead of it, and players for the two kinds of media it knows (MIDI music through
// the program's one FluidSynth synthesiser, MidiSynth.h; WAV sounds as mixer chunks). Knows nothing
// of commands, aliases or play positions.
#pragma once
#include <cstdint>
#include <memory>
#include <span>
#include <string>

class MediaPlayer {
public:
    virtual ~MediaPlayer() = default;
    // Starts from `fromMs`, once or (with `repeat`) over and over. False when the device cannot
    // start there; nothing plays then.
    virtual bool Start(std::int64_t fromMs, bool repeat) = 0;
    // Holds the media where it is; Resume goes on from there. Resume is false when the media was
    // halted meanwhile (another music took the mixer): it must be started again.
    virtual void Pause() = 0;
    virtual bool Resume() = 0;
    virtual void Halt() = 0;
    // True while the device still plays (or holds) this media; false once it has ended or been
    // halted.
    virtual bool IsSounding() const = 0;
};

// True when the device is open. The first call tries to open it; a failure is remembered, so a
// machine without sound is asked only once (until CloseAudioDevice).
bool OpenAudioDevice();
// Opens the device on a thread of its own, and with `withMusic` starts loading the soundfonts, so
// that neither the probing of the audio drivers nor the soundfont holds up the first screen. An
// OpenAudioDevice meanwhile waits for the device to be open (not for the soundfonts).
void PrepareAudio(bool withMusic);
// Halts everything and closes the device. Every player must be destroyed before.
void CloseAudioDevice();

// The soundfonts MIDI files opened from now on play with (paths separated by ';').
void SetMidiSoundFonts(const std::string& paths);
const std::string& MidiSoundFonts();

// Players for media already checked by the caller; empty when the mixer cannot load it (no
// soundfont, a WAV encoding it does not know). The device must be open. A music player is ready at
// once: while the soundfonts still load, it counts as playing and sounds as soon as they are in.
std::unique_ptr<MediaPlayer> LoadMusic(std::span<const unsigned char> bytes);
// `lengthMs` receives the sound's length as the device plays it.
std::unique_ptr<MediaPlayer> LoadSound(std::span<const unsigned char> bytes, std::int64_t& lengthMs);
