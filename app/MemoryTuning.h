// SPDX-License-Identifier: GPL-3.0-or-later
// How the C library's allocator is set up for the game, before anything is allocated.
#pragma once

void TuneMemoryAllocator();
