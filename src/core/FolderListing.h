// SPDX-License-Identifier: GPL-3.0-or-later
// The plain files of one folder, sorted by name, and a listing that is kept between calls and read
// again only when the folder changed: adding, removing or renaming an entry gives a folder a new
// modification time, so one stat call tells whether the kept names still hold.
#pragma once
#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

#include <sys/types.h>

// The names of the regular files in `folder` (symbolic links count by what they point to), sorted
// by byte value; hidden files (a leading ".") are left out. Empty when the folder cannot be read.
std::vector<std::string> ListFolderFiles(const std::string& folder);

class KeptFolderListing {
public:
    // ListFolderFiles(folder) as it is now; the reference holds until the next call.
    //
    // The kept names are used again when the folder has the same path, device, inode and
    // modification time (to the nanosecond) as when they were read, and that time was then at
    // least SettledSeconds old. A file system stamps changes with a clock that may tick only every
    // few milliseconds (or even two seconds): a change right after a listing can leave the folder
    // the same time as before. A folder changed that recently is therefore listed at every call
    // until its time lies well behind the listing.
    const std::vector<std::string>& files(const std::filesystem::path& folder);

    static constexpr std::time_t SettledSeconds = 2;

    // From holdCheck() to releaseCheck() the folder is looked at once: the first call checks (and
    // if need be lists) it, and later calls for the same folder keep those names. The game clock
    // holds the check over one step, which may pick several files; a change within the step is
    // seen at the next.
    void holdCheck()
    {
        m_checkHeld = true;
        m_checkedWhileHeld = false;
    }
    void releaseCheck() { m_checkHeld = false; }

private:
    std::string m_folder;  // the path as given, compared as written
    dev_t m_device = 0;
    ino_t m_inode = 0;
    timespec m_modified{};
    bool m_settled = false;  // the kept names may be used again while the folder is unchanged
    std::vector<std::string> m_names;
    bool m_checkHeld = false;
    bool m_checkedWhileHeld = false;
};
