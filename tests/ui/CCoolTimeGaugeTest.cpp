// The countdown square of an icon: its 24 vertices and eight moving corners in both
// modes, and the sweep through the octants with the last-minute switch of the light one.
#include "ui/CCoolTimeGauge.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <utility>
#include <vector>

namespace
{

// The square laid out at centre (100, 50) with half sizes 12 and 8, so that a swapped
// width and height shows: L 88, R 112, T 42, B 58.
constexpr int kCx = 100, kCy = 50, kHalfW = 12, kHalfH = 8;
constexpr float L = 88, R = 112, T = 42, B = 58, CX = 100, CY = 50;

using Point = std::pair<float, float>;

std::vector<Point> Points(const CCoolTimeGauge& g)
{
    std::vector<Point> out;
    for (const TLVertex& v : g.GetVertices())
        out.emplace_back(v.x, v.y);
    return out;
}

// Eight triangles (centre, first corner, second corner) in drawing order.
std::vector<Point> Triangles(const std::vector<std::pair<Point, Point>>& corners)
{
    std::vector<Point> out;
    for (const auto& [a, b] : corners)
    {
        out.emplace_back(CX, CY);
        out.push_back(a);
        out.push_back(b);
    }
    return out;
}

TEST(CCoolTimeGauge, BothModesLayTheirEightTrianglesOutFromTwelveOClock)
{
    const std::vector<Point> dark = Triangles({{{CX, T}, {L, T}},
                                               {{L, T}, {L, CY}},
                                               {{L, CY}, {L, B}},
                                               {{L, B}, {CX, B}},
                                               {{CX, B}, {R, B}},
                                               {{R, B}, {R, CY}},
                                               {{R, CY}, {R, T}},
                                               {{R, T}, {CX, T}}});
    const std::vector<Point> light = Triangles({{{CX, T}, {R, T}},
                                                {{R, T}, {R, CY}},
                                                {{R, CY}, {R, B}},
                                                {{R, B}, {CX, B}},
                                                {{CX, B}, {L, B}},
                                                {{L, B}, {L, CY}},
                                                {{L, CY}, {L, T}},
                                                {{L, T}, {CX, T}}});
    struct Case
    {
        int mode;
        const std::vector<Point>* points;
        uint32_t colour;
    };
    for (const Case& c : {Case{CCoolTimeGauge::MODE_DARK, &dark, 0xAA000000u},
                          Case{CCoolTimeGauge::MODE_LIGHT, &light, 0xAAFFFFFFu}})
    {
        CCoolTimeGauge g(0, 1, 1, 8000, 0, 0, c.mode);
        EXPECT_EQ(g.GetVertexCount(), 24);
        g.LayOut(kCx, kCy, kHalfW, kHalfH);
        EXPECT_EQ(Points(g), *c.points) << "mode " << c.mode;
        for (const TLVertex& v : g.GetVertices())
        {
            EXPECT_EQ(std::bit_cast<uint32_t>(v.z), 0x358637BDu);
            EXPECT_EQ(std::bit_cast<uint32_t>(v.rhw), 0x3F7FFFEFu);
            EXPECT_EQ(v.diffuse, c.colour);
            EXPECT_EQ(v.u, 0.0f);
            EXPECT_EQ(v.v, 0.0f);
        }
    }
}

TEST(CCoolTimeGauge, OctantCornersAreRecordedAtTheFirstLayOutAndKept)
{
    struct Corner
    {
        float start;
        int half;
        bool increasing;
    };
    const Corner expected[8] = {{CX, kHalfW, true},  {T, kHalfH, true},  {CY, kHalfH, true},
                                {R, kHalfW, false},  {CX, kHalfW, false}, {B, kHalfH, false},
                                {CY, kHalfH, false}, {L, kHalfW, true}};
    for (int mode : {CCoolTimeGauge::MODE_DARK, CCoolTimeGauge::MODE_LIGHT})
    {
        CCoolTimeGauge g(0, 1, 1, 8000, 0, 0, mode);
        g.LayOut(kCx, kCy, kHalfW, kHalfH);
        g.LayOut(0, 0, 30, 30); // a later lay-out leaves them
        ASSERT_EQ(g.GetCorners().size(), 8u);
        for (unsigned k = 0; k < 8; ++k)
        {
            const CCoolTimeGauge::Corner& got = g.GetCorners().at(k);
            EXPECT_EQ(got.start, expected[k].start) << "mode " << mode << " octant " << k;
            EXPECT_EQ(got.half, expected[k].half) << "mode " << mode << " octant " << k;
            EXPECT_EQ(got.increasing != 0, expected[k].increasing) << "mode " << mode << " octant " << k;
        }
    }
}

TEST(CCoolTimeGauge, MovingVerticesOfEachOctant)
{
    const int dark[8] = {23, 20, 17, 14, 11, 8, 5, 2};
    const int light[8] = {2, 5, 8, 11, 14, 17, 20, 23};
    const bool movesX[8] = {true, false, false, true, true, false, false, true};
    for (unsigned k = 0; k < 8; ++k)
    {
        EXPECT_EQ(CCoolTimeGauge::MovingVertex(CCoolTimeGauge::MODE_DARK, k), dark[k]);
        EXPECT_EQ(CCoolTimeGauge::MovingVertex(CCoolTimeGauge::MODE_LIGHT, k), light[k]);
        EXPECT_EQ(CCoolTimeGauge::MovesX(k), movesX[k]) << k;
    }
}

// An 8-second dark sweep: 1000 ms is 45 degrees. (The light one's counts are below.)
TEST(CCoolTimeGauge, TheSweepTakesItsOctantCountAndMovingCoordinateFromTheTime)
{
    const float tan675 = static_cast<float>(1.0 / std::tan(67.5 * 0.017453292));
    struct Case
    {
        uint32_t elapsed;
        unsigned octant;
        int count;
        float residual;
        float moved;
    };
    const Case cases[] = {
        {0, 0, 24, 90.0f, CX},
        {500, 0, 24, 67.5f, CX + kHalfW * tan675},
        {1000, 1, 21, 90.0f, T}, // exactly 45 degrees is the next sector
        {1500, 1, 21, 67.5f, T + kHalfH * tan675},
        {3500, 3, 15, 67.5f, R - kHalfW * tan675},
        {4000, 4, 12, 90.0f, CX},
        {5500, 5, 9, 67.5f, B - kHalfH * tan675},
        {7500, 7, 3, 67.5f, L + kHalfW * tan675},
        {8000, 7, 3, 45.0f, L}, // over: the octant's start
        {9000, 7, 3, 0.0f, L},
    };
    for (const Case& c : cases)
    {
        CCoolTimeGauge g(0, 1, 1, 8000, 1000, 0, CCoolTimeGauge::MODE_DARK);
        g.LayOut(kCx, kCy, kHalfW, kHalfH);
        const float moved = g.UpdateSweep(1000 + c.elapsed);
        EXPECT_EQ(g.GetOctant(), c.octant) << c.elapsed;
        EXPECT_EQ(g.GetVertexCount(), c.count) << c.elapsed;
        EXPECT_NEAR(g.GetResidualAngle(), c.residual, 1e-3) << c.elapsed;
        EXPECT_NEAR(moved, c.moved, 1e-3) << c.elapsed;
    }
    // The elapsed offset counts as time already run; a duration of 0 changes nothing.
    CCoolTimeGauge ahead(0, 1, 1, 8000, 1000, 4000, CCoolTimeGauge::MODE_DARK);
    ahead.LayOut(kCx, kCy, kHalfW, kHalfH);
    ahead.UpdateSweep(1000);
    EXPECT_EQ(ahead.GetVertexCount(), 12);
    CCoolTimeGauge none(0, 1, 1, 0, 1000, 0, CCoolTimeGauge::MODE_DARK);
    none.LayOut(kCx, kCy, kHalfW, kHalfH);
    none.UpdateSweep(5000);
    EXPECT_EQ(none.GetVertexCount(), 24);
    EXPECT_EQ(none.GetOctant(), 0u);
}

TEST(CCoolTimeGauge, ALightGaugeSweepsItsLastMinuteAgainInOrange)
{
    // 90 seconds from 1000: white until 30 s have run, then the minute left from 12
    // o'clock again.
    CCoolTimeGauge g(0, 5, 5, 90000, 1000, 0, CCoolTimeGauge::MODE_LIGHT);
    g.LayOut(0, 0, 14, 14);
    g.UpdateSweep(1000 + 29999);
    EXPECT_EQ(g.GetColour(), CCoolTimeGauge::kLightColour);
    EXPECT_FALSE(g.IsLastMinute());
    EXPECT_EQ(g.GetOctant(), 2u);

    g.UpdateSweep(1000 + 30000);
    EXPECT_TRUE(g.IsLastMinute());
    EXPECT_EQ(g.GetColour(), 0xAAFF6633u);
    EXPECT_EQ(g.GetTotalMs(), 60000u);
    EXPECT_EQ(g.GetStartMs(), 31000u);
    EXPECT_EQ(g.GetElapsedMs(), 0);
    EXPECT_EQ(g.GetOctant(), 0u);
    EXPECT_EQ(g.GetVertexCount(), 3);

    g.UpdateSweep(1000 + 60000);
    EXPECT_EQ(g.GetVertexCount(), 15); // half the minute: half the square
    g.UpdateSweep(1000 + 90000);
    EXPECT_EQ(g.GetVertexCount(), 24);
    EXPECT_EQ(g.GetColour(), 0xAAFF6633u);

    // Added with 20 s left: it switches at once, 40 s into its minute.
    CCoolTimeGauge late(0, 5, 5, 90000, 5000, 70000, CCoolTimeGauge::MODE_LIGHT);
    late.LayOut(0, 0, 14, 14);
    late.UpdateSweep(5000);
    EXPECT_TRUE(late.IsLastMinute());
    EXPECT_EQ(late.GetElapsedMs(), 40000);
    EXPECT_EQ(late.GetOctant(), 5u); // 240 degrees
    EXPECT_EQ(late.GetVertexCount(), 18);

    // A dark gauge never switches.
    CCoolTimeGauge dark(0, 5, 5, 90000, 1000, 0, CCoolTimeGauge::MODE_DARK);
    dark.LayOut(0, 0, 12, 12);
    dark.UpdateSweep(1000 + 80000);
    EXPECT_FALSE(dark.IsLastMinute());
    EXPECT_EQ(dark.GetColour(), CCoolTimeGauge::kDarkColour);
}

TEST(CCoolTimeGauge, CopiesKeepTheCornersAndTheSweep)
{
    CCoolTimeGauge g(4, 16, 37, 8000, 0, 0, CCoolTimeGauge::MODE_DARK);
    g.LayOut(kCx, kCy, kHalfW, kHalfH);
    g.UpdateSweep(3500);
    const CCoolTimeGauge copy = g;
    EXPECT_EQ(copy.GetCorners().size(), 8u);
    EXPECT_EQ(copy.GetCorners().at(3).current, g.GetCorners().at(3).current);
    EXPECT_EQ(copy.GetOctant(), 3u);
    EXPECT_EQ(copy.GetVertexCount(), 15);
    EXPECT_EQ(copy.GetPlace(), (std::array<int, 3>{4, 16, 37}));
}

} // namespace
