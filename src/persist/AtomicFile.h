// SPDX-License-Identifier: GPL-3.0-or-later
// Whole-file writes that never leave a torn file: the bytes go to a temporary file in the same
// folder, are flushed to disk, and only then replace the old file by a rename. A failure at any
// point leaves the previous file as it was. Several files can be staged first and renamed one
// after another, so that a reader sees either all of them old or each of them whole.
#pragma once
#include <sys/types.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The bits of a file's mode that a save keeps: permissions, set-id and sticky bits.
constexpr mode_t FilePermissionBits = 07777;

// What went wrong with a file, for the windows to word in the player's language.
enum class FileFailure {
    None,
    CreateFolder,               // subject: the folder; reason: the system's
    Write,                      // subject: the file's name; reason: the system's
    Read,
    Link,
    Replace,
    FlushFolder,
    AgentFileUnopened,          // subject: the agent file's name
    CodenameTooLong,            // subject: the agent file's name; its codename cannot name files
    CodenameControlCharacter,   // subject: the agent file's name
    CodenameUnusable,           // subject: the agent file's name
    CodenameCannotNameFile,     // subject: the codename, printable
    NoPreviousSave,
};

struct FileResult {
    bool ok = true;
    std::string error;  // the failure in English, for the log and the command line
    FileFailure kind = FileFailure::None;
    std::string subject;  // the file, folder or codename the failure is about
    std::string reason;   // the system's reason, where it gave one

    static FileResult failure(std::string message) { return {false, std::move(message), FileFailure::None, {}, {}}; }
    static FileResult failed(FileFailure kind, std::string subject, std::string reason, std::string message)
    {
        return {false, std::move(message), kind, std::move(subject), std::move(reason)};
    }
    explicit operator bool() const { return ok; }
};

// Writes a chunk of bytes to an open descriptor; returns false on failure. Tests pass one that
// fails part-way to show that a broken save keeps the old file.
using ChunkWriter = std::function<bool(int fd, std::string_view bytes)>;

// A temporary file written in full and flushed, waiting to be renamed over `target`. Its name is
// "." + the stem's file name + "." + six letters or digits, in the stem's folder.
struct StagedFile {
    std::filesystem::path target;
    std::filesystem::path temp;
};

struct StageOptions {
    std::filesystem::path tempStem;  // empty: the target itself
    std::optional<mode_t> mode;      // empty: the target's own mode, or the umask's for a new file
    ChunkWriter writer;              // empty: plain writes
};

// Writes and flushes the temporary file. On failure nothing is left behind.
FileResult StageFile(const std::filesystem::path& target, std::string_view bytes, StagedFile& staged,
                     const StageOptions& options = {});
// Stages a copy of the file `from` for `target`, read and written piece by piece, with the mode of
// `from` and a temporary file named after `tempStem` (empty: the target).
FileResult StageCopy(const std::filesystem::path& from, const std::filesystem::path& target, StagedFile& staged,
                     const std::filesystem::path& tempStem = {});
// Stages a hard link to the file `from` for `target`, named as StageFile names its temporary
// files: the same file under a second name, nothing copied or flushed. Fails where the file system
// has no hard links. Committing it over a name that is already a link to the same file leaves the
// temporary name too (a rename between two names of one file does nothing): DiscardFile it after.
FileResult StageLink(const std::filesystem::path& from, const std::filesystem::path& target, StagedFile& staged);
// Renames the temporary file over its target.
FileResult CommitFile(const StagedFile& staged);
// Removes a temporary file that will not be committed.
void DiscardFile(const StagedFile& staged);
// Flushes a folder, so that the renames in it survive a power cut.
FileResult SyncFolder(const std::filesystem::path& folder);

// StageFile, CommitFile and SyncFolder of one file.
FileResult ReplaceFileAtomically(const std::filesystem::path& path, std::string_view bytes);
FileResult ReplaceFileAtomically(const std::filesystem::path& path, std::string_view bytes,
                                 const ChunkWriter& writer);

// True for the name of a temporary file that StageFile makes for the stem `stemName`.
bool IsTemporaryName(std::string_view fileName, std::string_view stemName);

// Reads a whole file; empty when it cannot be opened (`opened` tells which).
struct FileText {
    bool opened = false;
    std::string bytes;
};
FileText ReadWholeFile(const std::filesystem::path& path);

// Splits file bytes into lines at LF, dropping one CR before each LF (files are CR LF).
std::vector<std::string> SplitLines(std::string_view bytes);

// The same lines handed one by one to `visit`, as views into `bytes`, without copies.
template <typename Visit>
void ForEachLine(std::string_view bytes, Visit&& visit)
{
    while (!bytes.empty()) {
        const std::size_t end = bytes.find('\n');
        std::string_view line = bytes.substr(0, end);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        visit(line);
        if (end == std::string_view::npos)
            break;
        bytes.remove_prefix(end + 1);
    }
}
