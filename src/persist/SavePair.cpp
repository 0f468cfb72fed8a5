#include "persist/SavePair.h"

#include <sys/stat.h>

#include <charconv>
#include <system_error>
#include <vector>

#include "persist/AgentPaths.h"
#include "persist/LineCodec.h"

namespace fs = std::filesystem;

namespace {

// One whole file that may take part in a pair: a file of the pair or a staged temporary file.
struct Candidate {
    fs::path path;
    std::uint64_t count = 0;
};

std::optional<std::uint64_t> CountOfFile(const fs::path& path)
{
    const FileText file = ReadWholeFile(path);
    if (!file.opened)
        return std::nullopt;
    return FileSaveCount(file.bytes);
}

// The file itself and its temporaries, each with its number, when it has one.
std::vector<Candidate> WholeFiles(const fs::path& file)
{
    std::vector<Candidate> found;
    const std::string stem = file.filename().string();
    std::error_code ec;
    for (fs::directory_iterator it(file.parent_path(), ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (name != stem && !IsTemporaryName(name, stem))
            continue;
        if (const std::optional<std::uint64_t> count = CountOfFile(it->path()))
            found.push_back({it->path(), *count});
    }
    return found;
}

std::optional<mode_t> ModeOf(const fs::path& path)
{
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0)
        return std::nullopt;
    return info.st_mode & FilePermissionBits;
}

// Copies `from` over `to` through a temporary file named after `stem`, keeping the mode of `from`.
FileResult StageCopy(const fs::path& from, const fs::path& to, const fs::path& stem, StagedFile& staged)
{
    const FileText file = ReadWholeFile(from);
    if (!file.opened)
        return FileResult::failure("Could not read " + from.filename().string());
    return StageFile(to, file.bytes, staged, {.tempStem = stem, .mode = ModeOf(from), .writer = {}});
}

// Commits staged files in order; on the first failure discards the ones not yet committed.
FileResult CommitInOrder(std::initializer_list<const StagedFile*> files)
{
    FileResult result;
    for (const StagedFile* file : files) {
        if (result)
            result = CommitFile(*file);
        if (!result)
            DiscardFile(*file);
    }
    return result;
}

// The pair on disk becomes the previous save. Left out when either file is missing; a failure here
// does not stop the save (the kept copy is then the one before).
void KeepPreviousPair(const PairPaths& paths)
{
    std::error_code ec;
    if (!fs::exists(paths.agent, ec) || !fs::exists(paths.mask, ec))
        return;
    StagedFile agent;
    StagedFile mask;
    // The copies' temporaries are named like the save's own, so a load or save cleans them up too.
    if (!StageCopy(paths.agent, BackupPath(paths.agent), paths.agent, agent))
        return;
    if (!StageCopy(paths.mask, BackupPath(paths.mask), paths.mask, mask)) {
        DiscardFile(agent);
        return;
    }
    CommitInOrder({&agent, &mask});
}

} // namespace

std::string SaveCountLine(std::uint64_t count)
{
    return std::string(SaveCountKey) + std::to_string(count);
}

std::optional<std::uint64_t> ReadSaveCount(std::string_view plainLine)
{
    if (!plainLine.starts_with(SaveCountKey))
        return std::nullopt;
    const std::string_view digits = plainLine.substr(SaveCountKey.size());
    std::uint64_t count = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), count);
    if (error != std::errc() || end != digits.data() + digits.size() || digits.empty())
        return std::nullopt;
    return count;
}

std::optional<std::uint64_t> FileSaveCount(std::string_view bytes)
{
    std::optional<std::uint64_t> count;
    std::string plain;
    ForEachLine(bytes, [&](std::string_view line) {
        DecodeLineInto(plain, line);
        if (const std::optional<std::uint64_t> read = ReadSaveCount(plain))
            count = read;
    });
    return count;
}

