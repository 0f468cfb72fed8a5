// SPDX-License-Identifier: GPL-3.0-or-later
#include "persist/LineFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <vector>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

#include "core/Text.h"
#include "persist/AtomicFile.h"
#include "persist/LineCodec.h"

namespace {

constexpr std::size_t ChunkBytes = 64 * 1024;
constexpr int ChecksumDigits = 8;

// Collects the lines of a file as its chunks arrive. A line that outgrows the limit is no longer
// held: its bytes only go on into the checksum, up to its line break.
class LineSplitter {
public:
    explicit LineSplitter(const std::function<void(const FileLine&)>& visit) : m_visit(visit) {}

    void add(std::string_view data)
    {
        while (!data.empty()) {
            const std::size_t lineBreak = data.find('\n');
            // A line that lies whole inside this chunk is handed over where it lies, uncopied.
            if (!m_tooLong && m_line.empty() && lineBreak != std::string_view::npos && lineBreak <= MaxLineBytes + 1) {
                endLine(data.substr(0, lineBreak), LineKind::Whole);
                data.remove_prefix(lineBreak + 1);
                continue;
            }
            const std::string_view piece = data.substr(0, lineBreak);
            if (m_tooLong)
                skipPiece(piece, lineBreak != std::string_view::npos);
            else
                holdPiece(piece);
            if (lineBreak == std::string_view::npos)
                return;
            if (!m_tooLong)
                endHeldLine(LineKind::Whole);
            else
                endSkippedLine();
            data.remove_prefix(lineBreak + 1);
        }
    }

    // The file ended: a line without its line break was cut short.
    void finish()
    {
        if (m_tooLong)
            endSkippedLine();
        else if (!m_line.empty())
            endHeldLine(LineKind::CutShort);
    }

private:
    void holdPiece(std::string_view piece)
    {
        m_line.append(piece);
        // One byte more than the limit may still be the CR before the line break.
        if (m_line.size() <= MaxLineBytes + 1)
            return;
        m_tooLong = true;
        m_pendingCr = m_line.back() == '\r';
        if (m_pendingCr)
            m_line.pop_back();
        m_before = m_crc.value();
        m_crc.add(m_line);
        std::string().swap(m_line);
    }

    void skipPiece(std::string_view piece, bool endsLine)
    {
        if (m_pendingCr && !piece.empty()) {
            m_crc.add("\r");
            m_pendingCr = false;
        }
        if (!piece.empty() && piece.back() == '\r') {
            piece.remove_suffix(1);
            m_pendingCr = !endsLine;
        }
        m_crc.add(piece);
    }

    void endHeldLine(LineKind kind)
    {
        endLine(m_line, kind);
        m_line.clear();
    }

    void endLine(std::string_view line, LineKind kind)
    {
        if (kind == LineKind::Whole && !line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        if (line.size() > MaxLineBytes) {
            m_before = m_crc.value();
            m_crc.add(line);
            endSkippedLine();
            return;
        }
        FileLine visited{line, kind, m_crc.value()};
        visited.mayBeChecksum = MayBeChecksumLine(visited);
        m_visit(visited);
        m_crc.add(line);
        m_crc.add("\n");
    }

    void endSkippedLine()
    {
        m_visit(FileLine{{}, LineKind::TooLong, m_before});
        m_crc.add("\n");
        m_tooLong = false;
        m_pendingCr = false;
    }

    const std::function<void(const FileLine&)>& m_visit;
    Crc32 m_crc;
    std::uint32_t m_before = 0;  // the checksum before the line being skipped
    std::string m_line;
    bool m_tooLong = false;
    bool m_pendingCr = false;
};

// The line breaks and CRs among the 64 bytes of a buffer from `at` (fewer at its end), a bit for
// each: the split looks at a file a block at a time, with the processor's wide compares where it
// has them, instead of searching again for every line.
struct BlockBytes {
    static constexpr std::size_t Size = 64;

    std::uint64_t lineFeeds = 0;
    std::uint64_t carriageReturns = 0;

