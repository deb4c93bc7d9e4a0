// The snap rectangle: which offsets pull a moving rectangle onto a fixed one's edges.
#include "ui/SnapRect.h"

#include <gtest/gtest.h>

namespace
{

struct Box
{
    int x, y, w, h;
};

struct SnapCase
{
    const char* what;
    Box fixed;
    bool swapped; // the fixed rectangle is the screen, its edges swapped
    Box moving;
    int dx, dy;
};

const SnapCase kSnapCases[] = {
    {"left edge 5 px right of the fixed right edge", {0, 0, 200, 300}, false, {205, 0, 100, 100}, -5, 0},
    {"right edge 8 px short of the screen's right edge", {0, 0, 1024, 768}, true, {916, 300, 100, 100}, 8, 0},
    {"exactly 10 px apart still snaps", {0, 0, 200, 300}, false, {210, 50, 100, 100}, -10, 0},
    {"11 px apart does not snap", {0, 0, 200, 300}, false, {211, 50, 100, 100}, 0, 0},
    {"exactly 10 px beside, the top follows", {0, 0, 200, 300}, false, {210, 3, 100, 100}, -10, -3},
    {"left of the fixed left edge", {0, 0, 200, 300}, false, {-108, 40, 100, 100}, 8, 0},
    {"under the bottom, lefts not near", {0, 0, 200, 300}, false, {50, 309, 100, 100}, 0, -9},
    {"under the bottom, the left edges line up too", {0, 0, 200, 300}, false, {4, 305, 100, 100}, -4, -5},
    {"top 6 px under the screen's top", {0, 0, 1024, 768}, true, {300, 6, 100, 100}, 0, -6},
    {"right edge near the fixed left edge, bottoms near",
     {300, 100, 200, 200},
     false,
     {193, 196, 100, 100},
     7,
     4},
    {"vertical spans apart: no side snap", {0, 0, 200, 100}, false, {205, 150, 100, 100}, 0, 0},
    {"top 6 px under the fixed bottom, lefts 3 px apart",
     {100, 100, 200, 100},
     false,
     {103, 206, 50, 50},
     -3,
     -6},
    {"bottom near the fixed top, rights near", {100, 100, 200, 100}, false, {245, 40, 50, 52}, 5, 8},
    // Both pairs snap: the horizontal pair's dy (top 8 px under the fixed bottom) replaces
    // the first pair's (bottoms 2 px apart), and its dx (none found) leaves the first
    // pair's standing.
    {"corner: the second pair's dy replaces the first", {0, 0, 200, 200}, false, {195, 192, 50, 10}, 5, 8},
};

class SnapRectCases : public ::testing::TestWithParam<SnapCase>
{
};

TEST_P(SnapRectCases, GivesTheOffsetThatPullsTheMovingRectangleOn)
{
    const SnapCase& c = GetParam();
    SnapRect fixed;
    fixed.Set(c.fixed.x, c.fixed.y, c.fixed.w, c.fixed.h);
    if (c.swapped)
        fixed.SwapEdges();
    SnapRect moving;
    moving.Set(c.moving.x, c.moving.y, c.moving.w, c.moving.h);
    int dx = 99, dy = 99;
    fixed.GetSnapOffset(moving, &dx, &dy);
    EXPECT_EQ(dx, c.dx) << c.what;
    EXPECT_EQ(dy, c.dy) << c.what;
}

INSTANTIATE_TEST_SUITE_P(Table, SnapRectCases, ::testing::ValuesIn(kSnapCases));

TEST(SnapRect, SetAndSwapEdgesKeepEachEdgeAsPositionAndSpan)
{
    SnapRect r;
    r.Set(10, 20, 30, 40);
    EXPECT_EQ(r.left.pos, 10);
    EXPECT_EQ(r.left.from, 20);
    EXPECT_EQ(r.left.to, 60);
    EXPECT_EQ(r.right.pos, 40);
    EXPECT_EQ(r.top.pos, 20);
    EXPECT_EQ(r.top.from, 10);
    EXPECT_EQ(r.top.to, 40);
    EXPECT_EQ(r.bottom.pos, 60);
    r.SwapEdges();
    EXPECT_EQ(r.left.pos, 40);
    EXPECT_EQ(r.right.pos, 10);
    EXPECT_EQ(r.top.pos, 60);
    EXPECT_EQ(r.bottom.pos, 20);
}

} // namespace
