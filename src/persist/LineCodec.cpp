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

#ifdef __SSE2__
// The bytes of `bytes` whose bit is set in the result are ones the encoder keeps: from
// FirstWrittenByte up to 255 - CodecOffset, which is `byte - FirstWrittenByte` (unsigned) at most
// the span between them, or the unsigned minimum of the two being the byte itself.
int KeptBytes(__m128i bytes)
{
    const __m128i above = _mm_sub_epi8(bytes, _mm_set1_epi8(static_cast<char>(FirstWrittenByte)));
    const __m128i span = _mm_set1_epi8(static_cast<char>(255 - CodecOffset - FirstWrittenByte));
    return _mm_movemask_epi8(_mm_cmpeq_epi8(_mm_min_epu8(above, span), above));
}
#endif

// Writes `plain` shifted by CodecOffset to `out`, and says whether every byte is one the encoder
// keeps. Where the processor can, 16 or 8 bytes at a time: a last piece shorter than that is done
// as the piece of that size that ends with it, over bytes already done, which gives the same.
bool ShiftAll(char* out, std::string_view plain)
{
    const std::size_t size = plain.size();
    const char* in = plain.data();
#ifdef __SSE2__
    const __m128i shift = _mm_set1_epi8(static_cast<char>(CodecOffset));
    constexpr std::size_t Wide = 16;
    constexpr std::size_t Half = 8;
    if (size >= Wide) {
        int kept = 0xFFFF;
        const auto block = [&](std::size_t at) {
            const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + at));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(out + at), _mm_add_epi8(bytes, shift));
            kept &= KeptBytes(bytes);
        };
        for (std::size_t at = 0; at + Wide <= size; at += Wide)
            block(at);
        block(size - Wide);
        return kept == 0xFFFF;
    }
    if (size >= Half) {
        int kept = 0xFF;
        const auto block = [&](std::size_t at) {
            const __m128i bytes = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(in + at));
            _mm_storel_epi64(reinterpret_cast<__m128i*>(out + at), _mm_add_epi8(bytes, shift));
            kept &= KeptBytes(bytes);
        };
        block(0);
        block(size - Half);
        return kept == 0xFF;
    }
#endif
    bool whole = true;
    for (std::size_t at = 0; at < size; ++at) {
        const auto byte = static_cast<unsigned char>(in[at]);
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