    BlockBytes(const char* at, std::size_t available)
    {
#ifdef __SSE2__
        if (available >= Size) {
            const __m128i lineFeed = _mm_set1_epi8('\n');
            const __m128i carriageReturn = _mm_set1_epi8('\r');
            for (int part = 0; part < 4; ++part) {
                const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at + 16 * part));
                const auto lf = static_cast<std::uint32_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(bytes, lineFeed)));
                const auto cr = static_cast<std::uint32_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(bytes, carriageReturn)));
                lineFeeds |= std::uint64_t{lf} << (16 * part);
                carriageReturns |= std::uint64_t{cr} << (16 * part);
            }
            return;
        }
#endif
        const std::size_t count = std::min(Size, available);
        for (std::size_t i = 0; i < count; ++i) {
            lineFeeds |= std::uint64_t{at[i] == '\n'} << i;
            carriageReturns |= std::uint64_t{at[i] == '\r'} << i;
        }
    }
};

// Moves `size` bytes down from `from` to `to` (`to` before `from`, the two may overlap). A line
// is mostly shorter than 32 bytes: two loads, first and last (which may overlap), then two stores
// move it without a call.
void MoveLineDown(char* to, const char* from, std::size_t size)
{
    const auto moveAsTwo = [&]<typename Word>(Word head, Word tail) {
        std::memcpy(&head, from, sizeof(Word));
        std::memcpy(&tail, from + size - sizeof(Word), sizeof(Word));
        std::memcpy(to, &head, sizeof(Word));
        std::memcpy(to + size - sizeof(Word), &tail, sizeof(Word));
    };
#ifdef __SSE2__
    if (size >= 16 && size <= 32) {
        const __m128i head = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from));
        const __m128i tail = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + size - 16));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(to), head);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(to + size - 16), tail);
        return;
    }
#endif
    if (size >= 8 && size < 16)
        moveAsTwo(std::uint64_t{}, std::uint64_t{});
    else if (size >= 4 && size < 8)
        moveAsTwo(std::uint32_t{}, std::uint32_t{});
    else
        std::memmove(to, from, size);
}

} // namespace

// Splits the `size` bytes read into `bytes` into its lines, in place: each line is moved down over
// the line ends before it and followed by one LF, so that the bytes become what the checksum runs
// over. The lines, their kinds and the CR dropped are those LineSplitter gives a file read in one
// piece.
void HeldLineFile::splitLines(std::size_t size)
{
    bytes.resize(size + 1);  // room for the LF after a last line without one
    char* const data = bytes.data();
    std::size_t from = 0;
    std::size_t to = 0;
    std::size_t count = 0;
    // Whether the byte before the block is a CR.
    std::uint64_t crBefore = 0;
    // The lines ended by a line break, a CR before it dropped. One kept longer than MaxLineBytes
    // is one LineSplitter passes over, which HeldLineFile::line tells from its length. The bits of
    // a block are taken before its lines move: a line moves only over bytes before its own end.
    for (std::size_t block = 0; block < size; block += BlockBytes::Size) {
        const BlockBytes found(data + block, size - block);
        // A block ends at most 64 lines.
        if (m_lineRoom - count < BlockBytes::Size)
            growLineEnds(std::max({2 * m_lineRoom, count + BlockBytes::Size, size / 16 + BlockBytes::Size}), count);
        std::uint32_t* const ends = m_lineEnds.get();
        // A bit for each line break right after a CR.
        const std::uint64_t crLineFeeds = found.lineFeeds & ((found.carriageReturns << 1) | crBefore);
        crBefore = found.carriageReturns >> (BlockBytes::Size - 1);
        for (std::uint64_t breaks = found.lineFeeds; breaks != 0; breaks &= breaks - 1) {
            const auto bit = static_cast<unsigned>(__builtin_ctzll(breaks));
            const std::size_t end = block + bit;
            const std::size_t kept = end - from - ((crLineFeeds >> bit) & 1);
            MoveLineDown(data + to, data + from, kept);
            data[to + kept] = '\n';
            ends[count++] = static_cast<std::uint32_t>(to + kept);
            to += kept + 1;
            from = end + 1;
        }
    }
    // A last line without one: cut short, or too long before the end came, when it is passed over
    // as it was read, a last CR with it.
    if (from < size) {
        std::size_t kept = size - from;
        if (kept > MaxLineBytes + 1 && data[size - 1] == '\r')
            --kept;
        MoveLineDown(data + to, data + from, kept);
        data[to + kept] = '\n';
        if (m_lineRoom == count)
            growLineEnds(count + 1, count);
        m_lineEnds[count++] = static_cast<std::uint32_t>(to + kept);
        m_lastCutShort = kept <= MaxLineBytes;
        to += kept + 1;
    }
    m_lineCount = count;
    bytes.resize(to);
}

