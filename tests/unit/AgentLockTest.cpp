// SPDX-License-Identifier: GPL-3.0-or-later
// One game per agent: a second lock on the agent (in any letter case) is refused while the first
// is held, in this process or another; a lock left by a game killed with -9 is taken over; a lock
// let go of leaves no file behind.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "persist/AgentLock.h"
#include "TempHome.h"

namespace fs = std::filesystem;

TEST(AgentLock, OneHolderPerAgentWhateverTheLetterCase)
{
    TempHome home;
    const fs::path saved = home.dir() / "saved";
    AgentLock first = AgentLock::Take(saved, "Ace");
    ASSERT_TRUE(first.held());
    const struct {
        const char* codename;
        AgentLock::Status status;
    } cases[] = {{"Ace", AgentLock::Status::PlayedElsewhere},
                 {"ace", AgentLock::Status::PlayedElsewhere},
                 {"ACE", AgentLock::Status::PlayedElsewhere},
                 {"aces", AgentLock::Status::Held}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.codename);
        EXPECT_EQ(AgentLock::Take(saved, c.codename).status(), c.status);
    }

    AgentLock moved = std::move(first);
    EXPECT_FALSE(first.held());
    EXPECT_EQ(AgentLock::Take(saved, "ace").status(), AgentLock::Status::PlayedElsewhere);
    moved.release();
    EXPECT_TRUE(fs::is_empty(saved));  // the lock file goes with the lock
    EXPECT_TRUE(AgentLock::Take(saved, "ace").held());

    EXPECT_EQ(AgentLock::Take(home.dir() / "missing", "ace").status(), AgentLock::Status::NotLockable);
}

TEST(AgentLock, AnotherGameIsRefusedUntilItIsKilledAndItsLockTakenOver)
{
    TempHome home;
    const fs::path saved = home.dir() / "saved";
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t other = ::fork();
    ASSERT_GE(other, 0);
    if (other == 0) {
        // The other game: takes the lock, says so, and plays on until it is killed.
        AgentLock lock = AgentLock::Take(saved, "ace");
        const char held = lock.held() ? 'y' : 'n';
        (void)!::write(ready[1], &held, 1);
        for (;;)
            ::pause();
    }
    char held = 0;
    ASSERT_EQ(::read(ready[0], &held, 1), 1);
    ASSERT_EQ(held, 'y');
    EXPECT_EQ(AgentLock::Take(saved, "ACE").status(), AgentLock::Status::PlayedElsewhere);

    ::kill(other, SIGKILL);
    ::waitpid(other, nullptr, 0);
    EXPECT_TRUE(fs::exists(saved / ".ace.lock"));  // a killed game leaves its file
    AgentLock taken = AgentLock::Take(saved, "ace");
    EXPECT_TRUE(taken.held());
    ::close(ready[0]);
    ::close(ready[1]);
}
