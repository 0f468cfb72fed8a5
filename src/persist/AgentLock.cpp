// SPDX-License-Identifier: GPL-3.0-or-later
#include "persist/AgentLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

#include "core/Text.h"

namespace {

// A lock file replaced between its opening and its locking is tried again this often.
constexpr int LockAttempts = 5;
constexpr mode_t LockFileMode = 0644;

} // namespace

AgentLock::~AgentLock()
{
    release();
}

AgentLock::AgentLock(AgentLock&& other) noexcept
    : m_status(std::exchange(other.m_status, Status::None)), m_key(std::move(other.m_key)),
      m_file(std::move(other.m_file)), m_fd(std::exchange(other.m_fd, -1))
{
}

AgentLock& AgentLock::operator=(AgentLock&& other) noexcept
{
    if (this != &other) {
        release();
        m_status = std::exchange(other.m_status, Status::None);
        m_key = std::move(other.m_key);
        m_file = std::move(other.m_file);
        m_fd = std::exchange(other.m_fd, -1);
    }
    return *this;
}

AgentLock AgentLock::Take(const std::filesystem::path& savedDir, std::string_view codename)
{
    AgentLock lock;
    lock.m_key = AgentLockKey(codename);
    lock.m_file = savedDir / ("." + lock.m_key + ".lock");
    lock.m_status = Status::NotLockable;
    for (int attempt = 0; attempt < LockAttempts; ++attempt) {
        const int fd = ::open(lock.m_file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, LockFileMode);
        if (fd < 0)
            return lock;
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            const int error = errno;
            ::close(fd);
            if (error == EWOULDBLOCK)
                lock.m_status = Status::PlayedElsewhere;
            return lock;
        }
        // The game that held the lock may have removed the file between our opening and locking
        // it: a lock on a file that is no longer the one in the folder locks nothing.
        struct stat opened {};
        struct stat named {};
        if (::fstat(fd, &opened) == 0 && ::stat(lock.m_file.c_str(), &named) == 0 && opened.st_dev == named.st_dev
            && opened.st_ino == named.st_ino) {
            lock.m_fd = fd;
            lock.m_status = Status::Held;
            return lock;
        }
        ::close(fd);
    }
    return lock;
}

void AgentLock::release()
{
    if (m_fd >= 0) {
        // Removed while still locked, so no other game can lock this file after it was let go.
        ::unlink(m_file.c_str());
        ::close(m_fd);
        m_fd = -1;
    }
    m_status = Status::None;
}

std::string AgentLockKey(std::string_view codename)
{
    return ToLowerAscii(codename);
}