void HeldLineFile::growLineEnds(std::size_t room, std::size_t kept)
{
    std::unique_ptr<std::uint32_t[]> grown(new std::uint32_t[room]);
    if (kept > 0)
        std::memcpy(grown.get(), m_lineEnds.get(), kept * sizeof(std::uint32_t));
    m_lineEnds = std::move(grown);
    m_lineRoom = room;
}

// Decodes the held bytes as a whole when decoding leaves none of them out (the line ends among
// them decode too, and are never looked at).
void HeldLineFile::decodeLines()
{
    const std::size_t size = bytes.size();
    auto* plain = reinterpret_cast<unsigned char*>(bytes.spare(size));  // first: it may move the bytes
    m_plain = reinterpret_cast<const char*>(plain);
    const auto* raw = reinterpret_cast<const unsigned char*>(bytes.data());
    // One pass decodes and finds the least byte: a save's file decodes whole, and a file that does
    // not simply has its decoded bytes left unused.
    unsigned char least = 255;
    for (std::size_t at = 0; at < size; ++at) {
        least = std::min(least, raw[at]);
        plain[at] = static_cast<unsigned char>(raw[at] - CodecOffset);
    }
    decoded = size == 0 || least >= CodecOffset;
}

bool ReadFileLines(const std::filesystem::path& path, const std::function<void(const FileLine&)>& visit)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat info {};
    if (::fstat(fd, &info) != 0 || S_ISDIR(info.st_mode)) {
        ::close(fd);
        return false;
    }
    LineSplitter lines(visit);
    std::vector<char> chunk(ChunkBytes);
    for (;;) {
        const ssize_t got = ::read(fd, chunk.data(), chunk.size());
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            break;  // the end, or a read error: the lines so far are what the file gives
        lines.add(std::string_view(chunk.data(), static_cast<std::size_t>(got)));
    }
    ::close(fd);
    lines.finish();
    return true;
}

bool HoldLineFile(const std::filesystem::path& path, HeldLineFile& held, HeldText text)
{
    held.opened = false;
    held.m_lineCount = 0;
    held.m_lastCutShort = false;
    held.bytes.clear();
    held.m_plain = nullptr;
    held.decoded = false;
    held.m_checksummed = 0;
    held.m_checksum = 0xFFFFFFFFu;
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return true;
    struct stat info {};
    if (::fstat(fd, &info) != 0 || S_ISDIR(info.st_mode)) {
        ::close(fd);
        return true;
    }
    if (static_cast<std::uintmax_t>(info.st_size) > MaxHeldFileBytes) {
        ::close(fd);
        return false;
    }
    // One byte more than the size: a file that grew since is read on to its end all the same. A
    // file to decode is given room for its decoded bytes after it from the start.
    const auto fileSize = static_cast<std::size_t>(info.st_size);
    if (text == HeldText::Decoded)
        held.bytes.spare(2 * (fileSize + 1));
    held.bytes.resize(fileSize + 1);
    std::size_t got = 0;
    for (;;) {
        if (got == held.bytes.size()) {
            if (held.bytes.size() > MaxHeldFileBytes) {
                ::close(fd);
                held.bytes.clear();
                return false;
            }
            held.bytes.resize(held.bytes.size() * 2);
        }
        const ssize_t read = ::read(fd, held.bytes.data() + got, held.bytes.size() - got);
        if (read < 0 && errno == EINTR)
            continue;
        if (read <= 0)
            break;  // the end, or a read error: the lines so far are what the file gives
        got += static_cast<std::size_t>(read);
    }
    ::close(fd);
    held.bytes.resize(got);
    held.opened = true;

    held.splitLines(got);
    if (text == HeldText::Decoded)
        held.decodeLines();
    return true;
}

