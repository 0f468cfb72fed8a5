// SPDX-License-Identifier: GPL-3.0-or-later
// The agent file and the mask file of one save, with the ledger beside them, written as one step,
// and the previous save kept beside them. The ledger (`x.mlh`) rides along with the pair: staged,
// renamed last, kept and put back with it, and numbered and checksummed like it; an agent saved
// before ledgers existed has none, which is no damage.
//
// Both files carry the number of the save near their end ("savecount:" + number, then the checksum
// line), so a reader can tell whether the two belong together and whether a file is whole. A save
// stages both new files in full before it renames either; a save cut off between the two renames
// leaves the partner's temporary file, from which the next load (or save) completes the pair.
//
// The previous save lives in a folder of its own beside the files, `<codename>.previous`, as
// numbered copies `<number>.mlk` and `<number>.msk`. A save first keeps the pair it replaces there
// under its own number, and only then writes the new pair; older copies go once the new pair is in
// place. Nothing there is ever overwritten by another save's files, so after a kill at any moment
// the previous save is the newest whole pair of copies older than the pair in place: always one
// save, and the one before the current. A copy is kept as a hard link to the file in place where
// the file system has them (else as a copy of its bytes): the game never writes a saved file in
// place, it renames the new one over it, so once the new pair is in place the link is the only
// name of the old file, and a hand-edited agent file written in place afterwards
// (`corvexis-save encode > ace.mlk`) does not change its previous save. Until then the kept copy is
// not the previous save (it is no older than the pair in place), and the next save keeps it anew.
//
// Save numbers run on past the largest 64-bit number to 0 and are compared as serial numbers: of
// two numbers, the newer is the one the other reaches by counting up less than half the range.
#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "persist/AtomicFile.h"
#include "persist/LineFile.h"

constexpr std::string_view SaveCountKey = "savecount:";

// The plain counter line of save `count`.
std::string SaveCountLine(std::uint64_t count);
// The number of a plain "savecount:" line; empty when the line is none or its number is damaged.
std::optional<std::uint64_t> ReadSaveCount(std::string_view plainLine);

// Whether save `a` came after save `b`.
bool IsNewerSave(std::uint64_t a, std::uint64_t b);
// The number after `count`; after the largest number comes 0.
std::uint64_t NextSaveCount(std::uint64_t count);
// The newer of two numbers, either of which may be missing.
std::optional<std::uint64_t> NewerSave(std::optional<std::uint64_t> a, std::optional<std::uint64_t> b);

struct PairPaths {
    std::filesystem::path agent;
    std::filesystem::path mask;
    std::filesystem::path ledger;
};

// The pair of an agent file: "x.mlk" and "x.msk" beside it, with the ledger "x.mlh".
PairPaths PairOfAgentFile(const std::filesystem::path& agentFile);
// The folder of the pair's previous save: "x.previous" beside "x.mlk".
std::filesystem::path PreviousFolder(const PairPaths& paths);

// What can be told of one saved file without reading it into the game.
struct SavedFileFacts {
    bool opened = false;
    std::optional<std::uint64_t> count;  // its last counter line
    ChecksumState checksum = ChecksumState::Absent;
};
SavedFileFacts ReadSavedFileFacts(const std::filesystem::path& path);
// The same from the file's lines when `held` is set (read once for a load), else from the file.
SavedFileFacts ReadSavedFileFacts(const std::filesystem::path& path, const HeldLineFile* held);

// What can be told of both files of a pair.
struct PairFacts {
    SavedFileFacts agent;
    SavedFileFacts mask;
    SavedFileFacts ledger;  // not opened: the agent has no ledger yet

    // The pair's number: the files' common number, or the newer of the two when they differ or one
    // has none; empty when neither has one (older saves).
    std::optional<std::uint64_t> count() const;
    // Both files there, with the same number (or, older saves, neither with one) and no checksum
    // that fails; a ledger, when there is one, with that number and a checksum that holds.
    bool whole() const;
};
PairFacts ReadPairFacts(const PairPaths& paths);

// What a load of the pair reads, and what it mends on disk first. When the two files carry
// different numbers, the newest pair that whole files and whole temporary files of an interrupted
// save make together (never older than either file in place) is read instead; temporary files of
// interrupted saves and half-made previous copies that take no part are left over.
struct PairPlan {
    PairPaths read;
    std::optional<std::uint64_t> completedFrom;  // the save the pair is completed from, when it is
    std::vector<std::filesystem::path> leftovers;
    PairFacts inPlace;  // the files in place before any mending
    bool ledgerCompleted = false;  // the ledger is taken from its staged file of the pair's save
};
PairPlan PlanAgentPair(const PairPaths& paths);
// The same, with the facts of the files in place already read.
PairPlan PlanAgentPair(const PairPaths& paths, const PairFacts& inPlace);
// Puts the temporary files that the plan reads in place of the pair's files and removes the
// leftovers. Only a game that holds the agent's lock does this.
void ApplyPairPlan(const PairPaths& paths, const PairPlan& plan);

struct PairBytes {
    std::string agent;  // scrambled, counter and checksum lines included
    std::string mask;
    std::string ledger;
    std::uint64_t count = 0;  // the number they carry
};

// Keeps the pair in place as the previous save when `keep` holds its facts and it is whole,
// stages both new files, renames them over the old ones, flushes the folder and lets go of older
// previous copies. A failure before the first rename leaves the pair in place as it was; `writer`,
// when set, writes the staged files' bytes (tests).
FileResult WriteAgentPair(const PairPaths& paths, const PairBytes& bytes, const std::optional<PairFacts>& keep,
                          const ChunkWriter& writer = {});

// The previous save: the newest whole pair of kept copies older than the pair in place (a pair
// kept by an older game, "x.mlk.bak" and "x.msk.bak", counts too).
struct PreviousSave {
    PairPaths files;
    std::uint64_t count = 0;
};
std::optional<PreviousSave> FindPreviousSave(const PairPaths& paths);
// Puts copies of the previous save in place of the pair; the kept copies stay.
FileResult RestorePreviousSave(const PairPaths& paths);
