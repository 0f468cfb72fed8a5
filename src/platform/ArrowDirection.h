// SPDX-License-Identifier: GPL-3.0-or-later
// Which way an arrow picture points: left steps back (previous), right steps on (next); up and
// down scroll. One enum for every arrow the windows draw.
#pragma once

enum class ArrowDirection { Left, Right, Up, Down };
