// SPDX-License-Identifier: GPL-3.0-or-later
// The two tool menus of the control center: which entries the "Advanced" and "Basic" columns list
// for the tools the agent owns, in their fixed order, and where each entry goes. The control
// center builds its labels from this; what an entry opens the tool windows tell the session.
#pragma once
#include <string>
#include <vector>

#include "core/GameState.h"

// The five menu images down the left of the control center, top to bottom: the two tool menus,
// connect, the mask viewer and save.
enum class MenuImage { AdvancedTools, BasicTools, Connect, MaskViewer, SaveGame };
constexpr MenuImage MenuImages[] = {MenuImage::AdvancedTools, MenuImage::BasicTools, MenuImage::Connect,
                                    MenuImage::MaskViewer, MenuImage::SaveGame};

// The connect image opens the connection window unless a connection is open already (its trace
// runs); a crack's trace does not stand in the way.
bool ConnectImageRefuses(const TraceState& trace);

// The two menu images that open a column of tool entries.
enum class ToolMenu { Advanced, Basic };
constexpr MenuImage MenuImageOf(ToolMenu menu)
{
    return menu == ToolMenu::Advanced ? MenuImage::AdvancedTools : MenuImage::BasicTools;
}

enum class ToolEntry {
    NewsServer, AutoProxy, ChatServer, IpLookup, HackerServer,
    BasicLookup, DarkMarket, FileRipper, Hardware, PassCracker, Software,
    Dossier,  // the agent's ledger: always listed in the Basic column, after the tools
    Cancel, Exit,
    // The two buttons under the quick list open tools too; they are never in a column.
    Connect, MaskViewer,
};

// "News Server", "Pass Cracker", "Cancel", "Exit..." ...
const char* ToolEntryCaption(ToolEntry entry);

// Places, sizes and gaps in twips. The column hangs from a template line (the top of an entry that
// is never shown) 120 below the top of its menu image.
constexpr int ToolEntryHeight = 255;
constexpr int ToolEntryLeft = 675;
constexpr int ToolEntryWidth = 1815;
constexpr int FirstToolGap = 120;           // the column's first tool entry below the template
constexpr int ToolGap = 40;

struct ToolColumnEntry {
    ToolEntry entry;
    int gap = 0;  // space between this entry and the one above (the template for the first)
    int top = 0;  // twips on the play area
};

struct ToolColumn {
    int templateTop = 0;                   // the top of the menu image plus 120
    std::vector<ToolColumnEntry> entries;  // top to bottom
    // Advanced only: where the Basic menu image moves so that it stands below the column. Basic
    // leaves the menu images at home (0 here).
    int basicMenuTop = 0;
};

// The column for `menu`, with `menuTop` the home top of its menu image.
ToolColumn BuildToolColumn(ToolMenu menu, const OwnedTools& tools, int menuTop);
