#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "control/QuickList.h"

namespace {

struct AddCase {
    const char* name;
    QuickList before;
    std::string added;
    QuickList after;
};

} // namespace

TEST(QuickList, AddingKeepsTheFirstOfEqualEntries)
{
    const std::string long99(99, 'a');
    const AddCase cases[] = {
        {"new entry goes last", {"1.1.1.1 *"}, "2.2.2.2 *", {"1.1.1.1 *", "2.2.2.2 *"}},
        {"same address and mark twice", {"10.1.2.3 *"}, "10.1.2.3 *", {"10.1.2.3 *"}},
        {"case does not count", {"Host.Example.COM ?"}, "host.example.com ?", {"Host.Example.COM ?"}},
        {"marks count", {"10.1.2.3 *"}, "10.1.2.3 ?", {"10.1.2.3 *", "10.1.2.3 ?"}},
        {"added text is trimmed", {"10.1.2.3 *"}, "   10.1.2.3 *  ", {"10.1.2.3 *"}},
        {"blank text adds nothing", {"a"}, "   ", {"a"}},
        {"only the first 99 characters count", {long99 + "x"}, long99 + "y", {long99 + "x"}},
        {"100 characters differ at 99", {std::string(98, 'a') + "x"}, std::string(98, 'a') + "y",
         {std::string(98, 'a') + "x", std::string(98, 'a') + "y"}},
        // After a login both marked forms read as the bare address; the next addition of any entry
        // removes the later of the two.
        {"duplicates left by a login", {"10.1.2.3", "5.5.5.5 *", "10.1.2.3"}, "7.7.7.7 *",
         {"10.1.2.3", "5.5.5.5 *", "7.7.7.7 *"}},
        {"blank entries go", {"", "  ", "a"}, "b", {"a", "b"}},
    };
    for (const AddCase& c : cases) {
        SCOPED_TRACE(c.name);
        QuickList list = c.before;
        zAdD(list, c.added);
        EXPECT_EQ(list, c.after);
    }
}

TEST(QuickList, TypedEntriesAndDelete)
{
    QuickList list;
    EXPECT_EQ(TypedEntry(""), std::nullopt);
    EXPECT_EQ(TypedEntry("   "), std::nullopt);
    zAdD(list, "?");
    zAdD(list, *TypedEntry("  example.net "));
    EXPECT_EQ(list, (QuickList{"?", "example.net ?"}));

    // No selection: nothing goes, the first entry is selected.
    EXPECT_EQ(DelListItem(list, -1), 0);
    EXPECT_EQ(list.size(), 2u);
    EXPECT_EQ(DelListItem(list, 2), 0);
    EXPECT_EQ(list.size(), 2u);
    EXPECT_EQ(DelListItem(list, 1), 0);
    EXPECT_EQ(list, QuickList{"?"});
    EXPECT_EQ(DelListItem(list, 0), -1);
    EXPECT_TRUE(list.empty());
    EXPECT_EQ(DelListItem(list, 0), -1);
}

TEST(QuickList, NoSizeLimitAndRepeatsFoundAnywhereInALongList)
{
    QuickList list;
    for (int i = 0; i < 1000; ++i)
        zAdD(list, "10.0." + std::to_string(i / 256) + "." + std::to_string(i % 256) + " *");
    ASSERT_EQ(list.size(), 1000u);
    EXPECT_EQ(list.front(), "10.0.0.0 *");
    EXPECT_EQ(list.back(), "10.0.3.231 *");

    // New entries go last and come off again; the thousand stay as they were.
    for (int i = 0; i < 200; ++i) {
        zAdD(list, "172.16.0." + std::to_string(i) + " ?");
        ASSERT_EQ(list.size(), 1001u);
        list.pop_back();
    }
    EXPECT_EQ(list.size(), 1000u);

    // A repeat of the first, the last or one in between adds nothing, however long the list; case
    // does not count there either.
    for (const char* repeat : {"10.0.0.0 *", "10.0.1.244 *", "10.0.3.231 *", "10.0.2.100 *"}) {
        SCOPED_TRACE(repeat);
        zAdD(list, repeat);
        EXPECT_EQ(list.size(), 1000u);
        EXPECT_EQ(list.back(), "10.0.3.231 *");
    }
    zAdD(list, "HOST.EXAMPLE ?");
    zAdD(list, "host.example ?");
    EXPECT_EQ(list.size(), 1001u);
    EXPECT_EQ(list.back(), "HOST.EXAMPLE ?");
}
