#include "persist/Bas_Mask_File.h"

#include <limits>
#include <vector>

#include "core/Text.h"
#include "persist/AgentPaths.h"
#include "persist/LineCodec.h"
#include "persist/RecordFields.h"

namespace {

const std::string Dashes(37, '-');

constexpr std::string_view CountKey = "crackedcount:";
constexpr int EliteCount = 100;

// The table is 800 slots; a larger count (counted, never stored) is brought back to 800 whenever
// the table is written or reported. A hostile negative count stays: it simply lists nothing.
int CapCrackedCount(GameState& state)
{
    if (state.crackedCount > CrackedSlots)
        state.crackedCount = CrackedSlots;
    return state.crackedCount;
}

// Hands every decoded line of the agent's mask file to `visit`; nothing when it cannot be read.
// Unlike the agent file, the raw lines are not trimmed before decoding.
template <typename Visit>
void ForEachMaskLine(const GameState& state, Visit&& visit)
{
    const std::filesystem::path path = AgentFilePath(state, MaskFileExtension);
    if (path.empty())
        return;
    const FileText file = ReadWholeFile(path);
    std::string line;
    ForEachLine(file.bytes, [&](std::string_view raw) {
        DecodeLineInto(line, raw);
        visit(std::string_view(line));
    });
}

// The count line the readers accept (the writer never writes it); false for any other line.
bool ReadCountLine(GameState& state, std::string_view line)
{
    if (!line.starts_with(CountKey))
        return false;
    Assign(state.crackedCount, LeadingNumber(line.substr(CountKey.size())));
    return true;
}

} // namespace

CrackedOutcome RecordCrackedServer(GameState& state, const ServerRecord& record, RecordOrigin origin)
{
    // A damaged file can set any count. At the top of the 32-bit range the raise fails, as a
    // failing statement does, and the rest goes on: the count never wraps.
    if (state.crackedCount < std::numeric_limits<std::int32_t>::max())
        ++state.crackedCount;
    if (state.crackedCount >= 1 && state.crackedCount <= CrackedSlots)
        CopyServerRecord(state.cracked[state.crackedCount], record);
    state.agent.owned = state.crackedCount;
    if (state.crackedCount != EliteCount || origin != RecordOrigin::Play)
        return CrackedOutcome::Recorded;
    return CrackedOutcome::ReachedElite;
}

std::string BuildMaskText(GameState& state)
{
    const int count = CapCrackedCount(state);
    std::string text;
    std::vector<std::string> lines;
    for (int slot = 1; slot <= count; ++slot) {
        const ServerRecord& record = state.cracked[slot];
        if (Trim(record.ip).empty())
            continue;
        lines.clear();
        AppendRecordLines(lines, record, RecordBlock::Cracked);
        for (const std::string& line : lines) {
            text += EncodeLine(line);
            text += "\r\n";
        }
    }
    return text;
}

FileResult SaveMaskFile(GameState& state)
{
    const std::filesystem::path path = AgentFilePath(state, MaskFileExtension);
    if (path.empty())
        return UnusableCodenameFailure(state);
    return ReplaceFileAtomically(path, BuildMaskText(state) + "\r\n");
}

void LoadMaskFile(GameState& state)
{
    ServerRecord record;
    ForEachMaskLine(state, [&](std::string_view line) {
        if (ReadCountLine(state, line))
            return;
        if (line.starts_with(BlockStart(RecordBlock::Cracked)))
            ClearServerRecord(record);
        else if (line.starts_with(BlockEnd(RecordBlock::Cracked)))
            RecordCrackedServer(state, record, RecordOrigin::MaskFileLoad);
        else
            ReadRecordField(record, line, RecordBlock::Cracked);
    });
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
            ClearServerRecord(record);
        } else if (line.starts_with(ipKey)) {
            record.ip = line.substr(ipKey.size());
            matched = ToLowerAscii(Trim(record.ip)) == wanted;
            if (!matched)
                ClearServerRecord(record);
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
    auto pruneWindow = [&state](int first, int last) {
        std::vector<std::string> trimmed;
        trimmed.reserve(static_cast<std::size_t>(last - first + 1));
        for (int slot = first; slot <= last; ++slot)
            trimmed.push_back(Trim(state.cracked[slot].ip));
        for (int i = first; i <= last; ++i) {
            const std::string& ip = trimmed[static_cast<std::size_t>(i - first)];
            for (int j = first; j <= last; ++j) {
                std::string& other = trimmed[static_cast<std::size_t>(j - first)];
                if (j != i && other == ip && !state.cracked[j].ip.empty()) {
                    state.cracked[j].ip.clear();
                    other.clear();
                }
            }
        }
    };
    pruneWindow(1, 100);
    const int start = 81 + static_cast<int>(RoundHalfEven(state.random.r() * 640));
    pruneWindow(start, start + 70);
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
        + Dashes + "\r\n";
    if (count == 0)
        return report + "0 Cracked Servers\r\n" + Dashes;
    report += "Cracked Servers\r\n" + Dashes + "\r\n";
    for (int slot = count; slot >= 1; --slot) {
        const ServerRecord& record = state.cracked[slot];
        report += "Host: " + record.hostname + "\r\n"
            + "IP Address: " + record.ip + "\r\n"
            + "Password: " + record.password + "\r\n"
            + "Files: " + std::to_string(record.fileCount) + "\r\n"
            + Dashes + "\r\n";
    }
    return report;
}
