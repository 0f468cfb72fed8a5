/*
 * Saves the game by building the agent file's plain lines, encoding each with the line codec and
 * ending it with CR LF, and atomically replacing the agent file before the mask file is written.
 * Loading trims and decodes each line and hands it to a small reader that matches it by key
 * prefix, filling the world tables directly and collecting the agent record apart. ReadAgentFile
 * clears the server lists, server table and saved quick list before reading, so a read replaces
 * those rather than merging. LoadAgentFile adopts the record only once its codename checks out,
 * then zeroes the cracked count and reads the mask file.
 */
#include "persist/Bas_Save_Load_1.h"

#include <functional>
#include <string_view>
#include <system_error>

#include "core/Bas_General_1.h"
#include "core/Text.h"
#include "persist/AgentPaths.h"
#include "persist/Bas_Mask_File.h"
#include "persist/LineCodec.h"
#include "persist/RecordFields.h"
#include "world/ServerListRefresh.h"
#include "world/ServerLists.h"
#include "world/ServerTable.h"

namespace fs = std::filesystem;

// Only the datalist lines, the post lines and the server blocks depend on their order here; the
// reader matches the single keyed lines by prefix wherever they stand.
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
        "gfile:" + agent.gfile,
        "gxfile:" + agent.gxfile,
        "timeday:" + std::to_string(state.clock.day),
        "timehour:" + std::to_string(state.clock.hour),
        "timeminute:" + std::to_string(state.clock.minute),
        BuildToolsLine(state.tools, state.clock),
    };
    // The reader puts these into savedQuickList in file order from slot 1 and drops any beyond
    // SavedQuickListSlots.
    for (const std::string& entry : state.DataList)
        lines.push_back("datalist:" + Trim(entry));
    // Newest-last order: the reader adds them back in file order and each lands in its old slot.
    for (int slot = PostSlots; slot >= 1; --slot) {
        // Empty posts are written as a bare key. Hacker and news lines alternate per slot, but
        // each reader keeps its own list's lines in written order.
        lines.push_back("hackerserver:" + Trim(state.hackerPosts[slot]));
        lines.push_back("newsserver:" + Trim(state.newsPosts[slot]));
    }
    // A server with a blank ip is left out; each one kept becomes a block that the reader stores
    // with StoreTarget at its end marker.
    for (const ServerRecord& server : state.servers)
        if (!Trim(server.ip).empty())
            AppendRecordLines(lines, server, RecordBlock::Server);
    return lines;
}

namespace {

// Each line is encoded alone and ended with CR LF, which ForEachLine splits back by dropping the
// CR. No lines give an empty text.
std::string EncodeLines(const std::vector<std::string>& lines)
{
    std::string bytes;
    for (const std::string& line : lines) {
        bytes += EncodeLine(line);
        bytes += "\r\n";
    }
    return bytes;
}

// create_directories reports no error when the folder already exists, so this succeeds on every
// save after the first.
FileResult EnsureSavedFolder(const GameState& state)
{
    std::error_code ec;
    fs::create_directories(state.paths.savedDir, ec);
    if (ec)
        return FileResult::Failure("Could not create the folder " + state.paths.savedDir.string() + ": "
                                   + ec.message());
    return {};
}

} // namespace

// Pruning runs first so the mask file written after it holds the pruned table. An unusable
// codename fails before any folder is made. The mask file is written only after the agent file has
// been replaced, and any failure returns at once.
FileResult SaveAgentFile(GameState& state)
{
    PruneDuplicateCracked(state);
    const fs::path path = AgentFilePath(state, AgentFileExtension);
    if (path.empty())
        return UnusableCodenameFailure(state);
    // A first run has no saved folder yet; making it here keeps the first save from being lost.
    if (FileResult folder = EnsureSavedFolder(state); !folder)
        return folder;
    // ReplaceFileAtomically stages, flushes, renames and flushes the folder, so a failure here
    // leaves the old agent file.
    if (FileResult agent = ReplaceFileAtomically(path, EncodeLines(BuildAgentLines(state))); !agent)
        return agent;
    return SaveMaskFile(state);
}

// This makes the folder before the codename is checked; SaveAgentFile checks it first and then
// ensures the folder again.
FileResult MakeSavedFolderAndSave(GameState& state)
{
    if (FileResult folder = EnsureSavedFolder(state); !folder)
        return folder;
    return SaveAgentFile(state);
}

namespace {

// `state` is filled in place, while `agent` collects the record so the caller can refuse it.
// `server` is the block being read, and `quickListFill` is the next 1-based quick-list slot.
struct AgentFileReader {
    GameState& state;
    AgentRecord agent;
    ServerRecord server;
    int quickListFill = 1;

