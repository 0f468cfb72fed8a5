// SPDX-License-Identifier: GPL-3.0-or-later
#include "persist/LineCodec.h"

#include <algorithm>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace {

// The first plain byte the encoder keeps: everything below is a control byte.
constexpr int FirstWrittenByte = 32;

void ShiftInto(std::string& shifted, std::string_view line, int offset, int lowestKept)
{
    shifted.resize(line.size());
    // Nearly every line keeps all its bytes: shift them in one plain pass the compiler can do many
    // at a time, and take the careful pass below only for a line with a byte to leave out.
    const int lowest = std::max(lowestKept, -offset);
    const int highest = std::min(255, 255 - offset);
    const auto* in = reinterpret_cast<const unsigned char*>(line.data());
    const std::size_t size = line.size();
    unsigned char least = 255;
    unsigned char most = 0;
    for (std::size_t at = 0; at < size; ++at) {
        least = std::min(least, in[at]);
        most = std::max(most, in[at]);
    }
    if (size == 0 || (least >= lowest && most <= highest)) {
        char* out = shifted.data();
        const auto shift = static_cast<unsigned char>(offset);  // adds modulo 256, as the byte does
        for (std::size_t at = 0; at < size; ++at)
            out[at] = static_cast<char>(static_cast<unsigned char>(in[at] + shift));
        return;
    }
    std::size_t kept = 0;
    for (char c : line) {
        const int byte = static_cast<unsigned char>(c);
        const int code = byte + offset;
        if (byte >= lowestKept && code >= 0 && code <= 255)
            shifted[kept++] = static_cast<char>(code);
    }
    shifted.resize(kept);
}

// Writes `plain` shifted by CodecOffset to `out`, 16 bytes at a time where the processor can, and
// says whether every byte is one the encoder keeps.
bool ShiftAll(char* out, std::string_view plain)
{
    std::size_t at = 0;
    bool whole = true;
#ifdef __SSE2__
    constexpr std::size_t Block = 16;
    const __m128i shift = _mm_set1_epi8(static_cast<char>(CodecOffset));
    // A byte is kept when byte - FirstWrittenByte, unsigned, is at most 255 - CodecOffset - FirstWrittenByte:
    // the unsigned minimum with that bound is the byte itself exactly then.
    const __m128i first = _mm_set1_epi8(static_cast<char>(FirstWrittenByte));
    const __m128i span = _mm_set1_epi8(static_cast<char>(255 - CodecOffset - FirstWrittenByte));
    for (; at + Block <= plain.size(); at += Block) {
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(plain.data() + at));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + at), _mm_add_epi8(bytes, shift));
        const __m128i above = _mm_sub_epi8(bytes, first);
        whole &= _mm_movemask_epi8(_mm_cmpeq_epi8(_mm_min_epu8(above, span), above)) == 0xFFFF;
    }
#endif
    for (; at < plain.size(); ++at) {
        const auto byte = static_cast<unsigned char>(plain[at]);
        out[at] = static_cast<char>(byte + CodecOffset);
        whole &= byte >= FirstWrittenByte && byte + CodecOffset <= 255;
    }
    return whole;
}

} // namespace

std::string EncodeLine(std::string_view line)
{
    std::string encoded;
    ShiftInto(encoded, line, CodecOffset, FirstWrittenByte);
    return encoded;
}

std::string DecodeLine(std::string_view line)
{
    std::string plain;
    DecodeLineInto(plain, line);
    return plain;
}

void DecodeLineInto(std::string& plain, std::string_view line)
{
    ShiftInto(plain, line, -CodecOffset, 0);
}

void AppendEncoded(std::string& bytes, std::string_view plain)
{
    const std::size_t start = bytes.size();
    bytes.resize(start + plain.size());
    std::size_t kept = start;
    for (char c : plain) {
        const int byte = static_cast<unsigned char>(c);
        if (byte >= FirstWrittenByte && byte + CodecOffset <= 255)
            bytes[kept++] = static_cast<char>(byte + CodecOffset);
    }
    bytes.resize(kept);
}

void AppendEncodedPair(std::string& bytes, std::string_view first, std::string_view second)
{
    // Nearly every line keeps all its bytes: both parts are shifted in one pass that only notes
    // whether a byte is to be left out, and a line that has one is written again the careful way.
    const std::size_t start = bytes.size();
    bytes.resize(start + first.size() + second.size());
    char* out = bytes.data() + start;
    const bool whole = ShiftAll(out, first) & ShiftAll(out + first.size(), second);
    if (!whole) {
        bytes.resize(start);
        AppendEncoded(bytes, first);
        AppendEncoded(bytes, second);
    }
}

void AppendEncodedLine(std::string& bytes, std::string_view line)
{
    AppendEncoded(bytes, line);
    bytes += LineEnd;
}

std::string EncodeLines(const std::vector<std::string>& lines)
{
    std::string bytes;
    for (const std::string& line : lines)
        AppendEncodedLine(bytes, line);
    return bytes;
}
