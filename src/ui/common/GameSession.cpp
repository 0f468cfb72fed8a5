#include "ui/common/GameSession.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <algorithm>

#include "platform/Twips.h"
#include "ui/common/ToolWindow.h"

GameSession::GameSession(GamePaths paths)
{
    m_state.paths = std::move(paths);
}

GameSession::~GameSession()
{
    // Its tool windows are its children and go with it; they must not outlive the session.
    delete m_controlCenter.data();
    for (const QPointer<ToolWindow>& window : m_toolWindows)
        delete window.data();
}

TwipPoint GameSession::WorkAreaOrigin(const QWidget* screen) const
{
    const QWidget* area = m_workArea.data();
    if (!screen || !area || (area != screen && !screen->isAncestorOf(area)))
        return {};
    const QPoint origin = area == screen ? QPoint() : area->mapTo(screen, QPoint());
    return {PixelsToTwips(origin.x()), PixelsToTwips(origin.y())};
}

void GameSession::AddToolWindow(ToolWindow* window)
{
    std::erase_if(m_toolWindows, [](const QPointer<ToolWindow>& open) { return open.isNull(); });
    m_toolWindows.emplace_back(window);
    if (m_state.closeAllTools)
        window->CloseAllRequested();
}

std::vector<ToolWindow*> GameSession::OpenToolWindows() const
{
    std::vector<ToolWindow*> open;
    for (const QPointer<ToolWindow>& window : m_toolWindows)
        if (window && !window->IsClosed())
            open.push_back(window.data());
    return open;
}

void GameSession::CloseAllTools()
{
    m_state.closeAllTools = true;
    for (ToolWindow* window : OpenToolWindows())
        window->CloseAllRequested();
}

void GameSession::CloseGameWindows()
{
    CloseAllTools();
    QCoreApplication::processEvents();
    // Closing may delete windows: work on guarded copies.
    std::vector<QPointer<ToolWindow>> windows;
    for (ToolWindow* window : OpenToolWindows())
        windows.emplace_back(window);
    for (const QPointer<ToolWindow>& window : windows)
        if (window)
            window->close();
}

void GameSession::SetToolOpener(ToolEntry entry, ToolOpener opener)
{
    m_openers[entry] = std::move(opener);
}

bool GameSession::HasToolOpener(ToolEntry entry) const
{
    const auto found = m_openers.find(entry);
    return found != m_openers.end() && found->second;
}

void GameSession::OpenTool(ToolEntry entry, QWidget* screen)
{
    const auto found = m_openers.find(entry);
    if (found == m_openers.end() || !found->second)
        return;
    // Copied: an opener may replace openers.
    const ToolOpener opener = found->second;
    opener(*this, screen);
}

void GameSession::OpenPostViewer(const QString& heading, const QString& text, QWidget* screen)
{
    const PostViewerOpener opener = m_postViewer;
    if (opener)
        opener(*this, heading, text, screen);
}

void GameSession::MessageBoxClosed()
{
    // Copy first: the hook may replace the hooks.
    const auto hook = m_hooks.messageBoxClosed;
    if (hook)
        hook();
}

bool GameSession::CloseToolMenus()
{
    const auto hook = m_hooks.closeToolMenus;
    return hook ? hook() : false;
}

void GameSession::QueueWinSequence()
{
    const auto hook = m_hooks.eliteAgent;
    if (!hook)
        return;
    // Queued on the application: the sequence's modal boxes run from the event loop, after the
    // handler that reported the win has returned.
    QMetaObject::invokeMethod(QCoreApplication::instance(), hook, Qt::QueuedConnection);
}
