#include "platform/sound/MediaDevice.h"


#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <string_view>
#include <thread>
#include <vector>

#include "platform/sound/AudioLibraries.h"
#include "platform/sound/MidiSynth.h"

namespace {

constexpr int Frequency = 44100;
constexpr int OutputChannels = 2;
constexpr int BufferFrames = 2048;  // about 46 ms: small enough for a click, large enough for FluidSynth
constexpr const char* DefaultSoundFont = "/usr/share/sounds/sf2/TimGM6mb.sf2";

enum class DeviceState { Untried, Open, Failed };

DeviceState g_device = DeviceState::Untried;
// SDL and SDL_mixer, once the device has been tried.
const SoundLibrary* g_sound = nullptr;

std::string InitialSoundFonts()
{
    // A player's own choice of soundfonts wins over ours.
    const char* fromEnvironment = std::getenv("SDL_SOUNDFONTS");
    return fromEnvironment && *fromEnvironment ? fromEnvironment : DefaultSoundFont;
}

std::string g_soundFonts = InitialSoundFonts();

// Guards the device's state against the thread that opens it ahead of need (PrepareAudio).
std::mutex g_deviceLock;
std::thread g_preparer;
bool g_closesAtExit = false;

// The synthesiser of the open device, made at the first music (or by PrepareAudio); its soundfonts
// are those of that time, and a change of soundfonts makes a new one.
std::shared_ptr<MidiSynth> g_synth;

class MusicPlayer;
// The mixer plays one music at a time; this is the player that last started it.
MusicPlayer* g_musicOwner = nullptr;

// Plays a MIDI file through the synthesiser. A start always begins at the file's beginning: the
// synthesiser makes a fresh player of the bytes kept here, which costs no more than reading them.
class MusicPlayer final : public MediaPlayer {
public:
    MusicPlayer(std::shared_ptr<MidiSynth> synth, std::span<const unsigned char> bytes)
        : m_synth(std::move(synth)), m_bytes(std::make_shared<const std::vector<unsigned char>>(bytes.begin(), bytes.end()))
    {
    }
    ~MusicPlayer() override { Halt(); }

    bool Start(std::int64_t fromMs, bool repeat) override
    {
        if (fromMs > 0)
            return false;  // a MIDI file starts at its beginning
        if (g_musicOwner && g_musicOwner != this)
            g_musicOwner->Halt();
        m_start = m_synth->Play(m_bytes, repeat);
        g_musicOwner = this;
        return true;
    }

    void Pause() override
    {
        if (g_musicOwner == this)
            m_synth->Pause();
    }

    bool Resume() override
    {
        if (!IsSounding())
            return false;
        m_synth->Resume();
        return true;
    }

    void Halt() override
    {
        if (g_musicOwner == this) {
            m_synth->Halt();
            g_musicOwner = nullptr;
        }
    }

    // A song waiting for the soundfont to load counts as sounding: it will, as soon as it can.
    bool IsSounding() const override { return g_musicOwner == this && !m_synth->HasEnded(m_start) && !m_synth->Failed(); }

private:
    std::shared_ptr<MidiSynth> m_synth;  // kept alive by its players, should the soundfonts change
    MidiBytes m_bytes;
    std::uint64_t m_start = 0;
};

class SoundPlayer final : public MediaPlayer {
public:
    explicit SoundPlayer(Mix_Chunk* chunk) : m_chunk(chunk) {}
    ~SoundPlayer() override
    {
        Halt();
        g_sound->Mix_FreeChunk(m_chunk);
    }

    bool Start(std::int64_t fromMs, bool repeat) override
    {
        Halt();
        if (fromMs > 0)
            return false;  // chunks always start at their beginning
        m_channel = g_sound->Mix_PlayChannel(-1, m_chunk, repeat ? -1 : 0);
        return m_channel >= 0;
    }

    void Pause() override
    {
        if (IsSounding())
            g_sound->Mix_Pause(m_channel);
    }

    bool Resume() override
    {
        if (!IsSounding())
            return false;
        g_sound->Mix_Resume(m_channel);
        return true;
    }

    void Halt() override
    {
        if (IsSounding())
            g_sound->Mix_HaltChannel(m_channel);
        m_channel = -1;
    }

    bool IsSounding() const override
    {
        return m_channel >= 0 && g_sound->Mix_Playing(m_channel) && g_sound->Mix_GetChunk(m_channel) == m_chunk;
    }

private:
    Mix_Chunk* m_chunk;
    int m_channel = -1;
};

// FluidSynth loads a MIDI file even when none of its soundfonts loads, and then plays silence;
// looking for the files first lets the layer say that the music cannot play.
bool AnySoundFontExists(std::string_view paths)
{
    while (!paths.empty()) {
        const std::size_t separator = paths.find(';');
        const std::string path(paths.substr(0, separator));
        std::error_code error;
        if (!path.empty() && std::filesystem::is_regular_file(path, error))
            return true;
        paths = separator == std::string_view::npos ? std::string_view() : paths.substr(separator + 1);
    }
    return false;
}

SDL_RWops* ReadOnlyStream(std::span<const unsigned char> bytes)
{
    return g_sound->SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
}

} // namespace

