// SPDX-License-Identifier: GPL-3.0-or-later
// The media command layer against real files on the dummy audio driver: lengths, positions from
// a hand-stepped clock, aliases, bad files and bad commands.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "platform/sound/MediaCommands.h"
#include "SoundTestSupport.h"

namespace {

// Quoting keeps a path with spaces one word of the command.
std::string OpenCommand(const std::filesystem::path& file, const std::string& alias)
{
    return "open \"" + file.string() + "\" alias " + alias;
}

class MediaCommandLayer : public MediaFixture {
protected:
    std::filesystem::path midi = folder.write("tempo change.mid", TempoChangeMidi());
    // ToneWave(2000) makes a 2000 ms sound, the length reported for it when reopened under an
    // alias.
    std::filesystem::path tone = folder.write("tone.wav", ToneWave(2000));
};

} // namespace

TEST_F(MediaCommandLayer, MidiLengthComesFromItsTempoMap)
{
    ASSERT_EQ(send(OpenCommand(midi, "Midi")), 0);
    // Setting milliseconds succeeds with an empty answer; frames is refused further down as not
    // supported.
    EXPECT_EQ(ask("set midi time format milliseconds"), "");
    // TempoChangeMidiMs equals the 2800 spelled out in later cases.
    EXPECT_EQ(ask("status midi length"), std::to_string(TempoChangeMidiMs));
    EXPECT_EQ(ask("status midi position"), "0");
    EXPECT_EQ(ask("status midi mode"), "stopped");
}

TEST_F(MediaCommandLayer, PositionFollowsPlayTimeAndStaysAtTheLengthOnceEnded)
{
    ASSERT_EQ(send(OpenCommand(midi, "Midi")), 0);
    // The trailing space after the alias is accepted, and the alias matches without regard to
    // case.
    ASSERT_EQ(send("play Midi "), 0);
    now += 1500;
    EXPECT_EQ(ask("status midi position"), "1500");
    EXPECT_EQ(ask("status midi mode"), "playing");

    // 6500 ms after the start exceeds the 2800 ms length, so the position stops at the length and
    // the mode falls back to stopped.
    now += 5000;
    EXPECT_EQ(ask("status midi position"), std::to_string(TempoChangeMidiMs));
    EXPECT_EQ(ask("status midi mode"), "stopped");
    now += 5000;
    // Play at the end does not rewind: position and mode stay as they were.
    ASSERT_EQ(send("play midi "), 0);  // at the end, play has nothing left to play
    EXPECT_EQ(ask("status midi position"), std::to_string(TempoChangeMidiMs));
    EXPECT_EQ(ask("status midi mode"), "stopped");

    // Two spaces before the number are accepted; seeking to 0 lets play start again from the top.
    ASSERT_EQ(send("seek midi to  0"), 0);
    EXPECT_EQ(ask("status midi position"), "0");
    ASSERT_EQ(send("play midi "), 0);
    now += 250;
    EXPECT_EQ(ask("status midi position"), "250");
    EXPECT_EQ(ask("status midi mode"), "playing");
}

TEST_F(MediaCommandLayer, StopHoldsThePositionAndPlayGoesOnFromIt)
{
    ASSERT_EQ(send(OpenCommand(midi, "Midi")), 0);
    ASSERT_EQ(send("play Midi"), 0);
    now += 700;
    ASSERT_EQ(send("stop Midi"), 0);
    // While stopped the clock advances 10000 ms but the position holds at 700; play resumes there,
    // so 100 ms later it reads 800.
    now += 10000;
    EXPECT_EQ(ask("status midi position"), "700");
    EXPECT_EQ(ask("status midi mode"), "stopped");
    ASSERT_EQ(send("play Midi"), 0);
    now += 100;
    EXPECT_EQ(ask("status midi position"), "800");

    // The synthesiser cannot start a file in its middle.
    EXPECT_EQ(send("seek midi to 1000"), 0);
    // The seek to 1000 is accepted, but play from a middle position is refused and the music stays
    // stopped.
    EXPECT_EQ(send("play midi"), static_cast<int>(MediaError::NotSupported));
    EXPECT_EQ(ask("status midi mode"), "stopped");
    // 2801 is one past the 2800 ms length, so out of range, while end lands exactly on 2800.
    EXPECT_EQ(send("seek midi to 2801"), static_cast<int>(MediaError::OutOfRange));
    EXPECT_EQ(send("seek midi to end"), 0);
    EXPECT_EQ(ask("status midi position"), "2800");
}

