// SPDX-License-Identifier: GPL-3.0-or-later
#include "MemoryTuning.h"

#include <cstdlib>  // defines __GLIBC__ on the GNU C library
#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace {

// Blocks from this size up get pages of their own, given back to the system when freed.
constexpr int OwnPagesFrom = 256 * 1024;

} // namespace

void TuneMemoryAllocator()
{
#if defined(__GLIBC__)
    // The game's large blocks are pictures: decoded, converted and drawn on, then freed or kept for
    // a screen's life. The C library would raise the size from which a block gets pages of its
    // own to the largest block freed so far (a whole screen's picture), and from then on such
    // pictures and their passing copies come from the heap, which keeps the pages of a freed
    // copy for later. A fixed size keeps every picture in pages of its own: a copy freed is
    // memory given back at once.
    mallopt(M_MMAP_THRESHOLD, OwnPagesFrom);
#endif
}
