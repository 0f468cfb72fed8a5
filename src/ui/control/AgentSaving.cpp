// SPDX-License-Identifier: GPL-3.0-or-later
// The control center's saves (the autosave, SAVE GAME and the save on leaving) and how a failed one
// is shown to the player.
#include <QApplication>

#include "persist/AgentFile.h"
#include "platform/GameLog.h"
#include "ui/common/FileTexts.h"
#include "ui/common/GameSession.h"
#include "ui/common/MessageBox.h"
#include "ui/control/ControlCenter.h"
#include "ui/control/ControlTexts.h"

namespace {

const char* OccasionName(SaveOccasion occasion)
{
    switch (occasion) {
    case SaveOccasion::Autosave: return "autosave";
    case SaveOccasion::SaveButton: return "SAVE GAME";
    case SaveOccasion::Leaving: return "leaving";
    }
    return "save";
}

} // namespace

bool ControlCenter::saveAgent(SaveOccasion occasion)
{
    const FileResult saved = SaveAgentFile(m_state);
    const std::string file = m_state.agent.codename + ".mlk";
    LogLine(std::string("save (") + OccasionName(occasion) + "): " + (m_state.paths.savedDir / file).string()
            + (saved ? " saved" : " not saved: " + saved.error));
    const SaveNotice notice = NoticeOfSave(occasion, static_cast<bool>(saved), m_saveFailureTold);
    if (notice.status != SaveStatus::None)
        showStatus(SaveStatusText(notice.status, QString::fromStdString(file)));
    if (!notice.failureBox)
        return static_cast<bool>(saved);
    const QString text = tr("Your agent could not be saved:\n%1\n\nWhat you did since the last save is not kept. "
                            "Free some disk space or make the saved folder writable, then press SAVE GAME.")
                             .arg(FileResultText(saved));
    const QString heading = tr("Agent Not Saved");
    // Leaving, the box shows over the menu once the control center has gone.
    GameSession& session = m_session;
    if (occasion == SaveOccasion::Leaving)
        QMetaObject::invokeMethod(
            qApp, [&session, heading, text] { ShowMessage(session, heading, text, MessageMode::Modeless); },
            Qt::QueuedConnection);
    else
        ShowMessage(m_session, heading, text, MessageMode::Modeless);
    return false;
}
