#include "persist/AgentFile.h"

#include <algorithm>
#include <functional>
#include <limits>
#include <string_view>
#include <system_error>

#include "core/CommonRules.h"
#include "core/Text.h"
#include "persist/AgentPaths.h"
#include "persist/LineCodec.h"
#include "persist/MaskFile.h"
#include "persist/RecordFields.h"
#include "persist/SavePair.h"
#include "world/ServerListRefresh.h"
#include "world/ServerLists.h"
#include "world/ServerTable.h"

namespace fs = std::filesystem;

std::vector<std::string> BuildAgentLines(const GameState& state)
{
    const AgentState& agent = state.agent;
    std::vector<std::string> lines{
        "agent:" + agent.codename,
        "email:" + agent.email,
        "owned:" + std::to_string(agent.owned),
        "location:" + agent.location,
        "score:" + std::to_string(agent.cash),
        "cpuspeed:" + std::to_string(agent.cpuSpeed),
        "gfile:" + agent.pickedFile,
        "gxfile:" + agent.heldFile,
        "timeday:" + std::to_string(state.clock.day),
        "timehour:" + std::to_string(state.clock.hour),
        "timeminute:" + std::to_string(state.clock.minute),
        BuildToolsLine(state.tools, state.clock),
    };
    for (const std::string& entry : state.quickList)
        lines.push_back("datalist:" + Trim(entry));
    // Newest-last order: the reader adds them back in file order and each lands in its old slot.
    for (int slot = PostSlots; slot >= 1; --slot) {
        lines.push_back("hackerserver:" + Trim(state.hackerPosts[slot]));
        lines.push_back("newsserver:" + Trim(state.newsPosts[slot]));
    }
    for (const ServerRecord& server : state.servers)
        if (!Trim(server.ip).empty())
            AppendRecordLines(lines, server, RecordBlock::Server);
    return lines;
}

namespace {

std::string EncodeLines(const std::vector<std::string>& lines)
{
    std::string bytes;
    for (const std::string& line : lines) {
        bytes += EncodeLine(line);
        bytes += "\r\n";
    }
    return bytes;
}

FileResult EnsureSavedFolder(const GameState& state)
{
    std::error_code ec;
    fs::create_directories(state.paths.savedDir, ec);
    if (ec)
        return FileResult::Failure("Could not create the folder " + state.paths.savedDir.string() + ": "
                                   + ec.message());
    return {};
}

PairPaths PairOf(const fs::path& agentFile)
{
    fs::path mask = agentFile;
    mask.replace_extension(MaskFileExtension);
    return {agentFile, mask};
}

} // namespace

FileResult SaveAgentFile(GameState& state)
{
    return SaveAgentFile(state, {});
}

FileResult SaveAgentFile(GameState& state, const ChunkWriter& writer)
{
    PruneDuplicateCracked(state);
    const PairPaths paths{AgentFilePath(state, AgentFileExtension), AgentFilePath(state, MaskFileExtension)};
    if (paths.agent.empty())
        return UnusableCodenameFailure(state);
    // A first run has no saved folder yet; making it here keeps the first save from being lost.
    if (FileResult folder = EnsureSavedFolder(state); !folder)
        return folder;
    RemoveAgentTemporaries(state.paths.savedDir, state.agent.codename);

    // A number at its top stays there: both files still carry the same one.
    SavedPair& pair = state.savedPair;
    const std::uint64_t count = pair.count + (pair.count < std::numeric_limits<std::uint64_t>::max() ? 1 : 0);
    const std::string countLine = EncodeLine(SaveCountLine(count)) + "\r\n";
    const PairBytes bytes{EncodeLines(BuildAgentLines(state)) + countLine,
                          BuildMaskText(state) + countLine + "\r\n"};
    const FileResult result =
        WriteAgentPair(paths, bytes, pair.good ? KeepPrevious::Yes : KeepPrevious::No, writer);
    // Even a failed save may have replaced one file: the next save takes a higher number.
    pair.count = count;
    pair.good = result.ok;
    return result;
}

FileResult MakeSavedFolderAndSave(GameState& state)
{
    if (FileResult folder = EnsureSavedFolder(state); !folder)
        return folder;
    return SaveAgentFile(state);
}

namespace {

std::string_view FieldOf(std::string_view line)
{
    const std::size_t colon = line.find(':');
    return colon == std::string_view::npos ? line : line.substr(0, colon);
}

struct AgentFileReader {
    GameState& state;
    std::string fileName;
    AgentRecord agent;
    ServerRecord server;
    int quickListFill = 1;
    LoadReport report;
    int lineNumber = 0;
    int openBlockLine = 0;  // the line of the "[server]" whose end has not come yet
    int clockLines[3] = {}; // the lines that set day, hour and minute

