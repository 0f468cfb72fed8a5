// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "rules/control/ToolMenus.h"

namespace {

// These are the tools a new agent owns: five of the flags set and the rest left false.
OwnedTools NewAgentTools()
{
    OwnedTools tools;
    tools.passCracker = tools.basicLookup = tools.shops = tools.hackerServer = tools.newsServer = true;
    return tools;
}

std::vector<std::string> Captions(const ToolColumn& column)
{
    std::vector<std::string> captions;
    for (const ToolColumnEntry& entry : column.entries)
        captions.push_back(ToolEntryCaption(entry.entry));
    return captions;
}

std::vector<int> Gaps(const ToolColumn& column)
{
    std::vector<int> gaps;
    for (const ToolColumnEntry& entry : column.entries)
        gaps.push_back(entry.gap);
    return gaps;
}

} // namespace

TEST(ToolMenus, ColumnsForToolSets)
{
    OwnedTools all;
    // Every flag is set, which shows each caption the two menus can hold.
    for (bool* flag : {&all.ipLookup, &all.passCracker, &all.basicLookup, &all.shops, &all.autoProxy,
                       &all.fileRipper, &all.darkMarket, &all.chatServer, &all.hackerServer, &all.newsServer})
        *flag = true;
    OwnedTools noNews = NewAgentTools();
    noNews.newsServer = false;
    OwnedTools noShops = NewAgentTools();
    noShops.shops = false;

    struct Case {
        const char* name;
        OwnedTools tools;
        ToolMenu menu;
        std::vector<std::string> captions;
        std::vector<int> gaps;
    };
    // Advanced starts with News Server and Basic starts with Basic Lookup, each of which alone
    // gets the 120 gap. Any other first entry gets 40. The basic menu ends with Dossier, Cancel
    // and Exit... even when nothing is owned, and the single shops flag brings both Hardware and
    // Software.
    const Case cases[] = {
        {"new agent, advanced", NewAgentTools(), ToolMenu::Advanced,
         {"News Server", "Hacker Server", "Cancel"}, {120, 40, 40}},
        {"new agent, basic", NewAgentTools(), ToolMenu::Basic,
         {"Basic Lookup", "Hardware", "Pass Cracker", "Software", "Dossier", "Cancel", "Exit..."},
         {120, 40, 40, 40, 40, 40, 40}},
        {"everything, advanced", all, ToolMenu::Advanced,
         {"News Server", "Auto Proxy", "Chat Server", "IP Lookup", "Hacker Server", "Cancel"},
         {120, 40, 40, 40, 40, 40}},
        {"everything, basic", all, ToolMenu::Basic,
         {"Basic Lookup", "Dark Market", "File Ripper", "Hardware", "Pass Cracker", "Software", "Dossier", "Cancel",
          "Exit..."},
         {120, 40, 40, 40, 40, 40, 40, 40, 40}},
        {"no news server: the first entry is 40 below", noNews, ToolMenu::Advanced,
         {"Hacker Server", "Cancel"}, {40, 40}},
        {"one flag for both shops", noShops, ToolMenu::Basic,
         {"Basic Lookup", "Pass Cracker", "Dossier", "Cancel", "Exit..."}, {120, 40, 40, 40, 40}},
        {"nothing owned", OwnedTools{}, ToolMenu::Basic, {"Dossier", "Cancel", "Exit..."}, {40, 40, 40}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The template sits 120 below the passed top of 1440. Each entry's top is the top above it
        // (the template's, for the first entry) plus ToolEntryHeight plus the entry's own gap.
        const ToolColumn column = BuildToolColumn(c.menu, c.tools, 1440);
        EXPECT_EQ(Captions(column), c.captions);
        EXPECT_EQ(Gaps(column), c.gaps);
        EXPECT_EQ(column.templateTop, 1560);
        int above = column.templateTop;
        for (const ToolColumnEntry& entry : column.entries) {
            EXPECT_EQ(entry.top, above + ToolEntryHeight + entry.gap);
            above = entry.top;
        }
    }
}

TEST(ToolMenus, AdvancedColumnPushesTheBasicMenuBelowIt)
{
    // Three entries and the template: (255 + 40) x 4 + 1440 + 240.
    const ToolColumn advanced = BuildToolColumn(ToolMenu::Advanced, NewAgentTools(), 1440);
    // 2860 follows from the comment's sum: (255 + 40) x 4 = 1180, plus 1440, plus 240. A basic
    // column leaves basicMenuTop at 0, as the last check shows.
    EXPECT_EQ(advanced.basicMenuTop, 2860);
    // The basic menu must start below the bottom edge of the last advanced entry, so the two do
    // not overlap.
    EXPECT_GT(advanced.basicMenuTop, advanced.entries.back().top + ToolEntryHeight);
    EXPECT_EQ(BuildToolColumn(ToolMenu::Basic, NewAgentTools(), 1920).basicMenuTop, 0);
}
