#include "platform/sound/MediaCommands.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <system_error>
#include <vector>

#include "core/Text.h"
#include "platform/sound/MediaCommandParser.h"
#include "platform/sound/MediaDevice.h"
#include "platform/sound/MidiFile.h"

namespace {

// Larger files are not music or a click of this game; refusing them keeps a stray file from
// being read into memory whole.
constexpr std::uintmax_t MaxMediaFileBytes = 64u * 1024u * 1024u;

enum class MediaKind { Music, Sound };

// One open alias. While playing, the position is the start position plus the time since the start;
// once the device has finished (or that time reaches the length) it stays at the length. A stop
// pauses the device, so that play goes on from the same place.
struct OpenMedia {
    std::string alias;
    MediaKind kind = MediaKind::Sound;
    std::unique_ptr<MediaPlayer> player;
    std::int64_t lengthMs = 0;
    bool playing = false;
    bool paused = false;
    bool repeat = false;
    std::int64_t startPositionMs = 0;
    std::int64_t startedAtMs = 0;
    std::int64_t stoppedPositionMs = 0;
};

struct MediaLayer {
    std::vector<OpenMedia> open;
    std::function<std::int64_t()> clock;
    bool closesAtExit = false;
};

MediaLayer g_layer;

std::int64_t Now()
{
    if (g_layer.clock)
        return g_layer.clock();
    const auto sinceStart = std::chrono::steady_clock::now().time_since_epoch();
    return std::chrono::duration_cast<std::chrono::milliseconds>(sinceStart).count();
}

OpenMedia* Find(const std::string& alias)
{
    for (OpenMedia& media : g_layer.open)
        if (EqualsIgnoreCase(media.alias, alias))
            return &media;
    return nullptr;
}

// Brings `media` up to date with the clock and the device: a media that has played to its end is
// stopped at its length.
void Refresh(OpenMedia& media)
{
    if (!media.playing)
        return;
    const std::int64_t played = media.startPositionMs + std::max<std::int64_t>(0, Now() - media.startedAtMs);
    if (media.repeat && media.player->IsSounding()) {
        media.stoppedPositionMs = media.lengthMs > 0 ? played % media.lengthMs : 0;
        return;
    }
    if (!media.repeat && played < media.lengthMs && media.player->IsSounding()) {
        media.stoppedPositionMs = played;
        return;
    }
    media.player->Halt();
    media.playing = false;
    media.stoppedPositionMs = media.repeat && media.lengthMs > 0 ? played % media.lengthMs : media.lengthMs;
}

void Stop(OpenMedia& media)
{
    Refresh(media);
    if (media.playing) {
        media.player->Pause();
        media.paused = true;
    }
    media.playing = false;
}

// Stops and lets go of the device: the next play starts the media afresh.
void Halt(OpenMedia& media)
{
    Refresh(media);
    media.player->Halt();
    media.playing = false;
    media.paused = false;
}

std::optional<std::vector<unsigned char>> ReadWholeFile(const std::string& path, MediaError& error)
{
    std::error_code code;
    const std::filesystem::path file(path);
    if (!std::filesystem::is_regular_file(file, code)) {
        error = MediaError::FileNotFound;
        return std::nullopt;
    }
    const std::uintmax_t size = std::filesystem::file_size(file, code);
    if (code || size == 0 || size > MaxMediaFileBytes) {
        error = MediaError::DamagedFile;
        return std::nullopt;
    }
    std::vector<unsigned char> bytes(static_cast<std::size_t>(size));
    std::ifstream in(file, std::ios::binary);
    in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!in || in.gcount() != static_cast<std::streamsize>(bytes.size())) {
        error = MediaError::FileNotFound;
        return std::nullopt;
    }
    return bytes;
}

bool LooksLikeWave(const std::vector<unsigned char>& bytes)
{
    return bytes.size() >= 12 && std::equal(bytes.begin(), bytes.begin() + 4, "RIFF")
        && std::equal(bytes.begin() + 8, bytes.begin() + 12, "WAVE");
}

MediaError Open(const MediaCommand& command)
{
    if (Find(command.alias))
        return MediaError::AliasInUse;
    MediaError error = MediaError::None;
    const auto bytes = ReadWholeFile(command.path, error);
    if (!bytes)
        return error;

    OpenMedia media;
    media.alias = command.alias;
    if (LooksLikeMidi(*bytes)) {
        // The file is checked here first, so the synthesiser never sees a damaged one.
        const auto timing = ReadMidiTiming(*bytes);
        if (!timing)
            return MediaError::DamagedFile;
        if (!OpenAudioDevice())
            return MediaError::NoDevice;
        media.kind = MediaKind::Music;
        media.lengthMs = timing->lengthMs;
        media.player = LoadMusic(*bytes);
    } else if (LooksLikeWave(*bytes)) {
        if (!OpenAudioDevice())
            return MediaError::NoDevice;
        media.kind = MediaKind::Sound;
        media.player = LoadSound(*bytes, media.lengthMs);
    } else {
        return MediaError::DamagedFile;
    }
    if (!media.player)
        return media.kind == MediaKind::Sound ? MediaError::DamagedFile : MediaError::CannotPlayFile;
    if (!g_layer.closesAtExit) {
        // The mixer's thread must stop before the program's objects are torn down around it.
        std::atexit([] { ShutdownMedia(); });
        g_layer.closesAtExit = true;
    }
    g_layer.open.push_back(std::move(media));
    return MediaError::None;
}

