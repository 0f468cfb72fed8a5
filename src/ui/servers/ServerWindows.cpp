#include "ui/servers/ServerWindows.h"

#include "ui/common/GameSession.h"
#include "ui/servers/PostViewer.h"
#include "ui/servers/ServerBrowser.h"

void RegisterServerWindows(GameSession& session)
{
    const struct {
        ToolEntry entry;
        const char* mode;
    } servers[] = {{ToolEntry::NewsServer, "News"}, {ToolEntry::HackerServer, "Hacker"}, {ToolEntry::ChatServer, "Chat"}};
    for (const auto& server : servers) {
        const QString mode = server.mode;
        session.setToolOpener(server.entry, [mode](GameSession& session, QWidget* screen) {
            OpenInfoServer(session, mode, screen);
        });
    }
    session.setPostViewerOpener([](GameSession& session, const QString& heading, const QString& text, QWidget* screen) {
        // The session's texts come with their line breaks as CR LF: a "%" in them stays.
        PostViewer::ShowText(session, heading, text, screen, PostViewer::PercentSigns::Keep);
    });
}
