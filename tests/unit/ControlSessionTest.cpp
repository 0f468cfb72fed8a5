// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "rules/control/ControlSession.h"

TEST(ControlSession, OpeningResetsWhatLivesOnlyWhileTheControlCenterIsOpen)
{
    GameState state;
    state.closeAllTools = true;
    state.quickList = {"left over"};
    state.savedQuickList[1] = "10.1.2.3 *";
    state.savedQuickList[2] = "  ";
    state.savedQuickList[4] = " 10.1.2.3 * ";
    state.savedQuickList[30] = "host.example ?";
    state.trace.traceActive = true;
    state.trace.proxyActive = true;
    state.trace.traceSeconds = 12;
    state.lastCrackedPassword = "abcdefgh";
    state.agent.cash = 1234;

    OpenControlSession(state);
    EXPECT_FALSE(state.closeAllTools);
    EXPECT_EQ(state.quickList, (std::vector<std::string>{"10.1.2.3 *", "host.example ?"}));
    EXPECT_FALSE(state.trace.traceActive);
    EXPECT_FALSE(state.trace.proxyActive);
    EXPECT_EQ(state.trace.traceSeconds, 0);
    EXPECT_EQ(state.lastCrackedPassword, "");
    EXPECT_EQ(state.agent.cash, 1234);  // the agent is the file's, not the session's
}

// One save after another, as the player meets them: the box that says why a save failed comes
// once until a save works again, except when he asks with SAVE GAME.
TEST(ControlSession, SaveNoticesTellAFailureOnceUntilASaveWorks)
{
    struct Step {
        SaveOccasion occasion;
        bool saved;
        SaveStatus status;
        bool failureBox;
    };
    const Step steps[] = {
        {SaveOccasion::Autosave, true, SaveStatus::None, false},
        {SaveOccasion::SaveButton, true, SaveStatus::Saved, false},
        {SaveOccasion::Autosave, false, SaveStatus::NotSaved, true},
        {SaveOccasion::Autosave, false, SaveStatus::NotSaved, false},
        {SaveOccasion::SaveButton, false, SaveStatus::NotSaved, true},
        {SaveOccasion::Leaving, false, SaveStatus::None, true},
        {SaveOccasion::Autosave, true, SaveStatus::None, false},
        {SaveOccasion::Autosave, false, SaveStatus::NotSaved, true},
        {SaveOccasion::Leaving, true, SaveStatus::None, false},
    };
    // failureTold carries over between steps and the expected boxes change with it, so
    // NoticeOfSave updates it. A failed autosave shows the box once and the next failed autosave
    // does not. A failed SAVE GAME or leaving shows it anyway, and a working save lets the next
    // failure show it again. Only SAVE GAME reports Saved, and leaving reports no status.
    bool failureTold = false;
    int index = 0;
    for (const Step& step : steps) {
        SCOPED_TRACE(index++);
        const SaveNotice notice = NoticeOfSave(step.occasion, step.saved, failureTold);
        EXPECT_EQ(notice.status, step.status);
        EXPECT_EQ(notice.failureBox, step.failureBox);
    }
}
