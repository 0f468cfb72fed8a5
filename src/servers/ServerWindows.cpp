/*
 * Registers openers on the session. Each of the three info-server entries gets a lambda that calls
 * OpenInfoServer with its mode name. The post-viewer opener passes the heading and text on to
 * sNewsView. The session calls these later, passing itself and the screen.
 */
#include "servers/ServerWindows.h"

#include "servers/sNewsView.h"
#include "servers/sServer.h"
#include "shell/GameSession.h"

void RegisterServerWindows(GameSession& session)
{
    const struct {
        ToolEntry entry;
        const char* mode;
    } servers[] = {{ToolEntry::NewsServer, "News"}, {ToolEntry::HackerServer, "Hacker"}, {ToolEntry::ChatServer, "Chat"}};
    for (const auto& server : servers) {
        // Each lambda captures its own QString copy of the mode, not the table's pointer.
        const QString mode = server.mode;
        session.SetToolOpener(server.entry, [mode](GameSession& session, QWidget* screen) {
            OpenInfoServer(session, mode, screen);
        });
    }
    session.SetPostViewerOpener([](GameSession& session, const QString& heading, const QString& text, QWidget* screen) {
        sNewsView::ShowText(session, heading, text, screen);
    });
}