    void Problem(std::string_view field, std::string_view what)
    {
        report.Add(fileName, lineNumber, field, what);
    }

    void Number(std::int32_t& field, std::string_view key, std::string_view value)
    {
        const std::optional<std::int32_t> number = LeadingNumber(value);
        if (!number)
            Problem(FieldOf(key), "number out of range, skipped");
        Assign(field, number);
    }

    void ClockNumber(int which, std::int32_t& field, std::string_view key, std::string_view value)
    {
        clockLines[which] = lineNumber;
        Number(field, key, value);
    }

    void Line(std::string_view line)
    {
        using Action = std::function<void(AgentFileReader&, std::string_view)>;
        static const std::pair<std::string_view, Action> Keys[] = {
            {"agent:", [](AgentFileReader& r, std::string_view v) { r.agent.codename = v; }},
            {"email:", [](AgentFileReader& r, std::string_view v) { r.agent.email = v; }},
            {"owned:", [](AgentFileReader& r, std::string_view v) { r.Number(r.agent.owned, "owned", v); }},
            {"score:", [](AgentFileReader& r, std::string_view v) { r.Number(r.agent.cash, "score", v); }},
            {"location:", [](AgentFileReader& r, std::string_view v) { r.agent.location = v; }},
            {"cpuspeed:", [](AgentFileReader& r, std::string_view v) { r.Number(r.agent.cpuSpeed, "cpuspeed", v); }},
            {"tools:", [](AgentFileReader& r, std::string_view v) { ParseToolsLine(std::string(v), r.state.tools, r.state.clock); }},
            {"timeday:", [](AgentFileReader& r, std::string_view v) { r.ClockNumber(0, r.state.clock.day, "timeday", v); }},
            {"timehour:", [](AgentFileReader& r, std::string_view v) { r.ClockNumber(1, r.state.clock.hour, "timehour", v); }},
            {"timeminute:", [](AgentFileReader& r, std::string_view v) { r.ClockNumber(2, r.state.clock.minute, "timeminute", v); }},
            {"hackerserver:", [](AgentFileReader& r, std::string_view v) { AddToServerList(r.state, std::string(v), ServerListKind::Hacker); }},
            {"newsserver:", [](AgentFileReader& r, std::string_view v) { AddToServerList(r.state, std::string(v), ServerListKind::News); }},
            {"gfile:", [](AgentFileReader&, std::string_view) {}},  // the browser's pick is not restored
            {"gxfile:", [](AgentFileReader& r, std::string_view v) { r.state.agent.heldFile = v; }},
            {"datalist:", [](AgentFileReader& r, std::string_view v) {
                 if (r.quickListFill <= SavedQuickListSlots)
                     r.state.savedQuickList[r.quickListFill] = v;
                 ++r.quickListFill;
             }},
            {SaveCountKey, [](AgentFileReader&, std::string_view) {}},  // the pair's number: read apart
        };
        for (const auto& [key, action] : Keys) {
            if (StartsWith(line, key)) {
                action(*this, line.substr(key.size()));
                return;
            }
        }
        // The server lines. No key, above or among them, is the beginning of another, so trying
        // them last gives every line the same meaning as trying them in file order would.
        if (StartsWith(line, BlockStart(RecordBlock::Server))) {
            EndOpenBlock();
            openBlockLine = lineNumber;
            ClearServerRecord(server);
        } else if (StartsWith(line, BlockEnd(RecordBlock::Server))) {
            if (openBlockLine == 0)
                Problem("[endserver]", "end line without its record start");
            openBlockLine = 0;
            StoreTarget(state.servers, server);
        } else {
            switch (ReadRecordField(server, line, RecordBlock::Server)) {
            case FieldRead::Read:
                break;
            case FieldRead::BadNumber:
                Problem(FieldOf(line), "not a whole number that fits, left as it was");
                break;
            case FieldRead::NotAField:
                if (!TrimView(line).empty())
                    Problem("unknown line", "skipped");
                break;
            }
        }
    }

    // A "[server]" whose "[endserver]" never came: its record is not stored.
    void EndOpenBlock()
    {
        if (openBlockLine == 0)
            return;
        report.Add(fileName, openBlockLine, "[server]", "record without its end line, not stored");
        openBlockLine = 0;
    }

    // A value outside the clock's ranges, from the file or from before the load, is brought into
    // them here, before any arithmetic; one from the file is reported at its line.
    void BringClockIn()
    {
        GameClock& clock = state.clock;
        const GameClock before = clock;
        BringClockIntoRange(clock);
        const struct {
            std::int32_t was;
            std::int32_t now;
            const char* field;
        } changes[] = {{before.day, clock.day, "timeday"}, {before.hour, clock.hour, "timehour"},
                       {before.minute, clock.minute, "timeminute"}};
        for (int i = 0; i < 3; ++i)
            if (changes[i].was != changes[i].now && clockLines[i] > 0)
                report.Add(fileName, clockLines[i], changes[i].field,
                           std::to_string(changes[i].was) + " out of range, set to "
                               + std::to_string(changes[i].now));
    }
};

} // namespace

