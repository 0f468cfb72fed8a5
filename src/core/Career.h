// SPDX-License-Identifier: GPL-3.0-or-later
// An agent's career as the rules saw it: one ledger row per game day that ended, the running
// tally of the day under way, and the timeline of the job under way (from the trace that opened it
// to the disconnect or the catch). The rules fill it from what they did; the ledger file keeps the
// rows and the tally, the dossier and the debrief show them.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The figures of one game day, recorded at its daily charge.
struct LedgerDay {
    std::int32_t day = 0;
    std::int32_t cash = 0;           // after the charge: what the agent carries into the next day
    std::int32_t owned = 0;          // servers owned at midnight
    std::int32_t robbed = 0;         // servers whose money was transferred that day
    std::int32_t taken = 0;          // the money those transfers brought in
    std::int32_t filesSold = 0;
    std::int32_t takings = 0;        // what the sales paid
    std::int32_t charge = 0;         // the daily charge actually taken
    std::int32_t tracesStarted = 0;
    std::int32_t tracesEscaped = 0;  // traces stopped by the player before they ran out
    std::optional<std::int32_t> closestEscape;  // the fewest seconds left at an escape; none without one
    std::int32_t proxyTraces = 0;    // traces started while the automatic proxy ran

    bool operator==(const LedgerDay&) const = default;
};

// The figures of the day under way, gathered as the rules act.
struct DayTally {
    std::int32_t robbed = 0;
    std::int32_t taken = 0;
    std::int32_t filesSold = 0;
    std::int32_t takings = 0;
    std::int32_t tracesStarted = 0;
    std::int32_t tracesEscaped = 0;
    std::optional<std::int32_t> closestEscape;
    std::int32_t proxyTraces = 0;
    // False when the tally began part way through the day (an agent loaded without a ledger): that
    // day is not recorded, and the ledger starts with the next one.
    bool wholeDay = true;

    bool operator==(const DayTally&) const = default;
};

enum class JobEventKind {
    TraceStarted,  // value: the trace's seconds; proxy: whether the proxy lengthened it
    Cracked,       // value: seconds the crack ran
    CrackStopped,  // value: seconds the crack ran before it was cancelled or failed
    LoggedIn,
    Transferred,   // value: dollars
    Ripped,        // detail: the file
    Disconnected,  // value: seconds to spare
    Caught,
};

struct JobEvent {
    JobEventKind kind = JobEventKind::TraceStarted;
    std::int32_t second = 0;  // trace seconds since the job began
    std::int32_t value = 0;
    bool proxy = false;
    std::string detail;

    bool operator==(const JobEvent&) const = default;
};

// One job: opened by a trace on a server no open job is about, ended by a disconnect or a catch.
struct JobLog {
    bool open = false;
    std::int32_t elapsed = 0;  // trace seconds counted since the job began
    std::string target;        // the address of the server the first trace ran on
    std::vector<JobEvent> events;

    bool operator==(const JobLog&) const = default;
};

struct CareerRecord {
    std::vector<LedgerDay> ledger;  // oldest first, one row per day
    DayTally today;
    JobLog job;        // the job under way (open) or nothing yet
    JobLog lastJob;    // the last job that ended, for the debrief
    std::uint32_t jobsEnded = 0;  // windows compare it with what they showed
};

// A fresh record for an agent whose ledger begins now: a new agent's, whose first day is whole, or
// a loaded agent's without a ledger, whose day under way is not.
inline CareerRecord StartCareer(bool wholeDay)
{
    CareerRecord career;
    career.today.wholeDay = wholeDay;
    return career;
}
