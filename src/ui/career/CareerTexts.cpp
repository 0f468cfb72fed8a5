// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/career/CareerTexts.h"

#include <QCoreApplication>
#include <QStringList>

#include "ui/control/ControlTexts.h"

namespace {

// "0:07", "12:30": minutes and seconds since the job began.
QString Clock(std::int32_t seconds)
{
    // Minutes are not wrapped into hours, and seconds are padded to two digits: 427 gives "7:07".
    return QStringLiteral("%1:%2").arg(seconds / 60).arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

// The debrief's sentences, translated in one context of their own.
class JobDebrief {
    // Gives the class a static tr() whose context is JobDebrief, used by every sentence below.
    Q_DECLARE_TR_FUNCTIONS(JobDebrief)
};

} // namespace

QString JobEventText(const JobEvent& event)
{
    switch (event.kind) {
    case JobEventKind::TraceStarted:
        // Both sentences are whole strings, so a translation can word each case its own way.
        return (event.proxy ? JobDebrief::tr("Trace started: %1, proxy on")
                            : JobDebrief::tr("Trace started: %1, proxy off"))
            .arg(SecondsText(event.value));
    case JobEventKind::Cracked:
        return JobDebrief::tr("Password cracked in %1").arg(SecondsText(event.value));
    case JobEventKind::CrackStopped:
        return JobDebrief::tr("Crack stopped after %1").arg(SecondsText(event.value));
    case JobEventKind::LoggedIn:
        return JobDebrief::tr("Logged in");
    case JobEventKind::Transferred:
        return JobDebrief::tr("Transferred $%1").arg(event.value);
    case JobEventKind::Ripped:
        return JobDebrief::tr("Ripped %1").arg(QString::fromStdString(event.detail));
    case JobEventKind::Disconnected:
        return JobDebrief::tr("Disconnected with %1 to spare").arg(SecondsText(event.value));
    case JobEventKind::Caught:
        return JobDebrief::tr("Caught by the trace");
    }
    // Reached only for a kind outside the listed ones, which gives an empty text.
    return {};
}

QString JobTimelineText(const JobLog& job)
{
    QStringList lines;
    for (const JobEvent& event : job.events)
        lines.append(Clock(event.second) + QStringLiteral("  ") + JobEventText(event));
    return lines.join('\n');
}

QString JobSummaryText(const JobLog& job)
{
    const QString server =
        job.target.empty() ? JobDebrief::tr("an unknown server") : QString::fromStdString(job.target);
    if (job.events.empty())
        return JobDebrief::tr("Job on %1: nothing happened").arg(server);
    // Only the last event decides the summary.
    const JobEvent& last = job.events.back();
    if (last.kind == JobEventKind::Caught)
        return JobDebrief::tr("Job on %1: caught after %2").arg(server, SecondsText(last.second));
    if (last.kind == JobEventKind::Disconnected)
        return JobDebrief::tr("Job on %1: disconnected with %2 to spare").arg(server, SecondsText(last.value));
    return JobDebrief::tr("Job on %1: under way").arg(server);
}
