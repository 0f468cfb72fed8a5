// SPDX-License-Identifier: GPL-3.0-or-later
#include "persist/LineFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <charconv>
#include <vector>

#include "persist/AtomicFile.h"
#include "persist/LineCodec.h"

namespace {

constexpr std::size_t ChunkBytes = 64 * 1024;
constexpr std::uint32_t CrcPolynomial = 0xEDB88320u;
constexpr int ChecksumDigits = 8;

// Eight tables, for eight bytes at a time ("slicing by 8"): table 0 is the usual byte table, and
// table k gives the effect of a byte followed by k zero bytes. A save and a load each pass every
// byte of both files through the checksum, so this is most of what reading a save costs.
constexpr int CrcSlices = 8;
using CrcTables = std::array<std::array<std::uint32_t, 256>, CrcSlices>;

constexpr CrcTables MakeCrcTables()
{
    CrcTables tables{};
    for (std::uint32_t byte = 0; byte < 256; ++byte) {
        std::uint32_t crc = byte;
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc & 1u) ? (crc >> 1) ^ CrcPolynomial : crc >> 1;
        tables[0][byte] = crc;
    }
    for (std::size_t byte = 0; byte < 256; ++byte)
        for (std::size_t slice = 1; slice < CrcSlices; ++slice) {
            const std::uint32_t before = tables[slice - 1][byte];
            tables[slice][byte] = (before >> 8) ^ tables[0][before & 0xFFu];
        }
    return tables;
}
constexpr CrcTables CrcTable = MakeCrcTables();

std::uint32_t Byte(const unsigned char* at, int index)
{
    return at[index];
}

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
        m_visit(FileLine{line, kind, m_crc.value()});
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

} // namespace

void Crc32::add(std::string_view bytes)
{
    const auto* at = reinterpret_cast<const unsigned char*>(bytes.data());
    std::size_t left = bytes.size();
    std::uint32_t crc = m_state;
    for (; left >= CrcSlices; left -= CrcSlices, at += CrcSlices) {
        // The first four bytes fold into the state, the next four stand alone; each byte's table
        // carries it past the bytes that follow it in this group.
        const std::uint32_t low = crc ^ (Byte(at, 0) | Byte(at, 1) << 8 | Byte(at, 2) << 16 | Byte(at, 3) << 24);
        crc = CrcTable[7][low & 0xFFu] ^ CrcTable[6][(low >> 8) & 0xFFu] ^ CrcTable[5][(low >> 16) & 0xFFu]
            ^ CrcTable[4][low >> 24] ^ CrcTable[3][Byte(at, 4)] ^ CrcTable[2][Byte(at, 5)] ^ CrcTable[1][Byte(at, 6)]
            ^ CrcTable[0][Byte(at, 7)];
    }
    for (; left > 0; --left, ++at)
        crc = CrcTable[0][(crc ^ *at) & 0xFFu] ^ (crc >> 8);
    m_state = crc;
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

bool HoldLineFile(const std::filesystem::path& path, HeldLineFile& held)
{
    held.opened = false;
    held.lines.clear();
    held.bytes.clear();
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
    // One byte more than the size: a file that grew since is read on to its end all the same.
    held.bytes.resize(static_cast<std::size_t>(info.st_size) + 1);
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

    const std::string_view bytes(held.bytes.data(), held.bytes.size());
    const std::function<void(const FileLine&)> keep = [&held, bytes](const FileLine& line) {
        FileLine kept = line;
        // The whole file is one chunk, so every whole line already points into it; a line cut
        // short by the end of the file is its tail.
        if (line.kind == LineKind::CutShort)
            kept.raw = bytes.substr(bytes.size() - line.raw.size());
        held.lines.push_back(kept);
    };
    held.lines.reserve(static_cast<std::size_t>(std::count(bytes.begin(), bytes.end(), '\n')) + 1);
    LineSplitter lines(keep);
    lines.add(bytes);
    lines.finish();
    return true;
}

bool VisitFileLines(const std::filesystem::path& path, const HeldLineFile* held,
                    const std::function<void(const FileLine&)>& visit)
{
    if (!held)
        return ReadFileLines(path, visit);
    for (const FileLine& line : held->lines)
        visit(line);
    return held->opened;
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
    const std::size_t start = m_bytes.size();
    AppendEncoded(m_bytes, key);
    AppendEncoded(m_bytes, value);
    // A scrambled line holds no CR or LF: the reader sees exactly these bytes.
    m_crc.add(std::string_view(m_bytes).substr(start));
    m_crc.add("\n");
    m_bytes += LineEnd;
}

void ScrambledFile::addChecksumLine()
{
    addLine(ChecksumLine(m_crc.value()));
}

bool IsScrambledKey(std::string_view raw, std::string_view key)
{
    if (raw.size() < key.size())
        return false;
    for (std::size_t at = 0; at < key.size(); ++at)
        if (static_cast<unsigned char>(raw[at]) != static_cast<unsigned char>(key[at]) + CodecOffset)
            return false;
    return true;
}

void ChecksumCheck::add(const FileLine& line)
{
    if (line.kind == LineKind::Whole && IsScrambledKey(line.raw, ChecksumKey)) {
        DecodeLineInto(m_plain, line.raw);
        const std::optional<std::uint32_t> value = ReadChecksumLine(m_plain);
        m_state = value && *value == line.checksumBefore ? ChecksumState::Matches : ChecksumState::Differs;
        return;
    }
    // Nothing but empty lines may follow the checksum line: anything else is not covered by it.
    if (m_state != ChecksumState::Absent && (line.kind != LineKind::Whole || !line.raw.empty()))
        m_state = ChecksumState::Differs;
}

std::string TooLongProblem()
{
    return "longer than " + std::to_string(MaxLineBytes) + " bytes, skipped unread";
}
