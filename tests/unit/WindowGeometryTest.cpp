// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <vector>

#include "core/WindowGeometry.h"

namespace {

// A work area away from the screen's corner, so a rule that forgets the origin shows.
constexpr TwipPoint WorkArea{1920, 1440};
constexpr WindowRect Tool{0, 0, 3765, 3465};

WindowRect At(int left, int top, const WindowRect& size = Tool)
{
    return {left, top, size.width, size.height};
}

} // namespace

TEST(WindowGeometry, ClampLeftKeepsWindowsRightOfTheMenuColumn)
{
    struct Case {
        int left;
        int expected;
    };
    const std::vector<Case> cases = {
        {WorkArea.x + 3319, WorkArea.x + 3320},  // one twip too far left
        {WorkArea.x + 3320, WorkArea.x + 3320},  // exactly on the limit
        {WorkArea.x + 3321, WorkArea.x + 3321},
        {-5000, WorkArea.x + 3320},
        {WorkArea.x + 20000, WorkArea.x + 20000},  // nothing stops a window going right
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.left);
        EXPECT_EQ(ClampWindowLeft(At(c.left, 0), WorkArea), c.expected);
    }
}

TEST(WindowGeometry, ClampTopKeepsTheBottomEdgeOnThePlayArea)
{
    const int limit = WorkArea.y + 9680 - Tool.height;
    struct Case {
        int top;
        int height;
        int expected;
    };
    const std::vector<Case> cases = {
        {limit + 1, Tool.height, limit},
        {limit, Tool.height, limit},
        {limit - 1, Tool.height, limit - 1},
        {-3000, Tool.height, -3000},  // dragging off the top is allowed
        {WorkArea.y + 9000, 1230, WorkArea.y + 9680 - 1230},  // the limit follows the height
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.top);
        EXPECT_EQ(ClampWindowTop(At(0, c.top, {0, 0, Tool.width, c.height}), WorkArea), c.expected);
    }
}

TEST(WindowGeometry, SnapsGoToTheirCornersOfThePlayArea)
{
    const WindowRect server{0, 0, 6135, 3465};
    // The top snap lies under the status line, not over it.
    EXPECT_EQ(SnapTopRight(At(9999, 9999), WorkArea), (TwipPoint{WorkArea.x + 7485, WorkArea.y + 1440}));
    EXPECT_EQ(SnapBottomRight(At(0, 0), WorkArea), (TwipPoint{WorkArea.x + 7485, WorkArea.y + 4215}));
    EXPECT_EQ(SnapBottomLeft(At(0, 0), WorkArea), (TwipPoint{WorkArea.x + 3720, WorkArea.y + 4215}));
    // A wider window ends at the same right edge.
    EXPECT_EQ(SnapTopRight(At(0, 0, server), WorkArea), (TwipPoint{WorkArea.x + 5115, WorkArea.y + 1440}));
    EXPECT_EQ(SnapBottomRight(At(0, 0, server), WorkArea), (TwipPoint{WorkArea.x + 5115, WorkArea.y + 4215}));
}

TEST(WindowGeometry, CascadeStepsEightPlacesThenStartsOver)
{
    CascadeState cascade;
    std::vector<TwipPoint> places;
    for (int i = 0; i < 17; ++i)
        places.push_back(CascadeWindow(cascade, Tool, WorkArea));

    for (int i = 0; i < 8; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(places[i], (TwipPoint{WorkArea.x + 4080 + 480 * i, WorkArea.y + 2280 + 480 * i}));
    }
    EXPECT_EQ(places[7], (TwipPoint{WorkArea.x + 7440, WorkArea.y + 5640}));
    EXPECT_EQ(places[8], places[0]);  // the ninth lands on the first
    EXPECT_EQ(places[16], places[0]);
    EXPECT_EQ(places[9], places[1]);
}

TEST(WindowGeometry, CascadeContinuesFromTheSharedOffsets)
{
    // Offsets left by earlier windows carry on; a reset state starts from the first place again.
    CascadeState cascade{5000, 3200};
    EXPECT_EQ(CascadeWindow(cascade, Tool, {0, 0}), (TwipPoint{5480, 3680}));
    cascade = CascadeState{};
    EXPECT_EQ(CascadeWindow(cascade, Tool, {0, 0}), (TwipPoint{4080, 2280}));
}

TEST(WindowGeometry, NoPlaceTheGameChoosesCoversTheControlCentersPanels)
{
    // Every tool window's size: most tools, the server browser, the connection window, the proxy.
    const WindowRect sizes[] = {Tool, {0, 0, 6135, 3465}, {0, 0, 5235, 4515}, {0, 0, 3765, 1230}};
    for (const WindowRect& size : sizes) {
        SCOPED_TRACE(size.width * 10000 + size.height);
        CascadeState cascade;
        std::vector<TwipPoint> places;
        for (int i = 0; i < 9; ++i)
            places.push_back(CascadeWindow(cascade, size, WorkArea));
        for (const auto snap : {&SnapTopRight, &SnapBottomRight, &SnapBottomLeft})
            places.push_back(snap(At(0, 0, size), WorkArea));
        for (const TwipPoint& place : places) {
            SCOPED_TRACE(std::to_string(place.x - WorkArea.x) + "," + std::to_string(place.y - WorkArea.y));
            EXPECT_GE(place.x, WorkArea.x + 3320);                // the tool menu and trace column
            EXPECT_GE(place.y, WorkArea.y + 1440);                // the status line
            EXPECT_LE(place.x + size.width, WorkArea.x + 12780);  // the network panel, the tutorial
            EXPECT_LE(place.y + size.height, WorkArea.y + 9680);  // the figure panels
        }
    }
    // Only a window too large for its cascade place moves: at the eighth place the connection
    // window rises until its bottom clears the figure panels, the server browser moves left of
    // the network panel.
    CascadeState cascade{6960, 5160};
    EXPECT_EQ(CascadeWindow(cascade, {0, 0, 5235, 4515}, WorkArea), (TwipPoint{WorkArea.x + 7440, WorkArea.y + 9680 - 4515}));
    cascade = CascadeState{6960, 5160};
    EXPECT_EQ(CascadeWindow(cascade, {0, 0, 6135, 3465}, WorkArea), (TwipPoint{WorkArea.x + 12780 - 6135, WorkArea.y + 5640}));
}
