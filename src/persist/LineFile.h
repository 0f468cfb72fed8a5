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
#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "persist/Crc32.h"
#include "persist/LineCodec.h"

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
    // The checksum of every line before this one. A held file (below) works it out only for the
    // lines that can be checksum lines (MayBeChecksumLine), the only ones ChecksumCheck reads it
    // of; HeldLineFile::checksumBefore gives it for any line.
    std::uint32_t checksumBefore = 0;
    // The plain text of `raw`, byte for byte, when the reader decoded the whole file at once (a held
    // file of which decoding leaves no byte out); null otherwise. PlainLine reads it either way.
    const char* plain = nullptr;
    // Whether the line can be a checksum line (MayBeChecksumLine), told once by whoever hands the
    // line over, for the readers and ChecksumCheck alike.
    bool mayBeChecksum = false;
};

constexpr std::string_view ChecksumKey = "checksum:";

// Whether a raw line is the scrambled form of a line starting with `key`, without decoding it.
constexpr bool IsScrambledKey(std::string_view raw, std::string_view key)
{
    if (raw.size() < key.size())
        return false;
    for (std::size_t at = 0; at < key.size(); ++at)
        if (static_cast<unsigned char>(raw[at]) != static_cast<unsigned char>(key[at]) + CodecOffset)
            return false;
    return true;
}

// Whether a line can be a checksum line: whole, and starting with the scrambled ChecksumKey. The
// plain text, where there is one, tells the same, and is what the reader goes on to read anyway.
constexpr bool MayBeChecksumLine(const FileLine& line)
{
    if (line.kind != LineKind::Whole)
        return false;
    if (line.plain)
        return std::string_view(line.plain, line.raw.size()).starts_with(ChecksumKey);
    return IsScrambledKey(line.raw, ChecksumKey);
}

// Hands every line of the file to `visit` in order; false when the file cannot be opened.
bool ReadFileLines(const std::filesystem::path& path, const std::function<void(const FileLine&)>& visit);

// The largest file a reader holds whole; a larger one is read piece by piece.
constexpr std::size_t MaxHeldFileBytes = 16 * 1024 * 1024;

// Whether a held file is decoded as a whole as well, for a reader of everything it holds, or only
// split, for one that looks at no more than what it says of itself.
enum class HeldText {
    Scrambled,
    Decoded,
};

// Bytes that a held file reads and decodes straight over: unlike a vector's, they are not cleared
// first, which for a save file costs as much as reading it.
class HeldBytes {
public:
    char* data() { return m_data.get(); }
    const char* data() const { return m_data.get(); }
    std::size_t size() const { return m_size; }
    // Keeps the bytes there are up to `size`; bytes beyond them are left as they come.
    void resize(std::size_t size)
    {
        if (size > m_capacity) {
            std::unique_ptr<char[]> grown(new char[size]);
            if (m_size > 0)
                std::memcpy(grown.get(), m_data.get(), m_size);
            m_data = std::move(grown);
            m_capacity = size;
        }
        m_size = size;
    }
    void clear() { m_size = 0; }
    // Room for `size` bytes after the bytes there are, kept until the bytes are resized past them.
    char* spare(std::size_t size)
    {
        const std::size_t held = m_size;
        resize(held + size);
        m_size = held;
        return m_data.get() + held;
    }

private:
    std::unique_ptr<char[]> m_data;
    std::size_t m_size = 0;
    std::size_t m_capacity = 0;
};

// A line file read once and held with its lines split, for a reader that looks at the same file
// twice (what the file says of itself, then what it holds) without reading or splitting it again.
// The bytes are held as the checksum sees them, each line followed by one LF (a CR before it
// dropped), so that the checksum up to any line is one run over them, worked out only when asked
// for; and when no byte would be left out, they are decoded once as a whole. Of each line only
// where it ends is kept: a load's buffers stay small enough for the heap to give them again
// without asking the system for fresh pages.
struct HeldLineFile {
    HeldLineFile() = default;
    HeldLineFile(const HeldLineFile&) = delete;
    HeldLineFile& operator=(const HeldLineFile&) = delete;

    bool opened = false;
    HeldBytes bytes;
    bool decoded = false;

    std::size_t lineCount() const { return m_lineCount; }
    // What a visit of the lines reads of the file, copied out once: a reader's stores into its own
    // buffers could be stores into these fields as far as the compiler knows, which would then be
    // loaded again for every line.
    struct Lines {
        const std::uint32_t* ends;
        std::size_t count;
        const char* bytes;
        const char* plain;     // null when the file is not decoded
        std::size_t cutShort;  // the index of the line cut short; `count` when none is

