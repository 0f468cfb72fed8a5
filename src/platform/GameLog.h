// SPDX-License-Identifier: GPL-3.0-or-later
// The game's own log: one file per run in the player's state folder (GameLogDir), holding what
// helps when something goes wrong on a player's machine: how the game started (version, folders,
// display scale), saves and loads, whether the sound opened, Qt's own warnings and a crash.
//
// The log is process-wide, like the terminal it stands in for: Qt's message handler and the crash
// handler have no session to reach. Standard library and POSIX only, so the sound layer (without
// Qt) logs too. The logic never logs: it returns values, and the windows log what they did.
#pragma once
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

// What opening the log found.
struct LogOpening {
    bool opened = false;
    std::filesystem::path file;  // this run's log
    std::string error;           // why it could not be opened; the game runs on without a log
    // The previous run's log ends with neither its closing line nor a crash line: the program was
    // killed or the machine stopped.
    bool previousRunUnfinished = false;
};

constexpr std::uintmax_t DefaultLogCap = 1024 * 1024;
constexpr const char* LogFileName = "corvexis.log";
constexpr const char* PreviousLogFileName = "corvexis.log.1";

// Opens this run's log in `folder` (created when missing). The previous run's log is kept as
// corvexis.log.1, replacing the one before it. Ordinary lines stop at `capBytes`: one line then
// says so and later ones are dropped, so a flood of warnings cannot fill the disk; the closing
// line and a crash line are written even then. Opening again closes the log open before.
LogOpening OpenGameLog(const std::filesystem::path& folder, std::uintmax_t capBytes = DefaultLogCap);

// Appends one line, after the local time. Does nothing while no log is open. Safe from any thread.
void LogLine(std::string_view text);

// Writes the run's closing line ("end: exit status N") and closes the log.
void CloseGameLog(int exitStatus);

// From now on a fatal signal (a crash or an abort) writes one line into the log before the program
// ends as it would have: the handler that was there before runs after it.
void LogCrashes();
