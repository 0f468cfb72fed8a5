#include "core/WindowGeometry.h"

int ClampWindowLeft(const WindowRect& window, const TwipPoint& workArea)
{
    return window.left < workArea.x + 3320 ? workArea.x + 3320 : window.left;
}

int ClampWindowTop(const WindowRect& window, const TwipPoint& workArea)
{
    // Only the bottom is kept on the play area; a window may still be dragged off the top.
    const int limit = workArea.y + 9680 - window.height;
    return window.top > limit ? limit : window.top;
}

TwipPoint CascadeWindow(CascadeState& cascade, const TwipPoint& workArea)
{
    cascade.cascadeX += 480;
    cascade.cascadeY += 480;
    const TwipPoint place{workArea.x + cascade.cascadeX, workArea.y + cascade.cascadeY};
    if (cascade.cascadeX > 7000) {
        cascade.cascadeX = 3600;
        cascade.cascadeY = 1800;
    }
    return place;
}

TwipPoint SnapTopRight(const WindowRect& window, const TwipPoint& workArea)
{
    return {workArea.x + 11250 - window.width, workArea.y + 760};
}

TwipPoint SnapBottomRight(const WindowRect& window, const TwipPoint& workArea)
{
    return {workArea.x + 11250 - window.width, workArea.y + 7680 - window.height};
}

TwipPoint SnapBottomLeft(const WindowRect& window, const TwipPoint& workArea)
{
    return {workArea.x + 3720, workArea.y + 7680 - window.height};
}
