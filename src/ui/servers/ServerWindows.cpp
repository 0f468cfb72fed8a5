// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/servers/ServerWindows.h"

#include "ui/common/GameSession.h"
#include "ui/servers/PostViewer.h"
#include "ui/servers/ServerBrowser.h"

void RegisterServerWindows(GameSession& session)
{
    // Pairs each tool-menu entry with the browser mode it opens. The row order only sets the order
    // of registration.
    const struct {
        ToolEntry entry;
        ServerMode mode;
    } servers[] = {{ToolEntry::NewsServer, ServerMode::News},
                   {ToolEntry::HackerServer, ServerMode::Hacker},
                   {ToolEntry::ChatServer, ServerMode::Chat}};
    for (const auto& server : servers) {
        // Copied out so the lambda captures the mode by value, because the array and the loop
        // variable are gone by the time the opener runs.
        const ServerMode mode = server.mode;
        session.setToolOpener(server.entry, [mode](GameSession& session, QWidget* screen) {
            OpenInfoServer(session, mode, screen);
        });
    }
    // Every titled text the session asks for goes through PostViewer::showText with
    // PercentSigns::Keep.
    session.setPostViewerOpener([](GameSession& session, const QString& heading, const QString& text, QWidget* screen) {
        // The session's texts come with their line breaks as CR LF: a "%" in them stays.
        PostViewer::showText(session, heading, text, screen, PercentSigns::Keep);
    });
}
