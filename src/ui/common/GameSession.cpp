// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/common/GameSession.h"

#include <QCoreApplication>
#include <QMetaObject>

#include "platform/Twips.h"

GameSession::GameSession(GamePaths paths)
{
    m_state.paths = std::move(paths);
}

GameSession::~GameSession()
{
    // Its tool windows are its children and go with it; they must not outlive the session.
    delete m_controlCenter.data();
    m_toolWindows.deleteAll();
}

void GameSession::setControlCenter(QWidget* control)
{
    if (control && m_agentLockAwaitsGame) {
        m_agentLockOwner = control;
        m_agentLockAwaitsGame = false;
    } else if (!control && m_controlCenter && m_controlCenter == m_agentLockOwner) {
        // The game of the locked agent is over: another window may play the agent now.
        m_agentLock.release();
        m_agentLockOwner = nullptr;
    }
    m_controlCenter = control;
}

void GameSession::holdAgentLock(AgentLock lock)
{
    if (lock.status() != AgentLock::Status::None)
        m_agentLock = std::move(lock);
    m_agentLockOwner = nullptr;
    m_agentLockAwaitsGame = true;
}

bool GameSession::holdsAgentLock(std::string_view codename) const
{
    return m_agentLock.held() && m_agentLock.key() == AgentLockKey(codename);
}

TwipPoint GameSession::workAreaOrigin(const QWidget* screen) const
{
    const QWidget* area = m_workArea.data();
    if (!screen || !area || (area != screen && !screen->isAncestorOf(area)))
        return {};
    const QPoint origin = area == screen ? QPoint() : area->mapTo(screen, QPoint());
    return {PixelsToTwips(origin.x()), PixelsToTwips(origin.y())};
}

void GameSession::addToolWindow(ToolWindow* window)
{
    m_toolWindows.add(window);
    if (m_state.closeAllTools)
        m_toolWindows.requestCloseAll();
}

void GameSession::closeAllTools()
{
    m_state.closeAllTools = true;
    m_toolWindows.requestCloseAll();
}

void GameSession::closeGameWindows()
{
    closeAllTools();
    QCoreApplication::processEvents();
    m_toolWindows.closeAll();
}

void GameSession::setToolOpener(ToolEntry entry, ToolOpener opener)
{
    m_openers[entry] = std::move(opener);
}

bool GameSession::hasToolOpener(ToolEntry entry) const
{
    const auto found = m_openers.find(entry);
    return found != m_openers.end() && found->second;
}

void GameSession::openTool(ToolEntry entry, QWidget* screen)
{
    const auto found = m_openers.find(entry);
    if (found == m_openers.end() || !found->second)
        return;
    // Copied: an opener may replace openers.
    const ToolOpener opener = found->second;
    opener(*this, screen);
}

void GameSession::openPostViewer(const QString& heading, const QString& text, QWidget* screen)
{
    const PostViewerOpener opener = m_postViewer;
    if (opener)
        opener(*this, heading, text, screen);
}

void GameSession::messageBoxClosed()
{
    // Copy first: the hook may replace the hooks.
    const auto hook = m_hooks.messageBoxClosed;
    if (hook)
        hook();
}

bool GameSession::closeToolMenus()
{
    const auto hook = m_hooks.closeToolMenus;
    return hook ? hook() : false;
}

void GameSession::queueWinSequence()
{
    const auto hook = m_hooks.eliteAgent;
    if (!hook)
        return;
    // Queued on the application: the sequence's modal boxes run from the event loop, after the
    // handler that reported the win has returned.
    QMetaObject::invokeMethod(QCoreApplication::instance(), hook, Qt::QueuedConnection);
}
