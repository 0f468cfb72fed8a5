// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/tools/FileToolsNotice.h"

#include "ui/common/GameSession.h"
#include "ui/common/ToolWindow.h"

void FileToolsChanged(GameSession& session)
{
    // Windows that are not a FileToolsView are skipped; each one that is redraws.
    for (ToolWindow* window : session.openToolWindows())
        if (auto* view = dynamic_cast<FileToolsView*>(window))
            view->fileToolsChanged();
}
