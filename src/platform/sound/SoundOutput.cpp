// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/sound/SoundOutput.h"

#include "core/GamePaths.h"
#include "core/Text.h"

namespace {

// A status answer is read through a 15-character buffer: 14 characters and the terminator.
constexpr std::size_t AnswerCharacters = 14;

// The menu's music, in the asset folder.
constexpr const char* MenuMusicFile = "mid/si-1.mid";

std::string Quoted(const std::filesystem::path& file)
{
    std::string quoted = "\"";
    quoted += file.string();
    quoted += '"';
    return quoted;
}

// The number at the start of a status answer; an empty or non-numeric answer counts as 0.
int AnswerNumber(const std::string& answer)
{
    return LeadingNumber(answer.substr(0, AnswerCharacters)).value_or(0);
}

} // namespace

int SoundOutput::send(const std::string& command, std::string* answer)
{
    return m_sink ? m_sink(command, answer) : m_media.send(command, answer);
}

void SoundOutput::startMusic(const std::filesystem::path& file)
{
    send("close Midi");
    if (send("open " + Quoted(file) + " alias Midi") != 0)
        return;  // no music file or no sound: the game plays on in silence
    send("set midi time format milliseconds");
    std::string answer;
    send("status midi length", &answer);
    m_musicLength = AnswerNumber(answer);
    send("play Midi ");
}

void SoundOutput::loopMusic()
{
    std::string answer;
    send("status midi position", &answer);
    const int position = AnswerNumber(answer);
    // The music stops at its end and its position stays at its length; start it over.
    if (position == m_musicLength) {
        send(std::string("seek midi to ") + " 0");
        send("play midi ");
    }
}

void SoundOutput::stopMusic()
{
    send(std::string("stop ") + MenuPlayerAlias);
    send(std::string("close ") + MenuPlayerAlias);
    send("stop Midi");
    send("close Midi");
}

void SoundOutput::playWave(const std::filesystem::path& file)
{
    send("close wave ");
    send("open " + Quoted(file) + " alias wave");
    send("play wave ");
}

void SoundOutput::playMenuMusic(const GamePaths& paths)
{
    stopMusic();
    if (send("open " + Quoted(paths.assetFile(MenuMusicFile)) + " alias " + MenuPlayerAlias) == 0)
        send(std::string("play ") + MenuPlayerAlias + " repeat");
}

std::optional<std::string> SoundOutput::takeUnavailableNotice()
{
    if (m_unavailableTold)
        return std::nullopt;
    const SoundStatus status = m_media.device().status();
    if (status.availability != SoundAvailability::Unavailable)
        return std::nullopt;
    m_unavailableTold = true;
    return "Sound is unavailable: " + status.problem;
}
