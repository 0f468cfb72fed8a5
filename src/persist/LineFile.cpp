#include "persist/LineFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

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

constexpr std::array<std::uint32_t, 256> MakeCrcTable()
{
    std::array<std::uint32_t, 256> table{};
    for (std::uint32_t byte = 0; byte < 256; ++byte) {
        std::uint32_t crc = byte;
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc & 1u) ? (crc >> 1) ^ CrcPolynomial : crc >> 1;
        table[byte] = crc;
    }
    return table;
}
constexpr std::array<std::uint32_t, 256> CrcTable = MakeCrcTable();

// Collects the lines of a file as its chunks arrive. A line that outgrows the limit is no longer
// held: its bytes only go on into the checksum, up to its line break.
class LineSplitter {
public:
    explicit LineSplitter(const std::function<void(const FileLine&)>& visit) : m_visit(visit) {}

    void add(std::string_view data)
    {
        while (!data.empty()) {
            const std::size_t lineBreak = data.find('\n');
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
        if (kind == LineKind::Whole && !m_line.empty() && m_line.back() == '\r')
            m_line.pop_back();
        if (m_line.size() > MaxLineBytes) {
            m_before = m_crc.value();
            m_crc.add(m_line);
            m_line.clear();
            endSkippedLine();
            return;
        }
        m_visit(FileLine{m_line, kind, m_crc.value()});
        m_crc.add(m_line);
        m_crc.add("\n");
        m_line.clear();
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
    for (char c : bytes)
        m_state = CrcTable[(m_state ^ static_cast<unsigned char>(c)) & 0xFFu] ^ (m_state >> 8);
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
