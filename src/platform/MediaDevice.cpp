#include "platform/MediaDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cstdlib>
#include <filesystem>
#include <string_view>
#include <vector>

namespace {

constexpr int Frequency = 44100;
constexpr int OutputChannels = 2;
constexpr int BufferFrames = 2048;  // about 46 ms: small enough for a click, large enough for FluidSynth
constexpr const char* DefaultSoundFont = "/usr/share/sounds/sf2/TimGM6mb.sf2";

enum class DeviceState { Untried, Open, Failed };

DeviceState g_device = DeviceState::Untried;

std::string InitialSoundFonts()
{
    // A player's own choice of soundfonts wins over ours.
    const char* fromEnvironment = std::getenv("SDL_SOUNDFONTS");
    return fromEnvironment && *fromEnvironment ? fromEnvironment : DefaultSoundFont;
}

std::string g_soundFonts = InitialSoundFonts();

class MusicPlayer;
// SDL_mixer plays one music at a time; this is the player that last started it.
MusicPlayer* g_musicOwner = nullptr;

// Loads a MIDI file into a new FluidSynth player; null when the mixer cannot.
Mix_Music* LoadMidi(std::span<const unsigned char> bytes);

class MusicPlayer final : public MediaPlayer {
public:
    MusicPlayer(Mix_Music* music, std::span<const unsigned char> bytes) : m_music(music), m_bytes(bytes.begin(), bytes.end()) {}
    ~MusicPlayer() override
    {
        Halt();
        Mix_FreeMusic(m_music);
    }

    bool Start(std::int64_t fromMs, bool repeat) override
    {
        if (g_musicOwner && g_musicOwner != this)
            g_musicOwner->Halt();
        // FluidSynth's player, halted in the middle, goes on from there when played again, and it
        // cannot seek: a music cut short is loaded afresh so that it starts at its beginning.
        if (m_cutShort) {
            Mix_Music* fresh = LoadMidi(m_bytes);
            if (!fresh)
                return false;
            Mix_FreeMusic(m_music);
            m_music = fresh;
            m_cutShort = false;
        }
        if (fromMs > 0 || Mix_PlayMusic(m_music, repeat ? -1 : 1) != 0)
            return false;
        Mix_ResumeMusic();  // the mixer's pause is global: a music paused before must not hold this one
        g_musicOwner = this;
        return true;
    }

    void Pause() override
    {
        if (g_musicOwner == this)
            Mix_PauseMusic();
    }

    bool Resume() override
    {
        if (!IsSounding())
            return false;
        Mix_ResumeMusic();
        return true;
    }

    void Halt() override
    {
        if (g_musicOwner == this) {
            if (Mix_PlayingMusic())
                m_cutShort = true;
            Mix_HaltMusic();
            g_musicOwner = nullptr;
        }
    }

    bool IsSounding() const override { return g_musicOwner == this && Mix_PlayingMusic(); }

private:
    Mix_Music* m_music;
    std::vector<unsigned char> m_bytes;
    bool m_cutShort = false;
};

class SoundPlayer final : public MediaPlayer {
public:
    explicit SoundPlayer(Mix_Chunk* chunk) : m_chunk(chunk) {}
    ~SoundPlayer() override
    {
        Halt();
        Mix_FreeChunk(m_chunk);
    }

    bool Start(std::int64_t fromMs, bool repeat) override
    {
        Halt();
        if (fromMs > 0)
            return false;  // chunks always start at their beginning
        m_channel = Mix_PlayChannel(-1, m_chunk, repeat ? -1 : 0);
        return m_channel >= 0;
    }

    void Pause() override
    {
        if (IsSounding())
            Mix_Pause(m_channel);
    }

    bool Resume() override
    {
        if (!IsSounding())
            return false;
        Mix_Resume(m_channel);
        return true;
    }

    void Halt() override
    {
        if (IsSounding())
            Mix_HaltChannel(m_channel);
        m_channel = -1;
    }

    bool IsSounding() const override
    {
        return m_channel >= 0 && Mix_Playing(m_channel) && Mix_GetChunk(m_channel) == m_chunk;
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
    return SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
}

} // namespace

bool OpenAudioDevice()
{
    if (g_device != DeviceState::Untried)
        return g_device == DeviceState::Open;
    g_device = DeviceState::Failed;
    // SDL would otherwise take over SIGINT and SIGTERM, and the game would no longer end on them.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        return false;
    Mix_Init(MIX_INIT_MID);  // MIDI may be built into the mixer; loading a file tells for sure
    if (Mix_OpenAudio(Frequency, AUDIO_S16SYS, OutputChannels, BufferFrames) != 0) {
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    g_device = DeviceState::Open;
    return true;
}

void CloseAudioDevice()
{
    if (g_device == DeviceState::Open) {
        Mix_HaltMusic();
        Mix_HaltChannel(-1);
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    g_musicOwner = nullptr;
    g_device = DeviceState::Untried;
}

void SetMidiSoundFonts(const std::string& paths)
{
    g_soundFonts = paths;
}

const std::string& MidiSoundFonts()
{
    return g_soundFonts;
}

namespace {

Mix_Music* LoadMidi(std::span<const unsigned char> bytes)
{
    if (g_device != DeviceState::Open || !AnySoundFontExists(g_soundFonts))
        return nullptr;
    Mix_SetSoundFonts(g_soundFonts.c_str());
    SDL_RWops* stream = ReadOnlyStream(bytes);
    return stream ? Mix_LoadMUSType_RW(stream, MUS_MID, 1) : nullptr;
}

} // namespace

std::unique_ptr<MediaPlayer> LoadMusic(std::span<const unsigned char> bytes)
{
    Mix_Music* music = LoadMidi(bytes);
    if (!music)
        return nullptr;
    return std::make_unique<MusicPlayer>(music, bytes);
}

std::unique_ptr<MediaPlayer> LoadSound(std::span<const unsigned char> bytes, std::int64_t& lengthMs)
{
    if (g_device != DeviceState::Open)
        return nullptr;
    SDL_RWops* stream = ReadOnlyStream(bytes);
    if (!stream)
        return nullptr;
    Mix_Chunk* chunk = Mix_LoadWAV_RW(stream, 1);
    if (!chunk)
        return nullptr;
    int frequency = 0;
    Uint16 format = 0;
    int channels = 0;
    Mix_QuerySpec(&frequency, &format, &channels);
    const std::int64_t bytesPerSecond = std::int64_t{frequency} * channels * (SDL_AUDIO_BITSIZE(format) / 8);
    lengthMs = bytesPerSecond > 0 ? (std::int64_t{chunk->alen} * 1000 + bytesPerSecond / 2) / bytesPerSecond : 0;
    return std::make_unique<SoundPlayer>(chunk);
}
