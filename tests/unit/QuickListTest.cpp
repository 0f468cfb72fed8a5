// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "rules/control/QuickList.h"
#include "rules/tools/Connection.h"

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
        // A blank entry's key counts: 99 blanks and then text is the same entry, and goes too.
        {"the key of a blank entry", {std::string(99, ' '), std::string(99, ' ') + "x"}, "b", {"b"}},
    };
    for (const AddCase& c : cases) {
        SCOPED_TRACE(c.name);
        QuickList list = c.before;
        AddToQuickList(list, c.added);
        EXPECT_EQ(list, c.after);
    }
}

TEST(QuickList, TypedEntriesAndDelete)
{
    QuickList list;
    EXPECT_EQ(TypedEntry(""), std::nullopt);
    EXPECT_EQ(TypedEntry("   "), std::nullopt);
    AddToQuickList(list, "?");
    AddToQuickList(list, *TypedEntry("  example.net "));
    EXPECT_EQ(list, (QuickList{"?", "example.net ?"}));

    // No selection: nothing goes, the first entry is selected.
    EXPECT_EQ(RemoveQuickListEntry(list, -1), 0);
    EXPECT_EQ(list.size(), 2u);
    EXPECT_EQ(RemoveQuickListEntry(list, 2), 0);
    EXPECT_EQ(list.size(), 2u);
    EXPECT_EQ(RemoveQuickListEntry(list, 1), 0);
    EXPECT_EQ(list, QuickList{"?"});
    EXPECT_EQ(RemoveQuickListEntry(list, 0), -1);
    EXPECT_TRUE(list.empty());
    EXPECT_EQ(RemoveQuickListEntry(list, 0), -1);
}

TEST(QuickList, NoSizeLimitAndRepeatsFoundAnywhereInALongList)
{
    QuickList list;
    for (int i = 0; i < 1000; ++i)
        AddToQuickList(list, "10.0." + std::to_string(i / 256) + "." + std::to_string(i % 256) + " *");
    ASSERT_EQ(list.size(), 1000u);
    EXPECT_EQ(list.front(), "10.0.0.0 *");
    EXPECT_EQ(list.back(), "10.0.3.231 *");

    // New entries go last and come off again; the thousand stay as they were.
    for (int i = 0; i < 200; ++i) {
        AddToQuickList(list, "172.16.0." + std::to_string(i) + " ?");
        ASSERT_EQ(list.size(), 1001u);
        list.pop_back();
    }
    EXPECT_EQ(list.size(), 1000u);

    // A repeat of the first, the last or one in between adds nothing, however long the list; case
    // does not count there either.
    for (const char* repeat : {"10.0.0.0 *", "10.0.1.244 *", "10.0.3.231 *", "10.0.2.100 *"}) {
        SCOPED_TRACE(repeat);
        AddToQuickList(list, repeat);
        EXPECT_EQ(list.size(), 1000u);
        EXPECT_EQ(list.back(), "10.0.3.231 *");
    }
    AddToQuickList(list, "HOST.EXAMPLE ?");
    AddToQuickList(list, "host.example ?");
    EXPECT_EQ(list.size(), 1001u);
    EXPECT_EQ(list.back(), "HOST.EXAMPLE ?");
}

TEST(QuickList, RepeatsFoundWhateverTheCaseAndLength)
{
    // Keys of every length around the eight-character steps a key is read in, with capitals,
    // small letters and their neighbours '@' '[' '`' '{' at every place.
    const std::string letters = "AbCdEfGhIjKlMnOpQrStUvWxYz@[`{0123456789.-";
    for (std::size_t length = 1; length <= 40; ++length) {
        const std::string key = letters.substr(0, length);
        std::string swapped = key;
        for (char& c : swapped)
            if (c >= 'A' && c <= 'Z')
                c = static_cast<char>(c - 'A' + 'a');
            else if (c >= 'a' && c <= 'z')
                c = static_cast<char>(c - 'a' + 'A');
        SCOPED_TRACE(key);
        QuickList list{"x", key, "y"};
        AddToQuickList(list, swapped);
        EXPECT_EQ(list, (QuickList{"x", key, "y"}));
        // The neighbours of the letters are no letters: '@' is not '`', nor '[' '{'.
        if (key.find_first_of("@[") != std::string::npos) {
            std::string shifted = key;
            for (char& c : shifted)
                c = c == '@' ? '`' : c == '[' ? '{' : c;
            AddToQuickList(list, shifted);
            EXPECT_EQ(list.size(), 4u);
        }
    }

    // Bytes from 128 up are left as they are: 0xC1 and 0xE1 differ as 'A' and 'a' do, but are
    // different entries.
    QuickList list{"host\xC1"};
    AddToQuickList(list, "host\xE1");
    EXPECT_EQ(list, (QuickList{"host\xC1", "host\xE1"}));

    // Past the 99th character nothing counts, whatever case the first 99 are in.
    const std::string long99 = std::string(96, 'q') + "ABC";
    list = {long99 + "first"};
    AddToQuickList(list, std::string(96, 'Q') + "abc" + "second");
    EXPECT_EQ(list, QuickList{long99 + "first"});
}

TEST(QuickList, DuplicatesMadeByALoginGoAtTheNextAddition)
{
    // A login turns every marked form of the address into the bare address in its place; the list
    // then holds it twice until the next addition of any entry keeps only the first.
    QuickList list;
    for (const char* entry : {"10.1.1.1 *", "5.5.5.5 *", "10.1.1.1 ?", "6.6.6.6 ?"})
        AddToQuickList(list, entry);
    StripQuickListMarks(list, "10.1.1.1");
    EXPECT_EQ(list, (QuickList{"10.1.1.1", "5.5.5.5 *", "10.1.1.1", "6.6.6.6 ?"}));
    AddToQuickList(list, "7.7.7.7 *");
    EXPECT_EQ(list, (QuickList{"10.1.1.1", "5.5.5.5 *", "6.6.6.6 ?", "7.7.7.7 *"}));

    // The same when the entry added is the repeated one, or one already there.
    StripQuickListMarks(list, "6.6.6.6");
    list.push_back("6.6.6.6");  // as a second login of the same address would leave it
    AddToQuickList(list, "5.5.5.5 *");
    EXPECT_EQ(list, (QuickList{"10.1.1.1", "5.5.5.5 *", "6.6.6.6", "7.7.7.7 *"}));
}
