// SPDX-License-Identifier: GPL-3.0-or-later
// The tool windows open in a session. Each registers itself when it is built and drops out by
// itself when it is destroyed; the session closes them through here, all at once. Held weakly:
// the windows are Qt widgets with lifetimes of their own.
#pragma once
#include <QPointer>
#include <vector>

class ToolWindow;

class ToolWindowRegistry {
public:
    void add(ToolWindow* window);
    // The windows open now (not closed), oldest first.
    std::vector<ToolWindow*> open() const;
    // The first open window of a kind, or null.
    template <typename Window>
    Window* find() const
    {
        for (ToolWindow* window : open())
            if (auto* found = qobject_cast<Window*>(window))
                return found;
        return nullptr;
    }

    // Tells every open window that the close-all flag is set (each that closes with the others
    // starts its close-all timer).
    void requestCloseAll() const;
    // Closes every window still open.
    void closeAll() const;
    // Deletes every window, open or not: for the end of the session.
    void deleteAll();

private:
    std::vector<QPointer<ToolWindow>> m_windows;
};
