// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules/game/CareerLog.h"

#include <algorithm>
#include <limits>

#include "core/Text.h"

namespace {

// A job longer than this keeps its first events and its end: the debrief stays short however
// long a player stays connected.
constexpr std::size_t MaxJobEvents = 40;

// Adds without leaving the 32-bit range: a figure at its limit (only a damaged ledger holds one)
// stays there.
void Add(std::int32_t& figure, std::int32_t amount)
{
    // When AddMoney yields no value the figure keeps its old value instead of wrapping.
    if (const std::optional<std::int32_t> sum = AddMoney(figure, amount))
        figure = *sum;
}

void Record(JobLog& job, JobEventKind kind, std::int32_t value = 0, std::string detail = {})
{
    // Events outside an open job are dropped: a login or transfer noted with no job open leaves no
    // timeline entry.
    if (!job.open)
        return;
    const bool ends = kind == JobEventKind::Disconnected || kind == JobEventKind::Caught;
    // Ordinary events are refused once 39 are held, leaving room for the ending event;
    // Disconnected and Caught are appended regardless, and each is followed by EndJob.
    if (!ends && job.events.size() + 1 >= MaxJobEvents)
        return;
    // Each event is stamped with the job's elapsed seconds so far; its proxy flag starts false and
    // only NoteTraceStarted sets it.
    job.events.push_back({kind, job.elapsed, value, false, std::move(detail)});
}

void EndJob(CareerRecord& career)
{
    // The ended job moves to lastJob, which keeps its events, and a fresh JobLog replaces it;
    // jobsEnded counts every end.
    career.lastJob = std::move(career.job);
    career.lastJob.open = false;
    career.job = JobLog{};
    ++career.jobsEnded;
}

// The seconds of the trace started last in the job, or 0.
std::int32_t LastTraceLength(const JobLog& job)
{
    // Searches from the newest event back, so a crack restarted within one job is measured against
    // its latest trace.
    const auto started = std::find_if(job.events.rbegin(), job.events.rend(),
                                      [](const JobEvent& event) { return event.kind == JobEventKind::TraceStarted; });
    return started == job.events.rend() ? 0 : started->value;
}

} // namespace

void NoteTraceStarted(GameState& state, const ServerRecord& target)
{
    DayTally& today = state.career.today;
    Add(today.tracesStarted, 1);
    if (state.trace.proxyActive)
        Add(today.proxyTraces, 1);
    JobLog& job = state.career.job;
    // A job is one target: a crack followed by a login on the same server goes on, a trace on
    // another server begins the next job (a crack given up is not kept waiting for a disconnect).
    if (!job.open || job.target != Trim(target.ip)) {
        job = JobLog{};
        job.open = true;
        job.target = Trim(target.ip);
    }
    Record(job, JobEventKind::TraceStarted, state.trace.traceSeconds);
    // Record drops the event once the job is full, so the proxy flag is set only when the last
    // event is a TraceStarted.
    if (!job.events.empty() && job.events.back().kind == JobEventKind::TraceStarted)
        job.events.back().proxy = state.trace.proxyActive;
}

void NoteTraceSecond(GameState& state)
{
    if (state.career.job.open)
        Add(state.career.job.elapsed, 1);
}

void NoteTraceStopped(GameState& state, TraceKind kind, std::int32_t secondsLeft, bool cracked)
{
    DayTally& today = state.career.today;
    Add(today.tracesEscaped, 1);
    // A negative remainder is clamped to 0; the day's first escape sets closestEscape outright,
    // later ones keep the smaller.
    const std::int32_t left = std::max(secondsLeft, std::int32_t{0});
    today.closestEscape = today.closestEscape ? std::min(*today.closestEscape, left) : left;
    JobLog& job = state.career.job;
    if (!job.open)
        return;
    if (kind == TraceKind::Cracker) {
        // How long the crack ran: the last trace's length minus what was left, e.g. 45 started
        // with 12 left gives 33; clamped at 0.
        const std::int32_t ran = std::max(LastTraceLength(job) - left, std::int32_t{0});
        Record(job, cracked ? JobEventKind::Cracked : JobEventKind::CrackStopped, ran);
        return;
    }
    // A connection's trace stopped by its owner is a disconnect; its value holds the seconds that
    // were still to go, and the job then ends.
    Record(job, JobEventKind::Disconnected, left);
    EndJob(state.career);
}

void NoteCaught(GameState& state)
{
    // A catch with no open job leaves the career unchanged.
    if (!state.career.job.open)
        return;
    Record(state.career.job, JobEventKind::Caught);
    EndJob(state.career);
}

void NoteLogin(GameState& state)
{
    Record(state.career.job, JobEventKind::LoggedIn);
}

void NoteTransfer(GameState& state, std::int32_t dollars)
{
    Add(state.career.today.robbed, 1);
    Add(state.career.today.taken, dollars);
    Record(state.career.job, JobEventKind::Transferred, dollars);
}

void NoteRip(GameState& state, std::string_view file)
{
    // The file's trimmed name goes into the event's detail; its value stays 0.
    Record(state.career.job, JobEventKind::Ripped, 0, Trim(file));
}

void NoteSale(GameState& state, std::int32_t paid)
{
    Add(state.career.today.filesSold, 1);
    Add(state.career.today.takings, paid);
}

void CloseLedgerDay(GameState& state, std::int32_t charge)
{
    CareerRecord& career = state.career;
    const DayTally& today = career.today;
    // A tally begun part way through a day is dropped instead of becoming a partial ledger row.
    if (today.wholeDay) {
        LedgerDay row;
        // The clock already reads the new day, so the row is for the day before: day 4 gives a row
        // for day 3, and day 1 or lower gives 1.
        row.day = state.clock.day > 1 ? state.clock.day - 1 : 1;
        row.cash = state.agent.cash;
        row.owned = state.agent.owned;
        row.robbed = today.robbed;
        row.taken = today.taken;
        row.filesSold = today.filesSold;
        row.takings = today.takings;
        row.charge = charge;
        row.tracesStarted = today.tracesStarted;
        row.tracesEscaped = today.tracesEscaped;
        row.closestEscape = today.closestEscape;
        row.proxyTraces = today.proxyTraces;
        career.ledger.push_back(row);
    }
    // Whether or not a row was written, the new day starts with an empty tally.
    career.today = DayTally{};
}

LedgerTotals SumLedger(const std::vector<LedgerDay>& rows)
{
    LedgerTotals totals;
    for (const LedgerDay& row : rows) {
        // The sums are 64-bit, so totals beyond the 32-bit limit of a single row's figures are
        // kept.
        ++totals.days;
        totals.robbed += row.robbed;
        totals.taken += row.taken;
        totals.filesSold += row.filesSold;
        totals.takings += row.takings;
        totals.charges += row.charge;
        totals.tracesStarted += row.tracesStarted;
        totals.tracesEscaped += row.tracesEscaped;
        totals.proxyTraces += row.proxyTraces;
        // Rows without an escape carry no closestEscape and are skipped; the total stays empty
        // only if no row has one.
        if (row.closestEscape)
            totals.closestEscape = totals.closestEscape ? std::min(*totals.closestEscape, *row.closestEscape)
                                                        : *row.closestEscape;
    }
    return totals;
}
