// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/FolderListing.h"

#include <algorithm>

#include <dirent.h>
#include <sys/stat.h>

std::vector<std::string> ListFolderFiles(const std::string& folder)
{
    // POSIX directory reading gives the names and their types without building a path for every
    // entry, which costs more than the listing itself.
    std::vector<std::string> names;
    DIR* dir = opendir(folder.c_str());
    if (!dir)
        return names;
    while (const dirent* entry = readdir(dir)) {
        if (entry->d_name[0] == '.')
            continue;  // hidden files, "." and ".."
        bool regular = entry->d_type == DT_REG;
        if (entry->d_type == DT_UNKNOWN || entry->d_type == DT_LNK) {
            struct stat info {};
            regular = stat((folder + '/' + entry->d_name).c_str(), &info) == 0 && S_ISREG(info.st_mode);
        }
        if (regular)
            names.emplace_back(entry->d_name);
    }
    closedir(dir);
    // Directory order differs between file systems; a sorted list keeps seeded games repeatable.
    std::sort(names.begin(), names.end());
    return names;
}

const std::vector<std::string>& KeptFolderListing::files(const std::filesystem::path& folder)
{
    if (m_checkHeld && m_checkedWhileHeld && folder.native() == m_folder)
        return m_names;
    m_checkedWhileHeld = m_checkHeld;
    struct stat info {};
    if (stat(folder.c_str(), &info) != 0) {
        m_folder = folder.native();
        m_names.clear();
        m_settled = false;
        return m_names;
    }
    if (m_settled && folder.native() == m_folder && info.st_dev == m_device && info.st_ino == m_inode
        && info.st_mtim.tv_sec == m_modified.tv_sec && info.st_mtim.tv_nsec == m_modified.tv_nsec)
        return m_names;

    // The clock is read before the folder: a change made after this moment gets a time past it.
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    m_names = ListFolderFiles(folder.native());
    m_folder = folder.native();
    m_device = info.st_dev;
    m_inode = info.st_ino;
    m_modified = info.st_mtim;
    m_settled = now.tv_sec - info.st_mtim.tv_sec > SettledSeconds;
    return m_names;
}
