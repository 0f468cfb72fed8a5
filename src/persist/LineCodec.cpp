#include "persist/LineCodec.h"

namespace {

std::string Shift(std::string_view line, int offset)
{
    std::string shifted;
    shifted.reserve(line.size());
    for (char c : line) {
        const int code = static_cast<unsigned char>(c) + offset;
        if (code >= 0 && code <= 255)
            shifted += static_cast<char>(code);
    }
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
