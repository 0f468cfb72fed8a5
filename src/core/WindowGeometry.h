// SPDX-License-Identifier: GPL-3.0-or-later
// Placement of tool windows over the control center's work area, in twips. Pure functions over
// rectangles: the windows apply the results, tests check them without a screen.
#pragma once

struct WindowRect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;

    bool operator==(const WindowRect&) const = default;
};

struct TwipPoint {
    int x = 0;
    int y = 0;

    bool operator==(const TwipPoint&) const = default;
};

// Where the cascade starts, and starts again once it has run to the right: from the work area's
// corner, in twips.
constexpr TwipPoint CascadeStart{3600, 1800};

// The cascade offsets; a fresh control center starts them at CascadeStart.
struct CascadeState {
    int cascadeX = CascadeStart.x;
    int cascadeY = CascadeStart.y;
};

// `workArea` is the control center's play area in screen twips; `window` the tool window.
// The clamps apply where the player drops a window he dragged: its left edge right of the tool
// menu column, its bottom edge above the figure panels (he may drag it off the top or the right).
int ClampWindowLeft(const WindowRect& window, const TwipPoint& workArea);
int ClampWindowTop(const WindowRect& window, const TwipPoint& workArea);
// The places the game chooses (the cascade, the corner snaps) lie between the tool menu column and
// the right-hand panels, under the status line and above the figure panels: a window too large to
// go where the sequence says is moved up and left just enough.
TwipPoint CascadeWindow(CascadeState& cascade, const WindowRect& window, const TwipPoint& workArea);
TwipPoint SnapTopRight(const WindowRect& window, const TwipPoint& workArea);
TwipPoint SnapBottomRight(const WindowRect& window, const TwipPoint& workArea);
TwipPoint SnapBottomLeft(const WindowRect& window, const TwipPoint& workArea);
