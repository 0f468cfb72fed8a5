// SPDX-License-Identifier: GPL-3.0-or-later
#include "persist/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <random>
#include <system_error>

namespace fs = std::filesystem;

namespace {

constexpr std::string_view TempLetters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
constexpr std::size_t TempSuffixLength = 6;
constexpr int TempNameAttempts = 100;
// A new file is opened for everyone to read and write, which the kernel narrows by the umask.
constexpr mode_t NewFileMode = 0666;
// A copy is read and written this much at a time.
constexpr std::size_t CopyChunkBytes = 64 * 1024;

bool WriteAll(int fd, std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

FileResult Describe(const fs::path& path, FileFailure kind, const char* what, int error)
{
    const std::string name = path.filename().string();
    return FileResult::failed(kind, name, std::strerror(error), std::string(what) + " " + name + ": " + std::strerror(error));
}

// Makes a new temporary name beside `stem` and hands it to `make`, which creates the file and
// fails with EEXIST when the name is taken; false, with errno set, when no name could be made.
template <typename Make>
bool MakeTemporary(const fs::path& stem, fs::path& temp, Make&& make)
{
    // One generator per thread, seeded once: asking the system for every letter of every name cost
    // more than the rest of making the file. The names need not be secret, only new, which
    // creating them exclusively makes sure of.
    thread_local std::mt19937 random{std::random_device{}()};
    std::uniform_int_distribution<std::size_t> pick(0, TempLetters.size() - 1);
    for (int attempt = 0; attempt < TempNameAttempts; ++attempt) {
        std::string name = ".";
        name += stem.filename().string();
        name += '.';
        for (std::size_t i = 0; i < TempSuffixLength; ++i)
            name += TempLetters[pick(random)];
        temp = stem.parent_path() / name;
        if (make(temp))
            return true;
        if (errno != EEXIST)
            return false;
    }
    return false;
}

// Creates a new temporary file beside `stem`. It is opened with mode 0666, which the kernel
// narrows by the umask, as for any new file the player's programs make.
int CreateTemporary(const fs::path& stem, fs::path& temp)
{
    int fd = -1;
    MakeTemporary(stem, temp, [&fd](const fs::path& name) {
        fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, NewFileMode);
        return fd >= 0;
    });
    return fd;
}

} // namespace

FileResult StageFile(const fs::path& target, std::string_view bytes, StagedFile& staged,
                     const StageOptions& options)
{
    staged = {target, {}};
    const int fd = CreateTemporary(options.tempStem.empty() ? target : options.tempStem, staged.temp);
    if (fd < 0)
        return Describe(target, FileFailure::Write, "Could not write", errno);

    // A player's chmod of the old file outlives the save.
    std::optional<mode_t> mode = options.mode;
    if (struct stat old {}; !mode && ::stat(target.c_str(), &old) == 0)
        mode = old.st_mode & FilePermissionBits;
    bool written = !mode || ::fchmod(fd, *mode) == 0;
    written = written && (options.writer ? options.writer(fd, bytes) : WriteAll(fd, bytes)) && ::fsync(fd) == 0;
    const int writeErrno = errno;
    const bool closed = ::close(fd) == 0;
    if (!written || !closed) {
        const int error = written ? errno : writeErrno;
        ::unlink(staged.temp.c_str());
        staged.temp.clear();
        return Describe(target, FileFailure::Write, "Could not write", error);
    }
    return {};
}

FileResult StageCopy(const fs::path& from, const fs::path& target, StagedFile& staged, const fs::path& tempStem)
{
    const int source = ::open(from.c_str(), O_RDONLY | O_CLOEXEC);
    struct stat info {};
    if (source < 0 || ::fstat(source, &info) != 0 || S_ISDIR(info.st_mode)) {
        const int error = source < 0 ? errno : EISDIR;
        if (source >= 0)
            ::close(source);
        staged = {target, {}};
        return Describe(from, FileFailure::Read, "Could not read", error);
    }
    const ChunkWriter copy = [source](int fd, std::string_view) {
        std::string chunk(CopyChunkBytes, '\0');
        for (;;) {
            const ssize_t got = ::read(source, chunk.data(), chunk.size());
            if (got < 0 && errno == EINTR)
                continue;
            if (got < 0)
                return false;
            if (got == 0)
                return true;
            if (!WriteAll(fd, std::string_view(chunk.data(), static_cast<std::size_t>(got))))
                return false;
        }
    };
    const FileResult result = StageFile(target, {}, staged,
                                        {.tempStem = tempStem, .mode = info.st_mode & FilePermissionBits, .writer = copy});
    ::close(source);
    return result;
}

FileResult StageLink(const fs::path& from, const fs::path& target, StagedFile& staged)
{
    staged = {target, {}};
    if (MakeTemporary(target, staged.temp, [&from](const fs::path& name) { return ::link(from.c_str(), name.c_str()) == 0; }))
        return {};
    const int error = errno;
    staged.temp.clear();
    return Describe(from, FileFailure::Link, "Could not link", error);
}

FileResult CommitFile(const StagedFile& staged)
{
    if (::rename(staged.temp.c_str(), staged.target.c_str()) != 0)
        return Describe(staged.target, FileFailure::Replace, "Could not replace", errno);
    return {};
}

void DiscardFile(const StagedFile& staged)
{
    if (!staged.temp.empty())
        ::unlink(staged.temp.c_str());
}

FileResult SyncFolder(const fs::path& folder)
{
    const fs::path name = folder.empty() ? fs::path(".") : folder;
    const int fd = ::open(name.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return Describe(name, FileFailure::FlushFolder, "Could not flush the folder", errno);
    const bool synced = ::fsync(fd) == 0;
    const int error = errno;
    ::close(fd);
    if (!synced)
        return Describe(name, FileFailure::FlushFolder, "Could not flush the folder", error);
    return {};
}

FileResult ReplaceFileAtomically(const fs::path& path, std::string_view bytes)
{
    return ReplaceFileAtomically(path, bytes, WriteAll);
}

FileResult ReplaceFileAtomically(const fs::path& path, std::string_view bytes, const ChunkWriter& writer)
{
    StagedFile staged;
    if (FileResult result = StageFile(path, bytes, staged, {.tempStem = {}, .mode = {}, .writer = writer}); !result)
        return result;
    if (FileResult result = CommitFile(staged); !result) {
        DiscardFile(staged);
        return result;
    }
    return SyncFolder(path.parent_path());
}

bool IsTemporaryName(std::string_view fileName, std::string_view stemName)
{
    const std::size_t prefix = stemName.size() + 2;  // "." + the stem + "."
    if (fileName.size() != prefix + TempSuffixLength || fileName[0] != '.'
        || fileName.substr(1, stemName.size()) != stemName || fileName[prefix - 1] != '.')
        return false;
    return fileName.substr(prefix).find_first_not_of(TempLetters) == std::string_view::npos;
}

FileText ReadWholeFile(const fs::path& path)
{
    std::error_code ec;
    if (fs::is_directory(path, ec))
        return {};
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in)
        return {};
    FileText file{true, {}};
    const std::streamoff size = in.tellg();
    if (size > 0) {
        file.bytes.resize(static_cast<std::size_t>(size));
        in.seekg(0);
        in.read(file.bytes.data(), size);
        file.bytes.resize(static_cast<std::size_t>(in.gcount()));
    }
    return file;
}

std::vector<std::string> SplitLines(std::string_view bytes)
{
    std::vector<std::string> lines;
    ForEachLine(bytes, [&lines](std::string_view line) { lines.emplace_back(line); });
    return lines;
}
