// SPDX-License-Identifier: GPL-3.0-or-later
// The file readers fed with arbitrary bytes: the agent file with its mask file (the full load, the
// look that writes nothing, and the menu's preview), the mask file alone (its load, the password
// search and the viewer's report), the sold-files list (its offer and a sale added to it), and the
// ledger (its rows kept in day order, written back and read again the same). Each writes the bytes
// into a game folder of its own and reads them the way the game does, and says whether what it
// read keeps the game's invariants (a clock inside its ranges, a report for every refusal). Shared
// by the libFuzzer programs and the corpus replay of the unit tests.
#pragma once
#include <cstddef>
#include <cstdint>

bool FuzzAgentFile(const std::uint8_t* data, std::size_t size);
bool FuzzMaskFile(const std::uint8_t* data, std::size_t size);
bool FuzzSoldFiles(const std::uint8_t* data, std::size_t size);
bool FuzzLedgerFile(const std::uint8_t* data, std::size_t size);
