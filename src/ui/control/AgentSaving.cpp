// The control center's saves (the autosave, SAVE GAME and the save on leaving) and how a failed one
// is shown to the player.
#include <QApplication>

#include "persist/AgentFile.h"
#include "ui/common/GameSession.h"
#include "ui/common/MessageBox.h"
#include "ui/control/ControlCenter.h"

bool ControlCenter::saveAgent(SaveOccasion occasion)
{
    const FileResult saved = SaveAgentFile(m_state);
    const std::string file = m_state.agent.codename + ".mlk";
    const SaveNotice notice = NoticeOfSave(occasion, static_cast<bool>(saved), file, m_saveFailureTold);
    if (!notice.status.empty())
        showStatus(QString::fromStdString(notice.status));
    if (!notice.failureBox)
        return static_cast<bool>(saved);
    const QString text = "Your agent could not be saved:\r\n" + QString::fromStdString(saved.error)
        + "\r\n\r\nWhat you did since the last save is not kept. Free some disk space or make the "
          "saved folder writable, then press SAVE GAME.";
    // Leaving, the box shows over the menu once the control center has gone.
    GameSession& session = m_session;
    if (occasion == SaveOccasion::Leaving)
        QMetaObject::invokeMethod(qApp, [&session, text] { ShowMessage(session, "Agent Not Saved", text, MessageMode::Modeless); },
                                  Qt::QueuedConnection);
    else
        ShowMessage(m_session, "Agent Not Saved", text, MessageMode::Modeless);
    return false;
}
