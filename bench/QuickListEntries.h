// SPDX-License-Identifier: GPL-3.0-or-later
// Quick lists of any length for the quick-list benchmarks: distinct addresses, each marked " *"
// as the tools add them.
#pragma once
#include <string>

#include "rules/control/QuickList.h"

inline QuickList QuickListOf(long entries)
{
    QuickList list;
    for (long i = 0; i < entries; ++i)
        list.push_back("10." + std::to_string(i / 65536) + "." + std::to_string(i / 256 % 256) + "."
                       + std::to_string(i % 256) + " *");
    return list;
}
