// SPDX-License-Identifier: GPL-3.0-or-later
// corvexis: the game. Opens the start screen; the main menu follows, and closing it ends the run.
//   corvexis [--home DIR]   DIR holds the agents (DIR/saved) and may hold its own id folder
//   corvexis --menu         starts at the main menu (the game does so when the display size changes)
//   corvexis --help, --version
#include "GameMain.h"
#include "MemoryTuning.h"

int main(int argc, char* argv[])
{
    TuneMemoryAllocator();
    return RunGame(argc, argv);
}
