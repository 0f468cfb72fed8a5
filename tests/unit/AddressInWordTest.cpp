// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "rules/servers/AddressInWord.h"

TEST(AddressInWord, WordsAsPostsGlueThem)
{
    const struct {
        const char* word;
        const char* address;
    } cases[] = {
        {"10.1.2.3", "10.1.2.3"},
        {"  10.1.2.3  ", "10.1.2.3"},
        {"10.1.2.3?", "10.1.2.3"},
        {"10.1.2.3helo", "10.1.2.3"},
        {"10.1.2.3</html>", "10.1.2.3"},
        {"(10.1.2.3)", "10.1.2.3"},
        {"0.0.0", "0.0.0"},
        // The piece is as long as the last digit's position, so text before the address lets as
        // many characters after it through.
        {"at10.1.2.3now", "10.1.2.3no"},
        // The bracket is looked for one place before the whole word's length, not at the piece's end.
        {"(10.1.2.3),", "10.1.2.3)"},
        // Positions count characters, not bytes: the two-byte letter is one place.
        {"\xc3\xa9" "10.1.2.3)", "10.1.2.3"},
        {"mail.harrowgate.net", ""},
        {".", ""},
        {"10123", ""},
        {"", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.word);
        EXPECT_EQ(AddressInWord(c.word), c.address);
    }
}
