// SPDX-License-Identifier: GPL-3.0-or-later
// The line reader under the agent, mask and sold-files readers: lines split at LF with CR dropped
// wherever the chunks of the file break, lines past the limit passed over, and the checksum of the
// lines before each line kept right across them.
#include <gtest/gtest.h>

#include <algorithm>

#include "persist/LineFile.h"
#include "TempHome.h"

namespace {

struct ReadLine {
    std::string raw;
    LineKind kind;
    std::uint32_t checksumBefore;
};

// The lines of `bytes` as a file read piece by piece hands them over; the same file read whole and
// held must give the same lines.
std::vector<ReadLine> ReadAll(const TempHome& home, const std::string& bytes)
{
    home.write("lines", bytes);
    std::vector<ReadLine> lines;
    EXPECT_TRUE(ReadFileLines(home.dir() / "lines", [&lines](const FileLine& line) {
        lines.push_back({std::string(line.raw), line.kind, line.checksumBefore});
    }));
    HeldLineFile held;
    EXPECT_TRUE(HoldLineFile(home.dir() / "lines", held));
    EXPECT_TRUE(held.opened);
    EXPECT_EQ(held.lines.size(), lines.size());
    for (std::size_t i = 0; i < std::min(held.lines.size(), lines.size()); ++i) {
        EXPECT_EQ(held.lines[i].raw, lines[i].raw) << "line " << i;
        EXPECT_EQ(held.lines[i].kind, lines[i].kind) << "line " << i;
        EXPECT_EQ(held.checksumBefore(i), lines[i].checksumBefore) << "line " << i;
    }
    return lines;
}

} // namespace

TEST(LineFile, SplitsWholeLongAndCutLinesAndKeepsTheChecksumAcrossThem)
{
    const std::string atLimit(MaxLineBytes, 'a');
    const std::string overLimit(MaxLineBytes + 1, 'b');
    const std::string huge(3 * MaxLineBytes + 17, 'c');  // over several chunks
    // A CR LF that falls exactly across the edge of a 64 KB chunk of the file.
    const std::string acrossChunks(MaxLineBytes - 1, 'd');
    const struct {
        const char* name;
        std::string bytes;
        std::vector<LineKind> kinds;
    } cases[] = {
        {"CR LF and LF", "one\r\ntwo\nthree\r\n", {LineKind::Whole, LineKind::Whole, LineKind::Whole}},
        {"cut short", "one\r\ntw", {LineKind::Whole, LineKind::CutShort}},
        {"empty lines", "\r\n\r\nx\r\n", {LineKind::Whole, LineKind::Whole, LineKind::Whole}},
        {"at the limit", atLimit + "\r\nafter\r\n", {LineKind::Whole, LineKind::Whole}},
        {"one past the limit", overLimit + "\r\nafter\r\n", {LineKind::TooLong, LineKind::Whole}},
        {"far past it", "before\r\n" + huge + "\r\nafter\r\n", {LineKind::Whole, LineKind::TooLong, LineKind::Whole}},
        {"far past it, cut short", "before\r\n" + huge, {LineKind::Whole, LineKind::TooLong}},
        {"CR LF across two chunks", acrossChunks + "\r\nafter\r\n", {LineKind::Whole, LineKind::Whole}},
        {"a CR inside a long line", huge + "\rc\r\nafter\r\n", {LineKind::TooLong, LineKind::Whole}},
        {"a CR at a chunk's end inside a long line", std::string(2 * MaxLineBytes - 1, 'e') + "\ry\r\nafter\r\n",
         {LineKind::TooLong, LineKind::Whole}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempHome home;
        const std::vector<ReadLine> lines = ReadAll(home, c.bytes);
        ASSERT_EQ(lines.size(), c.kinds.size());
        std::size_t start = 0;  // where each line starts in the file
        for (std::size_t i = 0; i < lines.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(lines[i].kind, c.kinds[i]);
            // The checksum before a line is the one of the file's bytes up to it, as the writer
            // works it out: the reader counts a skipped line in full.
            EXPECT_EQ(lines[i].checksumBefore, ChecksumOfLines(std::string_view(c.bytes).substr(0, start)));
            const std::size_t end = c.bytes.find('\n', start);
            std::string whole = c.bytes.substr(start, end == std::string::npos ? std::string::npos : end - start);
            if (c.kinds[i] == LineKind::Whole && whole.ends_with('\r'))
                whole.pop_back();
            EXPECT_EQ(lines[i].raw, c.kinds[i] == LineKind::TooLong ? std::string() : whole);
            start = end == std::string::npos ? c.bytes.size() : end + 1;
        }
    }
}

TEST(LineFile, AMissingFileOrAFolderCannotBeRead)
{
    TempHome home;
    EXPECT_FALSE(ReadFileLines(home.dir() / "missing", [](const FileLine&) {}));
    EXPECT_FALSE(ReadFileLines(home.dir() / "saved", [](const FileLine&) {}));
    for (const char* name : {"missing", "saved"}) {
        HeldLineFile held;
        EXPECT_TRUE(HoldLineFile(home.dir() / name, held));
        EXPECT_FALSE(held.opened);
        EXPECT_FALSE(VisitFileLines(home.dir() / name, &held, [](const FileLine&) {}));
    }
}

// The checksum takes eight bytes at a time: every length and every split into pieces must give
// what one byte at a time gives, and the common check value of CRC-32.
TEST(LineFile, ChecksumAgreesWithTheBytewiseFormWhateverThePieces)
{
    const auto bytewise = [](std::string_view bytes) {
        std::uint32_t crc = 0xFFFFFFFFu;
        for (const char c : bytes) {
            crc ^= static_cast<unsigned char>(c);
            for (int bit = 0; bit < 8; ++bit)
                crc = (crc & 1u) ? (crc >> 1) ^ 0xEDB88320u : crc >> 1;
        }
        return crc ^ 0xFFFFFFFFu;
    };
    Crc32 check;
    check.add("123456789");
    EXPECT_EQ(check.value(), 0xCBF43926u);
    EXPECT_EQ(Crc32().value(), 0u);

    std::string bytes;
    for (int i = 0; i < 61; ++i)
        bytes += static_cast<char>((i * 97 + 13) & 0xFF);
    for (std::size_t length = 0; length <= bytes.size(); ++length) {
        const std::string_view whole = std::string_view(bytes).substr(0, length);
        for (const std::size_t split : {std::size_t{0}, std::size_t{1}, std::size_t{3}, std::size_t{8}, length / 2}) {
            if (split > length)
                continue;
            Crc32 crc;
            crc.add(whole.substr(0, split));
            crc.add(whole.substr(split));
            EXPECT_EQ(crc.value(), bytewise(whole)) << "length " << length << ", split at " << split;
        }
    }
}