std::uint32_t HeldLineFile::checksumBefore(std::size_t index) const
{
    const FileLine line = this->line(index);
    const auto start = static_cast<std::size_t>(line.raw.data() - bytes.data());
    if (start < m_checksummed) {
        m_checksummed = 0;
        m_checksum = 0xFFFFFFFFu;
    }
    m_checksum = AdvanceCrc32(m_checksum, std::string_view(bytes.data() + m_checksummed, start - m_checksummed));
    m_checksummed = start;
    return m_checksum ^ 0xFFFFFFFFu;
}

std::string_view PlainLineTrimmed(const FileLine& line, std::string& scratch)
{
    const std::string_view trimmed = TrimView(line.raw);
    if (line.plain) {
        if (trimmed.empty())
            return {};
        return {line.plain + (trimmed.data() - line.raw.data()), trimmed.size()};
    }
    DecodeLineInto(scratch, trimmed);
    return scratch;
}

std::string ChecksumLine(std::uint32_t checksum)
{
    static constexpr char Hex[] = "0123456789abcdef";
    std::string line(ChecksumKey);
    for (int digit = ChecksumDigits - 1; digit >= 0; --digit)
        line += Hex[(checksum >> (4 * digit)) & 0xFu];
    return line;
}

std::optional<std::uint32_t> ReadChecksumLine(std::string_view plainLine)
{
    if (!plainLine.starts_with(ChecksumKey))
        return std::nullopt;
    const std::string_view digits = plainLine.substr(ChecksumKey.size());
    std::uint32_t value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value, 16);
    if (digits.size() != ChecksumDigits || error != std::errc() || end != digits.data() + digits.size())
        return std::nullopt;
    return value;
}

std::uint32_t ChecksumOfLines(std::string_view bytes)
{
    Crc32 crc;
    ForEachLine(bytes, [&crc](std::string_view line) {
        crc.add(line);
        crc.add("\n");
    });
    return crc.value();
}

void AppendChecksumLine(std::string& bytes)
{
    AppendEncodedLine(bytes, ChecksumLine(ChecksumOfLines(bytes)));
}

void ScrambledFile::addLine(std::string_view key, std::string_view value)
{
    constexpr std::size_t WaitingBytes = 16 * 1024;
    const std::size_t start = m_bytes.size();
    AppendEncodedPair(m_bytes, key, value);
    // A scrambled line holds no CR or LF: the reader sees exactly these bytes.
    m_waiting.append(m_bytes, start);
    m_waiting += '\n';
    m_bytes += LineEnd;
    if (m_waiting.size() >= WaitingBytes)
        checksumWaiting();
}

void ScrambledFile::addChecksumLine()
{
    checksumWaiting();
    addLine(ChecksumLine(m_crc.value()));
}

void ScrambledFile::checksumWaiting()
{
    m_crc.add(m_waiting);
    m_waiting.clear();
}

void ChecksumCheck::addChecksumLine(const FileLine& line)
{
    const std::optional<std::uint32_t> value = ReadChecksumLine(PlainLine(line, m_plain));
    m_state = value && *value == line.checksumBefore ? ChecksumState::Matches : ChecksumState::Differs;
}

ChecksumState ChecksumStateOf(const HeldLineFile& held)
{
    // What ChecksumCheck ends with depends only on the last checksum line and the lines after it.
    for (std::size_t index = held.lineCount(); index-- > 0;) {
        FileLine line = held.line(index);
        if (!line.mayBeChecksum)
            continue;
        line.checksumBefore = held.checksumBefore(index);
        ChecksumCheck check;
        for (std::size_t after = index; after < held.lineCount(); ++after)
            check.add(after == index ? line : held.line(after));
        return check.state();
    }
    return ChecksumState::Absent;
}

std::string TooLongProblem()
{
    return "longer than " + std::to_string(MaxLineBytes) + " bytes, skipped unread";
}
