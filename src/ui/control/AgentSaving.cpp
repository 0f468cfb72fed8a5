// The control center's saves (the autosave, SAVE GAME and the save on leaving) and how a failed one
// is shown to the player.
#include <QApplication>

#include "persist/AgentFile.h"
#include "ui/common/GameSession.h"
#include "ui/common/MessageBox.h"
#include "ui/control/ControlCenter.h"

bool ControlCenter::SaveAgent(SaveOccasion occasion)
{
    const FileResult saved = SaveAgentFile(m_state);
    const QString file = QString::fromStdString(m_state.agent.codename) + ".mlk";
    if (saved) {
        m_saveFailureShown = false;
        if (occasion == SaveOccasion::SaveButton)
            iSay("Game Saved [" + file + "]");
        return true;
    }
    if (occasion != SaveOccasion::Leaving)
        iSay("Game NOT Saved [" + file + "]");
    if (m_saveFailureShown && occasion == SaveOccasion::Autosave)
        return false;
    m_saveFailureShown = true;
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
