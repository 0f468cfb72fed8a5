// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/sound/MediaDevice.h"

#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <filesystem>
#include <string_view>
#include <thread>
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
//
// Opening the output can take long or never end (a sound server that does not answer). It runs only
// on set-up threads and never under the lock: the lock is held for moments, so the end of the
// program never waits for a set-up that hangs.
struct SharedMixer {
    std::mutex lock;
    std::condition_variable opened;  // a set-up that found another one opening waits for it here
    bool opening = false;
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

// SDL's last error, short enough for a line of the status bar.
std::string SdlError(const SoundLibrary& sound)
{
    constexpr std::size_t Longest = 48;
    const char* error = sound.SDL_GetError();
    std::string text = error && *error ? error : "no reason given";
    if (text.size() > Longest)
        text = text.substr(0, Longest - 3) + "...";
    return text;
}

// Runs on a set-up thread: may wait for another set-up, and may itself take long.
bool TakeMixerShare(const SoundLibrary& sound, std::string& problem)
{
    SharedMixer& mixer = Mixer();
    std::unique_lock lock(mixer.lock);
    mixer.opened.wait(lock, [&mixer] { return !mixer.opening; });
    if (mixer.sound) {
        ++mixer.shares;
        return true;
    }
    mixer.opening = true;
    lock.unlock();

    bool open = false;
    // SDL would otherwise take over SIGINT and SIGTERM, and the game would no longer end on them.
    sound.SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (sound.SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        problem = "no audio device (" + SdlError(sound) + ")";
    } else if (sound.Mix_OpenAudio(Frequency, AUDIO_S16SYS, OutputChannels, BufferFrames) != 0) {
        problem = "the audio device would not open (" + SdlError(sound) + ")";
        sound.SDL_QuitSubSystem(SDL_INIT_AUDIO);
    } else {
        open = true;
        int frequency = 0;
        Uint16 format = 0;
        int channels = 0;
        sound.Mix_QuerySpec(&frequency, &format, &channels);
        const char* driver = sound.SDL_GetCurrentAudioDriver();
        LogLine(std::string("sound: audio output open through SDL's ") + (driver ? driver : "unknown") + " driver, "
                + std::to_string(frequency) + " Hz, " + std::to_string(channels) + " channels");
    }

    lock.lock();
    mixer.opening = false;
    if (open) {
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
    }
    mixer.opened.notify_all();
    return open;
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

DeviceSetUpResult TakeSdlOutput()
{
    const SoundLibrary* sound = OpenSoundLibrary();
    if (!sound) {
        LogLine("sound: SDL2 or SDL2_mixer could not be loaded, the game plays silent");
        return {nullptr, "the SDL2 sound libraries are missing"};
    }
    std::string problem;
    if (!TakeMixerShare(*sound, problem)) {
        LogLine("sound: " + problem + ", the game plays silent");
        return {nullptr, problem};
    }
    return {sound, {}};
}

// One run of the set-up, shared with its thread: the thread may outlive the device (a set-up that
// never returns is left behind, never waited for).
struct MediaDevice::SetUpRun {
    enum class Stage { Running, Opened, Failed };

    // Guards the fields below it.
    std::mutex lock;
    std::condition_variable told;
    Stage stage = Stage::Running;
    const SoundLibrary* sound = nullptr;
    std::string problem;
    std::int64_t startedMs = 0;
    bool deviceTold = false;  // the thread has told the device and is done
    bool abandoned = false;   // the device let go of the run while the set-up ran

    // Held by the thread while it tells the device, and by the device while it lets go of the run,
    // so the device is never told anything after that.
    std::mutex tellLock;
};

MediaDevice::MediaDevice() : m_soundFonts(InitialSoundFonts()) {}

MediaDevice::~MediaDevice()
{
    release(LastShare::LeavesOpen);
}

std::int64_t MediaDevice::now() const
{
    if (m_clock)
        return m_clock();
    const auto sinceStart = std::chrono::steady_clock::now().time_since_epoch();
    return std::chrono::duration_cast<std::chrono::milliseconds>(sinceStart).count();
}

void MediaDevice::setClock(std::function<std::int64_t()> clock)
{
    m_clock = std::move(clock);
}

void MediaDevice::setSetUp(DeviceSetUp setUp)
{
    m_customSetUp = std::move(setUp);
}

void MediaDevice::setOnSetUpEnded(std::function<void()> onEnded)
{
    // A thread that is telling the device now finishes first.
    const std::shared_ptr<SetUpRun> run = m_setUp;
    std::unique_lock<std::mutex> tell;
    if (run)
        tell = std::unique_lock(run->tellLock);
    m_onSetUpEnded = std::move(onEnded);
}

void MediaDevice::startSetUp(bool withMusic)
{
    auto run = std::make_shared<SetUpRun>();
    run->startedMs = now();
    m_setUp = run;
    const DeviceSetUp setUp = m_customSetUp ? m_customSetUp : DeviceSetUp(&TakeSdlOutput);
    std::thread([this, run, setUp, withMusic] {
        const DeviceSetUpResult result = setUp();
        const std::lock_guard tell(run->tellLock);
        {
            const std::lock_guard lock(run->lock);
            if (run->abandoned) {
                // Nobody holds the share this set-up took.
                if (result.sound)
                    ReturnMixerShare();
                return;
            }
            run->stage = result.sound ? SetUpRun::Stage::Opened : SetUpRun::Stage::Failed;
            run->sound = result.sound;
            run->problem = result.problem;
        }
        // The device is alive while the run is not abandoned, which needs this thread's tell lock.
        if (result.sound && withMusic) {
            const std::lock_guard lock(m_lock);
            if (AnySoundFontExists(m_soundFonts))
                synthForCurrentSoundFonts();
            else
                LogLine("sound: no soundfont found in " + m_soundFonts + ", the music stays silent");
        }
        if (m_onSetUpEnded)
            m_onSetUpEnded();
        const std::lock_guard lock(run->lock);
        run->deviceTold = true;
        run->told.notify_all();
    }).detach();
}

const SoundLibrary* MediaDevice::openSound() const
{
    const std::shared_ptr<SetUpRun> run = m_setUp;
    if (!run)
        return nullptr;
    const std::lock_guard lock(run->lock);
    return run->stage == SetUpRun::Stage::Opened ? run->sound : nullptr;
}

std::shared_ptr<MidiSynth> MediaDevice::synthForCurrentSoundFonts()
{
    if (!m_synth || m_synth->soundFonts() != m_soundFonts) {
        if (m_musicOwner)
            m_musicOwner->halt();
        m_synth.reset();
        const SoundLibrary* sound = openSound();
        int frequency = Frequency;
        Uint16 format = 0;
        int channels = OutputChannels;
        sound->Mix_QuerySpec(&frequency, &format, &channels);
        m_synth = std::make_shared<MidiSynth>(*sound, m_soundFonts, frequency, channels);
    }
    return m_synth;
}

bool MediaDevice::open()
{
    if (!m_setUp)
        startSetUp(false);
    return openSound() != nullptr;
}

void MediaDevice::prepare(bool withMusic)
{
    if (!m_setUp)
        startSetUp(withMusic);
}

bool MediaDevice::waitForSetUp(std::int64_t limitMs)
{
    const std::shared_ptr<SetUpRun> run = m_setUp;
    if (!run)
        return true;
    std::unique_lock lock(run->lock);
    return run->told.wait_for(lock, std::chrono::milliseconds(limitMs), [&run] { return run->deviceTold; });
}

SoundStatus MediaDevice::status() const
{
    const std::shared_ptr<SetUpRun> run = m_setUp;
    if (!run)
        return {};
    const std::lock_guard lock(run->lock);
    switch (run->stage) {
    case SetUpRun::Stage::Opened:
        return {SoundAvailability::Ready, {}};
    case SetUpRun::Stage::Failed:
        return {SoundAvailability::Unavailable, run->problem};
    case SetUpRun::Stage::Running:
        break;
    }
    if (now() - run->startedMs > SetUpAnswerLimitMs)
        return {SoundAvailability::Unavailable, "the sound system did not answer"};
    return {SoundAvailability::Starting, {}};
}

void MediaDevice::close()
{
    release(LastShare::Closes);
}

void MediaDevice::release(LastShare last)
{
    bool heldShare = false;
    if (const std::shared_ptr<SetUpRun> run = m_setUp) {
        // A thread telling the device now finishes first; one still setting up is left to finish
        // on its own and give its share back.
        const std::lock_guard tell(run->tellLock);
        const std::lock_guard lock(run->lock);
        if (run->stage == SetUpRun::Stage::Running)
            run->abandoned = true;
        heldShare = run->stage == SetUpRun::Stage::Opened;
        m_setUp.reset();
    }
    {
        const std::lock_guard lock(m_lock);
        if (m_musicOwner)
            m_musicOwner->halt();
        m_musicOwner = nullptr;
        m_synth.reset();
    }
    if (heldShare)
        ReturnMixerShare();
    if (last == LastShare::Closes)
        CloseMixerIfUnshared();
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
    if (!openSound() || !AnySoundFontExists(m_soundFonts))
        return nullptr;
    std::shared_ptr<MidiSynth> synth = synthForCurrentSoundFonts();
    if (synth->failed())
        return nullptr;
    return std::make_unique<MusicPlayer>(std::move(synth), bytes, m_musicOwner);
}

std::unique_ptr<MediaPlayer> MediaDevice::loadSound(std::span<const unsigned char> bytes, std::int64_t& lengthMs)
{
    const std::lock_guard lock(m_lock);
    const SoundLibrary* sound = openSound();
    if (!sound)
        return nullptr;
    SDL_RWops* stream = sound->SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!stream)
        return nullptr;
    constexpr int FreeStreamAfterLoad = 1;
    Mix_Chunk* chunk = sound->Mix_LoadWAV_RW(stream, FreeStreamAfterLoad);
    if (!chunk)
        return nullptr;
    int frequency = 0;
    Uint16 format = 0;
    int channels = 0;
    sound->Mix_QuerySpec(&frequency, &format, &channels);
    const std::int64_t bytesPerSecond = std::int64_t{frequency} * channels * (SDL_AUDIO_BITSIZE(format) / BitsPerByte);
    lengthMs = bytesPerSecond > 0
        ? (std::int64_t{chunk->alen} * MillisecondsPerSecond + bytesPerSecond / 2) / bytesPerSecond
        : 0;
    return std::make_unique<SoundPlayer>(*sound, chunk);
}
