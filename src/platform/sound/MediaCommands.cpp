// SPDX-License-Identifier: GPL-3.0-or-later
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

MediaCommands::MediaCommands()
{
    m_device.setOnSetUpEnded([this] { deviceSetUpEnded(); });
}

MediaCommands::~MediaCommands()
{
    // No news of the set-up after this; news being told now is waited for.
    m_device.setOnSetUpEnded({});
    const std::lock_guard lock(m_lock);
    m_open.clear();  // the players go before the device they play on
}

void MediaCommands::setClock(std::function<std::int64_t()> clock)
{
    {
        const std::lock_guard lock(m_lock);
        m_clock = clock;
    }
    m_device.setClock(std::move(clock));
}

void MediaCommands::deviceSetUpEnded()
{
    const std::lock_guard lock(m_lock);
    const bool open = m_device.open();
    for (OpenMedia& media : m_open) {
        if (!media.waitingBytes)
            continue;
        const auto bytes = std::move(media.waitingBytes);
        if (!open)
            continue;  // silent from now on; a music's position still follows the clock
        if (media.kind == MediaKind::Music) {
            media.player = m_device.loadMusic(*bytes);
        } else {
            std::int64_t lengthMs = 0;
            media.player = m_device.loadSound(*bytes, lengthMs);
            media.lengthMs = lengthMs;
        }
        // Still meant to play: from the beginning, now. (Only one music plays at a time, so at
        // most one waiting music is playing.)
        if (media.playing && media.player && media.player->start(0, media.repeat)) {
            media.startPositionMs = 0;
            media.startedAtMs = now();
            media.stoppedPositionMs = 0;
        }
    }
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
    // A media waiting for the device, or left without one, counts as sounding; a sound's length is
    // known only once the device has loaded it, so a waiting sound plays on until then.
    const bool sounding = media.player ? media.player->isSounding() : media.kind == MediaKind::Music || media.waitingBytes != nullptr;
    if (media.kind == MediaKind::Sound && media.waitingBytes) {
        media.stoppedPositionMs = played;
        return;
    }
    if (media.repeat && sounding) {
        media.stoppedPositionMs = media.lengthMs > 0 ? played % media.lengthMs : 0;
        return;
    }
    if (!media.repeat && played < media.lengthMs && sounding) {
        media.stoppedPositionMs = played;
        return;
    }
    if (media.player)
        media.player->halt();
    media.playing = false;
    media.stoppedPositionMs = media.repeat && media.lengthMs > 0 ? played % media.lengthMs : media.lengthMs;
}

void MediaCommands::stop(OpenMedia& media)
{
    refresh(media);
    if (media.playing) {
        if (media.player)
            media.player->pause();
        media.paused = true;
    }
    media.playing = false;
}

// Stops and lets go of the device: the next play starts the media afresh.
void MediaCommands::halt(OpenMedia& media)
{
    refresh(media);
    if (media.player)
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
        media.kind = MediaKind::Music;
        media.lengthMs = timing->lengthMs;
    } else if (LooksLikeWave(*bytes)) {
        media.kind = MediaKind::Sound;
    } else {
        return MediaError::DamagedFile;
    }
    if (!m_device.open()) {
        if (m_device.status().availability != SoundAvailability::Starting)
            return MediaError::NoDevice;
        media.waitingBytes = std::make_shared<const std::vector<unsigned char>>(std::move(*bytes));
        m_open.push_back(std::move(media));
        return MediaError::None;
    }
    media.player = media.kind == MediaKind::Music ? m_device.loadMusic(*bytes) : m_device.loadSound(*bytes, media.lengthMs);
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
    if (media.paused && (!media.player || media.player->resume())) {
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
    // A media waiting for the device starts once it is open; without a device it plays silently.
    if (media.player && !media.player->start(from, repeat))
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
    const std::lock_guard lock(m_lock);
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
    {
        const std::lock_guard lock(m_lock);
        m_open.clear();  // each player halts and frees itself
    }
    // Not under the lock: the device waits for news of its set-up being told, which takes it.
    m_device.close();
}
