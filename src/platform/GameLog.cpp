// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/GameLog.h"

#include <array>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <fstream>
#include <mutex>
#include <system_error>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

constexpr std::string_view EndPrefix = "end: exit status ";
constexpr std::string_view CrashPrefix = "crash: ";
constexpr std::string_view FullNotice = "log full: later lines of this run are dropped";

// The log of the process. The descriptor is atomic because the crash handler reads it without the
// lock (a crash may come while a thread holds it).
struct Log {
    std::mutex lock;
    std::atomic<int> fd{-1};
    std::uintmax_t written = 0;
    std::uintmax_t cap = 0;
    bool full = false;
};
constinit Log TheLog;

// The fatal signals a crash line is written for, with the handlers that were there before.
struct FatalSignal {
    int number;
    const char* line;  // written as it stands: a signal handler cannot format
    struct sigaction previous;
};
std::array<FatalSignal, 5> FatalSignals{{
    {SIGSEGV, "crash: signal SIGSEGV (invalid memory access); the run ends here\n", {}},
    {SIGBUS, "crash: signal SIGBUS (bus error); the run ends here\n", {}},
    {SIGFPE, "crash: signal SIGFPE (arithmetic error); the run ends here\n", {}},
    {SIGILL, "crash: signal SIGILL (illegal instruction); the run ends here\n", {}},
    {SIGABRT, "crash: signal SIGABRT (the program aborted); the run ends here\n", {}},
}};

void WriteAll(int fd, std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t done = ::write(fd, bytes.data(), bytes.size());
        if (done < 0 && errno == EINTR)
            continue;
        if (done <= 0)
            return;
        bytes.remove_prefix(static_cast<std::size_t>(done));
    }
}

// "2026-12-13 15:34:49.123 ", local time.
std::string TimeStamp()
{
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    const auto millis = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
    std::tm local{};
    localtime_r(&seconds, &local);
    std::array<char, 32> text{};
    const std::size_t length = std::strftime(text.data(), text.size(), "%Y-%m-%d %H:%M:%S", &local);
    char fraction[8];
    std::snprintf(fraction, sizeof fraction, ".%03d ", static_cast<int>(millis));
    return std::string(text.data(), length) + fraction;
}

// One line of the log: the time, then the text with any line break indented, so that a message of
// several lines reads as one entry. Other control characters (a codename or a file name may hold
// any) are written as \xNN: the log is read in a terminal, where they would act.
std::string LogEntry(std::string_view text)
{
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r' || text.back() == ' '))
        text.remove_suffix(1);
    std::string entry = TimeStamp();
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        const auto byte = static_cast<unsigned char>(c);
        if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
            continue;  // the game's own texts end their lines so
        if (c == '\n') {
            entry += "\n    ";
        } else if ((byte < 0x20 && c != '\t') || byte == 0x7f) {
            char escaped[5];
            std::snprintf(escaped, sizeof escaped, "\\x%02x", byte);
            entry += escaped;
        } else {
            entry += c;
        }
    }
    entry += '\n';
    return entry;
}

// The caller holds the lock. `always` lines are written past the cap.
void WriteEntryLocked(std::string_view text, bool always)
{
    const int fd = TheLog.fd.load();
    if (fd < 0)
        return;
    const std::string entry = LogEntry(text);
    if (!always && (TheLog.full || TheLog.written + entry.size() > TheLog.cap)) {
        if (TheLog.full)
            return;
        TheLog.full = true;
        const std::string notice = LogEntry(FullNotice);
        WriteAll(fd, notice);
        TheLog.written += notice.size();
        return;
    }
    WriteAll(fd, entry);
    TheLog.written += entry.size();
}

void CloseLocked()
{
    const int fd = TheLog.fd.exchange(-1);
    if (fd >= 0)
        ::close(fd);
}

// The last line of a log file, without its line end.
std::string LastLine(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    std::string line;
    std::string last;
    while (std::getline(in, line))
        if (!line.empty())
            last = line;
    return last;
}

bool EndedCleanly(const fs::path& file)
{
    const std::string last = LastLine(file);
    // Past the time stamp "YYYY-MM-DD HH:MM:SS.mmm " (24 characters); a crash line has none.
    const std::string_view text = last.size() > 24 ? std::string_view(last).substr(24) : std::string_view();
    return text.starts_with(EndPrefix) || std::string_view(last).starts_with(CrashPrefix);
}

void OnFatalSignal(int number)
{
    for (FatalSignal& fatal : FatalSignals) {
        if (fatal.number != number)
            continue;
        if (const int fd = TheLog.fd.load(); fd >= 0)
            WriteAll(fd, fatal.line);
        sigaction(number, &fatal.previous, nullptr);
        break;
    }
    raise(number);
}

} // namespace

LogOpening OpenGameLog(const fs::path& folder, std::uintmax_t capBytes)
{
    const std::lock_guard lock(TheLog.lock);
    CloseLocked();
    LogOpening opening;
    opening.file = folder / LogFileName;
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (ec) {
        opening.error = "cannot create " + folder.string() + ": " + ec.message();
        return opening;
    }
    if (fs::exists(opening.file, ec)) {
        opening.previousRunUnfinished = !EndedCleanly(opening.file);
        fs::rename(opening.file, folder / PreviousLogFileName, ec);
    }
    const int fd = ::open(opening.file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) {
        opening.error = "cannot open " + opening.file.string() + ": " + std::strerror(errno);
        opening.previousRunUnfinished = false;
        return opening;
    }
    TheLog.fd.store(fd);
    TheLog.written = 0;
    TheLog.cap = capBytes;
    TheLog.full = false;
    opening.opened = true;
    return opening;
}

void LogLine(std::string_view text)
{
    const std::lock_guard lock(TheLog.lock);
    WriteEntryLocked(text, false);
}

void CloseGameLog(int exitStatus)
{
    const std::lock_guard lock(TheLog.lock);
    WriteEntryLocked(std::string(EndPrefix) + std::to_string(exitStatus), true);
    CloseLocked();
}

void LogCrashes()
{
    // Once only: a second time would take our own handler for the one before it.
    static std::once_flag installed;
    std::call_once(installed, [] {
        for (FatalSignal& fatal : FatalSignals) {
            struct sigaction action {};
            action.sa_handler = OnFatalSignal;
            sigemptyset(&action.sa_mask);
            action.sa_flags = SA_RESETHAND;
            sigaction(fatal.number, &action, &fatal.previous);
        }
    });
}