TEST_F(MediaCommandLayer, AliasesAreCaseBlindAndCloseFreesThemForReopening)
{
    ASSERT_EQ(send(OpenCommand(midi, "Midi")), 0);
    // MIDI clashes with Midi because aliases compare without case.
    EXPECT_EQ(send(OpenCommand(midi, "MIDI")), static_cast<int>(MediaError::AliasInUse));
    EXPECT_EQ(ask("status mIdI length"), "2800");
    ASSERT_EQ(send("play MIDI"), 0);
    ASSERT_EQ(send("close midi"), 0);
    // After close the alias is unknown, and a second close fails the same way.
    EXPECT_EQ(send("status Midi length"), static_cast<int>(MediaError::UnknownAlias));
    EXPECT_EQ(send("close Midi"), static_cast<int>(MediaError::UnknownAlias));

    // Reused for the 2000 ms tone, the alias reports that sound's length and starts at 0.
    ASSERT_EQ(send(OpenCommand(tone, "Midi")), 0);  // the same alias, now a sound
    EXPECT_EQ(ask("status midi length"), "2000");
    EXPECT_EQ(ask("status midi position"), "0");
}

TEST_F(MediaCommandLayer, PlayingOneMusicStopsTheOther)
{
    ASSERT_EQ(send(OpenCommand(midi, "Midi")), 0);
    ASSERT_EQ(send(OpenCommand(midi, "menu")), 0);
    ASSERT_EQ(send("play Midi"), 0);
    now += 300;
    // Starting menu at 300 ms stops Midi where it was, so Midi keeps position 300.
    ASSERT_EQ(send("play menu repeat"), 0);
    now += 3000;
    EXPECT_EQ(ask("status Midi mode"), "stopped");
    EXPECT_EQ(ask("status Midi position"), "300");
    // Played with repeat, the menu music goes round: 3000 ms into a 2800 ms piece is 200.
    EXPECT_EQ(ask("status menu mode"), "playing");
    EXPECT_EQ(ask("status menu position"), "200");
}

TEST_F(MediaCommandLayer, BadFilesFailQuietlyAndLeaveTheAliasFree)
{
    std::vector<unsigned char> cutMidi = TempoChangeMidi();
    // Half a MIDI and a WAV cut to 30 bytes must be refused as damaged, not read partly.
    cutMidi.resize(cutMidi.size() / 2);
    std::vector<unsigned char> cutWave = ToneWave(500);
    cutWave.resize(30);
    struct Case {
        const char* what;
        std::string command;
        MediaError error;
    };
    const Case cases[] = {
        {"missing file", OpenCommand(folder.path() / "none.mid", "x"), MediaError::FileNotFound},
        {"a folder", OpenCommand(folder.path(), "x"), MediaError::FileNotFound},
        {"empty file", OpenCommand(folder.write("empty.mid", {}), "x"), MediaError::DamagedFile},
        {"cut MIDI", OpenCommand(folder.write("cut.mid", cutMidi), "x"), MediaError::DamagedFile},
        {"cut WAV", OpenCommand(folder.write("cut.wav", cutWave), "x"), MediaError::DamagedFile},
        {"text", OpenCommand(folder.write("text.wav", {'n', 'o', 't', ' ', 's', 'o', 'u', 'n', 'd'}), "x"),
            MediaError::DamagedFile},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        EXPECT_EQ(send(test.command), static_cast<int>(test.error));
        // Each failed open leaves x unknown; the good open and close that follow prove the alias
        // was left free and clear it for the next case.
        EXPECT_EQ(send("status x length"), static_cast<int>(MediaError::UnknownAlias));
        EXPECT_EQ(send(OpenCommand(midi, "x")), 0);
        EXPECT_EQ(send("close x"), 0);
    }
}

TEST_F(MediaCommandLayer, CommandsWithUnknownWordsFailAndEmptyTheAnswer)
{
    ASSERT_EQ(send(OpenCommand(midi, "Midi")), 0);
    struct Case {
        const char* command;
        MediaError error;
    };
    const Case cases[] = {
        {"", MediaError::UnknownCommand},
        {"fly midi", MediaError::UnknownCommand},
        {"open", MediaError::MissingValue},
        {"open \"unclosed alias x", MediaError::MissingValue},
        {"open \"\" alias x", MediaError::MissingValue},
        {"open a.mid alias", MediaError::MissingValue},
        {"open a.mid as x", MediaError::UnknownWord},
        {"open a.mid alias x y", MediaError::UnknownWord},
        {"play", MediaError::MissingValue},
        {"play midi loudly", MediaError::UnknownWord},
        {"play nothere", MediaError::UnknownAlias},
        {"status midi", MediaError::MissingValue},
        {"status midi colour", MediaError::UnknownWord},
        {"status midi length now", MediaError::UnknownWord},
        {"seek midi", MediaError::MissingValue},
        {"seek midi to", MediaError::MissingValue},
        {"seek midi by 5", MediaError::UnknownWord},
        {"seek midi to five", MediaError::BadNumber},
        {"seek midi to -5", MediaError::BadNumber},
        {"seek midi to 1.5", MediaError::BadNumber},
        {"set midi time format frames", MediaError::NotSupported},
        {"set midi door open", MediaError::UnknownWord},
        {"stop midi now", MediaError::UnknownWord},
        {"close", MediaError::MissingValue},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.command);
        // The answer starts as stale so the check proves a failing command clears it rather than
        // leaving it alone.
        std::string answer = "stale";
        EXPECT_EQ(media.send(test.command, &answer), static_cast<int>(test.error));
        EXPECT_EQ(answer, "");
    }
    EXPECT_EQ(ask("status midi length"), "2800");  // still open and unharmed
}

