// SPDX-License-Identifier: GPL-3.0-or-later
// The first lines of one text file, kept between calls and read again only when the file changed.
// One stat call tells: a replaced file has another inode, a rewritten one another size or
// modification time. The game keeps its word list this way (GameState::wordList).
#pragma once
#include <cstddef>
#include <ctime>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <sys/types.h>

// Whether the lines are kept, or the file is read again at every use (kept for comparison in the
// benchmark and the tests).
enum class LineReading { Kept, EachUse };

class KeptFileLines {
public:
    using Lines = std::vector<std::string>;

    // Up to `maxLines` lines of `path` as the file is now, without their line ends; null when the
    // file cannot be read. The snapshot stays valid while the caller holds it.
    std::shared_ptr<const Lines> lines(const std::filesystem::path& path, std::size_t maxLines);

    // Drops the kept lines: the next call reads the file.
    void forget() { m_lines.reset(); }

    // From holdCheck() to releaseCheck() the file is looked at once: the first call checks it, and
    // later calls for the same path keep what that call found. The game clock holds the check over
    // one step, which may make several targets; a change within the step is seen at the next.
    void holdCheck()
    {
        m_checkHeld = true;
        m_checkedWhileHeld = false;
    }
    void releaseCheck() { m_checkHeld = false; }

    void setReading(LineReading reading)
    {
        m_reading = reading;
        forget();
    }
    LineReading reading() const { return m_reading; }

private:
    // What identifies one version of a file.
    struct FileIdentity {
        dev_t device = 0;
        ino_t inode = 0;
        off_t size = 0;
        timespec modified{};

        bool operator==(const FileIdentity& other) const;
    };

    LineReading m_reading = LineReading::Kept;
    std::filesystem::path m_path;
    std::size_t m_maxLines = 0;
    FileIdentity m_identity;
    std::shared_ptr<const Lines> m_lines;
    bool m_checkHeld = false;
    bool m_checkedWhileHeld = false;
};
