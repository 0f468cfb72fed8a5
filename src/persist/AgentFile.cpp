// SPDX-License-Identifier: GPL-3.0-or-later
#include "persist/AgentFile.h"

#include <functional>
#include <memory>
#include <span>
#include <string_view>
#include <system_error>

#include "core/Text.h"
#include "core/WorldSeed.h"
#include "persist/AgentFields.h"
#include "persist/AgentPaths.h"
#include "persist/LedgerFile.h"
#include "persist/LineCodec.h"
#include "persist/LineFile.h"
#include "persist/MaskFile.h"
#include "persist/RecordFields.h"
#include "persist/SavePair.h"
#include "world/ServerListRefresh.h"
#include "world/ServerLists.h"
#include "world/ServerTable.h"

namespace fs = std::filesystem;

namespace {

// Hands every plain line of the agent file, in file order, to `add` as a key and its value (a
// head line as a whole).
template <typename Add>
void ForEachAgentLine(const GameState& state, Add&& add)
{
    const AgentFileHead head = HeadOf(state);
    for (const HeadField& field : HeadFields())
        if (const std::optional<std::string> line = HeadLine(field, head))
            add(*line, {});
    for (const std::string& entry : state.quickList)
        add(AgentKey::QuickListEntry, TrimView(entry));
    // Newest-last order: the reader adds them back in file order and each lands in its old slot.
    for (int slot = PostSlots; slot >= 1; --slot) {
        add(AgentKey::HackerPost, TrimView(state.hackerPosts[slot]));
        add(AgentKey::NewsPost, TrimView(state.newsPosts[slot]));
    }
    const std::function<void(std::string_view, std::string_view)> addRecordLine = add;
    for (const ServerRecord& server : state.servers)
        if (!TrimView(server.ip).empty())
            ForEachRecordLine(server, RecordBlock::Server, addRecordLine);
}

} // namespace

std::vector<std::string> BuildAgentLines(const GameState& state)
{
    std::vector<std::string> lines;
    ForEachAgentLine(state, [&lines](std::string_view key, std::string_view value) {
        std::string line(key);
        line += value;
        lines.push_back(std::move(line));
    });
    return lines;
}

namespace {

FileResult EnsureSavedFolder(const GameState& state)
{
    std::error_code ec;
    fs::create_directories(state.paths.savedDir, ec);
    if (ec)
        return FileResult::failed(FileFailure::CreateFolder, state.paths.savedDir.string(), ec.message(),
                                  "Could not create the folder " + state.paths.savedDir.string() + ": " + ec.message());
    return {};
}

// The scrambled bytes of a file of the pair: its lines, the save's number and the checksum line.
std::string FileBytes(ScrambledFile& file, std::uint64_t count)
{
    file.addLine(SaveCountLine(count));
    file.addChecksumLine();
    return file.take();
}

} // namespace

FileResult SaveAgentFile(GameState& state)
{
    return SaveAgentFile(state, {});
}