    void Line(std::string_view line)
    {
        using Action = std::function<void(AgentFileReader&, std::string_view)>;
        // Built once. Keys are tried in table order and the first prefix match wins. gxfile goes
        // straight into state.agent, so it is set even when LoadAgentFile later refuses the
        // codename.
        static const std::pair<std::string_view, Action> Keys[] = {
            {"agent:", [](AgentFileReader& r, std::string_view v) { r.agent.codename = v; }},
            {"email:", [](AgentFileReader& r, std::string_view v) { r.agent.email = v; }},
            {"owned:", [](AgentFileReader& r, std::string_view v) { Assign(r.agent.owned, LeadingNumber(v)); }},
            {"score:", [](AgentFileReader& r, std::string_view v) { Assign(r.agent.cash, LeadingNumber(v)); }},
            {"location:", [](AgentFileReader& r, std::string_view v) { r.agent.location = v; }},
            {"cpuspeed:", [](AgentFileReader& r, std::string_view v) { Assign(r.agent.cpuSpeed, LeadingNumber(v)); }},
            {"tools:", [](AgentFileReader& r, std::string_view v) { ParseToolsLine(std::string(v), r.state.tools, r.state.clock); }},
            {"timeday:", [](AgentFileReader& r, std::string_view v) { Assign(r.state.clock.day, LeadingNumber(v)); }},
            {"timehour:", [](AgentFileReader& r, std::string_view v) { Assign(r.state.clock.hour, LeadingNumber(v)); }},
            {"timeminute:", [](AgentFileReader& r, std::string_view v) { Assign(r.state.clock.minute, LeadingNumber(v)); }},
            {"hackerserver:", [](AgentFileReader& r, std::string_view v) { AddToServerList(r.state, std::string(v), HackerList); }},
            {"newsserver:", [](AgentFileReader& r, std::string_view v) { AddToServerList(r.state, std::string(v), NewsList); }},
            {"gfile:", [](AgentFileReader&, std::string_view) {}},  // the browser's pick is not restored
            {"gxfile:", [](AgentFileReader& r, std::string_view v) { r.state.agent.gxfile = v; }},
            {"datalist:", [](AgentFileReader& r, std::string_view v) {
                 // Past the last slot a line is dropped, but the counter still rises.
                 if (r.quickListFill <= SavedQuickListSlots)
                     r.state.savedQuickList[r.quickListFill] = v;
                 ++r.quickListFill;
             }},
        };
        for (const auto& [key, action] : Keys) {
            if (StartsWith(line, key)) {
                // The value is the rest of the line after the key. The whole line was trimmed
                // before decoding, but the value is not trimmed again.
                action(*this, line.substr(key.size()));
                return;
            }
        }
        // The server lines. No key, above or among them, is the beginning of another, so trying
        // them last gives every line the same meaning as trying them in file order would.
        if (StartsWith(line, BlockStart(RecordBlock::Server)))
            ClearServerRecord(server);
        else if (StartsWith(line, BlockEnd(RecordBlock::Server)))
            StoreTarget(state.servers, server);
        else
            ReadRecordField(server, line, RecordBlock::Server);
    }
};

} // namespace

// When the file cannot be opened, nothing in the state is touched and `opened` stays false.
AgentReadResult ReadAgentFile(GameState& state, const fs::path& path)
{
    const FileText file = ReadWholeFile(path);
    if (!file.opened)
        return {};

    ClearServerLists(state);
    ClearServerTable(state.servers);
    for (std::string& entry : state.savedQuickList)
        entry.clear();

    AgentFileReader reader{state, {}, {}, 1};
    std::string plain;
    ForEachLine(file.bytes, [&](std::string_view raw) {
        // Unlike the mask file, raw lines are trimmed before decoding; `plain` is reused as the
        // buffer for every line.
        DecodeLineInto(plain, TrimView(raw));
        reader.Line(plain);
    });
    return {true, reader.agent};
}

// On refusal the world tables that ReadAgentFile has already refilled stay as read; only the agent
// record is not adopted.
FileResult LoadAgentFile(GameState& state, const fs::path& path)
{
    const AgentReadResult read = ReadAgentFile(state, path);
    if (!read.opened)
        return FileResult::Failure("The agent file " + path.filename().string() + " could not be opened.");
    // The codename names the agent's files: one that could reach outside `saved` is refused.
    if (!IsUsableCodename(read.agent.codename))
        return FileResult::Failure("The agent file " + path.filename().string()
                                   + " is damaged: its codename is missing or holds a character that"
                                     " cannot be used in a file name.");

    // This assigns only the AgentRecord part of the agent, so the gxfile the reader set directly
    // is kept.
    static_cast<AgentRecord&>(state.agent) = read.agent;  // gfile and gxfile are not part of it

    RefreshChatUsers(state);
    RefreshPublicFiles(state);

    // Zeroing the count makes LoadMaskFile's appends start again at slot 1, each with the
    // mask-file origin, which never raises the win event.
    state.crackedCount = 0;
    LoadMaskFile(state);
    return {};
}
