// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer entry for the ledger reader; see FuzzTargets.h.
#include "FuzzTargets.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // A broken invariant stops the run like a crash, with the input saved.
    if (!FuzzLedgerFile(data, size))
        __builtin_trap();
    return 0;
}
