// SPDX-License-Identifier: GPL-3.0-or-later
// The game's run, shared by the game's main() and the start-up benchmark.
#pragma once
#include <functional>

// Runs the game with the program's arguments and returns its exit code. `applicationReady`, when
// given, is called once the application object exists, before any window does: the benchmark
// watches the windows from there.
int RunGame(int argc, char* argv[], const std::function<void()>& applicationReady = {});
