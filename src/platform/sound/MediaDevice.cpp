// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/sound/MediaDevice.h"

#include <cstdlib>
#include <filesystem>
#include <string_view>
#include <vector>

#include "platform/GameLog.h"
#include "platform/sound/AudioLibraries.h"
#include "platform/sound/MidiSynth.h"

namespace {

constexpr int Frequency = 44100;
constexpr int OutputChannels = 2;
constexpr int BufferFrames = 2048;  // about 46 ms: small enough for a click, large enough for FluidSynth
constexpr const char* DefaultSoundFont = "/usr/share/sounds/sf2/TimGM6mb.sf2";
constexpr const char* SoundFontsVariable = "SDL_SOUNDFONTS";
constexpr char SoundFontSeparator = ';';
constexpr int AnyFreeChannel = -1;
constexpr int EveryChannel = -1;
constexpr int LoopForever = -1;
constexpr int BitsPerByte = 8;
constexpr std::int64_t MillisecondsPerSecond = 1000;

// ---- What stays process-wide ----------------------------------------------------------------------
// SDL_mixer drives one audio output for the whole process. Every open MediaDevice holds a share of
// it: the first share opens SDL's audio and the mixer. When the last share goes, close() closes the
// output, so that the next device tries the drivers afresh; a device that is merely destroyed leaves
// it open for the next device of the process (a session after a session), since opening it again
// costs a tenth of a second. An output left open closes at the end of the program, before the
// objects its thread could reach are torn down. The mixer's music hook is one per process as well:
// the synthesiser made last renders into it (MidiSynth hooks itself when made and lets go only of
// its own hook). The library handles themselves are opened once and kept (AudioLibraries.h).
struct SharedMixer {
    std::mutex lock;
    const SoundLibrary* sound = nullptr;  // set while the output is open
    int shares = 0;
    bool closesAtExit = false;
};

SharedMixer& Mixer()
{
    static SharedMixer mixer;
    return mixer;
}

// The caller holds the mixer's lock.
void CloseMixerLocked(SharedMixer& mixer)
{
    if (!mixer.sound)
        return;
    mixer.sound->Mix_HaltChannel(EveryChannel);
    mixer.sound->Mix_CloseAudio();
    mixer.sound->SDL_QuitSubSystem(SDL_INIT_AUDIO);
    mixer.sound = nullptr;
    mixer.shares = 0;
}

bool TakeMixerShare(const SoundLibrary& sound)
{
    SharedMixer& mixer = Mixer();
    const std::lock_guard lock(mixer.lock);
    if (mixer.sound) {
        ++mixer.shares;
        return true;
    }
    // SDL would otherwise take over SIGINT and SIGTERM, and the game would no longer end on them.
    sound.SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (sound.SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        LogLine(std::string("sound: no audio output, the game plays silent: ") + sound.SDL_GetError());
        return false;
    }
    if (sound.Mix_OpenAudio(Frequency, AUDIO_S16SYS, OutputChannels, BufferFrames) != 0) {
        LogLine(std::string("sound: the mixer did not open, the game plays silent: ") + sound.SDL_GetError());
        sound.SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    int frequency = 0;
    Uint16 format = 0;
    int channels = 0;
    sound.Mix_QuerySpec(&frequency, &format, &channels);
    const char* driver = sound.SDL_GetCurrentAudioDriver();
    LogLine(std::string("sound: audio output open through SDL's ") + (driver ? driver : "unknown") + " driver, "
            + std::to_string(frequency) + " Hz, " + std::to_string(channels) + " channels");
    mixer.sound = &sound;
    mixer.shares = 1;
    if (!mixer.closesAtExit) {
        std::atexit([] {
            SharedMixer& atExit = Mixer();
            const std::lock_guard exitLock(atExit.lock);
            CloseMixerLocked(atExit);
        });
        mixer.closesAtExit = true;
    }
    return true;
}

void ReturnMixerShare()
{
    SharedMixer& mixer = Mixer();
    const std::lock_guard lock(mixer.lock);
    if (mixer.shares > 0)
        --mixer.shares;
}

void CloseMixerIfUnshared()
{
    SharedMixer& mixer = Mixer();
    const std::lock_guard lock(mixer.lock);
    if (mixer.shares == 0)
        CloseMixerLocked(mixer);
}
// ---------------------------------------------------------------------------------------------------

std::string InitialSoundFonts()
{
    // A player's own choice of soundfonts wins over ours.
    const char* fromEnvironment = std::getenv(SoundFontsVariable);
    return fromEnvironment && *fromEnvironment ? fromEnvironment : DefaultSoundFont;
}

// Plays a MIDI file through the device's synthesiser. A start always begins at the file's
// beginning: the synthesiser makes a fresh player of the bytes kept here, which costs no more than
// reading them. `owner` is the device's record of the player that last started the synthesiser.
class MusicPlayer final : public MediaPlayer {
public:
    MusicPlayer(std::shared_ptr<MidiSynth> synth, std::span<const unsigned char> bytes, MediaPlayer*& owner)
        : m_synth(std::move(synth))
        , m_bytes(std::make_shared<const std::vector<unsigned char>>(bytes.begin(), bytes.end()))
        , m_owner(owner)
    {
    }
    ~MusicPlayer() override { halt(); }

    bool start(std::int64_t fromMs, bool repeat) override
    {
        if (fromMs > 0)
            return false;  // a MIDI file starts at its beginning
        if (m_owner && m_owner != this)
            m_owner->halt();
        m_start = m_synth->play(m_bytes, repeat);
        m_owner = this;
        return true;
    }

    void pause() override
    {
        if (m_owner == this)
            m_synth->pause();
    }

    bool resume() override
    {
        if (!isSounding())
            return false;
        m_synth->resume();
        return true;
    }

    void halt() override
    {
        if (m_owner == this) {
            m_synth->halt();
            m_owner = nullptr;
        }
    }

    // A song waiting for the soundfont to load counts as sounding: it will, as soon as it can.
    bool isSounding() const override
    {
        return m_owner == this && !m_synth->hasEnded(m_start) && !m_synth->failed();
    }

private:
    std::shared_ptr<MidiSynth> m_synth;  // kept alive by its players, should the soundfonts change
    MidiBytes m_bytes;
    MediaPlayer*& m_owner;
    std::uint64_t m_start = 0;
};

class SoundPlayer final : public MediaPlayer {
public:
    SoundPlayer(const SoundLibrary& sound, Mix_Chunk* chunk) : m_sound(sound), m_chunk(chunk) {}
    ~SoundPlayer() override
    {
        halt();
        m_sound.Mix_FreeChunk(m_chunk);
    }

    bool start(std::int64_t fromMs, bool repeat) override
    {
        halt();
        if (fromMs > 0)
            return false;  // chunks always start at their beginning
        m_channel = m_sound.Mix_PlayChannel(AnyFreeChannel, m_chunk, repeat ? LoopForever : 0);
        return m_channel >= 0;
    }

    void pause() override
    {
        if (isSounding())
            m_sound.Mix_Pause(m_channel);
    }

    bool resume() override
    {
        if (!isSounding())
            return false;
        m_sound.Mix_Resume(m_channel);
        return true;
    }

    void halt() override
    {
        if (isSounding())
            m_sound.Mix_HaltChannel(m_channel);
        m_channel = -1;
    }

    bool isSounding() const override
    {
        return m_channel >= 0 && m_sound.Mix_Playing(m_channel) && m_sound.Mix_GetChunk(m_channel) == m_chunk;
    }

private:
    const SoundLibrary& m_sound;
    Mix_Chunk* m_chunk;
    int m_channel = -1;
};

// FluidSynth loads a MIDI file even when none of its soundfonts loads, and then plays silence;
// looking for the files first lets the layer say that the music cannot play.
bool AnySoundFontExists(std::string_view paths)
{
    while (!paths.empty()) {
        const std::size_t separator = paths.find(SoundFontSeparator);
        const std::string path(paths.substr(0, separator));
        std::error_code error;
        if (!path.empty() && std::filesystem::is_regular_file(path, error))
            return true;
        paths = separator == std::string_view::npos ? std::string_view() : paths.substr(separator + 1);
    }
    return false;
}

} // namespace

MediaDevice::MediaDevice() : m_soundFonts(InitialSoundFonts()) {}

MediaDevice::~MediaDevice()
{
    release(LastShare::LeavesOpen);
}

bool MediaDevice::openLocked()
{
    if (m_state != State::Untried)
        return m_state == State::Open;
    m_state = State::Failed;
    m_sound = OpenSoundLibrary();
    if (!m_sound) {
        LogLine("sound: SDL2 or SDL2_mixer could not be loaded, the game plays silent");
        return false;
    }
    if (!TakeMixerShare(*m_sound))
        return false;
    m_state = State::Open;
    if (!AnySoundFontExists(m_soundFonts))
        LogLine("sound: no soundfont found in " + m_soundFonts + ", the music stays silent");
    return true;
}

std::shared_ptr<MidiSynth> MediaDevice::synthForCurrentSoundFonts()
{
    if (!m_synth || m_synth->soundFonts() != m_soundFonts) {
        if (m_musicOwner)
            m_musicOwner->halt();
        m_synth.reset();
        int frequency = Frequency;
        Uint16 format = 0;
        int channels = OutputChannels;
        m_sound->Mix_QuerySpec(&frequency, &format, &channels);
        m_synth = std::make_shared<MidiSynth>(*m_sound, m_soundFonts, frequency, channels);
    }
    return m_synth;
}

bool MediaDevice::open()
{
    const std::lock_guard lock(m_lock);
    return openLocked();
}

void MediaDevice::prepare(bool withMusic)
{
    const std::lock_guard lock(m_lock);
    if (m_preparer.joinable() || m_state != State::Untried)
        return;
    // The thread takes the lock as soon as this function lets go of it: whoever needs the device
    // meanwhile waits for it there rather than probing the drivers a second time.
    m_preparer = std::thread([this, withMusic] {
        const std::lock_guard threadLock(m_lock);
        if (openLocked() && withMusic && AnySoundFontExists(m_soundFonts))
            synthForCurrentSoundFonts();
    });
}

void MediaDevice::close()
{
    release(LastShare::Closes);
}

void MediaDevice::release(LastShare last)
{
    if (m_preparer.joinable())
        m_preparer.join();
    const std::lock_guard lock(m_lock);
    if (m_musicOwner)
        m_musicOwner->halt();
    m_synth.reset();
    if (m_state == State::Open)
        ReturnMixerShare();
    if (last == LastShare::Closes)
        CloseMixerIfUnshared();
    m_musicOwner = nullptr;
    m_state = State::Untried;
}

void MediaDevice::setSoundFonts(const std::string& paths)
{
    const std::lock_guard lock(m_lock);
    m_soundFonts = paths;
}

std::string MediaDevice::soundFonts() const
{
    const std::lock_guard lock(m_lock);
    return m_soundFonts;
}

std::unique_ptr<MediaPlayer> MediaDevice::loadMusic(std::span<const unsigned char> bytes)
{
    const std::lock_guard lock(m_lock);
    if (m_state != State::Open || !AnySoundFontExists(m_soundFonts))
        return nullptr;
    std::shared_ptr<MidiSynth> synth = synthForCurrentSoundFonts();
    if (synth->failed())
        return nullptr;
    return std::make_unique<MusicPlayer>(std::move(synth), bytes, m_musicOwner);
}

std::unique_ptr<MediaPlayer> MediaDevice::loadSound(std::span<const unsigned char> bytes, std::int64_t& lengthMs)
{
    const std::lock_guard lock(m_lock);
    if (m_state != State::Open)
        return nullptr;
    SDL_RWops* stream = m_sound->SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!stream)
        return nullptr;
    constexpr int FreeStreamAfterLoad = 1;
    Mix_Chunk* chunk = m_sound->Mix_LoadWAV_RW(stream, FreeStreamAfterLoad);
    if (!chunk)
        return nullptr;
    int frequency = 0;
    Uint16 format = 0;
    int channels = 0;
    m_sound->Mix_QuerySpec(&frequency, &format, &channels);
    const std::int64_t bytesPerSecond = std::int64_t{frequency} * channels * (SDL_AUDIO_BITSIZE(format) / BitsPerByte);
    lengthMs = bytesPerSecond > 0
        ? (std::int64_t{chunk->alen} * MillisecondsPerSecond + bytesPerSecond / 2) / bytesPerSecond
        : 0;
    return std::make_unique<SoundPlayer>(*m_sound, chunk);
}
