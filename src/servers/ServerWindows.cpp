#include "servers/ServerWindows.h"

#include "control/ToolMenus.h"
#include "control/aControl.h"
#include "servers/sNewsView.h"
#include "servers/sServer.h"

void RegisterServerWindows()
{
    const struct {
        ToolEntry entry;
        const char* mode;
    } servers[] = {{ToolEntry::NewsServer, "News"}, {ToolEntry::HackerServer, "Hacker"}, {ToolEntry::ChatServer, "Chat"}};
    for (const auto& server : servers) {
        const QString mode = server.mode;
        aControl::RegisterToolOpener(ToolEntryCaption(server.entry),
                                     [mode](aControl& control) { OpenInfoServer(control.State(), mode, &control); });
    }
    aControl::RegisterPostViewer([](aControl& control, const QString& heading, const QString& text) {
        sNewsView::ShowText(control.State(), heading, text, &control);
    });
}
