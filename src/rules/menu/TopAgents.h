// SPDX-License-Identifier: GPL-3.0-or-later
// The main menu's best-agents table: the cash and codename read straight out of agent files in
// `saved`, the first nine files of free play sorted by cash, the best daily contracts apart, and
// the thousands separators they are shown with.
// Plain file reading only; the scores box copies the rows into its two lists.
#pragma once
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

// How many agent files, the first by name, the table reads.
constexpr int TopAgentFiles = 9;

// Commas before the last three (4 to 6 digits) or the last six and three digits (7 to 9 digits);
// up to 3 or 10 and more digits come back unchanged. A leading minus sign stays in front and is
// not counted, so -1234 becomes -1,234 and -123 stays -123.
std::string GroupThousands(std::string_view number);

// The cash of the agent file `fileName` in `savedDir`: the leading number of the first line that
// holds the cash key anywhere, read from its seventh character on; 0 when there is none or the
// file cannot be read.
std::int32_t ReadAgentCash(const std::filesystem::path& savedDir, const std::string& fileName);

// The codename of the agent file `fileName` in `savedDir`, read the same way from the first line
// holding the codename key; empty when there is none or the file cannot be read.
std::string ReadAgentCodename(const std::filesystem::path& savedDir, const std::string& fileName);

// The date of the daily contract the agent file `fileName` plays, from the line that begins with the
// contract key (only that line does: the lines of posts and the quick list begin with their own
// keys); 0 for free play or an unreadable file.
std::int32_t ReadAgentContractDate(const std::filesystem::path& savedDir, const std::string& fileName);

struct ScoreRow {
    std::string name;  // the codename
    std::string cash;  // already grouped by GroupThousands
};

// The rows of the scores box: the first nine agent files of free play by name, highest cash first;
// equal cash keeps file-name order.
std::vector<ScoreRow> LoadTopAgents(const std::filesystem::path& savedDir);

// The daily contracts, apart: the nine best of every contract agent, highest cash first (equal cash
// in file-name order), each named with its day: "ace  2026-12-13".
std::vector<ScoreRow> LoadTopContracts(const std::filesystem::path& savedDir);
