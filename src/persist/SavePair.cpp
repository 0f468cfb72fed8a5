// SPDX-License-Identifier: GPL-3.0-or-later
#include "persist/SavePair.h"

#include <charconv>
#include <limits>
#include <system_error>

#include "persist/LineCodec.h"

namespace fs = std::filesystem;

namespace {

constexpr std::string_view PreviousFolderSuffix = ".previous";
constexpr std::string_view AgentCopyExtension = ".mlk";
constexpr std::string_view MaskCopyExtension = ".msk";
constexpr std::string_view LedgerCopyExtension = ".mlh";
// The previous save as an older game kept it: "ace.mlk.bak" and "ace.msk.bak".
constexpr std::string_view OldBackupSuffix = ".bak";
// Half the range of save numbers: a number this far ahead or further is not newer.
constexpr std::uint64_t HalfRange = std::uint64_t{1} << 63;

// One whole file that may take part in a pair: a file of the pair or a staged temporary file.
struct Candidate {
    fs::path path;
    std::uint64_t count = 0;
};

bool IsWholeFile(const SavedFileFacts& facts)
{
    return facts.opened && facts.count && facts.checksum != ChecksumState::Differs;
}

// The file itself and its temporary files, each when it is whole.
std::vector<Candidate> WholeFilesOf(const fs::path& file)
{
    std::vector<Candidate> found;
    const std::string stem = file.filename().string();
    std::error_code ec;
    for (fs::directory_iterator it(file.parent_path(), ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (name != stem && !IsTemporaryName(name, stem))
            continue;
        if (const SavedFileFacts facts = ReadSavedFileFacts(it->path()); IsWholeFile(facts))
            found.push_back({it->path(), *facts.count});
    }
    return found;
}

fs::path WithSuffix(const fs::path& file, std::string_view suffix)
{
    fs::path suffixed = file;
    suffixed += suffix;
    return suffixed;
}

// The number of a kept copy's name, "<number>.mlk"; empty for any other name.
std::optional<std::uint64_t> CopyNumber(std::string_view name, std::string_view extension)
{
    if (!name.ends_with(extension) || name.size() == extension.size())
        return std::nullopt;
    const std::string_view digits = name.substr(0, name.size() - extension.size());
    std::uint64_t number = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    if (error != std::errc() || end != digits.data() + digits.size() || std::to_string(number) != digits)
        return std::nullopt;
    return number;
}

// A temporary file of a copy being kept, ".<number>.mlk.XXXXXX".
bool IsCopyTemporary(std::string_view name)
{
    constexpr std::size_t TemporaryTail = 7;  // "." + six letters
    if (name.size() <= TemporaryTail + 1 || name[0] != '.')
        return false;
    const std::string_view stem = name.substr(1, name.size() - 1 - TemporaryTail);
    return (CopyNumber(stem, AgentCopyExtension) || CopyNumber(stem, MaskCopyExtension)
            || CopyNumber(stem, LedgerCopyExtension))
        && IsTemporaryName(name, stem);
}

PairPaths CopyPaths(const fs::path& folder, std::uint64_t number)
{
    const std::string name = std::to_string(number);
    return {folder / (name + std::string(AgentCopyExtension)), folder / (name + std::string(MaskCopyExtension)),
            folder / (name + std::string(LedgerCopyExtension))};
}

// A ledger fits a pair when there is none, or when it carries the pair's number (none for a pair
// without numbers) and its checksum holds.
bool LedgerFits(const SavedFileFacts& ledger, std::optional<std::uint64_t> pairCount)
{
    return !ledger.opened || (ledger.count == pairCount && ledger.checksum != ChecksumState::Differs);
}

// Every whole pair of kept copies: the numbered ones and the pair an older game kept.
std::vector<PreviousSave> KeptPairs(const PairPaths& paths)
{
    std::vector<PreviousSave> kept;
    std::error_code ec;
    for (fs::directory_iterator it(PreviousFolder(paths), ec), end; !ec && it != end; it.increment(ec)) {
        const std::optional<std::uint64_t> number = CopyNumber(it->path().filename().string(), AgentCopyExtension);
        if (!number)
            continue;
        const PairPaths copy = CopyPaths(it->path().parent_path(), *number);
        const SavedFileFacts agent = ReadSavedFileFacts(copy.agent);
        const SavedFileFacts mask = ReadSavedFileFacts(copy.mask);
        // A copy of a pair without numbers (an older save) is known by its name alone.
        const bool whole = agent.opened && mask.opened && agent.checksum != ChecksumState::Differs
            && mask.checksum != ChecksumState::Differs && agent.count == mask.count
            && (!agent.count || *agent.count == *number) && LedgerFits(ReadSavedFileFacts(copy.ledger), agent.count);
        if (whole)
            kept.push_back({copy, *number});
    }
    const PairPaths old{WithSuffix(paths.agent, OldBackupSuffix), WithSuffix(paths.mask, OldBackupSuffix), {}};
    const SavedFileFacts agent = ReadSavedFileFacts(old.agent);
    const SavedFileFacts mask = ReadSavedFileFacts(old.mask);
    if (IsWholeFile(agent) && IsWholeFile(mask) && agent.count == mask.count)
        kept.push_back({old, *agent.count});
    return kept;
}

// Stages the file `from` to be kept as `target`: a hard link where the file system has them, else
// a copy. A link costs neither reading nor writing the file's bytes, and holds them as well as a
// copy would: the game never writes a saved file in place, it renames new files over it.
FileResult StageKept(const fs::path& from, const fs::path& target, StagedFile& staged)
{
    if (StageLink(from, target, staged))
        return {};
    return StageCopy(from, target, staged);
}

// What a save kept of the pair it replaced: nothing, or the pair under `number`. (A plain pair, not
// an optional number: the compiler cannot tell that an empty optional's number is never read.)
struct KeptPair {
    bool kept = false;
    std::uint64_t number = 0;
};

// Keeps the pair in place in the previous folder under its number (or `fallback`, for a pair
// without numbers) and says so. A pair that is not whole is not kept; nor is anything when keeping
// fails: the save goes on, and the previous save stays the one before.
KeptPair KeepAsPrevious(const PairPaths& paths, const PairFacts& facts, std::uint64_t fallback)
{
    if (!facts.whole())
        return {};
    const fs::path folder = PreviousFolder(paths);
    std::error_code ec;
    const bool made = fs::create_directory(folder, ec);
    const std::uint64_t number = facts.count().value_or(fallback);
    const PairPaths copy = CopyPaths(folder, number);
    StagedFile agent;
    StagedFile mask;
    StagedFile ledger;
    const bool withLedger = facts.ledger.opened;
    if (!StageKept(paths.agent, copy.agent, agent))
        return {};
    if (!StageKept(paths.mask, copy.mask, mask)) {
        DiscardFile(agent);
        return {};
    }
    if (withLedger && !StageKept(paths.ledger, copy.ledger, ledger)) {
        DiscardFile(agent);
        DiscardFile(mask);
        return {};
    }
    // The ledger goes in first: a pair of copies is taken for a previous save once its agent and
    // mask copies are there, and must then have its ledger.
    if (withLedger && !CommitFile(ledger)) {
        DiscardFile(ledger);
        DiscardFile(agent);
        DiscardFile(mask);
        return {};
    }
    if (!CommitFile(agent)) {
        DiscardFile(agent);
        DiscardFile(mask);
        return {};
    }
    if (!CommitFile(mask)) {
        DiscardFile(mask);
        return {};
    }
    // A copy kept by a save that failed after keeping it may already be a link to the same file:
    // the rename then left the temporary name.
    DiscardFile(agent);
    DiscardFile(mask);
    if (withLedger)
        DiscardFile(ledger);
    SyncFolder(folder);
    if (made)
        SyncFolder(paths.agent.parent_path());
    return {true, number};
}

// After a save that failed, the pair it kept may still be links to files in place, which a program
// that writes those files in place would change as well: each becomes a copy of its own.
void CopyKeptApart(const PairPaths& paths, const KeptPair& kept)
{
    if (!kept.kept)
        return;
    const PairPaths copy = CopyPaths(PreviousFolder(paths), kept.number);
    std::error_code ec;
    for (const fs::path& file : {copy.agent, copy.mask, copy.ledger}) {
        if (file == copy.ledger && !fs::exists(file, ec))
            continue;
        StagedFile staged;
        if (StageCopy(file, file, staged) && !CommitFile(staged))
            DiscardFile(staged);
    }
    SyncFolder(PreviousFolder(paths));
}

// Stages the three new files, then renames them over the old ones (the ledger last) and flushes the
// folder. A failure before the first rename leaves the files in place as they were.
FileResult WriteNewPair(const PairPaths& paths, const PairBytes& bytes, const ChunkWriter& writer)
{
    StagedFile agent;
    StagedFile mask;
    StagedFile ledger;
    if (FileResult staged = StageFile(paths.agent, bytes.agent, agent, {.tempStem = {}, .mode = {}, .writer = writer}); !staged)
        return staged;
    if (FileResult staged = StageFile(paths.mask, bytes.mask, mask, {.tempStem = {}, .mode = {}, .writer = writer}); !staged) {
        DiscardFile(agent);
        return staged;
    }
    if (FileResult staged = StageFile(paths.ledger, bytes.ledger, ledger, {.tempStem = {}, .mode = {}, .writer = writer}); !staged) {
        DiscardFile(agent);
        DiscardFile(mask);
        return staged;
    }
    // All new files are whole on disk before any replaces its old one. Should the program stop
    // between the renames, the later files' temporary files stay for the next load to finish.
    if (FileResult committed = CommitFile(agent); !committed) {
        DiscardFile(agent);
        DiscardFile(mask);
        DiscardFile(ledger);
        return committed;
    }
    if (FileResult committed = CommitFile(mask); !committed)
        return committed;
    if (FileResult committed = CommitFile(ledger); !committed)
        return committed;
    return SyncFolder(paths.agent.parent_path());
}

// The newest whole pair of kept copies older than save `current` (any, without a number).
std::optional<PreviousSave> NewestKeptBefore(const PairPaths& paths, std::optional<std::uint64_t> current)
{
    std::optional<PreviousSave> newest;
    for (const PreviousSave& kept : KeptPairs(paths))
        if ((!current || IsNewerSave(*current, kept.count)) && (!newest || IsNewerSave(kept.count, newest->count)))
            newest = kept;
    return newest;
}

// Once a new pair is in place, every kept copy but the previous save goes, and so does the folder
// when it is left empty. When the pair this save kept (`kept`) has the number just before the new
// pair's, no kept pair can lie between them: it is the previous save, known without reading any
// kept file.
void LetGoOfOlderCopies(const PairPaths& paths, std::uint64_t current, const KeptPair& kept)
{
    const std::optional<PreviousSave> previous = kept.kept && NextSaveCount(kept.number) == current
        ? std::optional(PreviousSave{CopyPaths(PreviousFolder(paths), kept.number), kept.number})
        : NewestKeptBefore(paths, current);
    const auto isPrevious = [&previous](const fs::path& file) {
        return previous
            && (file == previous->files.agent || file == previous->files.mask || file == previous->files.ledger);
    };
    const fs::path folder = PreviousFolder(paths);
    std::vector<fs::path> unneeded;
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        const bool ours = CopyNumber(name, AgentCopyExtension) || CopyNumber(name, MaskCopyExtension)
            || CopyNumber(name, LedgerCopyExtension) || IsCopyTemporary(name);
        if (ours && !isPrevious(it->path()))
            unneeded.push_back(it->path());
    }
    for (const fs::path& old : {WithSuffix(paths.agent, OldBackupSuffix), WithSuffix(paths.mask, OldBackupSuffix)})
        if (!isPrevious(old))
            unneeded.push_back(old);
    for (const fs::path& file : unneeded)
        fs::remove(file, ec);
    fs::remove(folder, ec);  // only when empty
}

// The temporary files that interrupted saves of the pair left, and those of half-kept copies.
std::vector<fs::path> TemporaryFiles(const PairPaths& paths)
{
    std::vector<fs::path> found;
    const std::string agentName = paths.agent.filename().string();
    const std::string maskName = paths.mask.filename().string();
    const std::string ledgerName = paths.ledger.filename().string();
    std::error_code ec;
    for (fs::directory_iterator it(paths.agent.parent_path(), ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (IsTemporaryName(name, agentName) || IsTemporaryName(name, maskName)
            || (!ledgerName.empty() && IsTemporaryName(name, ledgerName)))
            found.push_back(it->path());
    }
    for (fs::directory_iterator it(PreviousFolder(paths), ec), end; !ec && it != end; it.increment(ec))
        if (IsCopyTemporary(it->path().filename().string()))
            found.push_back(it->path());
    return found;
}

// What ReadSavedFileFacts reads of a held file, from its end: the last number that reads is the
// one that counts, and the last checksum line decides the checksum.
SavedFileFacts FactsOfHeldFile(const HeldLineFile& held)
{
    SavedFileFacts facts;
    facts.opened = held.opened;
    std::string plain;
    for (std::size_t index = held.lineCount(); index-- > 0 && !facts.count;) {
        const FileLine line = held.line(index);
        if (line.kind == LineKind::Whole && IsScrambledKey(line.raw, SaveCountKey)) {
            DecodeLineInto(plain, line.raw);
            facts.count = ReadSaveCount(plain);
        }
    }
    facts.checksum = ChecksumStateOf(held);
    return facts;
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

bool IsNewerSave(std::uint64_t a, std::uint64_t b)
{
    const std::uint64_t ahead = a - b;  // wraps: how far b counts up to reach a
    return ahead != 0 && ahead < HalfRange;
}

std::uint64_t NextSaveCount(std::uint64_t count)
{
    return count == std::numeric_limits<std::uint64_t>::max() ? 0 : count + 1;
}

std::optional<std::uint64_t> NewerSave(std::optional<std::uint64_t> a, std::optional<std::uint64_t> b)
{
    if (!a || !b)
        return a ? a : b;
    return IsNewerSave(*b, *a) ? b : a;
}

PairPaths PairOfAgentFile(const fs::path& agentFile)
{
    fs::path mask = agentFile;
    mask.replace_extension(MaskCopyExtension);
    fs::path ledger = agentFile;
    ledger.replace_extension(LedgerCopyExtension);
    return {agentFile, mask, ledger};
}

fs::path PreviousFolder(const PairPaths& paths)
{
    return paths.agent.parent_path() / (paths.agent.stem().string() + std::string(PreviousFolderSuffix));
}

SavedFileFacts ReadSavedFileFacts(const fs::path& path)
{
    HeldLineFile held;
    return ReadSavedFileFacts(path, HoldLineFile(path, held, HeldText::Scrambled) ? &held : nullptr);
}

SavedFileFacts ReadSavedFileFacts(const fs::path& path, const HeldLineFile* held)
{
    if (held)
        return FactsOfHeldFile(*held);
    SavedFileFacts facts;
    ChecksumCheck checksum;
    std::string plain;
    facts.opened = VisitFileLines(path, held, [&](const FileLine& line) {
        checksum.add(line);
        if (line.kind != LineKind::Whole || !IsScrambledKey(line.raw, SaveCountKey))
            return;
        DecodeLineInto(plain, line.raw);
        if (const std::optional<std::uint64_t> count = ReadSaveCount(plain))
            facts.count = count;
    });
    facts.checksum = checksum.state();
    return facts;
}

std::optional<std::uint64_t> PairFacts::count() const
{
    return NewerSave(agent.count, mask.count);
}

bool PairFacts::whole() const
{
    return agent.opened && mask.opened && agent.count == mask.count && agent.checksum != ChecksumState::Differs
        && mask.checksum != ChecksumState::Differs && LedgerFits(ledger, agent.count);
}

PairFacts ReadPairFacts(const PairPaths& paths)
{
    return {ReadSavedFileFacts(paths.agent), ReadSavedFileFacts(paths.mask), ReadSavedFileFacts(paths.ledger)};
}

PairPlan PlanAgentPair(const PairPaths& paths)
{
    return PlanAgentPair(paths, ReadPairFacts(paths));
}

PairPlan PlanAgentPair(const PairPaths& paths, const PairFacts& inPlace)
{
    PairPlan plan{paths, std::nullopt, {}, inPlace};
    const std::optional<std::uint64_t> agentCount = plan.inPlace.agent.count;
    const std::optional<std::uint64_t> maskCount = plan.inPlace.mask.count;
    if (agentCount != maskCount) {
        // The newest number that both a whole agent file and a whole mask file carry, as long as
        // it is not older than a file in place: a repair only ever finishes a save, never undoes one.
        const std::optional<std::uint64_t> newestInPlace = NewerSave(agentCount, maskCount);
        const std::vector<Candidate> agents = WholeFilesOf(paths.agent);
        const std::vector<Candidate> masks = WholeFilesOf(paths.mask);
        const Candidate* bestAgent = nullptr;
        const Candidate* bestMask = nullptr;
        for (const Candidate& agent : agents)
            for (const Candidate& mask : masks)
                if (agent.count == mask.count && !IsNewerSave(*newestInPlace, agent.count)
                    && (!bestAgent || IsNewerSave(agent.count, bestAgent->count))) {
                    bestAgent = &agent;
                    bestMask = &mask;
                }
        if (bestAgent) {
            plan.read.agent = bestAgent->path;
            plan.read.mask = bestMask->path;
            plan.completedFrom = bestAgent->count;
        }
    }
    // The ledger is renamed last: a save cut off before it leaves the ledger of the save before in
    // place and the new one staged beside it.
    const std::optional<std::uint64_t> pairCount =
        plan.completedFrom ? plan.completedFrom : (agentCount == maskCount ? agentCount : std::nullopt);
    if (pairCount && plan.inPlace.ledger.count != pairCount)
        for (const Candidate& ledger : WholeFilesOf(paths.ledger))
            if (ledger.count == *pairCount && ledger.path != paths.ledger) {
                plan.read.ledger = ledger.path;
                plan.ledgerCompleted = true;
                break;
            }
    for (fs::path& temporary : TemporaryFiles(paths))
        if (temporary != plan.read.agent && temporary != plan.read.mask && temporary != plan.read.ledger)
            plan.leftovers.push_back(std::move(temporary));
    return plan;
}

void ApplyPairPlan(const PairPaths& paths, const PairPlan& plan)
{
    std::error_code ec;
    if (plan.read.agent != paths.agent)
        fs::rename(plan.read.agent, paths.agent, ec);
    if (plan.read.mask != paths.mask)
        fs::rename(plan.read.mask, paths.mask, ec);
    if (plan.read.ledger != paths.ledger)
        fs::rename(plan.read.ledger, paths.ledger, ec);
    if (plan.completedFrom || plan.ledgerCompleted)
        SyncFolder(paths.agent.parent_path());
    for (const fs::path& leftover : plan.leftovers)
        fs::remove(leftover, ec);
}

FileResult WriteAgentPair(const PairPaths& paths, const PairBytes& bytes, const std::optional<PairFacts>& keep,
                          const ChunkWriter& writer)
{
    // The pair in place is kept before anything of the new one is written: should the program stop
    // at any point from here on, the previous save is whole and is the save before the one in place.
    const KeptPair kept = keep ? KeepAsPrevious(paths, *keep, bytes.count - 1) : KeptPair{};
    if (FileResult written = WriteNewPair(paths, bytes, writer); !written) {
        CopyKeptApart(paths, kept);
        return written;
    }
    LetGoOfOlderCopies(paths, bytes.count, kept);
    return {};
}

std::optional<PreviousSave> FindPreviousSave(const PairPaths& paths)
{
    return NewestKeptBefore(paths, ReadPairFacts(paths).count());
}

FileResult RestorePreviousSave(const PairPaths& paths)
{
    const std::optional<PreviousSave> previous = FindPreviousSave(paths);
    if (!previous)
        return FileResult::failed(FileFailure::NoPreviousSave, {}, {}, "There is no complete previous save to restore.");
    // What interrupted saves left is not part of the save put back, and must not complete it later.
    std::error_code ec;
    for (const fs::path& temporary : TemporaryFiles(paths))
        fs::remove(temporary, ec);
    StagedFile agent;
    StagedFile mask;
    if (FileResult staged = StageCopy(previous->files.agent, paths.agent, agent); !staged)
        return staged;
    if (FileResult staged = StageCopy(previous->files.mask, paths.mask, mask); !staged) {
        DiscardFile(agent);
        return staged;
    }
    if (FileResult committed = CommitFile(agent); !committed) {
        DiscardFile(agent);
        DiscardFile(mask);
        return committed;
    }
    if (FileResult committed = CommitFile(mask); !committed) {
        DiscardFile(mask);
        return committed;
    }
    // The ledger goes back with the pair; a previous save from before ledgers takes the one in
    // place away, so that no ledger of a later save sits beside it.
    if (fs::exists(previous->files.ledger, ec)) {
        StagedFile ledger;
        if (FileResult staged = StageCopy(previous->files.ledger, paths.ledger, ledger); !staged)
            return staged;
        if (FileResult committed = CommitFile(ledger); !committed) {
            DiscardFile(ledger);
            return committed;
        }
    } else {
        fs::remove(paths.ledger, ec);
    }
    return SyncFolder(paths.agent.parent_path());
}
