#include "persist/LineCodec.h"

namespace {

void ShiftInto(std::string& shifted, std::string_view line, int offset)
{
    shifted.resize(line.size());
    std::size_t kept = 0;
    for (char c : line) {
        const int code = static_cast<unsigned char>(c) + offset;
        if (code >= 0 && code <= 255)
            shifted[kept++] = static_cast<char>(code);
    }
    shifted.resize(kept);
}

std::string Shift(std::string_view line, int offset)
{
    std::string shifted;
    ShiftInto(shifted, line, offset);
    return shifted;
}

} // namespace

std::string EncodeLine(std::string_view line)
{
    return Shift(line, CodecOffset);
}

std::string DecodeLine(std::string_view line)
{
    return Shift(line, -CodecOffset);
}

void DecodeLineInto(std::string& plain, std::string_view line)
{
    ShiftInto(plain, line, -CodecOffset);
}

void AppendEncodedLine(std::string& bytes, std::string_view line)
{
    bytes += EncodeLine(line);
    bytes += LineEnd;
}

std::string EncodeLines(const std::vector<std::string>& lines)
{
    std::string bytes;
    for (const std::string& line : lines)
        AppendEncodedLine(bytes, line);
    return bytes;
}
