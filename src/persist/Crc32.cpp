// SPDX-License-Identifier: GPL-3.0-or-later
#include "persist/Crc32.h"

#include <array>
#include <cstddef>

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#define CORVEXIS_CRC_CLMUL 1
#endif

namespace {

constexpr std::uint32_t CrcPolynomial = 0xEDB88320u;

// Eight tables, for eight bytes at a time ("slicing by 8"): table 0 is the usual byte table, and
// table k gives the effect of a byte followed by k zero bytes.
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

#ifdef CORVEXIS_CRC_CLMUL

// The carry-less multiplication form needs at least this many bytes, and takes them 16 at a time.
constexpr std::size_t ClmulLeast = 64;
constexpr std::size_t ClmulStep = 16;

// One fold: the lane times the two halves of `by`, added to the next 128 bits.
__attribute__((target("pclmul,sse4.1"))) __m128i Fold(__m128i lane, __m128i by, __m128i next)
{
    const __m128i low = _mm_clmulepi64_si128(lane, by, 0x00);
    const __m128i high = _mm_clmulepi64_si128(lane, by, 0x11);
    return _mm_xor_si128(_mm_xor_si128(high, low), next);
}

__attribute__((target("pclmul,sse4.1"))) __m128i Load(const unsigned char* from)
{
    return _mm_loadu_si128(reinterpret_cast<const __m128i*>(from));
}

// Folds 64 bytes at a time in four 128-bit lanes, then the lanes into one, then 16 bytes at a
// time, and brings the 128 bits down to the 32-bit register with a Barrett reduction. The
// constants are powers of x modulo the polynomial, bit-reflected, that carry a lane 512, 128 and
// 64 bits on, and the polynomial with its Barrett quotient. `size` is a multiple of 16, at least 64.
__attribute__((target("pclmul,sse4.1"))) std::uint32_t AdvanceByClmul(std::uint32_t state, const unsigned char* at,
                                                                       std::size_t size)
{
    const __m128i fold512 = _mm_set_epi64x(0x01c6e41596, 0x0154442bd4);
    const __m128i fold128 = _mm_set_epi64x(0x00ccaa009e, 0x01751997d0);
    const __m128i fold64 = _mm_set_epi64x(0, 0x0163cd6124);
    const __m128i barrett = _mm_set_epi64x(0x01f7011641, 0x01db710641);
    const __m128i low32 = _mm_setr_epi32(~0, 0, ~0, 0);

    __m128i lane1 = _mm_xor_si128(Load(at), _mm_cvtsi32_si128(static_cast<int>(state)));
    __m128i lane2 = Load(at + 16);
    __m128i lane3 = Load(at + 32);
    __m128i lane4 = Load(at + 48);
    at += ClmulLeast;
    size -= ClmulLeast;
    for (; size >= ClmulLeast; size -= ClmulLeast, at += ClmulLeast) {
        lane1 = Fold(lane1, fold512, Load(at));
        lane2 = Fold(lane2, fold512, Load(at + 16));
        lane3 = Fold(lane3, fold512, Load(at + 32));
        lane4 = Fold(lane4, fold512, Load(at + 48));
    }
    __m128i folded = Fold(lane1, fold128, lane2);
    folded = Fold(folded, fold128, lane3);
    folded = Fold(folded, fold128, lane4);
    for (; size >= ClmulStep; size -= ClmulStep, at += ClmulStep)
        folded = Fold(folded, fold128, Load(at));

    // 128 bits to 64, then to 32 with the reduction.
    __m128i product = _mm_clmulepi64_si128(folded, fold128, 0x10);
    folded = _mm_xor_si128(_mm_srli_si128(folded, 8), product);
    product = _mm_srli_si128(folded, 4);
    folded = _mm_clmulepi64_si128(_mm_and_si128(folded, low32), fold64, 0x00);
    folded = _mm_xor_si128(folded, product);
    product = _mm_clmulepi64_si128(_mm_and_si128(folded, low32), barrett, 0x10);
    product = _mm_clmulepi64_si128(_mm_and_si128(product, low32), barrett, 0x00);
    folded = _mm_xor_si128(folded, product);
    return static_cast<std::uint32_t>(_mm_extract_epi32(folded, 1));
}

bool HasClmul()
{
    static const bool has = __builtin_cpu_supports("pclmul") && __builtin_cpu_supports("sse4.1");
    return has;
}

#endif

} // namespace

std::uint32_t AdvanceCrc32ByTable(std::uint32_t state, std::string_view bytes)
{
    const auto* at = reinterpret_cast<const unsigned char*>(bytes.data());
    std::size_t left = bytes.size();
    std::uint32_t crc = state;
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
    return crc;
}

std::uint32_t AdvanceCrc32(std::uint32_t state, std::string_view bytes)
{
#ifdef CORVEXIS_CRC_CLMUL
    if (bytes.size() >= ClmulLeast && HasClmul()) {
        const std::size_t whole = bytes.size() - bytes.size() % ClmulStep;
        state = AdvanceByClmul(state, reinterpret_cast<const unsigned char*>(bytes.data()), whole);
        bytes.remove_prefix(whole);
    }
#endif
    return AdvanceCrc32ByTable(state, bytes);
}

void Crc32::add(std::string_view bytes)
{
    m_state = AdvanceCrc32(m_state, bytes);
}