namespace {

// Opens the device; the caller holds g_deviceLock.
bool OpenDeviceLocked()
{
    if (g_device != DeviceState::Untried)
        return g_device == DeviceState::Open;
    g_device = DeviceState::Failed;
    g_sound = OpenSoundLibrary();
    if (!g_sound)
        return false;
    // SDL would otherwise take over SIGINT and SIGTERM, and the game would no longer end on them.
    g_sound->SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (g_sound->SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        return false;
    if (g_sound->Mix_OpenAudio(Frequency, AUDIO_S16SYS, OutputChannels, BufferFrames) != 0) {
        g_sound->SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    g_device = DeviceState::Open;
    return true;
}

// The synthesiser for the soundfonts chosen now, made (and its loading started) when there is
// none for them. The caller holds g_deviceLock and the device is open.
std::shared_ptr<MidiSynth> SynthForCurrentSoundFonts()
{
    if (!g_synth || g_synth->SoundFonts() != g_soundFonts) {
        if (g_musicOwner)
            g_musicOwner->Halt();
        g_synth.reset();
        int frequency = Frequency;
        Uint16 format = 0;
        int channels = OutputChannels;
        g_sound->Mix_QuerySpec(&frequency, &format, &channels);
        g_synth = std::make_shared<MidiSynth>(*g_sound, g_soundFonts, frequency, channels);
    }
    return g_synth;
}

} // namespace

bool OpenAudioDevice()
{
    const std::lock_guard lock(g_deviceLock);
    return OpenDeviceLocked();
}

void PrepareAudio(bool withMusic)
{
    const std::lock_guard lock(g_deviceLock);
    if (g_preparer.joinable() || g_device != DeviceState::Untried)
        return;
    // The thread takes the lock as soon as this function lets go of it: whoever needs the device
    // meanwhile waits for it there rather than probing the drivers a second time.
    g_preparer = std::thread([withMusic] {
        const std::lock_guard threadLock(g_deviceLock);
        if (OpenDeviceLocked() && withMusic && AnySoundFontExists(g_soundFonts))
            SynthForCurrentSoundFonts();
    });
    if (!g_closesAtExit) {
        std::atexit(CloseAudioDevice);
        g_closesAtExit = true;
    }
}

void CloseAudioDevice()
{
    if (g_preparer.joinable())
        g_preparer.join();
    const std::lock_guard lock(g_deviceLock);
    if (g_musicOwner)
        g_musicOwner->Halt();
    g_synth.reset();
    if (g_device == DeviceState::Open) {
        g_sound->Mix_HaltChannel(-1);
        g_sound->Mix_CloseAudio();
        g_sound->SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    g_musicOwner = nullptr;
    g_device = DeviceState::Untried;
}

void SetMidiSoundFonts(const std::string& paths)
{
    const std::lock_guard lock(g_deviceLock);
    g_soundFonts = paths;
}

const std::string& MidiSoundFonts()
{
    return g_soundFonts;
}

std::unique_ptr<MediaPlayer> LoadMusic(std::span<const unsigned char> bytes)
{
    const std::lock_guard lock(g_deviceLock);
    if (g_device != DeviceState::Open || !AnySoundFontExists(g_soundFonts))
        return nullptr;
    std::shared_ptr<MidiSynth> synth = SynthForCurrentSoundFonts();
    if (synth->Failed())
        return nullptr;
    return std::make_unique<MusicPlayer>(std::move(synth), bytes);
}

std::unique_ptr<MediaPlayer> LoadSound(std::span<const unsigned char> bytes, std::int64_t& lengthMs)
{
    const std::lock_guard lock(g_deviceLock);
    if (g_device != DeviceState::Open)
        return nullptr;
    SDL_RWops* stream = ReadOnlyStream(bytes);
    if (!stream)
        return nullptr;
    Mix_Chunk* chunk = g_sound->Mix_LoadWAV_RW(stream, 1);
    if (!chunk)
        return nullptr;
    int frequency = 0;
    Uint16 format = 0;
    int channels = 0;
    g_sound->Mix_QuerySpec(&frequency, &format, &channels);
    const std::int64_t bytesPerSecond = std::int64_t{frequency} * channels * (SDL_AUDIO_BITSIZE(format) / 8);
    lengthMs = bytesPerSecond > 0 ? (std::int64_t{chunk->alen} * 1000 + bytesPerSecond / 2) / bytesPerSecond : 0;
    return std::make_unique<SoundPlayer>(chunk);
}
