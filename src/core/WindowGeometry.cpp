// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/WindowGeometry.h"

#include <algorithm>

namespace {

// The play area's edges as the windows keep to them, in twips from the work area's corner.
constexpr int MenuColumnRight = 3320;  // no window's left edge goes left of the tool menu column
constexpr int PlayAreaBottom = 9680;   // no window's bottom edge goes below this (the figure panels)
constexpr int StatusLineBottom = 1440; // the status line above the tool windows' area
constexpr int RightPanelsLeft = 12780; // the network panel and the tutorial box
constexpr int CascadeStep = 480;       // each cascaded window lies this much right and down
constexpr int CascadeRightmost = 7000; // past this the cascade starts again
constexpr int SnapRight = 11250;       // the right edge of a window snapped right
constexpr int SnapLeft = 3720;         // the left edge of a window snapped left
constexpr int SnapTop = StatusLineBottom;  // the top edge of a window snapped up: under the status line
constexpr int SnapBottom = 7680;       // the bottom edge of a window snapped down

// A place the game chooses itself never puts a window over the control center's own panels: a
// window too large for it there moves up and left until it clears them.
TwipPoint ClearOfPanels(TwipPoint place, const WindowRect& window, const TwipPoint& workArea)
{
    place.x = std::max(workArea.x + MenuColumnRight, std::min(place.x, workArea.x + RightPanelsLeft - window.width));
    place.y = std::max(workArea.y + StatusLineBottom, std::min(place.y, workArea.y + PlayAreaBottom - window.height));
    return place;
}

} // namespace

int ClampWindowLeft(const WindowRect& window, const TwipPoint& workArea)
{
    return window.left < workArea.x + MenuColumnRight ? workArea.x + MenuColumnRight : window.left;
}

int ClampWindowTop(const WindowRect& window, const TwipPoint& workArea)
{
    // Only the bottom is kept on the play area; a window may still be dragged off the top.
    const int limit = workArea.y + PlayAreaBottom - window.height;
    return window.top > limit ? limit : window.top;
}

TwipPoint CascadeWindow(CascadeState& cascade, const WindowRect& window, const TwipPoint& workArea)
{
    cascade.cascadeX += CascadeStep;
    cascade.cascadeY += CascadeStep;
    const TwipPoint place{workArea.x + cascade.cascadeX, workArea.y + cascade.cascadeY};
    if (cascade.cascadeX > CascadeRightmost)
        cascade = CascadeState{};
    return ClearOfPanels(place, window, workArea);
}

TwipPoint SnapTopRight(const WindowRect& window, const TwipPoint& workArea)
{
    return ClearOfPanels({workArea.x + SnapRight - window.width, workArea.y + SnapTop}, window, workArea);
}

TwipPoint SnapBottomRight(const WindowRect& window, const TwipPoint& workArea)
{
    return ClearOfPanels({workArea.x + SnapRight - window.width, workArea.y + SnapBottom - window.height}, window, workArea);
}

TwipPoint SnapBottomLeft(const WindowRect& window, const TwipPoint& workArea)
{
    return ClearOfPanels({workArea.x + SnapLeft, workArea.y + SnapBottom - window.height}, window, workArea);
}
