// SPDX-License-Identifier: GPL-3.0-or-later
// CRC-32 in its common reflected form (polynomial 0xEDB88320, started and finished with all ones),
// the checksum of the agent, mask and ledger files. A save and a load pass every byte of those files
// through it, so long runs take a carry-less multiplication form where the processor has one, and
// the table form elsewhere; both give the same value.
#pragma once
#include <cstdint>
#include <string_view>

// CRC-32, kept up to date piece by piece.
class Crc32 {
public:
    void add(std::string_view bytes);
    std::uint32_t value() const { return m_state ^ 0xFFFFFFFFu; }

private:
    std::uint32_t m_state = 0xFFFFFFFFu;
};

// The register of a CRC-32 after `bytes`, from `state` (what Crc32 keeps before its final flip):
// the fastest form the processor has, and the table form alone, which every processor has.
std::uint32_t AdvanceCrc32(std::uint32_t state, std::string_view bytes);
std::uint32_t AdvanceCrc32ByTable(std::uint32_t state, std::string_view bytes);
