// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/KeptFileLines.h"

#include <fstream>

#include <sys/stat.h>

#include "core/Text.h"

bool KeptFileLines::FileIdentity::operator==(const FileIdentity& other) const
{
    return device == other.device && inode == other.inode && size == other.size
        && modified.tv_sec == other.modified.tv_sec && modified.tv_nsec == other.modified.tv_nsec;
}

std::shared_ptr<const KeptFileLines::Lines> KeptFileLines::lines(const std::filesystem::path& path,
                                                                 std::size_t maxLines)
{
    // The path as written: comparing it part by part would cost more than the stat it saves.
    const bool same = m_lines && m_path.native() == path.native() && m_maxLines == maxLines;
    if (same && m_checkHeld && m_checkedWhileHeld)
        return m_lines;
    m_checkedWhileHeld = m_checkHeld;
    struct stat info {};
    if (stat(path.c_str(), &info) != 0) {
        m_lines.reset();  // missing: every read fails, the later ones of a held check too
        return nullptr;
    }
    const FileIdentity identity{info.st_dev, info.st_ino, info.st_size, info.st_mtim};
    if (same && m_identity == identity)
        return m_lines;

    m_lines.reset();
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return nullptr;
    auto lines = std::make_shared<Lines>();
    std::string line;
    while (lines->size() < maxLines && ReadTextLine(in, line))
        lines->push_back(line);
    m_lines = std::move(lines);
    m_path = path;
    m_maxLines = maxLines;
    m_identity = identity;
    return m_lines;
}