AgentReadResult ReadAgentFile(GameState& state, const fs::path& path)
{
    const FileText file = ReadWholeFile(path);
    if (!file.opened)
        return {};

    ClearServerLists(state);
    ClearServerTable(state.servers);
    for (std::string& entry : state.savedQuickList)
        entry.clear();

    AgentFileReader reader{state, path.filename().string(), {}, {}, 1, {}, 0, 0, {}};
    const bool cutShort = !file.bytes.empty() && file.bytes.back() != '\n';
    std::string plain;
    ForEachLine(file.bytes, [&](std::string_view raw) {
        ++reader.lineNumber;
        // The last line of a file cut off in the middle of a line is a piece of a value.
        if (cutShort && raw.data() + raw.size() == file.bytes.data() + file.bytes.size()) {
            reader.Problem("end of file", "the line was cut short, skipped");
            return;
        }
        DecodeLineInto(plain, TrimView(raw));
        reader.Line(plain);
    });
    reader.EndOpenBlock();
    reader.BringClockIn();
    return {true, reader.agent, std::move(reader.report), FileSaveCount(file.bytes)};
}

namespace {

std::string CodenameRefusal(const fs::path& path, CodenameFault fault)
{
    const std::string file = "The agent file " + path.filename().string();
    switch (fault) {
    case CodenameFault::TooLong:
        return file + " names a codename longer than " + std::to_string(MaxCodenameBytes)
            + " bytes, which cannot name its files.";
    case CodenameFault::ControlCharacter:
        return file + " is damaged: its codename holds a control character.";
    default:
        return file + " is damaged: its codename is missing or holds a character that"
                      " cannot be used in a file name.";
    }
}

// Both files of a save end with the same number; a file without it lost its end, and two numbers
// that differ mix two saves.
void CheckPairNumbers(LoadReport& report, const PairPaths& paths, std::optional<std::uint64_t> agentCount,
                      std::optional<std::uint64_t> maskCount)
{
    if (agentCount == maskCount)
        return;
    constexpr std::string_view Cut = "ends before its save number: the end of the file is missing";
    if (!agentCount)
        report.Add(paths.agent.filename().string(), 0, "save number", Cut);
    else if (!maskCount)
        report.Add(paths.mask.filename().string(), 0, "save number", Cut);
    else
        report.Add(paths.agent.filename().string(), 0, "save number",
                   "is from save " + std::to_string(*agentCount) + ", the mask file from save "
                       + std::to_string(*maskCount));
}

} // namespace

AgentLoad LoadAgentFile(GameState& state, const fs::path& path)
{
    AgentLoad load;
    // An interrupted save of this agent is finished (or its leftovers removed) before reading.
    const std::string fileName = path.filename().string();
    if (fileName.size() > AgentFileExtension.size() && fileName.ends_with(AgentFileExtension))
        RepairAgentPair(path.parent_path(), fileName.substr(0, fileName.size() - AgentFileExtension.size()),
                        load.report);

    AgentReadResult read = ReadAgentFile(state, path);
    if (!read.opened) {
        static_cast<FileResult&>(load) = FileResult::Failure("The agent file " + fileName + " could not be opened.");
        return load;
    }
    // The codename names the agent's files: one that could reach outside `saved`, or that cannot
    // name all of them, is refused.
    if (const CodenameFault fault = CheckCodenameForFiles(read.agent.codename); fault != CodenameFault::None) {
        static_cast<FileResult&>(load) = FileResult::Failure(CodenameRefusal(path, fault));
        return load;
    }
    for (LoadProblem& problem : read.report.problems)
        load.report.problems.push_back(std::move(problem));

    static_cast<AgentRecord&>(state.agent) = read.agent;  // gfile and gxfile are not part of it

    RefreshChatUsers(state);
    RefreshPublicFiles(state);

    state.crackedCount = 0;
    const std::optional<std::uint64_t> maskCount = LoadMaskFile(state, load.report);
    CheckPairNumbers(load.report, PairOf(AgentFilePath(state, AgentFileExtension)), read.saveCount, maskCount);
    state.savedPair = {std::max(read.saveCount.value_or(0), maskCount.value_or(0)), load.report.Clean()};
    return load;
}

bool HasPreviousSave(const fs::path& agentFile)
{
    return HasPreviousSave(PairOf(agentFile));
}

FileResult RestorePreviousSave(const fs::path& agentFile)
{
    return RestorePreviousSave(PairOf(agentFile));
}
