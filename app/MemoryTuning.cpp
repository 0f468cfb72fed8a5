// SPDX-License-Identifier: GPL-3.0-or-later
#include "MemoryTuning.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

void TuneMemoryAllocator()
{
#if defined(__GLIBC__)
    // Every thread that allocates would get a heap of its own, and what a thread frees stays in
    // its heap for that thread to reuse: the picture decoding, the sound set-up and the audio
    // threads each ran once and left their freed memory resident for the rest of the run. The
    // threads allocate little beside the UI thread and seldom at the same moment, so they share
    // the program's main heap, where the windows made later reuse what they freed.
    mallopt(M_ARENA_MAX, 1);
#endif
}
