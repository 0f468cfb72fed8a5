// SPDX-License-Identifier: GPL-3.0-or-later
#include "persist/SavedAgents.h"

#include <algorithm>
#include <system_error>

#include "core/Text.h"
#include "persist/AgentPaths.h"
#include "persist/SavePair.h"

namespace fs = std::filesystem;

namespace {

constexpr std::string_view AgentExtension = ".mlk";

// Checks the size first, so `substr` is never given a start past the end of `text`.
bool EndsWith(std::string_view text, std::string_view suffix)
{
    return text.size() >= suffix.size() && text.substr(text.size() - suffix.size()) == suffix;
}

} // namespace

bool EnsureSavedFolder(const fs::path& savedDir)
{
    std::error_code ec;
    // Errors from `create_directories` are dropped on purpose: the answer rests only on
    // `is_directory` afterwards, so a folder that already existed still gives true, and a plain
    // file of that name gives false.
    fs::create_directories(savedDir, ec);
    return fs::is_directory(savedDir, ec);
}

std::vector<std::string> ListAgentFiles(const fs::path& savedDir)
{
    std::vector<std::string> names;
    std::error_code ec;
    fs::directory_iterator it(savedDir, ec);
    // A missing or unreadable folder gives the empty list rather than an error.
    if (ec)
        return names;
    for (const fs::directory_entry& entry : it) {
        std::error_code typeError;
        if (!entry.is_regular_file(typeError))
            continue;
        std::string name = entry.path().filename().string();
        // The name must be longer than ".mlk", so a file named just ".mlk" (empty codename) is not
        // listed.
        if (name.size() > AgentExtension.size() && EndsWith(name, AgentExtension))
            names.push_back(std::move(name));
    }
    // Example: "ace.mlk" sorts before "Bob.mlk" case-blind. "Bob.mlk" and "bob.mlk" lower-case the
    // same, so bytes decide and "Bob.mlk" ('B' is below 'b') comes first.
    std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
        const std::string lowerA = ToLowerAscii(a);
        const std::string lowerB = ToLowerAscii(b);
        return lowerA != lowerB ? lowerA < lowerB : a < b;
    });
    return names;
}

int DeleteAgentFiles(const fs::path& savedDir, const std::string& fileName)
{
    // The name comes from the file list, but it still picks files to delete: nothing but a plain
    // file name inside the folder is accepted.
    const fs::path name(fileName);
    // Rejects names such as "../x.mlk" or "sub/x.mlk" (they have a parent path), and ".mlk" alone.
    if (fileName.size() <= AgentExtension.size() || !EndsWith(fileName, AgentExtension)
        || name.has_parent_path() || name.filename() != name)
        return 0;

    // Only the final ".mlk" is cut, so "a.b.mlk" takes "a.b.msk" with it and never "a.msk".
    const std::string codename = fileName.substr(0, fileName.size() - AgentExtension.size());
    int removed = 0;
    // Also takes the ledger ".mlh" and an older game's ".bak" copies.
    for (const std::string& file : {fileName, codename + ".msk", codename + ".mls", codename + ".mlh", fileName + ".bak",
                                    codename + ".msk.bak"}) {
        std::error_code ec;
        // `remove` returns false for a missing file, so only files really removed are counted.
        if (fs::remove(savedDir / file, ec))
            ++removed;
    }
    std::error_code ec;
    const fs::path previous = PreviousFolder(PairOfAgentFile(savedDir / fileName));
    // The copies go first because `remove` cannot take away a folder that still holds files.
    if (fs::is_directory(previous, ec)) {
        for (const fs::directory_entry& copy : fs::directory_iterator(previous, ec))
            removed += fs::remove(copy.path(), ec) ? 1 : 0;
        fs::remove(previous, ec);
    }
    return removed + RemoveAgentTemporaries(savedDir, codename);
}
