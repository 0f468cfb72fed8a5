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
int ClampWindowLeft(const WindowRect& window, const TwipPoint& workArea);
int ClampWindowTop(const WindowRect& window, const TwipPoint& workArea);
TwipPoint CascadeWindow(CascadeState& cascade, const TwipPoint& workArea);
TwipPoint SnapTopRight(const WindowRect& window, const TwipPoint& workArea);
TwipPoint SnapBottomRight(const WindowRect& window, const TwipPoint& workArea);
TwipPoint SnapBottomLeft(const WindowRect& window, const TwipPoint& workArea);
