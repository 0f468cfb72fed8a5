// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules/tools/Lookup.h"

#include <optional>

#include "core/Text.h"
#include "rules/tools/ToolTarget.h"

LookupResult LookUpTarget(GameState& state, std::string_view typed)
{
    LookupResult result;
    // Blank input returns the default EmptyTarget with targetText left empty, before any search.
    if (TrimView(typed).empty())
        return result;
    // The normalised text is what FindToolTarget expects and what the box gets back.
    result.targetText = ToLowerAscii(Trim(typed));
    const std::optional<ServerRecord> found = FindToolTarget(state, result.targetText);
    if (!found) {
        result.outcome = LookupOutcome::NoMatch;
        return result;
    }
    result.outcome = LookupOutcome::Found;
    result.server = *found;
    return result;
}
