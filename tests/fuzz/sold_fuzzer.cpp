// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer entry for the sold reader; see FuzzTargets.h.
#include "FuzzTargets.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // A broken invariant stops the run like a crash, with the input saved.
    if (!FuzzSoldFiles(data, size))
        __builtin_trap();
    return 0;
}