        // Line `index`, which starts at `start`, as ReadFileLines hands it over (but see FileLine);
        // `raw` points into the held bytes, `plain` into the decoded bytes when the file is decoded.
        // Whether it can be a checksum line is told only when `checksumFacts`.
        FileLine line(std::size_t index, std::size_t start, bool checksumFacts = true) const
        {
            const std::size_t size = ends[index] - start;
            // A line held longer than the limit is one ReadFileLines passed over; only the last
            // line can be cut short.
            FileLine line;
            line.kind = size > MaxLineBytes ? LineKind::TooLong
                : index == cutShort         ? LineKind::CutShort
                                            : LineKind::Whole;
            line.raw = std::string_view(bytes + start, line.kind == LineKind::TooLong ? 0 : size);
            if (plain)
                line.plain = plain + start;
            line.mayBeChecksum = checksumFacts && MayBeChecksumLine(line);
            return line;
        }
        std::size_t start(std::size_t index) const { return index == 0 ? 0 : ends[index - 1] + 1; }
    };
    Lines lines() const
    {
        return {m_lineEnds.get(), m_lineCount, bytes.data(), decoded ? m_plain : nullptr,
                m_lastCutShort ? m_lineCount - 1 : m_lineCount};
    }
    // Line `index` as ReadFileLines hands it over (but see FileLine).
    FileLine line(std::size_t index) const
    {
        const Lines all = lines();
        return all.line(index, all.start(index));
    }

    // The checksum of every line before line `index`, as ReadFileLines gives it. Asked for line by
    // line in order, it passes over each byte once.
    std::uint32_t checksumBefore(std::size_t index) const;

private:
    friend bool HoldLineFile(const std::filesystem::path& path, HeldLineFile& held, HeldText text);
    // Splits the `size` bytes read into `bytes` into its lines.
    void splitLines(std::size_t size);
    // Gives m_lineEnds room for `room` ends, keeping the first `kept`.
    void growLineEnds(std::size_t room, std::size_t kept);
    // Decodes the split bytes as a whole.
    void decodeLines();

    // `bytes` decoded, when `decoded`: in the same block as they are, just after them, so that a
    // load asks the heap for one block per file.
    const char* m_plain = nullptr;
    // Where the LF after each line is in `bytes`: the first m_lineCount of m_lineRoom entries. Kept
    // in a plain block rather than a vector, so that the split writes them with no check each.
    std::unique_ptr<std::uint32_t[]> m_lineEnds;
    std::size_t m_lineCount = 0;
    std::size_t m_lineRoom = 0;
    bool m_lastCutShort = false;             // the file ends inside its last line
    mutable std::size_t m_checksummed = 0;  // how many bytes m_checksum covers
    mutable std::uint32_t m_checksum = 0xFFFFFFFFu;
};
// Reads the file at `path` whole into `held`. False when it is larger than MaxHeldFileBytes: it is
// then not held, and is read with ReadFileLines. A file that cannot be opened is held unopened.
bool HoldLineFile(const std::filesystem::path& path, HeldLineFile& held, HeldText text = HeldText::Decoded);

// What a held file's lines tell of the checksum as they are visited.
enum class HeldChecksum {
    ByLine,   // each line as ReadFileLines hands it over, mayBeChecksum and checksumBefore set
    AtTheEnd, // neither set: the reader asks ChecksumStateOf once it has read the file
};

// Hands the lines of `held` when it is set, or else those of the file at `path`, to `visit`;
// false when the file could not be opened.
template <HeldChecksum Checksum = HeldChecksum::ByLine, typename Visit>
bool VisitFileLines(const std::filesystem::path& path, const HeldLineFile* held, Visit&& visit)
{
    if (!held)
        return ReadFileLines(path, visit);
    const HeldLineFile::Lines lines = held->lines();
    for (std::size_t index = 0, start = 0; index < lines.count; start = lines.ends[index] + 1, ++index) {
        FileLine line = lines.line(index, start, Checksum == HeldChecksum::ByLine);
        if (line.mayBeChecksum)
            line.checksumBefore = held->checksumBefore(index);
        visit(static_cast<const FileLine&>(line));
    }
    return held->opened;
}

// The plain text of a line: what the held file decoded, or else `raw` decoded into `scratch`.
inline std::string_view PlainLine(const FileLine& line, std::string& scratch)
{
    if (line.plain)
        return {line.plain, line.raw.size()};
    DecodeLineInto(scratch, line.raw);
    return scratch;
}
// The same for `raw` without the blanks at either end. (Decoded, a blank is a control byte: the
// blanks of the plain text are not these.)
std::string_view PlainLineTrimmed(const FileLine& line, std::string& scratch);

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
    // The lines not yet checksummed, each with a LF as the checksum sees them: gathered and passed
    // to the checksum some kilobytes at a time, where its fast form pays, not line by line.
    void checksumWaiting();

    std::string m_bytes;
    std::string m_waiting;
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
    void add(const FileLine& line)
    {
        if (line.mayBeChecksum) {
            addChecksumLine(line);
            return;
        }
        // Nothing but empty lines may follow the checksum line: anything else is not covered by it.
        if (m_state != ChecksumState::Absent && (line.kind != LineKind::Whole || !line.raw.empty()))
            m_state = ChecksumState::Differs;
    }
    ChecksumState state() const { return m_state; }

private:
    void addChecksumLine(const FileLine& line);

    ChecksumState m_state = ChecksumState::Absent;
    std::string m_plain;
};

// The ChecksumCheck of all the lines of a held file, from its last checksum line on.
ChecksumState ChecksumStateOf(const HeldLineFile& held);

// What a reader reports for a checksum that does not match.
constexpr std::string_view ChecksumProblem = "its lines do not match its checksum: the file was changed after the game wrote it";
// What a reader reports for a line it did not take in.
std::string TooLongProblem();
