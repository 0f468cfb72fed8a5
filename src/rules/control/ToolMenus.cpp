// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules/control/ToolMenus.h"

#include <span>
#include <utility>

namespace {

// The template line stands this far below the top of the menu image, so templateTop is menuTop +
// 120.
constexpr int TemplateBelowMenu = 120;
// The extra space below the Advanced column's last label before the Basic menu image, used only
// for basicMenuTop.
constexpr int BasicBelowColumn = 240;

using Listed = std::pair<ToolEntry, bool OwnedTools::*>;

// Rows are in the column's fixed top-to-bottom order; each pairs an entry with the OwnedTools flag
// that decides whether it is listed.
constexpr Listed AdvancedEntries[] = {
    {ToolEntry::NewsServer, &OwnedTools::newsServer},
    {ToolEntry::AutoProxy, &OwnedTools::autoProxy},
    {ToolEntry::ChatServer, &OwnedTools::chatServer},
    {ToolEntry::IpLookup, &OwnedTools::ipLookup},
    {ToolEntry::HackerServer, &OwnedTools::hackerServer},
};

// One flag, `shops`, lists both shops.
constexpr Listed BasicEntries[] = {
    {ToolEntry::BasicLookup, &OwnedTools::basicLookup},
    {ToolEntry::DarkMarket, &OwnedTools::darkMarket},
    {ToolEntry::FileRipper, &OwnedTools::fileRipper},
    {ToolEntry::Hardware, &OwnedTools::shops},
    {ToolEntry::PassCracker, &OwnedTools::passCracker},
    {ToolEntry::Software, &OwnedTools::shops},
};

// The gap above an entry comes from its place in the full table, not from what is listed: the
// table's first entry sits 120 below the one above it, every other entry 40.
void Add(ToolColumn& column, ToolEntry entry, int gap)
{
    // The first entry hangs from the template line, each later one from the entry above it.
    // Example: menuTop 1000 gives a template at 1120, a first tool at 1120 + 255 + 120 = 1495 and
    // the next at 1495 + 255 + 40 = 1790.
    const int above = column.entries.empty() ? column.templateTop : column.entries.back().top;
    column.entries.push_back({entry, gap, above + ToolEntryHeight + gap});
}

} // namespace

bool ConnectImageRefuses(const TraceState& trace)
{
    return trace.traceKind == TraceKind::Connection;
}

const char* ToolEntryCaption(ToolEntry entry)
{
    switch (entry) {
    case ToolEntry::NewsServer: return "News Server";
    case ToolEntry::AutoProxy: return "Auto Proxy";
    case ToolEntry::ChatServer: return "Chat Server";
    case ToolEntry::IpLookup: return "IP Lookup";
    case ToolEntry::HackerServer: return "Hacker Server";
    case ToolEntry::BasicLookup: return "Basic Lookup";
    case ToolEntry::DarkMarket: return "Dark Market";
    case ToolEntry::FileRipper: return "File Ripper";
    case ToolEntry::Hardware: return "Hardware";
    case ToolEntry::PassCracker: return "Pass Cracker";
    case ToolEntry::Software: return "Software";
    case ToolEntry::Dossier: return "Dossier";
    case ToolEntry::Cancel: return "Cancel";
    case ToolEntry::Exit: return "Exit...";
    case ToolEntry::Connect: return "Connect";
    case ToolEntry::MaskViewer: return "Mask Viewer";
    }
    // Reached only for a value outside the named entries; the caption is then empty.
    return "";
}

ToolColumn BuildToolColumn(ToolMenu menu, const OwnedTools& tools, int menuTop)
{
    ToolColumn column;
    column.templateTop = menuTop + TemplateBelowMenu;
    const bool advanced = menu == ToolMenu::Advanced;
    bool first = true;
    for (const auto& [entry, flag] : advanced ? std::span<const Listed>(AdvancedEntries)
                                              : std::span<const Listed>(BasicEntries)) {
        if (tools.*flag)
            Add(column, entry, first ? FirstToolGap : ToolGap);
        // Cleared after the table's first row whether or not it was listed: without newsServer,
        // AutoProxy comes first with a gap of 40, at templateTop + 295.
        first = false;
    }
    // Basic ends with Dossier, Cancel and Exit; Advanced ends with Cancel only.
    if (!advanced)
        Add(column, ToolEntry::Dossier, ToolGap);
    Add(column, ToolEntry::Cancel, ToolGap);
    if (!advanced)
        Add(column, ToolEntry::Exit, ToolGap);
    if (advanced) {
        // The template line counts as one of the entries.
        const int labels = static_cast<int>(column.entries.size()) + 1;
        // Every label is counted at 255 + 40 = 295 twips. Example: all five advanced tools plus
        // Cancel give 7 labels, so basicMenuTop is menuTop + 2065 + 240 = menuTop + 2305.
        column.basicMenuTop = (ToolEntryHeight + ToolGap) * labels + menuTop + BasicBelowColumn;
    }
    return column;
}