FileResult SaveAgentFile(GameState& state, const ChunkWriter& writer)
{
    PruneDuplicateCracked(state);
    const PairPaths paths{AgentFilePath(state, AgentFileExtension), AgentFilePath(state, MaskFileExtension),
                          AgentFilePath(state, LedgerFileExtension)};
    if (paths.agent.empty())
        return UnusableCodenameFailure(state);
    // A first run has no saved folder yet; making it here keeps the first save from being lost.
    if (FileResult folder = EnsureSavedFolder(state); !folder)
        return folder;
    // An earlier save cut off on the way is finished first: what it left is never thrown away.
    const PairPlan plan = PlanAgentPair(paths);
    ApplyPairPlan(paths, plan);
    const PairFacts inPlace = plan.completedFrom ? ReadPairFacts(paths) : plan.inPlace;

    SavedPair& pair = state.savedPair;
    const bool ownPair = pair.codename == state.agent.codename;
    const std::uint64_t count =
        NextSaveCount(NewerSave(ownPair ? std::optional(pair.count) : std::nullopt, inPlace.count()).value_or(0));
    // The pair in place becomes the previous save when it is a good one. One this game did not load
    // or save (the agent came from a copy of its file) is judged by what is on disk, so that a save
    // never pushes out the previous save of the agent it writes.
    const bool keep = ownPair ? pair.good : inPlace.whole();
    // Each file is built straight into one buffer, its checksum kept on the way.
    ScrambledFile maskFile;
    AppendMaskLines(state, maskFile);
    std::string maskBytes = FileBytes(maskFile, count);
    maskBytes += LineEnd;  // the mask file closes with an empty line
    ScrambledFile agentFile;
    constexpr std::size_t AgentFileBytes = 32 * 1024;  // a full agent file takes about 20 kB
    agentFile.reserve(AgentFileBytes);
    ForEachAgentLine(state, [&agentFile](std::string_view key, std::string_view value) { agentFile.addLine(key, value); });
    ScrambledFile ledgerFile;
    AppendLedgerLines(state.career, ledgerFile);
    const PairBytes bytes{FileBytes(agentFile, count), std::move(maskBytes), FileBytes(ledgerFile, count), count};
    const FileResult result =
        WriteAgentPair(paths, bytes, keep ? std::optional(inPlace) : std::nullopt, writer);
    // Even a failed save may have replaced one file: the next save takes a higher number.
    pair = {state.agent.codename, count, result.ok};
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
    AgentFileReader(GameState& state, std::string fileName, LoadReport& report)
        : m_state(state), m_fileName(std::move(fileName)), m_report(report)
    {
        static_cast<GameClock&>(m_head) = state.clock;
        m_head.tools = state.tools;
        m_head.heldFile = state.agent.heldFile;
    }

    // Reads the next line of the file. A line cut short by the end of the file, or too long for any
    // save, is counted and reported instead.
    void readLine(const FileLine& line)
    {
        ++m_lineNumber;
        const std::string_view plain = PlainLineTrimmed(line, m_plain);
        m_checksum.add(line);
        switch (line.kind) {
        case LineKind::TooLong:
            problem("too long", TooLongProblem());
            return;
        case LineKind::CutShort:
            problem("end of file", "the line was cut short, skipped");
            return;
        case LineKind::Whole:
            break;
        }
        // A line starts with a key exactly when the key is its LineKey.
        const bool countLine = plain.starts_with(SaveCountKey);
        if (const std::optional<std::uint64_t> count = countLine ? ReadSaveCount(plain) : std::nullopt)
            m_saveCount = count;  // the pair's number, checked against the mask file's
        else if (!plain.starts_with(ChecksumKey))
            readFields(plain);
    }

    // After the last line: closes an open record, puts the clock, the tools and the held file into
    // the state (the browser's pick is not restored) and returns the agent record.
    AgentRecord finish()
    {
        endOpenBlock();
        bringClockIn();
        if (m_checksum.state() == ChecksumState::Differs)
            m_report.addWholeFile(m_fileName, "checksum", ChecksumProblem, FileFault::ChecksumMismatch);
        m_state.clock = m_head;
        m_state.tools = m_head.tools;
        m_state.agent.heldFile = m_head.heldFile;
        return m_head;
    }

    std::optional<std::uint64_t> saveCount() const { return m_saveCount; }

private:
    void problem(std::string_view field, std::string_view what)
    {
        m_report.add(m_fileName, m_lineNumber, field, what);
    }

    void readFields(std::string_view line)
    {
        // The many server lines are tried first. No other key is the beginning of one of theirs,
        // nor one of theirs of another (every key ends with its only colon), so this gives every
        // line the meaning that trying them last does.
        if (line.starts_with('[')) {
            readServerLine(line);
            return;
        }
        switch (ReadRecordField(m_server, line, RecordBlock::Server, m_fieldHint)) {
        case FieldRead::Read:
            return;
        case FieldRead::BadNumber:
            problem(FieldOf(line), "not a whole number that fits, left as it was");
            return;
        case FieldRead::NotAField:
            break;
        }
        const std::string_view key = LineKey(line);
        const std::span<const HeadField> fields = HeadFields();
        for (std::size_t index = 0; index < fields.size(); ++index) {
            const HeadField& field = fields[index];
            if (field.key != key)
                continue;
            m_fieldLines[index] = m_lineNumber;
            if (!ReadHeadValue(field, m_head, line.substr(field.key.size())))
                problem(field.name(), field.seed ? "not a seed, skipped" : "number out of range, skipped");
            return;
        }
        if (key == AgentKey::HackerPost) {
            AddToServerList(m_state, std::string(line.substr(AgentKey::HackerPost.size())), ServerListKind::Hacker);
        } else if (key == AgentKey::NewsPost) {
            AddToServerList(m_state, std::string(line.substr(AgentKey::NewsPost.size())), ServerListKind::News);
        } else if (key == AgentKey::QuickListEntry) {
            if (m_quickListFill <= SavedQuickListSlots)
                m_state.savedQuickList[m_quickListFill] = line.substr(AgentKey::QuickListEntry.size());
            ++m_quickListFill;
        } else {
            readServerLine(line);
        }
    }

    // The server lines. No key, above or among them, is the beginning of another, so trying them
    // last gives every line the same meaning as trying them in file order would.
    void readServerLine(std::string_view line)
    {
        const bool block = line.starts_with('[');
        if (block && line.starts_with(BlockStart(RecordBlock::Server))) {
            endOpenBlock();
            m_openBlockLine = m_lineNumber;
            m_server = ServerRecord{};
        } else if (block && line.starts_with(BlockEnd(RecordBlock::Server))) {
            if (m_openBlockLine == 0)
                problem(BlockEnd(RecordBlock::Server), "end line without its record start");
            m_openBlockLine = 0;
            StoreTarget(m_state.servers, m_server);
        } else {
            switch (ReadRecordField(m_server, line, RecordBlock::Server, m_fieldHint)) {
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
    LoadReport& m_report;
    AgentFileHead m_head;
    ServerRecord m_server;
    FieldHint m_fieldHint;
    std::string m_plain;
    ChecksumCheck m_checksum;
    std::optional<std::uint64_t> m_saveCount;
    int m_quickListFill = 1;
    int m_lineNumber = 0;
    int m_openBlockLine = 0;  // the line of the "[server]" whose end has not come yet
    std::vector<int> m_fieldLines = std::vector<int>(HeadFields().size());  // the line that last set each head field
};

// Reads the agent file at `path` into the world tables, adding problems to `report` under
// `fileName`.
AgentReadResult ReadAgentLines(GameState& state, const fs::path& path, const std::string& fileName, LoadReport& report,
                               const HeldLineFile* held = nullptr)
{
    AgentReadResult read;
    std::optional<AgentFileReader> reader;
    // The tables are emptied only once the file turns out to be there.
    const auto start = [&] {
        if (reader)
            return;
        ClearServerLists(state);
        ClearServerTable(state.servers);
        for (std::string& entry : state.savedQuickList)
            entry.clear();
        reader.emplace(state, fileName, report);
    };
    read.opened = VisitFileLines(path, held, [&](const FileLine& line) {
        start();
        reader->readLine(line);
    });
    if (!read.opened)
        return read;
    start();
    read.agent = reader->finish();
    read.saveCount = reader->saveCount();
    return read;
}

FileFailure CodenameFailure(CodenameFault fault)
{
    switch (fault) {
    case CodenameFault::TooLong: return FileFailure::CodenameTooLong;
    case CodenameFault::ControlCharacter: return FileFailure::CodenameControlCharacter;
    default: return FileFailure::CodenameUnusable;
    }
}

std::string CodenameRefusal(const std::string& file, CodenameFault fault)
{
    const std::string agentFile = "The agent file " + file;
    switch (fault) {
    case CodenameFault::TooLong:
        return agentFile + " names a codename longer than " + std::to_string(MaxCodenameBytes)
            + " bytes, which cannot name its files.";
    case CodenameFault::ControlCharacter:
        return agentFile + " is damaged: its codename holds a control character.";
    default:
        return agentFile + " is damaged: its codename is missing or holds a character that"
                           " cannot be used in a file name.";
    }
}

// Both files of a save written by this game end with the same number. A file without it lost its
// end, two numbers that differ mix two saves, and a missing mask file is missing. An agent file
// without a number is an older save, whose mask file may be missing: it then holds no records.
void CheckPairNumbers(LoadReport& report, const PairPaths& paths, std::optional<std::uint64_t> agentCount,
                      const MaskRead& mask, const LedgerRead& ledger)
{
    // The ledger is written with the pair and must carry its number; an agent without one has not
    // started its ledger yet. An agent file without its number is reported below already.
    if (ledger.opened && agentCount && ledger.saveCount != agentCount) {
        const std::string ledgerFile = paths.ledger.filename().string();
        if (!ledger.saveCount)
            report.addWholeFile(ledgerFile, "save number", "ends before its save number: the end of the file is missing",
                                FileFault::EndMissing);
        else
            report.addWholeFile(ledgerFile, "save number",
                                "is from save " + std::to_string(*ledger.saveCount) + ", the agent file from save "
                                    + std::to_string(*agentCount),
                                FileFault::OtherSaveThanAgentFile, *ledger.saveCount, *agentCount);
    }
    const std::string agentFile = paths.agent.filename().string();
    const std::string maskFile = paths.mask.filename().string();
    if (!mask.opened) {
        if (agentCount)
            report.addWholeFile(maskFile, "missing file", "the mask file is missing", FileFault::MaskFileMissing);
        return;
    }
    if (agentCount == mask.saveCount)
        return;
    constexpr std::string_view Cut = "ends before its save number: the end of the file is missing";
    if (!agentCount)
        report.addWholeFile(agentFile, "save number", Cut, FileFault::EndMissing);
    else if (!mask.saveCount)
        report.addWholeFile(maskFile, "save number", Cut, FileFault::EndMissing);
    else
        report.addWholeFile(agentFile, "save number",
                            "is from save " + std::to_string(*agentCount) + ", the mask file from save "
                                + std::to_string(*mask.saveCount),
                            FileFault::OtherSaveThanMaskFile, *agentCount, *mask.saveCount);
}

// The files of a pair as a load read them already, each when it could be held.
struct HeldPair {
    const HeldLineFile* agent = nullptr;
    const HeldLineFile* mask = nullptr;
    const HeldLineFile* ledger = nullptr;
};

// Reads a pair into the state, the files at `read` (or those held), named as those at `named`,
// into `load`. Fails when the agent file cannot be opened or holds a codename that cannot name
// files; the agent record is then untouched.
void ReadPair(GameState& state, const PairPaths& read, const PairPaths& named, AgentLoad& load, HeldPair held = {})
{
    const std::string fileName = named.agent.filename().string();
    const AgentReadResult agentRead = ReadAgentLines(state, read.agent, fileName, load.report, held.agent);
    if (!agentRead.opened) {
        static_cast<FileResult&>(load) = FileResult::failed(FileFailure::AgentFileUnopened, fileName, {},
                                                            "The agent file " + fileName + " could not be opened.");
        return;
    }
    // The codename names the files the game writes: one that could reach outside `saved`, or that
    // cannot name all of them, is refused.
    if (const CodenameFault fault = CheckCodenameForFiles(agentRead.agent.codename); fault != CodenameFault::None) {
        static_cast<FileResult&>(load) = FileResult::failed(CodenameFailure(fault), fileName, {}, CodenameRefusal(fileName, fault));
        return;
    }
    static_cast<AgentRecord&>(state.agent) = agentRead.agent;  // the picked and the held file are not part of it
    // A file from before seeds were saved: the agent is given one now, and the next save keeps it.
    if (!state.agent.worldSeed)
        state.agent.worldSeed = FreshWorldSeed();

    StartWorldDraws(state, WorldMoment::Load);
    RefreshChatUsers(state);
    // The game files' folder is looked at once for all the public files picked.
    state.gameFiles.holdCheck();
    RefreshPublicFiles(state);
    state.gameFiles.releaseCheck();

    state.crackedCount = 0;
    const MaskRead mask = LoadMaskFile(state, read.mask, named.mask.filename().string(), load.report, held.mask);
    const LedgerRead ledger =
        LoadLedgerFile(state.career, read.ledger, named.ledger.filename().string(), load.report, held.ledger);
    CheckPairNumbers(load.report, named, agentRead.saveCount, mask, ledger);
    // Files without a save number were written before the server table was kept in age order.
    if (!agentRead.saveCount && !mask.saveCount)
        RestoreAgeOrder(state.servers, state.hackerPosts, state.newsPosts);
    state.savedPair = {named.agent.stem().string(), NewerSave(agentRead.saveCount, mask.saveCount).value_or(0),
                       load.report.clean()};
}

// What mending the pair did, or (read only) would do.
void DescribePlan(const PairPlan& plan, LoadMode mode, LoadReport& report)
{
    const bool readOnly = mode == LoadMode::ReadOnly;
    if (plan.completedFrom)
        report.repairs.push_back(
            (readOnly ? "a load would complete the agent file and the mask file from save "
                      : "repaired: the agent file and the mask file were completed from save ")
            + std::to_string(*plan.completedFrom) + ", which was cut off");
    if (plan.ledgerCompleted)
        report.repairs.push_back(readOnly ? "a load would complete the ledger from the save that was cut off"
                                          : "repaired: the ledger was completed from the save that was cut off");
    if (!plan.leftovers.empty()) {
        const std::size_t count = plan.leftovers.size();
        report.repairs.push_back((readOnly ? "a load would remove " : "removed ") + std::to_string(count)
                                 + (count == 1 ? " temporary file" : " temporary files") + " of interrupted saves");
    }
}

} // namespace

AgentReadResult ReadAgentFile(GameState& state, const fs::path& path)
{
    LoadReport report;
    AgentReadResult read = ReadAgentLines(state, path, path.filename().string(), report);
    read.report = std::move(report);
    return read;
}

AgentLoad LoadAgentFile(GameState& state, const fs::path& path, LoadMode mode)
{
    const PairPaths paths = PairOfAgentFile(path);
    // Each file in place is read once: what it says of itself decides the plan, and when the plan
    // reads it where it is, its lines are the ones already read.
    HeldLineFile agentFile;
    HeldLineFile maskFile;
    HeldLineFile ledgerFile;
    const bool agentHeld = HoldLineFile(paths.agent, agentFile);
    const bool maskHeld = HoldLineFile(paths.mask, maskFile);
    const bool ledgerHeld = HoldLineFile(paths.ledger, ledgerFile);
    const PairFacts inPlace{ReadSavedFileFacts(paths.agent, agentHeld ? &agentFile : nullptr),
                            ReadSavedFileFacts(paths.mask, maskHeld ? &maskFile : nullptr),
                            ReadSavedFileFacts(paths.ledger, ledgerHeld ? &ledgerFile : nullptr)};
    const PairPlan plan = PlanAgentPair(paths, inPlace);
    AgentLoad load;
    DescribePlan(plan, mode, load.report);
    if (mode == LoadMode::Repair)
        ApplyPairPlan(paths, plan);
    // A file the plan completes from a temporary file is read from there (or, repaired, from where
    // the temporary file now lies).
    const HeldPair held{agentHeld && plan.read.agent == paths.agent ? &agentFile : nullptr,
                        maskHeld && plan.read.mask == paths.mask ? &maskFile : nullptr,
                        ledgerHeld && plan.read.ledger == paths.ledger ? &ledgerFile : nullptr};
    ReadPair(state, mode == LoadMode::Repair ? paths : plan.read, paths, load, held);
    return load;
}

bool HasPreviousSave(const fs::path& agentFile)
{
    const PairPaths paths = PairOfAgentFile(agentFile);
    const std::optional<PreviousSave> previous = FindPreviousSave(paths);
    if (!previous)
        return false;
    // Offered only when it loads clean: putting it back must end the questions, not ask again.
    auto scratch = std::make_unique<GameState>();
    AgentLoad load;
    ReadPair(*scratch, previous->files, paths, load);
    return load && load.report.clean();
}

FileResult RestorePreviousSave(const fs::path& agentFile)
{
    return RestorePreviousSave(PairOfAgentFile(agentFile));
}
