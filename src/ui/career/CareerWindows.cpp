// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/career/CareerWindows.h"

#include "platform/GameSettings.h"
#include "ui/career/CareerTexts.h"
#include "ui/career/DebriefWindow.h"
#include "ui/career/DossierWindow.h"
#include "ui/common/GameSession.h"

void RegisterCareerWindows(GameSession& session)
{
    // A fresh dossier each time: it shows the ledger as it stands now.
    session.setToolOpener(ToolEntry::Dossier, [](GameSession& session, QWidget* screen) {
        // Closing a dossier that is already open keeps only one on screen, and the new window
        // takes its own copy of the career record as it stands at this call.
        if (auto* open = session.openToolWindow<DossierWindow>())
            open->close();
        const GameState& state = session.state();
        (new DossierWindow(session, state.career, state.agent.codename, screen))->show();
    });
}

QString CaughtDebrief(GameSession& session)
{
    const JobLog& job = session.state().career.lastJob;
    // Returns nothing unless the job has events and its last one is Caught, so a job that ended by
    // disconnecting gives nothing here. The debrief setting is checked only after that.
    if (job.events.empty() || job.events.back().kind != JobEventKind::Caught
        || !session.settings().isOn(SettingKey::Debrief))
        return {};
    return JobSummaryText(job) + "\n" + JobTimelineText(job);
}

void ShowDebriefAfterJob(GameSession& session, QWidget* screen)
{
    const JobLog& job = session.state().career.lastJob;
    // A debrief window opens only when the last event is Disconnected. A caught job is left to
    // CaughtDebrief, and an empty event list opens nothing.
    if (job.events.empty() || job.events.back().kind != JobEventKind::Disconnected)
        return;
    if (!session.settings().isOn(SettingKey::Debrief))
        return;
    if (auto* open = session.openToolWindow<DebriefWindow>())
        open->close();
    (new DebriefWindow(session, job, screen))->show();
}
