// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules/tools/ToolTarget.h"

#include "core/CommonRules.h"
#include "core/Text.h"
#include "persist/MaskFile.h"
#include "persist/SoldFiles.h"

std::optional<ServerRecord> FindToolTarget(GameState& state, std::string_view targetText)
{
    // The mask file's record wins only with a non-blank password; otherwise the table search
    // decides.
    ServerRecord known = FindCrackedServer(state, targetText);
    if (!Trim(known.password).empty())
        return known;
    // The table is scanned in order, so the first filled slot that matches is returned.
    for (const ServerRecord& server : state.servers) {
        // An empty slot keeps stale fields after the table is cleared: it names no server.
        const std::string ip = ToLowerAscii(Trim(server.ip));
        if (ip.empty())
            continue;
        if (ip == targetText
            || ToLowerAscii(Trim(server.hostname)) == targetText)
            return server;
    }
    return std::nullopt;
}

bool IsPlaceholderTarget(std::string_view text)
{
    return ToLowerAscii(Trim(text)) == "enter target";
}

std::optional<std::string> StepQuickList(const std::vector<std::string>& list, int& index, ListStep step)
{
    const int count = static_cast<int>(list.size());
    // On adds one and Back takes one before the index is wrapped to the list.
    index = WrapListIndex(index + (step == ListStep::On ? 1 : -1), count);
    // An empty list leaves no valid index, whatever WrapListIndex returned.
    if (index < 0 || index >= count)
        return std::nullopt;
    return CleanListEntry(list[static_cast<std::size_t>(index)]);
}
