// SPDX-License-Identifier: GPL-3.0-or-later
// Modal boxes without a window manager: the box (a child widget of a screen) is shown above an input
// shield that covers the rest of that screen, and a local event loop runs until the box is closed or
// destroyed. Timers keep running meanwhile. The screen itself may be destroyed while the loop runs
// (a trace can catch the player while the pause box is open); the loop then simply ends.
#pragma once

class QWidget;

void RunModal(QWidget* box);

// The number of modal loops running now (0 when none); windows use it to tell whether input is
// shielded.
int ModalDepth();
