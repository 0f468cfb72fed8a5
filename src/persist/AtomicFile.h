// Whole-file writes that never leave a torn file: the bytes go to a temporary file in the same
// folder, are flushed to disk, and only then replace the old file by a rename. A failure at any
// point leaves the previous file as it was.
#pragma once
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

struct FileResult {
    bool ok = true;
    std::string error;  // what the player can be told when !ok

    static FileResult Failure(std::string message) { return {false, std::move(message)}; }
    explicit operator bool() const { return ok; }
};

// Writes a chunk of bytes to an open descriptor; returns false on failure. Tests pass one that
// fails part-way to show that a broken save keeps the old file.
using ChunkWriter = std::function<bool(int fd, std::string_view bytes)>;

FileResult ReplaceFileAtomically(const std::filesystem::path& path, std::string_view bytes);
FileResult ReplaceFileAtomically(const std::filesystem::path& path, std::string_view bytes,
                                 const ChunkWriter& writer);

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