TEST_F(MediaCommandLayer, WithoutAnAudioDeviceEveryOpenFails)
{
    // The device is shut down first because the set-up's outcome stands until shutdown;
    // setUpDevice then tries the missing driver.
    media.shutdown();
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    setUpDevice();
    EXPECT_EQ(media.device().status().availability, SoundAvailability::Unavailable);
    EXPECT_NE(media.device().status().problem.find("no audio device"), std::string::npos);
    EXPECT_EQ(send(OpenCommand(midi, "Midi")), static_cast<int>(MediaError::NoDevice));
    EXPECT_EQ(send(OpenCommand(tone, "wave")), static_cast<int>(MediaError::NoDevice));
    // The opens failed, so no alias was made and commands on it report unknown alias rather than
    // no device.
    EXPECT_EQ(send("play Midi"), static_cast<int>(MediaError::UnknownAlias));
    EXPECT_EQ(send("status wave position"), static_cast<int>(MediaError::UnknownAlias));

    // The failure is remembered until the layer is shut down; then the device is tried again.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    EXPECT_EQ(send(OpenCommand(midi, "Midi")), static_cast<int>(MediaError::NoDevice));
    media.shutdown();
    setUpDevice();
    EXPECT_EQ(send(OpenCommand(midi, "Midi")), 0);
}

TEST_F(MediaCommandLayer, MidiWithoutASoundFontCannotPlay)
{
    // The font setting is saved so it can be put back and later opens in this case work again.
    const std::string fonts = media.device().soundFonts();
    media.device().setSoundFonts((folder.path() / "missing.sf2").string());
    // With the fonts pointing at a missing file the MIDI open fails as unplayable and leaves no
    // alias.
    EXPECT_EQ(send(OpenCommand(midi, "Midi")), static_cast<int>(MediaError::CannotPlayFile));
    EXPECT_EQ(send("status Midi length"), static_cast<int>(MediaError::UnknownAlias));
    EXPECT_EQ(send(OpenCommand(tone, "wave")), 0);  // sounds still play
    media.device().setSoundFonts(fonts);
    EXPECT_EQ(send(OpenCommand(midi, "Midi")), 0);
}

TEST_F(MediaCommandLayer, ErrorCodesHaveTextsOfTheirOwn)
{
    std::vector<std::string> texts;
    // Every code from 0 to NotSupported must have a non-empty text unlike every one before it.
    for (int code = 0; code <= static_cast<int>(MediaError::NotSupported); ++code) {
        const std::string text = MediaErrorText(code);
        EXPECT_FALSE(text.empty());
        EXPECT_EQ(std::count(texts.begin(), texts.end(), text), 0) << code;
        texts.push_back(text);
    }
    // A code with no text of its own still gets a text that names the number.
    EXPECT_NE(MediaErrorText(999).find("999"), std::string::npos);
}

TEST_F(MediaCommandLayer, EachLayerHasItsOwnAliasesAndClosingOneLeavesTheOtherPlaying)
{
    ASSERT_EQ(send(OpenCommand(tone, "wave")), 0);
    ASSERT_EQ(send("play wave"), 0);
    {
        MediaCommands other;
        // Giving the second layer the same clock makes its positions follow the same hand-stepped
        // time.
        other.setClock([this] { return now; });
        // Aliases belong to one layer: wave, open in the first, is unknown to the second.
        EXPECT_EQ(other.send("status wave mode"), static_cast<int>(MediaError::UnknownAlias));
        ASSERT_EQ(other.send(OpenCommand(tone, "wave")), 0);  // the same alias, its own media
        ASSERT_EQ(other.send("play wave"), 0);
        other.shutdown();  // the audio output is shared: it must stay open for this layer
    }
    now += 500;
    // The first layer's wave still plays after the other layer shut down, its position 500 after
    // the step.
    EXPECT_EQ(ask("status wave mode"), "playing");
    EXPECT_EQ(ask("status wave position"), "500");
}
