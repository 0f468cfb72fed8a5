// SPDX-License-Identifier: GPL-3.0-or-later
#include "persist/LedgerFile.h"

#include <array>
#include <charconv>
#include <limits>
#include <vector>

#include "core/Text.h"
#include "persist/LineCodec.h"
#include "persist/LineFile.h"
#include "persist/SavePair.h"

namespace {

// The field counts of a day line and of the today line. The writers' Joined sizes and the readers'
// count checks both use them.
constexpr std::size_t DayFigures = 12;
constexpr std::size_t TodayFigures = 9;

// The comma-separated fields of `text`; an empty text has one empty field.
std::vector<std::string_view> SplitFields(std::string_view text)
{
    // For example, "1,,3" gives "1", "" and "3", and "5," gives "5" and "".
    std::vector<std::string_view> fields;
    std::size_t start = 0;
    for (;;) {
        const std::size_t comma = text.find(',', start);
        fields.push_back(text.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start));
        if (comma == std::string_view::npos)
            return fields;
        start = comma + 1;
    }
}

// The whole text must be one decimal int32. from_chars takes a leading minus but no plus or
// spaces, so "12x" or " 12" fail. Out-of-range text fails, and so does a value below `least`.
std::optional<std::int32_t> ReadFigure(std::string_view text, std::int32_t least)
{
    std::int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || value < least)
        return std::nullopt;
    return value;
}

// Used as a least value, this accepts any int32. Only cash uses it, so cash alone may be negative.
constexpr std::int32_t AnyValue = std::numeric_limits<std::int32_t>::min();

// The closest escape: empty for none, else seconds from 0.
bool ReadEscape(std::string_view text, std::optional<std::int32_t>& escape)
{
    if (text.empty()) {
        escape.reset();
        return true;
    }
    escape = ReadFigure(text, 0);
    return escape.has_value();
}

std::string EscapeText(const std::optional<std::int32_t>& escape)
{
    return escape ? std::to_string(*escape) : std::string();
}

// The key is followed by the N figures joined with commas and no trailing comma: a key with
// {"1","2"} gives the key then "1,2".
template <std::size_t N>
std::string Joined(std::string_view key, const std::array<std::string, N>& figures)
{
    std::string line(key);
    for (std::size_t i = 0; i < N; ++i) {
        if (i > 0)
            line += ',';
        line += figures[i];
    }
    return line;
}

// Reads the figures of `fields` into the members named, each at least its least value.
struct FigureSlot {
    std::int32_t* figure;
    std::int32_t least;
};

// The fields are read in slot order. It stops at the first bad figure, leaving earlier members
// written, which the callers discard. `fields` must hold at least as many entries as `slots`; the
// callers check the count first.
bool ReadFigures(const std::vector<std::string_view>& fields, std::initializer_list<FigureSlot> slots)
{
    std::size_t index = 0;
    for (const FigureSlot& slot : slots) {
        const std::optional<std::int32_t> value = ReadFigure(fields[index++], slot.least);
        if (!value)
            return false;
        *slot.figure = *value;
    }
    return true;
}

} // namespace

// The field order must match ReadLedgerDayLine: the closest escape sits at index 10 and the proxy
// traces at 11.
std::string LedgerDayLine(const LedgerDay& row)
{
    const auto n = [](std::int32_t v) { return std::to_string(v); };
    return Joined<DayFigures>(LedgerDayKey, {n(row.day), n(row.cash), n(row.owned), n(row.robbed), n(row.taken),
                                             n(row.filesSold), n(row.takings), n(row.charge), n(row.tracesStarted),
                                             n(row.tracesEscaped), EscapeText(row.closestEscape), n(row.proxyTraces)});
}

// A line is refused for the wrong key, a field count other than 12, or any bad figure. The day
// must be at least 1, cash may be anything, and every other figure must be at least 0.
std::optional<LedgerDay> ReadLedgerDayLine(std::string_view plainLine)
{
    if (!StartsWith(plainLine, LedgerDayKey))
        return std::nullopt;
    const std::vector<std::string_view> fields = SplitFields(plainLine.substr(LedgerDayKey.size()));
    if (fields.size() != DayFigures)
        return std::nullopt;
    LedgerDay row;
    const bool read = ReadFigures(fields, {{&row.day, 1}, {&row.cash, AnyValue}, {&row.owned, 0}, {&row.robbed, 0},
                                           {&row.taken, 0}, {&row.filesSold, 0}, {&row.takings, 0}, {&row.charge, 0},
                                           {&row.tracesStarted, 0}, {&row.tracesEscaped, 0}})
        && ReadEscape(fields[10], row.closestEscape) && ReadFigures({fields[11]}, {{&row.proxyTraces, 0}});
    return read ? std::optional(row) : std::nullopt;
}

std::string LedgerTodayLine(const DayTally& tally)
{
    const auto n = [](std::int32_t v) { return std::to_string(v); };
    return Joined<TodayFigures>(LedgerTodayKey,
                                {n(tally.robbed), n(tally.taken), n(tally.filesSold), n(tally.takings),
                                 n(tally.tracesStarted), n(tally.tracesEscaped), EscapeText(tally.closestEscape),
                                 n(tally.proxyTraces), tally.wholeDay ? "1" : "0"});
}