FileResult WriteAgentPair(const PairPaths& paths, const PairBytes& bytes, KeepPrevious keep,
                          const ChunkWriter& writer)
{
    if (keep == KeepPrevious::Yes)
        KeepPreviousPair(paths);
    StagedFile agent;
    StagedFile mask;
    if (FileResult staged = StageFile(paths.agent, bytes.agent, agent, {.tempStem = {}, .mode = {}, .writer = writer}); !staged)
        return staged;
    if (FileResult staged = StageFile(paths.mask, bytes.mask, mask, {.tempStem = {}, .mode = {}, .writer = writer}); !staged) {
        DiscardFile(agent);
        return staged;
    }
    // Both new files are whole on disk before either replaces its old one. Should the program stop
    // between the two renames, the mask file's temporary file stays for the next load to finish.
    if (FileResult committed = CommitFile(agent); !committed) {
        DiscardFile(agent);
        DiscardFile(mask);
        return committed;
    }
    if (FileResult committed = CommitFile(mask); !committed)
        return committed;
    return SyncFolder(paths.agent.parent_path());
}

void RepairAgentPair(const fs::path& savedDir, std::string_view codename, LoadReport& report)
{
    const PairPaths paths{AgentFilePath(savedDir, codename, AgentFileExtension),
                          AgentFilePath(savedDir, codename, MaskFileExtension)};
    if (paths.agent.empty())
        return;
    const std::optional<std::uint64_t> agentCount = CountOfFile(paths.agent);
    const std::optional<std::uint64_t> maskCount = CountOfFile(paths.mask);
    if (agentCount != maskCount) {
        // The newest number that both a whole agent file and a whole mask file carry.
        const std::vector<Candidate> agents = WholeFiles(paths.agent);
        const std::vector<Candidate> masks = WholeFiles(paths.mask);
        const Candidate* bestAgent = nullptr;
        const Candidate* bestMask = nullptr;
        for (const Candidate& agent : agents)
            for (const Candidate& mask : masks)
                if (agent.count == mask.count && (!bestAgent || agent.count > bestAgent->count)) {
                    bestAgent = &agent;
                    bestMask = &mask;
                }
        if (bestAgent) {
            std::error_code agentError;
            std::error_code maskError;
            if (bestAgent->path != paths.agent)
                fs::rename(bestAgent->path, paths.agent, agentError);
            if (bestMask->path != paths.mask)
                fs::rename(bestMask->path, paths.mask, maskError);
            SyncFolder(savedDir);
            if (!agentError && !maskError)
                report.repairs.push_back("the agent file and the mask file were completed from save "
                                         + std::to_string(bestAgent->count) + ", which was cut off");
        }
    }
    RemoveAgentTemporaries(savedDir, codename);
}

std::optional<std::uint64_t> PairSaveCount(const PairPaths& paths)
{
    const std::optional<std::uint64_t> agentCount = CountOfFile(paths.agent);
    return agentCount == CountOfFile(paths.mask) ? agentCount : std::nullopt;
}

bool HasPreviousSave(const PairPaths& paths)
{
    std::error_code ec;
    const PairPaths kept{BackupPath(paths.agent), BackupPath(paths.mask)};
    return fs::exists(kept.agent, ec) && fs::exists(kept.mask, ec)
        && CountOfFile(kept.agent) == CountOfFile(kept.mask);
}

FileResult RestorePreviousSave(const PairPaths& paths)
{
    if (!HasPreviousSave(paths))
        return FileResult::failure("There is no complete previous save to restore.");
    StagedFile agent;
    StagedFile mask;
    if (FileResult staged = StageCopy(BackupPath(paths.agent), paths.agent, paths.agent, agent); !staged)
        return staged;
    if (FileResult staged = StageCopy(BackupPath(paths.mask), paths.mask, paths.mask, mask); !staged) {
        DiscardFile(agent);
        return staged;
    }
    if (FileResult committed = CommitInOrder({&agent, &mask}); !committed)
        return committed;
    return SyncFolder(paths.agent.parent_path());
}
