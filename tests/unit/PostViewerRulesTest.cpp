// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>

#include "rules/servers/PostViewerRules.h"
#include "rules/servers/ServerBrowserRules.h"

// The stamped headings are built by PostViewerHead, which shows them without their "Day n (h
// AM/PM) " or "Tag" stamp. Each keeps its next 19 characters and then gets "...", even when
// shorter, as "Hi..." shows. Headings with no such stamp are only trimmed, brackets and a leading
// "DAY" included.
TEST(PostViewerRules, HeadingDropsThePostTimeStamp)
{
    const struct {
        std::string heading;
        const char* shown;
    } cases[] = {
        {PostViewerHead("Day 5 (3 PM) ADVERTISEMENT from 10.1.2.3 - Bored?"), "ADVERTISEMENT from ..."},
        {PostViewerHead("Day 1 (9 AM) Hi"), "Hi..."},
        {PostViewerHead("Tag 5 (3 PM) WERBUNG von 10.1.2.3 - Langeweile?"), "WERBUNG von 10.1.2...."},
        {"Tagesbericht (intern)", "Tagesbericht (intern)"},
        {"  DAY without a bracket  ", "DAY without a bracket"},
        {"  Trace Tracker ", "Trace Tracker"},
        {"Password (Cracker)", "Password (Cracker)"},
        {"", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.heading);
        EXPECT_EQ(ViewerHeading(c.heading), c.shown);
    }
}

// Under BreakLines each percent sign becomes one line break. Under Keep, percent signs stay, and
// only a CR LF pair becomes a line break, so "\r\r\n" turns into "\r\n" while a lone CR is left as
// it is.
TEST(PostViewerRules, BodyBreaksLinesAtPercentSignsUnlessTheyAreKept)
{
    const struct {
        const char* text;
        PercentSigns percent;
        const char* body;
    } cases[] = {
        {"a%%b", PercentSigns::BreakLines, "a\n\nb"},
        {"end%", PercentSigns::BreakLines, "end\n"},
        {"x = (y % 49) + 1;\r\nnext", PercentSigns::Keep, "x = (y % 49) + 1;\nnext"},
        {"lone\r and\n\r\r\n", PercentSigns::Keep, "lone\r and\n\r\n"},
        {"", PercentSigns::BreakLines, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ViewerBody(c.text, c.percent), c.body);
    }
}

TEST(PostViewerRules, DoubleClickSelectsBetweenBlanksAndLineBreaksOnly)
{
    // As the text box holds a post: CR LF pairs already turned into its own line breaks.
    const std::u16string text = u"We (10.1.2.3) are\n10.2.3.4? helo\n\nend";
    const auto word = [&](std::ptrdiff_t index) {
        const WordSpan span = WordAt(text, index);
        return text.substr(span.start, span.end - span.start);
    };
    EXPECT_EQ(word(0), u"We");
    EXPECT_EQ(word(3), u"(10.1.2.3)");    // on the bracket
    EXPECT_EQ(word(7), u"(10.1.2.3)");    // between the dots
    EXPECT_EQ(word(12), u"(10.1.2.3)");   // on the closing bracket
    EXPECT_EQ(word(16), u"are");          // last character before the line break
    EXPECT_EQ(word(18), u"10.2.3.4?");    // first character of the next line
    EXPECT_EQ(word(34), u"end");
    EXPECT_EQ(word(36), u"end");          // last character of the text

    // On a blank, a line break, an empty line or outside the text: nothing.
    for (const std::ptrdiff_t index : {2, 13, 17, 27, 32, 33, -1, 37, 100}) {
        SCOPED_TRACE(index);
        EXPECT_TRUE(WordAt(text, index).empty());
    }
}

// A selection that is empty differs from one that has no dotted address in it. The address is cut
// out of the brackets or the trailing "?" and gets " *" appended. "0.0.0", with only three parts,
// is still accepted.
TEST(PostViewerRules, PickedWordBecomesAMarkedEntry)
{
    EXPECT_EQ(PickAddress("").result, PickResult::EmptySelection);
    EXPECT_EQ(PickAddress("mail.harrowgate.net").result, PickResult::NoAddress);
    EXPECT_EQ(PickAddress("10123").result, PickResult::NoAddress);

    const struct {
        const char* word;
        const char* entry;
    } adds[] = {{"(10.1.2.3)", "10.1.2.3 *"}, {"10.2.3.4?", "10.2.3.4 *"}, {"0.0.0", "0.0.0 *"}};
    for (const auto& c : adds) {
        SCOPED_TRACE(c.word);
        const AddressPick pick = PickAddress(c.word);
        EXPECT_EQ(pick.result, PickResult::Add);
        EXPECT_EQ(pick.entry, c.entry);
    }
}

// Each tick tries moves of 8, 4 and 1 in turn and skips any move that would pass 0 or the length.
// For example, 20 up gives 12, then 8, then 7; 5 down in a length of 15 gives 13, skips 17, then
// gives 14.
TEST(PostViewerRules, ScrollTickSkipsMovesPastEitherEnd)
{
    EXPECT_EQ(ScrollCaret(20, 100, ScrollDirection::Up), 7);
    EXPECT_EQ(ScrollCaret(10, 100, ScrollDirection::Up), 1);   // 8, then 4 skipped, then 1
    EXPECT_EQ(ScrollCaret(0, 100, ScrollDirection::Up), 0);
    EXPECT_EQ(ScrollCaret(0, 100, ScrollDirection::Down), 13);
    EXPECT_EQ(ScrollCaret(5, 15, ScrollDirection::Down), 14);  // 8, then 4 skipped, then 1
    EXPECT_EQ(ScrollCaret(15, 15, ScrollDirection::Down), 15);
}