// The whole-day field must be exactly "0" or "1". Any other text, even "01", refuses the line.
std::optional<DayTally> ReadLedgerTodayLine(std::string_view plainLine)
{
    if (!StartsWith(plainLine, LedgerTodayKey))
        return std::nullopt;
    const std::vector<std::string_view> fields = SplitFields(plainLine.substr(LedgerTodayKey.size()));
    if (fields.size() != TodayFigures || (fields[8] != "0" && fields[8] != "1"))
        return std::nullopt;
    DayTally tally;
    const bool read = ReadFigures(fields, {{&tally.robbed, 0}, {&tally.taken, 0}, {&tally.filesSold, 0},
                                           {&tally.takings, 0}, {&tally.tracesStarted, 0}, {&tally.tracesEscaped, 0}})
        && ReadEscape(fields[6], tally.closestEscape) && ReadFigures({fields[7]}, {{&tally.proxyTraces, 0}});
    tally.wholeDay = fields[8] == "1";
    return read ? std::optional(tally) : std::nullopt;
}

// All the days in ledger order come first, then one today line; AppendLedgerLines adds the same
// lines in the same order.
std::string BuildLedgerText(const CareerRecord& career)
{
    std::vector<std::string> lines;
    lines.reserve(career.ledger.size() + 1);
    for (const LedgerDay& row : career.ledger)
        lines.push_back(LedgerDayLine(row));
    lines.push_back(LedgerTodayLine(career.today));
    return EncodeLines(lines);
}

void AppendLedgerLines(const CareerRecord& career, ScrambledFile& file)
{
    for (const LedgerDay& row : career.ledger)
        file.addLine(LedgerDayLine(row));
    file.addLine(LedgerTodayLine(career.today));
}

// The career is reset first, so an unopened or wholly damaged file leaves a fresh career. Every
// line, long or cut short, goes to the checksum before any other check. Each problem is reported
// with its line number and the line is skipped, not the file.
LedgerRead LoadLedgerFile(CareerRecord& career, const std::filesystem::path& path, std::string_view fileName,
                          LoadReport& report, const HeldLineFile* held)
{
    career = StartCareer(false);
    LedgerRead read;
    ChecksumCheck checksum;
    std::string plain;
    int lineNumber = 0;
    bool tallyRead = false;
    read.opened = VisitFileLines(path, held, [&](const FileLine& line) {
        ++lineNumber;
        checksum.add(line);
        if (line.kind == LineKind::TooLong) {
            report.add(fileName, lineNumber, "too long", TooLongProblem());
            return;
        }
        if (line.kind == LineKind::CutShort) {
            report.add(fileName, lineNumber, "end of file", "the line was cut short, skipped");
            return;
        }
        const std::string_view plainLine = PlainLineTrimmed(line, plain);
        // The save-count line is tested first. Checksum lines and blank lines are then skipped
        // without a report.
        if (const std::optional<std::uint64_t> count = ReadSaveCount(plainLine)) {
            read.saveCount = count;
        } else if (StartsWith(plainLine, ChecksumKey) || TrimView(plainLine).empty()) {
            return;
        } else if (StartsWith(plainLine, LedgerDayKey)) {
            const std::optional<LedgerDay> row = ReadLedgerDayLine(plainLine);
            // Days must rise strictly: after day 3, a second day 3 or a day 2 is reported and
            // skipped.
            if (!row)
                report.add(fileName, lineNumber, "day", "not a day's figures that fit, skipped");
            else if (!career.ledger.empty() && row->day <= career.ledger.back().day)
                report.add(fileName, lineNumber, "day", "day " + std::to_string(row->day)
                                                            + " does not come after the day before, skipped");
            else
                career.ledger.push_back(*row);
        } else if (StartsWith(plainLine, LedgerTodayKey)) {
            // If the file holds more than one today line, the last one that reads wins.
            if (const std::optional<DayTally> tally = ReadLedgerTodayLine(plainLine)) {
                career.today = *tally;
                tallyRead = true;
            } else {
                report.add(fileName, lineNumber, "today", "not the day's figures that fit, skipped");
            }
        } else {
            report.add(fileName, lineNumber, "unknown line", "skipped");
        }
    });
    if (!read.opened)
        return read;
    // A checksum mismatch is reported for the whole file, but the rows already read are kept.
    if (checksum.state() == ChecksumState::Differs)
        report.addWholeFile(fileName, "checksum", ChecksumProblem, FileFault::ChecksumMismatch);
    // A ledger without the day under way (damaged) begins again with the next whole day.
    if (!tallyRead) {
        career.today = DayTally{};
        career.today.wholeDay = false;
    }
    return read;
}

// This reuses LedgerDayLine with its key cut off, so the columns follow the header's order and an
// empty closest escape stays an empty column. CSV lines end in LF alone.
std::string LedgerCsv(const CareerRecord& career)
{
    std::string csv = "day,cash,servers owned,servers robbed,money taken,files sold,takings,charge,"
                      "traces started,traces escaped,closest escape,proxy traces\n";
    for (const LedgerDay& row : career.ledger) {
        const std::string line = LedgerDayLine(row);
        csv += line.substr(LedgerDayKey.size());
        csv += '\n';
    }
    return csv;
}
