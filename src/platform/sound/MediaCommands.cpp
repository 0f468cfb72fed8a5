#include "platform/sound/MediaCommands.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string_view>
#include <system_error>
#include <vector>

#include "core/Text.h"
#include "platform/sound/MediaCommandParser.h"
#include "platform/sound/MidiFile.h"

namespace {

// Larger files are not music or a click of this game; refusing them keeps a stray file from
// being read into memory whole.
constexpr std::uintmax_t MaxMediaFileBytes = 64u * 1024u * 1024u;

std::optional<std::vector<unsigned char>> ReadMediaFile(const std::string& path, MediaError& error)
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
    constexpr std::string_view Riff = "RIFF";
    constexpr std::string_view Wave = "WAVE";
    constexpr std::size_t WaveTagAt = 8;  // after "RIFF" and the 4-byte size
    return bytes.size() >= WaveTagAt + Wave.size() && std::equal(Riff.begin(), Riff.end(), bytes.begin())
        && std::equal(Wave.begin(), Wave.end(), bytes.begin() + WaveTagAt);
}

} // namespace

MediaCommands::MediaCommands() = default;

MediaCommands::~MediaCommands()
{
    m_open.clear();  // the players go before the device they play on
}

std::int64_t MediaCommands::now() const
{
    if (m_clock)
        return m_clock();
    const auto sinceStart = std::chrono::steady_clock::now().time_since_epoch();
    return std::chrono::duration_cast<std::chrono::milliseconds>(sinceStart).count();
}

MediaCommands::OpenMedia* MediaCommands::find(const std::string& alias)
{
    for (OpenMedia& media : m_open)
        if (EqualsIgnoreCase(media.alias, alias))
            return &media;
    return nullptr;
}

// Brings `media` up to date with the clock and the device: a media that has played to its end is
// stopped at its length.
void MediaCommands::refresh(OpenMedia& media)
{
    if (!media.playing)
        return;
    const std::int64_t played = media.startPositionMs + std::max<std::int64_t>(0, now() - media.startedAtMs);
    if (media.repeat && media.player->isSounding()) {
        media.stoppedPositionMs = media.lengthMs > 0 ? played % media.lengthMs : 0;
        return;
    }
    if (!media.repeat && played < media.lengthMs && media.player->isSounding()) {
        media.stoppedPositionMs = played;
        return;
    }
    media.player->halt();
    media.playing = false;
    media.stoppedPositionMs = media.repeat && media.lengthMs > 0 ? played % media.lengthMs : media.lengthMs;
}

void MediaCommands::stop(OpenMedia& media)
{
    refresh(media);
    if (media.playing) {
        media.player->pause();
        media.paused = true;
    }
    media.playing = false;
}

// Stops and lets go of the device: the next play starts the media afresh.
void MediaCommands::halt(OpenMedia& media)
{
    refresh(media);
    media.player->halt();
    media.playing = false;
    media.paused = false;
}

MediaError MediaCommands::open(const MediaCommand& command)
{
    if (find(command.alias))
        return MediaError::AliasInUse;
    MediaError error = MediaError::None;
    const auto bytes = ReadMediaFile(command.path, error);
    if (!bytes)
        return error;

    OpenMedia media;
    media.alias = command.alias;
    if (LooksLikeMidi(*bytes)) {
        // The file is checked here first, so the synthesiser never sees a damaged one.
        const auto timing = ReadMidiTiming(*bytes);
        if (!timing)
            return MediaError::DamagedFile;
        if (!m_device.open())
            return MediaError::NoDevice;
        media.kind = MediaKind::Music;
        media.lengthMs = timing->lengthMs;
        media.player = m_device.loadMusic(*bytes);
    } else if (LooksLikeWave(*bytes)) {
        if (!m_device.open())
            return MediaError::NoDevice;
        media.kind = MediaKind::Sound;
        media.player = m_device.loadSound(*bytes, media.lengthMs);
    } else {
        return MediaError::DamagedFile;
    }
    if (!media.player)
        return media.kind == MediaKind::Sound ? MediaError::DamagedFile : MediaError::CannotPlayFile;
    m_open.push_back(std::move(media));
    return MediaError::None;
}

MediaError MediaCommands::play(OpenMedia& media, bool repeat)
{
    refresh(media);
    if (media.playing)
        return MediaError::None;
    std::int64_t from = media.stoppedPositionMs;
    if (from >= media.lengthMs) {
        if (!repeat)
            return MediaError::None;  // already at the end: there is nothing left to play
        from = 0;
    }
    if (media.paused && media.player->resume()) {
        media.paused = false;
        media.playing = true;
        media.startPositionMs = from;
        media.startedAtMs = now();
        return MediaError::None;
    }
    media.paused = false;
    if (media.kind == MediaKind::Music) {
        // Starting one music stops any other: the synthesiser plays one at a time.
        for (OpenMedia& other : m_open)
            if (&other != &media && other.kind == MediaKind::Music)
                halt(other);
    }
    if (!media.player->start(from, repeat))
        return MediaError::NotSupported;
    media.playing = true;
    media.repeat = repeat;
    media.startPositionMs = from;
    media.startedAtMs = now();
    media.stoppedPositionMs = from;
    return MediaError::None;
}

MediaError MediaCommands::seek(OpenMedia& media, const MediaCommand& command)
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
    halt(media);
    media.stoppedPositionMs = target;
    return MediaError::None;
}

MediaError MediaCommands::status(OpenMedia& media, const MediaCommand& command, std::string& answer)
{
    refresh(media);
    switch (command.item) {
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

MediaError MediaCommands::run(const MediaCommand& command, std::string& answer)
{
    if (command.verb == MediaVerb::Open)
        return open(command);
    OpenMedia* media = find(command.alias);
    if (!media)
        return MediaError::UnknownAlias;
    switch (command.verb) {
    case MediaVerb::Set:
        return MediaError::None;  // milliseconds are the only time format, and the default
    case MediaVerb::Status:
        return status(*media, command, answer);
    case MediaVerb::Play:
        return play(*media, command.repeat);
    case MediaVerb::Seek:
        return seek(*media, command);
    case MediaVerb::Stop:
        stop(*media);
        return MediaError::None;
    case MediaVerb::Close:
        m_open.erase(m_open.begin() + (media - m_open.data()));
        return MediaError::None;
    case MediaVerb::Open:
        break;
    }
    return MediaError::UnknownCommand;
}

int MediaCommands::send(const std::string& command, std::string* answer)
{
    std::string reply;
    const ParsedMediaCommand parsed = ParseMediaCommand(command);
    MediaError error = parsed.error;
    if (error == MediaError::None)
        error = run(parsed.command, reply);
    if (answer)
        *answer = error == MediaError::None ? reply : std::string();
    return static_cast<int>(error);
}

void MediaCommands::shutdown()
{
    m_open.clear();  // each player halts and frees itself
    m_device.close();
}
