// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/common/ToolWindowRegistry.h"

#include <algorithm>

#include "ui/common/ToolWindow.h"

void ToolWindowRegistry::add(ToolWindow* window)
{
    // Each add drops the entries whose windows are already destroyed (null guarded pointers), so
    // the list does not grow with every window ever opened.
    std::erase_if(m_windows, [](const QPointer<ToolWindow>& open) { return open.isNull(); });
    m_windows.emplace_back(window);
}

std::vector<ToolWindow*> ToolWindowRegistry::open() const
{
    std::vector<ToolWindow*> open;
    for (const QPointer<ToolWindow>& window : m_windows)
        if (window && !window->isClosed())
            open.push_back(window.data());
    return open;
}

void ToolWindowRegistry::requestCloseAll() const
{
    for (ToolWindow* window : open())
        window->closeAllRequested();
}

void ToolWindowRegistry::closeAll() const
{
    // Closing may delete windows: work on guarded copies.
    std::vector<QPointer<ToolWindow>> windows;
    for (ToolWindow* window : open())
        windows.emplace_back(window);
    for (const QPointer<ToolWindow>& window : windows)
        if (window)
            window->close();
}

void ToolWindowRegistry::deleteAll()
{
    // A destroyed window's guarded pointer yields null, and deleting null does nothing.
    for (const QPointer<ToolWindow>& window : m_windows)
        delete window.data();
    m_windows.clear();
}
