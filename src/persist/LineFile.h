// SPDX-License-Identifier: GPL-3.0-or-later
// Reading the game's line files (agent, mask and sold-files lists) piece by piece, whatever their
// size: a line is handed over whole when it is at most MaxLineBytes long, and a longer one, which
// no save of the game ever holds, is passed over without being held. Every line comes with the
// checksum of all the lines before it, so a reader can test a checksum line where it meets one.
// The checksum line itself ("checksum:" + eight hex digits, CRC-32 over each raw line and a LF)
// closes the agent and mask files; files written before it existed simply have none.
#pragma once
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The longest raw line a reader takes in, without its line end.
constexpr std::size_t MaxLineBytes = 64 * 1024;

enum class LineKind {
    Whole,     // ended by a line break, at most MaxLineBytes long
    TooLong,   // longer than MaxLineBytes: `raw` is empty, the line was skipped unread
    CutShort,  // the file ends inside this line
};

struct FileLine {
    std::string_view raw;  // the scrambled bytes without CR LF
    LineKind kind = LineKind::Whole;
    std::uint32_t checksumBefore = 0;  // of every line before this one
};

// Hands every line of the file to `visit` in order; false when the file cannot be opened.
bool ReadFileLines(const std::filesystem::path& path, const std::function<void(const FileLine&)>& visit);

// The largest file a reader holds whole; a larger one is read piece by piece.
constexpr std::size_t MaxHeldFileBytes = 16 * 1024 * 1024;

// A line file read once and held with its lines split and checksummed, for a reader that looks at
// the same file twice (what the file says of itself, then what it holds) without reading, splitting
// or checksumming it again.
struct HeldLineFile {
    HeldLineFile() = default;
    HeldLineFile(const HeldLineFile&) = delete;
    HeldLineFile& operator=(const HeldLineFile&) = delete;

    bool opened = false;
    std::vector<FileLine> lines;  // as ReadFileLines hands them over; `raw` points into `bytes`
    std::vector<char> bytes;
};
// Reads the file at `path` whole into `held`. False when it is larger than MaxHeldFileBytes: it is
// then not held, and is read with ReadFileLines. A file that cannot be opened is held unopened.
bool HoldLineFile(const std::filesystem::path& path, HeldLineFile& held);
// Hands the lines of `held` when it is set, or else those of the file at `path`, to `visit`;
// false when the file could not be opened.
bool VisitFileLines(const std::filesystem::path& path, const HeldLineFile* held,
                    const std::function<void(const FileLine&)>& visit);

// CRC-32 (the common reflected form), kept up to date piece by piece.
class Crc32 {
public:
    void add(std::string_view bytes);
    std::uint32_t value() const { return m_state ^ 0xFFFFFFFFu; }

private:
    std::uint32_t m_state = 0xFFFFFFFFu;
};

constexpr std::string_view ChecksumKey = "checksum:";

// The bytes of a scrambled file written line by line into one buffer, with the checksum of its
// lines kept as each is added, so that closing the file takes no second pass over it.
class ScrambledFile {
public:
    void reserve(std::size_t bytes) { m_bytes.reserve(bytes); }
    // Appends the plain line `key` + `value`, scrambled, then LineEnd.
    void addLine(std::string_view key, std::string_view value = {});
    // Appends the checksum line over every line so far.
    void addChecksumLine();
    std::string take() { return std::move(m_bytes); }

private:
    std::string m_bytes;
    Crc32 m_crc;
};

// The plain checksum line of `checksum`.
std::string ChecksumLine(std::uint32_t checksum);
// The value of a plain "checksum:" line; empty for any other line or a damaged value.
std::optional<std::uint32_t> ReadChecksumLine(std::string_view plainLine);
// The checksum of the lines of file bytes, each as the reader sees it (CR LF dropped).
std::uint32_t ChecksumOfLines(std::string_view bytes);
// Appends the scrambled checksum line over the lines of `bytes` so far, and its CR LF.
void AppendChecksumLine(std::string& bytes);

enum class ChecksumState {
    Absent,   // no checksum line: a file written before they existed, or cut before its end
    Matches,
    Differs,  // changed lines, or lines after the checksum line
};

// Follows a file's lines to tell whether its last checksum line covers them: it must match every
// line before it and be followed by nothing but empty lines.
class ChecksumCheck {
public:
    void add(const FileLine& line);
    ChecksumState state() const { return m_state; }

private:
    ChecksumState m_state = ChecksumState::Absent;
    std::string m_plain;
};

// Whether a raw line is the scrambled form of a line starting with `key`, without decoding it.
bool IsScrambledKey(std::string_view raw, std::string_view key);

// What a reader reports for a checksum that does not match.
constexpr std::string_view ChecksumProblem = "its lines do not match its checksum: the file was changed after the game wrote it";
// What a reader reports for a line it did not take in.
std::string TooLongProblem();
