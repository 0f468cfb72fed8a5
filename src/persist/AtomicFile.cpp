#include "persist/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <system_error>

namespace fs = std::filesystem;

namespace {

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

std::string Describe(const fs::path& path, const char* what)
{
    return std::string(what) + " " + path.filename().string() + ": " + std::strerror(errno);
}

} // namespace

FileResult ReplaceFileAtomically(const fs::path& path, std::string_view bytes)
{
    return ReplaceFileAtomically(path, bytes, WriteAll);
}

FileResult ReplaceFileAtomically(const fs::path& path, std::string_view bytes, const ChunkWriter& writer)
{
    std::string hidden = ".";
    hidden += path.filename().string();
    hidden += ".XXXXXX";
    std::string temp = (path.parent_path() / hidden).string();
    const int fd = ::mkstemp(temp.data());
    if (fd < 0)
        return FileResult::Failure(Describe(path, "Could not write"));

    const bool written = writer(fd, bytes) && ::fsync(fd) == 0;
    const int savedErrno = errno;
    const bool closed = ::close(fd) == 0;
    if (!written || !closed) {
        errno = written ? errno : savedErrno;
        FileResult failure = FileResult::Failure(Describe(path, "Could not write"));
        ::unlink(temp.c_str());
        return failure;
    }
    // A new file gets the usual permissions rather than mkstemp's owner-only ones.
    ::fchmodat(AT_FDCWD, temp.c_str(), 0644, 0);
    if (::rename(temp.c_str(), path.c_str()) != 0) {
        FileResult failure = FileResult::Failure(Describe(path, "Could not replace"));
        ::unlink(temp.c_str());
        return failure;
    }
    return {};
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
