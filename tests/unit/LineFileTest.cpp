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
    EXPECT_EQ(held.lineCount(), lines.size());
    for (std::size_t i = 0; i < std::min(held.lineCount(), lines.size()); ++i) {
        EXPECT_EQ(held.line(i).raw, lines[i].raw) << "line " << i;
        EXPECT_EQ(held.line(i).kind, lines[i].kind) << "line " << i;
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
        // A last line without its line break: cut short up to the limit, passed over beyond it.
        {"at the limit, cut short", "before\r\n" + atLimit, {LineKind::Whole, LineKind::CutShort}},
        {"one past the limit, cut short", "before\r\n" + overLimit, {LineKind::Whole, LineKind::TooLong}},
        {"far past it", "before\r\n" + huge + "\r\nafter\r\n", {LineKind::Whole, LineKind::TooLong, LineKind::Whole}},
        {"far past it, cut short", "before\r\n" + huge, {LineKind::Whole, LineKind::TooLong}},
        {"CR LF across two chunks", acrossChunks + "\r\nafter\r\n", {LineKind::Whole, LineKind::Whole}},
        {"a CR inside a long line", huge + "\rc\r\nafter\r\n", {LineKind::TooLong, LineKind::Whole}},
        {"a CR at a chunk's end inside a long line", std::string(2 * MaxLineBytes - 1, 'e') + "\ry\r\nafter\r\n",
         {LineKind::TooLong, LineKind::Whole}},
        // A held file is split 64 bytes at a time.
        {"CR LF across two 64-byte blocks", std::string(63, 'f') + "\r\nafter\r\n", {LineKind::Whole, LineKind::Whole}},
        {"an empty CR LF line across two 64-byte blocks", std::string(62, 'g') + "\n\r\nafter\r\n",
         {LineKind::Whole, LineKind::Whole, LineKind::Whole}},
        {"a CR ending a 64-byte block inside a line", std::string(63, 'h') + "\rx\r\n", {LineKind::Whole}},
        {"more line breaks than a block holds", std::string(150, '\n') + "\r\n\r\n", std::vector(152, LineKind::Whole)},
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

// The checksum's fast form, where the processor has one, must give what the table form gives for
// every length it takes over and wherever the bytes start.
TEST(LineFile, ChecksumFastFormAgreesWithTheTableFormAtAnyLengthAndAlignment)
{
    std::string bytes;
    for (int i = 0; i < 400; ++i)
        bytes += static_cast<char>((i * 131 + 7) ^ (i >> 3));
    for (std::size_t offset = 0; offset < 16; ++offset)
        for (std::size_t length = 0; length <= 300; ++length) {
            const std::string_view piece = std::string_view(bytes).substr(offset, length);
            for (const std::uint32_t state : {0xFFFFFFFFu, 0u, 0x1234ABCDu})
                ASSERT_EQ(AdvanceCrc32(state, piece), AdvanceCrc32ByTable(state, piece))
                    << "offset " << offset << ", length " << length;
        }
}

// A held file decodes its lines at once and works out its checksum state from its end: both must
// give what reading the file line by line gives, whatever follows the checksum line, and for a
// file with a byte that decoding leaves out.
TEST(LineFile, AHeldFileDecodesAndChecksAsTheLineByLineReaderDoes)
{
    const auto closed = [](const std::string& bytes) {
        return bytes + EncodeLine(ChecksumLine(ChecksumOfLines(bytes))) + "\r\n";
    };
    // The last line has blanks around it, which a reader that trims leaves out.
    const std::string lines =
        EncodeLine("agent:ace") + "\r\n" + EncodeLine(" cash:5 ") + "\r\n" + "  " + EncodeLine("x") + " \r\n";
    const struct {
        const char* name;
        std::string bytes;
        ChecksumState state;
    } cases[] = {
        {"no checksum line", lines, ChecksumState::Absent},
        {"closed", closed(lines), ChecksumState::Matches},
        {"closed, empty lines after", closed(lines) + "\r\n\n", ChecksumState::Matches},
        {"a line after the checksum line", closed(lines) + EncodeLine("more") + "\r\n", ChecksumState::Differs},
        {"changed after closing", std::string("A").append(closed(lines)), ChecksumState::Differs},
        {"an older checksum line, then a good one", closed(closed(lines)), ChecksumState::Matches},
        {"a good checksum line, then a line and a wrong one", closed(lines) + EncodeLine("checksum:00000000") + "\r\n",
         ChecksumState::Differs},
        {"the checksum line cut short", closed(lines).substr(0, closed(lines).size() - 2), ChecksumState::Absent},
        {"a byte decoding leaves out", closed(lines + std::string("\x03", 1) + EncodeLine("y") + "\r\n"),
         ChecksumState::Matches},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempHome home;
        home.write("lines", c.bytes);
        std::vector<std::string> plain;
        std::vector<std::string> trimmed;
        ChecksumCheck check;
        std::string scratch;
        ASSERT_TRUE(ReadFileLines(home.dir() / "lines", [&](const FileLine& line) {
            plain.emplace_back(PlainLine(line, scratch));
            trimmed.emplace_back(PlainLineTrimmed(line, scratch));
            check.add(line);
        }));
        EXPECT_EQ(check.state(), c.state);

        HeldLineFile held;
        ASSERT_TRUE(HoldLineFile(home.dir() / "lines", held));
        EXPECT_EQ(ChecksumStateOf(held), c.state);
        std::size_t index = 0;
        ChecksumCheck heldCheck;
        EXPECT_TRUE(VisitFileLines(home.dir() / "lines", &held, [&](const FileLine& line) {
            ASSERT_LT(index, plain.size());
            EXPECT_EQ(PlainLine(line, scratch), plain[index]) << "line " << index;
            EXPECT_EQ(PlainLineTrimmed(line, scratch), trimmed[index]) << "line " << index;
            heldCheck.add(line);
            ++index;
        }));
        EXPECT_EQ(index, plain.size());
        EXPECT_EQ(heldCheck.state(), c.state);
    }
}
