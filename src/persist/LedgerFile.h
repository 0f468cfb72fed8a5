// SPDX-License-Identifier: GPL-3.0-or-later
// The ledger file `saved/<codename>.mlh`: one scrambled line per game day that ended
// ("day:" + twelve comma-separated figures) and one line for the day under way ("today:" + nine).
// It is written with the agent file and the mask file as one save, carries their save number and
// closes with a checksum line like them. An agent without one starts its ledger at its next day.
#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "core/Career.h"
#include "persist/LoadReport.h"

class ScrambledFile;
struct HeldLineFile;

constexpr std::string_view LedgerDayKey = "day:";
constexpr std::string_view LedgerTodayKey = "today:";

// The plain line of one row: "day:5,-400,2,1,1200,1,150,200,3,2,11,1"; a day without an escape
// leaves its closest escape empty.
std::string LedgerDayLine(const LedgerDay& row);
// The row of a plain "day:" line; empty when any figure is missing, not a whole number that fits,
// or out of its range (a day below 1, a count below 0).
std::optional<LedgerDay> ReadLedgerDayLine(std::string_view plainLine);

std::string LedgerTodayLine(const DayTally& tally);
std::optional<DayTally> ReadLedgerTodayLine(std::string_view plainLine);

// The scrambled lines of the ledger, rows first; the save adds the counter and checksum lines.
std::string BuildLedgerText(const CareerRecord& career);
// The same lines, appended to the file a save builds.
void AppendLedgerLines(const CareerRecord& career, ScrambledFile& file);

struct LedgerRead {
    bool opened = false;
    std::optional<std::uint64_t> saveCount;
};

// Reads the ledger at `path` into `career` (rows, and the tally when the file has one), adding
// what it skipped to `report` under `fileName`: lines that are not a row, rows whose day does not
// come after the one before, lines too long or cut short, a checksum that fails. A missing file
// leaves a record whose day under way is not whole.
LedgerRead LoadLedgerFile(CareerRecord& career, const std::filesystem::path& path, std::string_view fileName,
                          LoadReport& report,
                          const HeldLineFile* held = nullptr);

// The rows as comma-separated values with a heading line, for a spreadsheet.
std::string LedgerCsv(const CareerRecord& career);
