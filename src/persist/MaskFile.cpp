// SPDX-License-Identifier: GPL-3.0-or-later
#include "persist/MaskFile.h"

#include <algorithm>
#include <limits>
#include <vector>

#include "core/Text.h"
#include "persist/AgentPaths.h"
#include "persist/LineCodec.h"
#include "persist/LineFile.h"
#include "persist/RecordFields.h"
#include "persist/SavePair.h"

namespace {

// The rule between the parts of the mask report.
constexpr std::size_t RuleLength = 37;
const std::string Rule(RuleLength, '-');

constexpr std::string_view CountKey = "crackedcount:";
static_assert(IsLineKey(CountKey) && IsLineKey(SaveCountKey) && IsLineKey(ChecksumKey));
constexpr int EliteCount = 100;

// A save blanks repeated addresses among the first slots and in one window of slots drawn further
// on: from FirstWindowStart plus up to WindowStartRange, WindowLength slots long.
constexpr int FirstSlotsChecked = 100;
constexpr int FirstWindowStart = 81;
constexpr double WindowStartRange = 640;
constexpr int WindowLength = 71;

// The table is 800 slots; a larger count (counted, never stored) is brought back to 800 whenever
// the table is written or reported. A hostile negative count stays: it simply lists nothing.
int CapCrackedCount(GameState& state)
{
    if (state.crackedCount > CrackedSlots)
        state.crackedCount = CrackedSlots;
    return state.crackedCount;
}

// Hands every decoded line of the agent's mask file to `visit`; nothing when it cannot be read.
// Unlike the agent file, the raw lines are not trimmed before decoding. A line too long for any
// save is passed over.
template <typename Visit>
void ForEachMaskLine(const GameState& state, Visit&& visit)
{
    const std::filesystem::path path = AgentFilePath(state, MaskFileExtension);
    if (path.empty())
        return;
    std::string line;
    ReadFileLines(path, [&](const FileLine& raw) {
        if (raw.kind == LineKind::TooLong)
            return;
        DecodeLineInto(line, raw.raw);
        visit(std::string_view(line));
    });
}

// The count line the readers accept (the writer never writes it); false for any other line.
bool ReadCountLine(GameState& state, std::string_view line)
{
    if (!line.starts_with(CountKey))
        return false;
    SetIfParsed(state.crackedCount, LeadingNumber(line.substr(CountKey.size())));
    return true;
}

// Counts one more robbed server, owned following the count, and gives the slot of the table its
// record goes into: none while the count is outside the table.
ServerRecord* CountCrackedServer(GameState& state)
{
    // A damaged file can set any count. At the top of the 32-bit range the raise fails, as a
    // failing statement does, and the rest goes on: the count never wraps.
    if (state.crackedCount < std::numeric_limits<std::int32_t>::max())
        ++state.crackedCount;
    state.agent.owned = state.crackedCount;
    if (state.crackedCount >= 1 && state.crackedCount <= CrackedSlots)
        return &state.cracked[state.crackedCount];
    return nullptr;
}

} // namespace

CrackedOutcome RecordCrackedServer(GameState& state, const ServerRecord& record, RecordOrigin origin)
{
    if (ServerRecord* slot = CountCrackedServer(state))
        *slot = record;
    if (state.crackedCount != EliteCount || origin != RecordOrigin::Play)
        return CrackedOutcome::Recorded;
    return CrackedOutcome::ReachedElite;
}

std::string BuildMaskText(GameState& state)
{
    ScrambledFile file;
    AppendMaskLines(state, file);
    return file.take();
}

void AppendMaskLines(GameState& state, ScrambledFile& file)
{
    const int count = CapCrackedCount(state);
    constexpr std::size_t RecordBytes = 200;  // about what one record takes
    file.reserve(static_cast<std::size_t>(std::max(count, 0)) * RecordBytes);
    const auto add = [&file](std::string_view key, std::string_view value) { file.addLine(key, value); };
    for (int slot = 1; slot <= count; ++slot) {
        const ServerRecord& record = state.cracked[slot];
        if (!TrimView(record.ip).empty())
            ForEachRecordLine(record, RecordBlock::Cracked, add);
    }
}

