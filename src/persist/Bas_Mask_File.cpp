#include "persist/Bas_Mask_File.h"

#include <limits>
#include <vector>

#include "core/Text.h"
#include "persist/Bas_Save_Load_1.h"
#include "persist/LineCodec.h"

namespace {

const std::string Dashes(37, '-');

void Assign(std::int32_t& field, std::optional<std::int32_t> value)
{
    if (value)
        field = *value;
}

// The table is 800 slots; a count past that (or a hostile negative one) is clamped for reading.
int StoredCount(GameState& state)
{
    if (state.crackedCount > CrackedSlots)
        state.crackedCount = CrackedSlots;
    return state.crackedCount < 0 ? 0 : state.crackedCount;
}

// Sets the field of `record` that a mask-file line names; false when the line is no field line.
bool ReadRecordField(ServerRecord& record, std::string_view line)
{
    struct Field {
        std::string_view key;
        std::string ServerRecord::*text;
        std::int32_t ServerRecord::*number;
    };
    static const Field Fields[] = {
        {"crackedip:", &ServerRecord::ip, nullptr},
        {"crackedhostname:", &ServerRecord::hostname, nullptr},
        {"crackedpassword:", &ServerRecord::password, nullptr},
        {"crackedmoney:", nullptr, &ServerRecord::money},
        {"crackedfile1:", &ServerRecord::file1, nullptr},
        {"crackedfile2:", &ServerRecord::file2, nullptr},
        {"crackedfilecount:", nullptr, &ServerRecord::fileCount},
        {"crackedtracetime:", nullptr, &ServerRecord::traceTime},
    };
    for (const Field& field : Fields) {
        if (!StartsWith(line, field.key))
            continue;
        const std::string_view value = line.substr(field.key.size());
        if (field.text)
            record.*field.text = value;
        else
            Assign(record.*field.number, WholeNumber(value));
        return true;
    }
    return false;
}

constexpr std::string_view CountKey = "crackedcount:";

// Hands every decoded line of the agent's mask file to `visit`; nothing when it cannot be read.
template <typename Visit>
void ForEachMaskLine(const GameState& state, Visit&& visit)
{
    const std::filesystem::path path = AgentFilePath(state, ".msk");
    if (path.empty())
        return;
    const FileText file = ReadWholeFile(path);
    std::string line;
    ForEachLine(file.bytes, [&](std::string_view raw) {
        DecodeLineInto(line, raw);
        visit(std::string_view(line));
    });
}

} // namespace

void RecordCrackedServer(GameState& state, const ServerRecord& record, RecordOrigin origin)
{
    // A damaged file can set any count; the count never wraps past the 32-bit range.
    if (state.crackedCount == std::numeric_limits<std::int32_t>::max())
        return;
    ++state.crackedCount;
    if (state.crackedCount >= 1 && state.crackedCount <= CrackedSlots)
        CopyServerRecord(state.cracked[state.crackedCount], record);
    state.agent.owned = state.crackedCount;
    if (state.crackedCount == 100 && origin == RecordOrigin::Play)
        state.Events().AnnounceEliteAgent();
}

std::string BuildMaskText(GameState& state)
{
    const int count = StoredCount(state);
    std::string text;
    for (int slot = 1; slot <= count; ++slot) {
        const ServerRecord& record = state.cracked[slot];
        if (Trim(record.ip).empty())
            continue;
        for (const std::string& line : {
                 std::string("[cracked]"),
                 "crackedip:" + record.ip,
                 "crackedhostname:" + record.hostname,
                 "crackedpassword:" + record.password,
                 "crackedmoney:" + std::to_string(record.money),
                 "crackedfile1:" + record.file1,
                 "crackedfile2:" + record.file2,
                 "crackedfilecount:" + std::to_string(record.fileCount),
                 "crackedtracetime:" + std::to_string(record.traceTime),
                 std::string("[endcracked]"),
             }) {
            text += EncodeLine(line);
            text += "\r\n";
        }
    }
    return text;
}

FileResult SaveMaskFile(GameState& state)
{
    const std::filesystem::path path = AgentFilePath(state, ".msk");
    if (path.empty())
        return FileResult::Failure("The codename \"" + state.agent.codename + "\" cannot name a file.");
    return ReplaceFileAtomically(path, BuildMaskText(state) + "\r\n");
}

void LoadMaskFile(GameState& state)
{
    ServerRecord record;
    ForEachMaskLine(state, [&](std::string_view line) {
        if (line.starts_with(CountKey))
            Assign(state.crackedCount, LeadingNumber(line.substr(CountKey.size())));
        else if (line.starts_with("[cracked]"))
            ClearServerRecord(record);
        else if (line.starts_with("[endcracked]"))
            RecordCrackedServer(state, record, RecordOrigin::MaskFileLoad);
        else
            ReadRecordField(record, line);
    });
}

ServerRecord FindCrackedServer(GameState& state, std::string_view target)
{
    const std::string wanted = ToLowerAscii(Trim(target));
    ServerRecord record;
    bool matched = false;
    bool found = false;
    ForEachMaskLine(state, [&](std::string_view line) {
        if (found)
            return;
        if (line.starts_with(CountKey)) {
            Assign(state.crackedCount, LeadingNumber(line.substr(CountKey.size())));
        } else if (line.starts_with("[cracked]")) {
            ClearServerRecord(record);
        } else if (line.starts_with("crackedip:")) {
            record.ip = line.substr(std::string_view("crackedip:").size());
            matched = ToLowerAscii(Trim(record.ip)) == wanted;
            if (!matched)
                ClearServerRecord(record);
        } else if (matched) {
            found = line.starts_with("[endcracked]");
            if (!found)
                ReadRecordField(record, line);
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
    const int count = StoredCount(state);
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
