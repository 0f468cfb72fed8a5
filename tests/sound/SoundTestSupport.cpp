// SPDX-License-Identifier: GPL-3.0-or-later
#include "SoundTestSupport.h"

#include <cstdlib>
#include <fstream>
#include <random>


TempFolder::TempFolder()
{
    std::random_device seed;
    // Two random numbers make the folder name, so each instance gets its own directory.
    m_path = std::filesystem::temp_directory_path() / ("corvexis-sound-" + std::to_string(seed()) + std::to_string(seed()));
    std::filesystem::create_directories(m_path);
}

TempFolder::~TempFolder()
{
    // Removal errors are swallowed, so the destructor never throws.
    std::error_code ignored;
    std::filesystem::remove_all(m_path, ignored);
}

std::filesystem::path TempFolder::write(const std::string& name, const std::vector<unsigned char>& bytes) const
{
    const std::filesystem::path file = m_path / name;
    // A failed write marks the test failed but still returns the path.
    EXPECT_TRUE(WriteBinaryFile(file, bytes));
    return file;
}

std::filesystem::path StagedSound(const std::string& name)
{
    return std::filesystem::path(CORVEXIS_TEST_ASSET_DIR) / "mid" / name;
}

std::vector<unsigned char> ReadBytes(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    // A missing file gives an empty vector, because the stream reads nothing.
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// 960 ticks at 600000 us a quarter take 1200 ms. The remaining 1920 ticks to the note's end at
// 2880 run at 400000, which adds 1600 ms, for 2800 ms in all.
std::vector<unsigned char> TempoChangeMidi()
{
    MidiTrack conductor;
    conductor.tempo(0, 600000);
    MidiTrack notes;
    notes.program(0, 0, 48);
    notes.note(0, 6 * 480, 0, 60, 100);
    notes.tempo(2 * 480, 400000);
    return MidiFileBytes(480, {conductor, notes});
}

// Mono 16-bit 22050 Hz square wave of amplitude 3000. Its sign flips every 25 frames, so one cycle
// is 50 frames, which is 441 Hz. For example, 1500 ms gives 33075 frames.
std::vector<unsigned char> ToneWave(int ms)
{
    constexpr std::uint32_t Rate = 22050;
    const std::uint32_t frames = Rate * static_cast<std::uint32_t>(ms) / 1000;
    std::vector<unsigned char> file;
    file.reserve(44 + frames * 2);
    auto put = [&file](std::uint32_t value, int bytes) {
        for (int i = 0; i < bytes; ++i)
            file.push_back(static_cast<unsigned char>((value >> (8 * i)) & 0xFF));
    };
    auto tag = [&file](const char* text) { file.insert(file.end(), text, text + 4); };
    tag("RIFF");
    put(36 + frames * 2, 4);
    tag("WAVE");
    tag("fmt ");
    put(16, 4);
    put(1, 2);
    put(1, 2);
    put(Rate, 4);
    put(Rate * 2, 4);
    put(2, 2);
    put(16, 2);
    tag("data");
    put(frames * 2, 4);
    for (std::uint32_t i = 0; i < frames; ++i)
        put(static_cast<std::uint16_t>(static_cast<std::int16_t>((i / 25) % 2 ? 3000 : -3000)), 2);
    return file;
}

void MediaFixture::SetUp()
{
    // The dummy driver avoids a real device. The clock reads the fixture's now, so media positions
    // move only when a test advances now.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    media.setClock([this] { return now; });
    setUpDevice();
}

void MediaFixture::setUpDevice()
{
    media.device().prepare(false);
    ASSERT_TRUE(media.device().waitForSetUp(20000)) << "the audio device set-up did not end";
}

void MediaFixture::TearDown()
{
    media.shutdown();
}

std::string MediaFixture::ask(const std::string& command)
{
    std::string answer;
    const int code = media.send(command, &answer);
    // A nonzero code is reported with its text, and the answer is still returned.
    EXPECT_EQ(code, 0) << command << ": " << MediaErrorText(code);
    return answer;
}

int MediaFixture::send(const std::string& command)
{
    return media.send(command);
}