MaskRead LoadMaskFile(GameState& state, const std::filesystem::path& path, std::string_view fileName,
                      LoadReport& report)
{
    return LoadMaskFile(state, path, fileName, report, nullptr);
}

MaskRead LoadMaskFile(GameState& state, const std::filesystem::path& path, std::string_view fileName,
                      LoadReport& report, const HeldLineFile* held)
{
    MaskRead read;
    // Gathered from its lines, then copied once into its slot when its end line comes.
    RecordLines record;
    int lineNumber = 0;
    int openBlockLine = 0;  // the line of the "[cracked]" whose end has not come yet
    int countLine = 0;      // the last "crackedcount:" line
    int records = 0;
    // Followed line by line for a file read piece by piece; a held file is checked as a whole at
    // the end, which tells the same from its last checksum line on.
    ChecksumCheck checksum;
    const auto endOpenBlock = [&] {
        if (openBlockLine != 0)
            report.add(fileName, openBlockLine, "[cracked]", "record without its end line, not stored");
        openBlockLine = 0;
    };
    std::string scratch;
    FieldHint hint;
    // Taken into the loop over the lines rather than called for each of them.
    read.opened = VisitFileLines<HeldChecksum::AtTheEnd>(path, held, [&](const FileLine& raw) __attribute__((always_inline)) {
        ++lineNumber;
        const std::string_view line = PlainLine(raw, scratch);
        if (!held)
            checksum.add(raw);
        if (raw.kind != LineKind::Whole) {
            if (raw.kind == LineKind::TooLong)
                report.add(fileName, lineNumber, "too long", TooLongProblem());
            else
                report.add(fileName, lineNumber, "end of file", "the line was cut short, skipped");
            return;
        }
        // A line starts with a key exactly when the key is its LineKey (a key ends with its only
        // colon), so a line is one of the kinds below at most, and they are tried in the order that
        // finds the many field lines first. The block lines are the ones with a "[".
        if (line.starts_with('[')) {
            if (line.starts_with(BlockStart(RecordBlock::Cracked))) {
                endOpenBlock();
                openBlockLine = lineNumber;
                ClearRecordFields(record);
            } else if (line.starts_with(BlockEnd(RecordBlock::Cracked))) {
                if (openBlockLine == 0)
                    report.add(fileName, lineNumber, "[endcracked]", "end line without its record start");
                openBlockLine = 0;
                ++records;
                if (ServerRecord* slot = CountCrackedServer(state))
                    CopyRecordFields(*slot, record);
            } else {
                report.add(fileName, lineNumber, "unknown line", "skipped");
            }
            return;
        }
        // A line of the held file's decoded bytes stays there for the whole read; one decoded into
        // `scratch` does not.
        switch (ReadRecordField(record, line, RecordBlock::Cracked, hint, raw.plain != nullptr)) {
        case FieldRead::Read:
            return;
        case FieldRead::BadNumber:
            report.add(fileName, lineNumber, line.substr(0, line.find(':')),
                       "not a whole number that fits, left as it was");
            return;
        case FieldRead::NotAField:
            break;
        }
        if (line.starts_with(CountKey) && ReadCountLine(state, line)) {
            countLine = lineNumber;
            if (!LeadingNumber(line.substr(CountKey.size())))
                report.add(fileName, lineNumber, "crackedcount", "number out of range, skipped");
        } else if (const std::optional<std::uint64_t> count = line.starts_with(SaveCountKey) ? ReadSaveCount(line) : std::nullopt) {
            read.saveCount = count;  // the pair's number is checked against the agent file's
        } else if (!line.starts_with(ChecksumKey) && !TrimView(line).empty()) {
            report.add(fileName, lineNumber, "unknown line", "skipped");
        }
    });
    endOpenBlock();
    // The writer never writes a count; one that disagrees with the records changes what is owned.
    if (countLine != 0 && state.crackedCount != records)
        report.add(fileName, countLine, "crackedcount",
                   "the count makes " + std::to_string(state.crackedCount) + " owned, the file holds "
                       + std::to_string(records) + (records == 1 ? " record" : " records"));
    if ((held ? ChecksumStateOf(*held) : checksum.state()) == ChecksumState::Differs)
        report.addWholeFile(fileName, "checksum", ChecksumProblem, FileFault::ChecksumMismatch);
    return read;
}

