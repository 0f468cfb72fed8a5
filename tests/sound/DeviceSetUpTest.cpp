// SPDX-License-Identifier: GPL-3.0-or-later
// The audio device's set-up runs on a thread of its own and no command waits for it: a set-up that
// never returns, one that fails, and what becomes of the media opened while it ran.
#include <gtest/gtest.h>

#include <future>

#include "platform/sound/MediaCommands.h"
#include "platform/sound/SoundOutput.h"
#include "SoundTestSupport.h"

namespace {

std::string OpenCommand(const std::filesystem::path& file, const std::string& alias)
{
    return "open \"" + file.string() + "\" alias " + alias;
}

// A set-up held until the test lets it go, then answering `result`.
DeviceSetUp HeldSetUp(std::shared_future<void> letGo, DeviceSetUpResult result)
{
    return [letGo, result] {
        letGo.wait();
        return result;
    };
}

std::string Answer(MediaCommands& media, const std::string& command)
{
    std::string answer;
    EXPECT_EQ(media.send(command, &answer), 0) << command;
    return answer;
}

// A music, a click and a clock the test steps, for a sound output whose set-up the test holds.
class HeldDeviceSetUp : public ::testing::Test {
protected:
    // The sound output's set-up waits until `letGo` is set, then answers `result`.
    void Hold(SoundOutput& sound, std::promise<void>& letGo, DeviceSetUpResult result)
    {
        sound.media().setClock([this] { return now; });
        sound.media().device().setSetUp(HeldSetUp(letGo.get_future().share(), std::move(result)));
    }

    TempFolder folder;
    std::filesystem::path music = folder.write("music.mid", TempoChangeMidi());
    std::filesystem::path click = folder.write("click.wav", ToneWave(300));
    std::int64_t now = 1000;
};

} // namespace

TEST_F(HeldDeviceSetUp, OneThatNeverAnswersHoldsUpNoCommandAndIsToldOnce)
{
    std::promise<void> testOver;
    {
        SoundOutput sound;
        MediaCommands& media = sound.media();
        // Were any command to wait for this set-up, the test would never end.
        Hold(sound, testOver, {nullptr, "released"});

        sound.playWave(click);
        sound.startMusic(music);
        EXPECT_EQ(sound.musicLength(), TempoChangeMidiMs);
        EXPECT_FALSE(media.device().open());
        EXPECT_EQ(media.device().status().availability, SoundAvailability::Starting);
        EXPECT_EQ(Answer(media, "status Midi mode"), "playing");
        now += 1000;
        sound.loopMusic();
        EXPECT_EQ(Answer(media, "status Midi position"), "1000");
        EXPECT_FALSE(sound.takeUnavailableNotice());  // still starting: nothing to tell yet

        // Past the answer limit the set-up counts as failed, and the notice says why, once.
        now += MediaDevice::SetUpAnswerLimitMs;
        EXPECT_EQ(media.device().status().availability, SoundAvailability::Unavailable);
        EXPECT_EQ(sound.takeUnavailableNotice(), "Sound is unavailable: the sound system did not answer");
        EXPECT_FALSE(sound.takeUnavailableNotice());
        sound.stopMusic();
        sound.playWave(click);
    }  // gone while the set-up still hangs
    testOver.set_value();
}

TEST_F(HeldDeviceSetUp, OneThatFailsLeavesTheWaitingMediaSilentAndSaysWhy)
{
    std::promise<void> answer;
    SoundOutput sound;
    MediaCommands& media = sound.media();
    Hold(sound, answer, {nullptr, "no audio device (test)"});

    ASSERT_EQ(media.send(OpenCommand(music, "Midi")), 0);  // waits for the device
    ASSERT_EQ(media.send("play Midi"), 0);
    ASSERT_EQ(media.send(OpenCommand(click, "wave")), 0);
    ASSERT_EQ(media.send("play wave"), 0);
    answer.set_value();
    ASSERT_TRUE(media.device().waitForSetUp(20000));

    // The music plays on silently, its position following the clock, so the game's loop still
    // works; the click, whose length only the device knew, has ended.
    now += 500;
    EXPECT_EQ(Answer(media, "status Midi position"), "500");
    EXPECT_EQ(Answer(media, "status Midi mode"), "playing");
    EXPECT_EQ(Answer(media, "status wave mode"), "stopped");
    // Files opened from now on fail at once.
    EXPECT_EQ(media.send(OpenCommand(music, "again")), static_cast<int>(MediaError::NoDevice));
    EXPECT_EQ(sound.takeUnavailableNotice(), "Sound is unavailable: no audio device (test)");
    EXPECT_FALSE(sound.takeUnavailableNotice());

    // Shut down, the device is tried afresh.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    media.shutdown();
    media.device().setSetUp(&TakeSdlOutput);
    media.device().prepare(false);
    ASSERT_TRUE(media.device().waitForSetUp(20000));
    EXPECT_EQ(media.send(OpenCommand(music, "Midi")), 0);
    EXPECT_TRUE(media.device().open());
    media.shutdown();
}
