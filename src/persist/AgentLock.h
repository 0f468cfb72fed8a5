// SPDX-License-Identifier: GPL-3.0-or-later
// One running game per agent. A game holds a lock on the agent it plays: an advisory lock
// (flock) on a small file beside the agent's files, `saved/.<codename in lower case>.lock`. Letter
// case is ignored, as it is in the file names of the system the game comes from, so "ACE" and "ace"
// are one agent here too. The kernel lets go of the lock when its game ends in any way, so a lock
// left by a killed game is simply taken over by the next. The file is removed when its lock is let
// go of; a game that finds it replaced under its lock tries again, so two games never hold two
// locks on one agent.
#pragma once
#include <filesystem>
#include <string>
#include <string_view>

class AgentLock {
public:
    enum class Status {
        None,             // no lock asked for, or let go of
        Held,
        PlayedElsewhere,  // another game holds it
        NotLockable,      // the lock file cannot be made (a folder the player may not write to)
    };

    AgentLock() = default;
    ~AgentLock();
    AgentLock(AgentLock&& other) noexcept;
    AgentLock& operator=(AgentLock&& other) noexcept;
    AgentLock(const AgentLock&) = delete;
    AgentLock& operator=(const AgentLock&) = delete;

    // Tries once to lock the agent `codename` in `savedDir`; never waits.
    static AgentLock Take(const std::filesystem::path& savedDir, std::string_view codename);

    Status status() const { return m_status; }
    bool held() const { return m_status == Status::Held; }
    // The agent the lock is about: the codename in lower case.
    const std::string& key() const { return m_key; }

    void release();

private:
    Status m_status = Status::None;
    std::string m_key;
    std::filesystem::path m_file;
    int m_fd = -1;
};

// The key of a codename's lock: the same for every spelling in upper and lower case.
std::string AgentLockKey(std::string_view codename);