std::optional<std::uint64_t> LoadMaskFile(GameState& state, LoadReport& report)
{
    const std::filesystem::path path = AgentFilePath(state, MaskFileExtension);
    if (path.empty())
        return std::nullopt;
    return LoadMaskFile(state, path, path.filename().string(), report).saveCount;
}

ServerRecord FindCrackedServer(GameState& state, std::string_view target)
{
    const std::string wanted = ToLowerAscii(Trim(target));
    const std::string_view ipKey = IpKey(RecordBlock::Cracked);
    ServerRecord record;
    bool matched = false;
    bool found = false;
    ForEachMaskLine(state, [&](std::string_view line) {
        if (found || ReadCountLine(state, line))
            return;
        if (line.starts_with(BlockStart(RecordBlock::Cracked))) {
            record = ServerRecord{};
        } else if (line.starts_with(ipKey)) {
            record.ip = line.substr(ipKey.size());
            matched = ToLowerAscii(Trim(record.ip)) == wanted;
            if (!matched)
                record = ServerRecord{};
        } else if (matched) {
            found = line.starts_with(BlockEnd(RecordBlock::Cracked));
            if (!found)
                ReadRecordField(record, line, RecordBlock::Cracked);
        }
    });
    return record;
}

void PruneDuplicateCracked(GameState& state)
{
    // Within the window every address stays only in its lowest slot.
    // The trimmed addresses are views into the table; an address cleared becomes an empty view.
    auto pruneWindow = [&state](int first, int last) {
        std::vector<std::string_view> trimmed;
        trimmed.reserve(static_cast<std::size_t>(last - first + 1));
        for (int slot = first; slot <= last; ++slot)
            trimmed.push_back(TrimView(state.cracked[slot].ip));
        for (int slot = first; slot <= last; ++slot) {
            const std::string_view& ip = trimmed[static_cast<std::size_t>(slot - first)];
            for (int otherSlot = first; otherSlot <= last; ++otherSlot) {
                std::string_view& other = trimmed[static_cast<std::size_t>(otherSlot - first)];
                if (otherSlot != slot && other == ip && !state.cracked[otherSlot].ip.empty()) {
                    state.cracked[otherSlot].ip.clear();
                    other = {};
                }
            }
        }
    };
    pruneWindow(1, FirstSlotsChecked);
    const int start = FirstWindowStart + static_cast<int>(RoundHalfEven(state.playerRandom.fraction() * WindowStartRange));
    pruneWindow(start, start + WindowLength - 1);
}

std::string BuildMaskReport(GameState& state)
{
    const int count = CapCrackedCount(state);
    const AgentState& agent = state.agent;
    std::string report = "Agent: " + agent.codename + "\r\n"
        + "Cash: $" + std::to_string(agent.cash) + "\r\n"
        + "Owned: " + std::to_string(agent.owned) + "\r\n"
        + "\r\n"
        + "CPU: " + std::to_string(agent.cpuSpeed) + "\r\n"
        + "Memory: 512 MB\r\n"
        + Rule + "\r\n";
    if (count == 0)
        return report + "0 Cracked Servers\r\n" + Rule;
    report += "Cracked Servers\r\n" + Rule + "\r\n";
    for (int slot = count; slot >= 1; --slot) {
        const ServerRecord& record = state.cracked[slot];
        report += "Host: " + record.hostname + "\r\n"
            + "IP Address: " + record.ip + "\r\n"
            + "Password: " + record.password + "\r\n"
            + "Files: " + std::to_string(record.fileCount) + "\r\n"
            + Rule + "\r\n";
    }
    return report;
}
