#include "persist/AgentFile.h"

#include <algorithm>
#include <limits>
#include <span>
#include <string_view>
#include <system_error>

#include "core/Text.h"
#include "persist/AgentFields.h"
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
    std::vector<std::string> lines;
    const AgentFileHead head = HeadOf(state);
    for (const HeadField& field : HeadFields())
        lines.push_back(HeadLine(field, head));
    for (const std::string& entry : state.quickList)
        lines.push_back(std::string(AgentKey::QuickListEntry) + Trim(entry));
    // Newest-last order: the reader adds them back in file order and each lands in its old slot.
    for (int slot = PostSlots; slot >= 1; --slot) {
        lines.push_back(std::string(AgentKey::HackerPost) + Trim(state.hackerPosts[slot]));
        lines.push_back(std::string(AgentKey::NewsPost) + Trim(state.newsPosts[slot]));
    }
    for (const ServerRecord& server : state.servers)
        if (!Trim(server.ip).empty())
            AppendRecordLines(lines, server, RecordBlock::Server);
    return lines;
}

namespace {

FileResult EnsureSavedFolder(const GameState& state)
{
    std::error_code ec;
    fs::create_directories(state.paths.savedDir, ec);
    if (ec)
        return FileResult::failure("Could not create the folder " + state.paths.savedDir.string() + ": "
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
    std::string agentBytes = EncodeLines(BuildAgentLines(state));
    std::string maskBytes = BuildMaskText(state);
    AppendEncodedLine(agentBytes, SaveCountLine(count));
    AppendEncodedLine(maskBytes, SaveCountLine(count));
    maskBytes += LineEnd;  // the mask file closes with an empty line
    const PairBytes bytes{std::move(agentBytes), std::move(maskBytes)};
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

// Reads the lines of one agent file in order. The head values gather in `m_head`, which starts
// from the state's clock, tools and held file, so a line that is missing or unreadable keeps what
// the state had; the agent record starts empty.
class AgentFileReader {
public:
    AgentFileReader(GameState& state, std::string fileName) : m_state(state), m_fileName(std::move(fileName))
    {
        static_cast<GameClock&>(m_head) = state.clock;
        m_head.tools = state.tools;
        m_head.heldFile = state.agent.heldFile;
    }

    // Reads the next line, decoded; skipCutLine() counts and reports a line the file cut short.
    void readLine(std::string_view plain)
    {
        ++m_lineNumber;
        readFields(plain);
    }
    void skipCutLine()
    {
        ++m_lineNumber;
        problem("end of file", "the line was cut short, skipped");
    }

    // After the last line: closes an open record, puts the clock, the tools and the held file into
    // the state (the browser's pick is not restored) and returns the agent record.
    AgentRecord finish()
    {
        endOpenBlock();
        bringClockIn();
        m_state.clock = m_head;
        m_state.tools = m_head.tools;
        m_state.agent.heldFile = m_head.heldFile;
        return m_head;
    }

    LoadReport& report() { return m_report; }

private:
    void problem(std::string_view field, std::string_view what)
    {
        m_report.add(m_fileName, m_lineNumber, field, what);
    }

    void readFields(std::string_view line)
    {
        const std::span<const HeadField> fields = HeadFields();
        for (std::size_t index = 0; index < fields.size(); ++index) {
            const HeadField& field = fields[index];
            if (!StartsWith(line, field.key))
                continue;
            m_fieldLines[index] = m_lineNumber;
            if (!ReadHeadValue(field, m_head, line.substr(field.key.size())))
                problem(field.name(), "number out of range, skipped");
            return;
        }
        if (StartsWith(line, AgentKey::HackerPost)) {
            AddToServerList(m_state, std::string(line.substr(AgentKey::HackerPost.size())), ServerListKind::Hacker);
        } else if (StartsWith(line, AgentKey::NewsPost)) {
            AddToServerList(m_state, std::string(line.substr(AgentKey::NewsPost.size())), ServerListKind::News);
        } else if (StartsWith(line, AgentKey::QuickListEntry)) {
            if (m_quickListFill <= SavedQuickListSlots)
                m_state.savedQuickList[m_quickListFill] = line.substr(AgentKey::QuickListEntry.size());
            ++m_quickListFill;
        } else if (!StartsWith(line, SaveCountKey)) {  // the pair's number is read apart
            readServerLine(line);
        }
    }

    // The server lines. No key, above or among them, is the beginning of another, so trying them
    // last gives every line the same meaning as trying them in file order would.
    void readServerLine(std::string_view line)
    {
        if (StartsWith(line, BlockStart(RecordBlock::Server))) {
            endOpenBlock();
            m_openBlockLine = m_lineNumber;
            m_server = ServerRecord{};
        } else if (StartsWith(line, BlockEnd(RecordBlock::Server))) {
            if (m_openBlockLine == 0)
                problem(BlockEnd(RecordBlock::Server), "end line without its record start");
            m_openBlockLine = 0;
            StoreTarget(m_state.servers, m_server);
        } else {
            switch (ReadRecordField(m_server, line, RecordBlock::Server)) {
            case FieldRead::Read:
                break;
            case FieldRead::BadNumber:
                problem(FieldOf(line), "not a whole number that fits, left as it was");
                break;
            case FieldRead::NotAField:
                if (!TrimView(line).empty())
                    problem("unknown line", "skipped");
                break;
            }
        }
    }

    // A "[server]" whose "[endserver]" never came: its record is not stored.
    void endOpenBlock()
    {
        if (m_openBlockLine == 0)
            return;
        m_report.add(m_fileName, m_openBlockLine, BlockStart(RecordBlock::Server),
                     "record without its end line, not stored");
        m_openBlockLine = 0;
    }

    // A value outside the clock's ranges, from the file or from before the load, is brought into
    // them here, before any arithmetic; one from the file is reported at its line.
    void bringClockIn()
    {
        const AgentFileHead before = m_head;
        BringClockIntoRange(m_head);
        const std::span<const HeadField> fields = HeadFields();
        for (std::size_t index = 0; index < fields.size(); ++index) {
            const HeadField& field = fields[index];
            if (!field.number || before.*field.number == m_head.*field.number || m_fieldLines[index] == 0)
                continue;
            m_report.add(m_fileName, m_fieldLines[index], field.name(),
                         std::to_string(before.*field.number) + " out of range, set to "
                             + std::to_string(m_head.*field.number));
        }
    }

    GameState& m_state;
    const std::string m_fileName;
    AgentFileHead m_head;
    ServerRecord m_server;
    int m_quickListFill = 1;
    LoadReport m_report;
    int m_lineNumber = 0;
    int m_openBlockLine = 0;  // the line of the "[server]" whose end has not come yet
    std::vector<int> m_fieldLines = std::vector<int>(HeadFields().size());  // the line that last set each head field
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

    AgentFileReader reader(state, path.filename().string());
    const bool cutShort = !file.bytes.empty() && file.bytes.back() != '\n';
    std::string plain;
    ForEachLine(file.bytes, [&](std::string_view raw) {
        // The last line of a file cut off in the middle of a line is a piece of a value.
        if (cutShort && raw.data() + raw.size() == file.bytes.data() + file.bytes.size()) {
            reader.skipCutLine();
            return;
        }
        DecodeLineInto(plain, TrimView(raw));
        reader.readLine(plain);
    });
    const AgentRecord agent = reader.finish();
    return {true, agent, std::move(reader.report()), FileSaveCount(file.bytes)};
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
        report.add(paths.agent.filename().string(), 0, "save number", Cut);
    else if (!maskCount)
        report.add(paths.mask.filename().string(), 0, "save number", Cut);
    else
        report.add(paths.agent.filename().string(), 0, "save number",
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
        static_cast<FileResult&>(load) = FileResult::failure("The agent file " + fileName + " could not be opened.");
        return load;
    }
    // The codename names the agent's files: one that could reach outside `saved`, or that cannot
    // name all of them, is refused.
    if (const CodenameFault fault = CheckCodenameForFiles(read.agent.codename); fault != CodenameFault::None) {
        static_cast<FileResult&>(load) = FileResult::failure(CodenameRefusal(path, fault));
        return load;
    }
    for (LoadProblem& problem : read.report.problems)
        load.report.problems.push_back(std::move(problem));

    static_cast<AgentRecord&>(state.agent) = read.agent;  // the picked and the held file are not part of it

    RefreshChatUsers(state);
    RefreshPublicFiles(state);

    state.crackedCount = 0;
    const std::optional<std::uint64_t> maskCount = LoadMaskFile(state, load.report);
    CheckPairNumbers(load.report, PairOf(AgentFilePath(state, AgentFileExtension)), read.saveCount, maskCount);
    state.savedPair = {std::max(read.saveCount.value_or(0), maskCount.value_or(0)), load.report.clean()};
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
