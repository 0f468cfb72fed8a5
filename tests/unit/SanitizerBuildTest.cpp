// SPDX-License-Identifier: GPL-3.0-or-later
// The sanitizer build keeps the tables' bounds assertions: an index past a table stops the program
// there instead of passing unseen by the sanitizers inside the table's own storage.
#include <gtest/gtest.h>

#include "core/OneBased.h"

#ifdef CORVEXIS_SANITIZE_BUILD
TEST(SanitizerBuildDeathTest, AnIndexPastATableStopsTheProgram)
{
    OneBased<int, 3> table;
    EXPECT_DEATH(table[4] = 1, "index >= 1 && index <= size");
    EXPECT_DEATH(table[0] = 1, "index >= 1 && index <= size");
}
#endif
