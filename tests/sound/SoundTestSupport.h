// SPDX-License-Identifier: GPL-3.0-or-later
// Shared by the sound tests: a temporary folder, files of known content, and a fixture that gives
// every test a fresh media layer on the dummy audio driver with a clock the test steps by hand.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/sound/MediaCommands.h"
#include "platform/sound/MidiWriter.h"
#include "platform/sound/SoundOutput.h"

class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    const std::filesystem::path& path() const { return m_path; }
    std::filesystem::path write(const std::string& name, const std::vector<unsigned char>& bytes) const;

private:
    std::filesystem::path m_path;
};

std::filesystem::path StagedSound(const std::string& name);  // the built id/mid folder
std::vector<unsigned char> ReadBytes(const std::filesystem::path& file);

// A MIDI file of one held note, 2 quarters at 100 beats a minute (600 ms each) and 4 quarters at
// 150 (400 ms each): 2800 ms. The second tempo sits in the note track, not the first one.
std::vector<unsigned char> TempoChangeMidi();
constexpr std::int64_t TempoChangeMidiMs = 2800;

// A 16-bit mono PCM WAV of a quiet tone, `ms` long at 22050 Hz.
std::vector<unsigned char> ToneWave(int ms);

// Runs each test against a fresh media layer: the dummy audio driver set up before the test starts,
// a hand-stepped clock, the sound output's own command layer behind the sound routines. Cleans
// everything up afterwards.
class MediaFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    std::string ask(const std::string& command);  // the answer of a command that must succeed
    int send(const std::string& command);
    // Sets the device up with the audio driver of the environment now and waits until it has
    // ended (opened or failed).
    void setUpDevice();

    std::int64_t now = 100000;
    TempFolder folder;
    SoundOutput sound;
    MediaCommands& media = sound.media();
};
