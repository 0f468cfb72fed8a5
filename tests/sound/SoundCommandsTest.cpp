// SPDX-License-Identifier: GPL-3.0-or-later
// The sound routines: the exact command texts they send, in order, and how they meet the real
// media command layer (the loop restart and the click restart).
#include <gtest/gtest.h>

#include <map>

#include "core/GamePaths.h"
#include "platform/sound/MediaCommands.h"
#include "platform/sound/SoundOutput.h"
#include "SoundTestSupport.h"

namespace {

// Records every command and answers from a table: a command not in the table succeeds silently.
class Recorder {
public:
    std::vector<std::string> sent;
    std::map<std::string, std::pair<int, std::string>> replies;

    MediaCommandSink Sink()
    {
        return [this](const std::string& command, std::string* answer) {
            sent.push_back(command);
            const auto reply = replies.find(command);
            if (answer)
                *answer = reply == replies.end() ? "" : reply->second.second;
            return reply == replies.end() ? 0 : reply->second.first;
        };
    }
};

class SoundRoutines : public MediaFixture {
protected:
    void SetUp() override
    {
        MediaFixture::SetUp();
        sound.setSink(recorder.Sink());
    }
    void TearDown() override
    {
        sound.setSink({});
        MediaFixture::TearDown();
    }

    // Starts the music with the length the layer reports, as the game does, and forgets the
    // commands that took.
    void StartWithLength(int length)
    {
        recorder.replies["status midi length"] = {0, std::to_string(length)};
        sound.startMusic("/game/id/mid/si-3.mid");
        recorder.replies.erase("status midi length");
        recorder.sent.clear();
    }

    Recorder recorder;
};

using Commands = std::vector<std::string>;

} // namespace

TEST_F(SoundRoutines, StartMusicOpensQueriesAndPlays)
{
    recorder.replies["status midi length"] = {0, "123456"};
    sound.startMusic("/game/id/mid/si-3.mid");
    EXPECT_EQ(recorder.sent, (Commands{"close Midi", "open \"/game/id/mid/si-3.mid\" alias Midi",
                                  "set midi time format milliseconds", "status midi length", "play Midi "}));
    EXPECT_EQ(sound.musicLength(), 123456);
}

TEST_F(SoundRoutines, StartMusicStopsAtAFailedOpenAndKeepsTheOldLength)
{
    StartWithLength(5000);
    recorder.replies["open \"/none.mid\" alias Midi"] = {6, ""};
    sound.startMusic("/none.mid");
    EXPECT_EQ(recorder.sent, (Commands{"close Midi", "open \"/none.mid\" alias Midi"}));
    EXPECT_EQ(sound.musicLength(), 5000);
}

TEST_F(SoundRoutines, LoopMusicRestartsOnlyWhenThePositionEqualsTheLength)
{
    const Commands restart{"status midi position", "seek midi to  0", "play midi "};
    const Commands poll{"status midi position"};
    struct Case {
        const char* answer;
        int error;
        int length;
        const Commands& expected;
    };
    const Case cases[] = {
        {"61000", 0, 61000, restart},
        {"60999", 0, 61000, poll},
        {"61000", 0, 0, poll},
        {"61000 ms", 0, 61000, restart},  // the number at the start of the answer counts
        {"abc", 0, 0, restart},           // no number: 0, equal to a length never read
        {"", 4, 0, restart},              // no music open, no length: the failed restart is quiet
        {"", 4, 61000, poll},             // music closed after it played: nothing happens
        {"00000000000000061000", 0, 61000, poll},  // only 14 characters of the answer are read
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.answer);
        StartWithLength(test.length);
        recorder.replies["status midi position"] = {test.error, test.answer};
        sound.loopMusic();
        EXPECT_EQ(recorder.sent, test.expected);
    }
}

TEST_F(SoundRoutines, StopMusicStopsTheMenuPlayerThenTheGameMusic)
{
    sound.stopMusic();
    EXPECT_EQ(recorder.sent, (Commands{"stop MenuMusic", "close MenuMusic", "stop Midi", "close Midi"}));
}

TEST_F(SoundRoutines, PlayWaveClosesOpensAndPlays)
{
    sound.playWave("/game/id/mid/si-5.wav");
    EXPECT_EQ(recorder.sent, (Commands{"close wave ", "open \"/game/id/mid/si-5.wav\" alias wave", "play wave "}));
}