MediaError Play(OpenMedia& media, bool repeat)
{
    Refresh(media);
    if (media.playing)
        return MediaError::None;
    std::int64_t from = media.stoppedPositionMs;
    if (from >= media.lengthMs) {
        if (!repeat)
            return MediaError::None;  // already at the end: there is nothing left to play
        from = 0;
    }
    if (media.paused && media.player->Resume()) {
        media.paused = false;
        media.playing = true;
        media.startPositionMs = from;
        media.startedAtMs = Now();
        return MediaError::None;
    }
    media.paused = false;
    if (media.kind == MediaKind::Music) {
        // Starting one music stops any other: the mixer plays one at a time.
        for (OpenMedia& other : g_layer.open)
            if (&other != &media && other.kind == MediaKind::Music)
                Halt(other);
    }
    if (!media.player->Start(from, repeat))
        return MediaError::NotSupported;
    media.playing = true;
    media.repeat = repeat;
    media.startPositionMs = from;
    media.startedAtMs = Now();
    media.stoppedPositionMs = from;
    return MediaError::None;
}

MediaError Seek(OpenMedia& media, const MediaCommand& command)
{
    std::int64_t target = 0;
    switch (command.seekTarget) {
    case MediaSeekTarget::Start:
        target = 0;
        break;
    case MediaSeekTarget::End:
        target = media.lengthMs;
        break;
    case MediaSeekTarget::Position:
        if (command.seekMs > media.lengthMs)
            return MediaError::OutOfRange;
        target = command.seekMs;
        break;
    }
    Halt(media);
    media.stoppedPositionMs = target;
    return MediaError::None;
}

MediaError Status(OpenMedia& media, MediaStatusItem item, std::string& answer)
{
    Refresh(media);
    switch (item) {
    case MediaStatusItem::Length:
        answer = std::to_string(media.lengthMs);
        break;
    case MediaStatusItem::Position:
        answer = std::to_string(media.stoppedPositionMs);
        break;
    case MediaStatusItem::Mode:
        answer = media.playing ? "playing" : "stopped";
        break;
    }
    return MediaError::None;
}

MediaError Run(const MediaCommand& command, std::string& answer)
{
    if (command.verb == MediaVerb::Open)
        return Open(command);
    OpenMedia* media = Find(command.alias);
    if (!media)
        return MediaError::UnknownAlias;
    switch (command.verb) {
    case MediaVerb::Set:
        return MediaError::None;  // milliseconds are the only time format, and the default
    case MediaVerb::Status:
        return Status(*media, command.item, answer);
    case MediaVerb::Play:
        return Play(*media, command.repeat);
    case MediaVerb::Seek:
        return Seek(*media, command);
    case MediaVerb::Stop:
        Stop(*media);
        return MediaError::None;
    case MediaVerb::Close:
        g_layer.open.erase(g_layer.open.begin() + (media - g_layer.open.data()));
        return MediaError::None;
    case MediaVerb::Open:
        break;
    }
    return MediaError::UnknownCommand;
}

} // namespace

int SendMediaCommand(const std::string& command, std::string* answer)
{
    std::string reply;
    const ParsedMediaCommand parsed = ParseMediaCommand(command);
    MediaError error = parsed.error;
    if (error == MediaError::None)
        error = Run(parsed.command, reply);
    if (answer)
        *answer = error == MediaError::None ? reply : std::string();
    return static_cast<int>(error);
}

std::string MediaErrorText(int code)
{
    switch (static_cast<MediaError>(code)) {
    case MediaError::None:
        return "The command succeeded.";
    case MediaError::UnknownCommand:
        return "The command is not one the media layer knows.";
    case MediaError::MissingValue:
        return "The command lacks a value it needs, or a quote is not closed.";
    case MediaError::UnknownWord:
        return "The command holds a word the media layer does not expect there.";
    case MediaError::UnknownAlias:
        return "No media is open under that alias.";
    case MediaError::AliasInUse:
        return "That alias is already open; close it first.";
    case MediaError::FileNotFound:
        return "The file cannot be found or read.";
    case MediaError::DamagedFile:
        return "The file is empty, damaged, or neither a MIDI nor a WAV file.";
    case MediaError::NoDevice:
        return "No audio device is available.";
    case MediaError::CannotPlayFile:
        return "The file cannot be played: the MIDI synthesiser or its soundfont is missing.";
    case MediaError::BadNumber:
        return "A position must be a whole number of milliseconds.";
    case MediaError::OutOfRange:
        return "The position lies beyond the end of the media.";
    case MediaError::NotSupported:
        return "The device cannot do that.";
    }
    return "Unknown media error code " + std::to_string(code) + ".";
}

void ShutdownMedia()
{
    g_layer.open.clear();  // each player halts and frees itself
    CloseAudioDevice();
}

void SetMediaClock(std::function<std::int64_t()> clock)
{
    g_layer.clock = std::move(clock);
}
