#include "platform/sound/SoundOutput.h"

#include "core/GamePaths.h"
#include "core/Text.h"
#include "platform/sound/MediaCommands.h"

namespace {

// A status answer is read through a 15-character buffer: 14 characters and the terminator.
constexpr std::size_t AnswerCharacters = 14;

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

int SoundOutput::Send(const std::string& command, std::string* answer)
{
    return m_sink ? m_sink(command, answer) : SendMediaCommand(command, answer);
}

void SoundOutput::startMusic(const std::filesystem::path& file)
{
    Send("close Midi");
    if (Send("open " + Quoted(file) + " alias Midi") != 0)
        return;  // no music file or no sound: the game plays on in silence
    Send("set midi time format milliseconds");
    std::string answer;
    Send("status midi length", &answer);
    m_musicLength = AnswerNumber(answer);
    Send("play Midi ");
}

void SoundOutput::loopMusic()
{
    std::string answer;
    Send("status midi position", &answer);
    const int position = AnswerNumber(answer);
    // The music stops at its end and its position stays at its length; start it over.
    if (position == m_musicLength) {
        Send(std::string("seek midi to ") + " 0");
        Send("play midi ");
    }
}

void SoundOutput::stopMusic()
{
    Send(std::string("stop ") + MenuPlayerAlias);
    Send(std::string("close ") + MenuPlayerAlias);
    Send("stop Midi");
    Send("close Midi");
}

void SoundOutput::playWave(const std::filesystem::path& file)
{
    Send("close wave ");
    Send("open " + Quoted(file) + " alias wave");
    Send("play wave ");
}

std::string MciErrorText(int code)
{
    return MediaErrorText(code);
}

void SoundOutput::playMenuMusic(const GamePaths& paths)
{
    stopMusic();
    if (Send("open " + Quoted(paths.AssetFile("mid/si-1.mid")) + " alias " + MenuPlayerAlias) == 0)
        Send(std::string("play ") + MenuPlayerAlias + " repeat");
}