TEST_F(SoundRoutines, PlayMenuMusicStopsAllMusicThenRepeatsTheMenuPiece)
{
    const GamePaths paths = GamePaths::inFolder("/game");
    sound.playMenuMusic(paths);
    EXPECT_EQ(recorder.sent, (Commands{"stop MenuMusic", "close MenuMusic", "stop Midi", "close Midi",
                                  "open \"/game/id/mid/si-1.mid\" alias MenuMusic", "play MenuMusic repeat"}));

    recorder.sent.clear();
    recorder.replies["open \"/game/id/mid/si-1.mid\" alias MenuMusic"] = {6, ""};
    sound.playMenuMusic(paths);
    EXPECT_EQ(recorder.sent.back(), "open \"/game/id/mid/si-1.mid\" alias MenuMusic");
}

// With the sound output's own media command layer behind the routines.
using SoundRoutinesOnTheLayer = MediaFixture;

TEST_F(SoundRoutinesOnTheLayer, LoopMusicRestartsTheMusicOnceItHasEnded)
{
    const auto music = folder.write("music.mid", TempoChangeMidi());
    sound.startMusic(music);
    ASSERT_EQ(sound.musicLength(), TempoChangeMidiMs);
    std::string answer;

    now += 1000;
    sound.loopMusic();
    ASSERT_EQ(media.send("status Midi position", &answer), 0);
    EXPECT_EQ(answer, "1000");

    now += 2500;  // past the end: the next poll starts it over
    sound.loopMusic();
    ASSERT_EQ(media.send("status Midi position", &answer), 0);
    EXPECT_EQ(answer, "0");
    ASSERT_EQ(media.send("status Midi mode", &answer), 0);
    EXPECT_EQ(answer, "playing");
    now += 40;
    ASSERT_EQ(media.send("status Midi position", &answer), 0);
    EXPECT_EQ(answer, "40");

    sound.stopMusic();
    EXPECT_EQ(media.send("status Midi mode", &answer), static_cast<int>(MediaError::UnknownAlias));
    EXPECT_EQ(sound.musicLength(), TempoChangeMidiMs);  // kept after the music stops
    sound.loopMusic();  // polling with nothing open is quiet and opens nothing
    EXPECT_EQ(media.send("status Midi mode", &answer), static_cast<int>(MediaError::UnknownAlias));
}

TEST_F(SoundRoutinesOnTheLayer, PlayWaveTwiceRestartsTheClick)
{
    const auto click = folder.write("click.wav", ToneWave(1500));
    std::string answer;
    sound.playWave(click);
    now += 300;
    ASSERT_EQ(media.send("status wave position", &answer), 0);
    EXPECT_EQ(answer, "300");

    sound.playWave(click);
    ASSERT_EQ(media.send("status wave position", &answer), 0);
    EXPECT_EQ(answer, "0");
    ASSERT_EQ(media.send("status WAVE mode", &answer), 0);
    EXPECT_EQ(answer, "playing");
}

TEST_F(SoundRoutinesOnTheLayer, MenuMusicRepeatsByItselfAndStopMusicEndsIt)
{
    TempFolder home;
    std::filesystem::create_directories(home.path() / "id" / "mid");
    WriteBinaryFile(home.path() / "id" / "mid" / "si-1.mid", TempoChangeMidi());
    sound.playMenuMusic(GamePaths::inFolder(home.path()));
    std::string answer;
    now += 3 * TempoChangeMidiMs + 123;
    ASSERT_EQ(media.send(std::string("status ") + MenuPlayerAlias + " position", &answer), 0);
    EXPECT_EQ(answer, "123");
    ASSERT_EQ(media.send(std::string("status ") + MenuPlayerAlias + " mode", &answer), 0);
    EXPECT_EQ(answer, "playing");

    sound.startMusic(StagedSound("si-3.mid"));  // sign-up: the game's music replaces the menu's
    sound.stopMusic();
    EXPECT_EQ(media.send(std::string("status ") + MenuPlayerAlias + " mode", &answer),
        static_cast<int>(MediaError::UnknownAlias));
}
