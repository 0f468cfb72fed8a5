// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules/control/ControlSession.h"

#include "rules/control/QuickList.h"

void OpenControlSession(GameState& state)
{
    state.closeAllTools = false;
    RestoreQuickList(state);
    state.trace = TraceState{};
    state.career.job = JobLog{};  // no job is under way without a trace
    state.lastCrackedPassword.clear();
    // No crack and nothing in the file tools either; a held file loaded with the agent is not stored.
    state.crack = CrackProgress{};
    state.fileBrowser = FileBrowserState{};
    state.ripper = RipperState{};
}

SaveNotice NoticeOfSave(SaveOccasion occasion, bool saved, bool& failureTold)
{
    SaveNotice notice;
    if (saved) {
        failureTold = false;
        if (occasion == SaveOccasion::SaveButton)
            notice.status = SaveStatus::Saved;
        return notice;
    }
    if (occasion != SaveOccasion::Leaving)
        notice.status = SaveStatus::NotSaved;
    if (failureTold && occasion == SaveOccasion::Autosave)
        return notice;
    failureTold = true;
    notice.failureBox = true;
    return notice;
}
