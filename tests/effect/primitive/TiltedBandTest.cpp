#include "foundation/math/DegreeTables.h"
#include "tests/effect/primitive/PrimStepDrawFixture.h"

#include <algorithm>

namespace
{

using TiltedBandTest = PrimStepDrawFixture;

TEST_F(TiltedBandTest, LiftedBandStepsBySweepOver21)
{
    const struct
    {
        int16_t sweep;
        size_t quads;
    } rows[] = {{210, 20}, {360, 21}, {10, 9}, {0, 0}, {-30, 0}};
    for (const auto& row : rows)
    {
        auto p = Prim(62);
        p->height = 7.0f; // preset 7: 100, 255, 100
        SPrimSegment& s = Live(*p, 0, 200, 10.0f);
        s.distance = 4.0f;
        s.param = 90; // the band stands straight up from its foot
        s.angleStep = 10;
        s.angle2 = row.sweep;
        for (int i = 0; i <= 20; ++i)
            s.profile[i] = 3.0f;
        ASSERT_EQ(Draw(*p), 2 * row.quads) << row.sweep;
        if (row.quads == 0)
            continue;
        EXPECT_EQ(Colour(Face(*p, 0)), Rgb(100, 255, 100));
        const int step = std::max(1, row.sweep / 21);
        ExpectAt(Face(*p, 0).vertices[0], {10.0f * CosDeg(10), -4.0f, 10.0f * SinDeg(10)});
        ExpectAt(Face(*p, 0).vertices[2], {10.0f * CosDeg(10 + step), -7.0f, 10.0f * SinDeg(10 + step)});
        if (row.sweep == 210) // the band ends at 200 degrees on
        {
            const SPrimFace& last = Face(*p, 38);
            ExpectAt(last.vertices[1], {10.0f * CosDeg(210), -4.0f, 10.0f * SinDeg(210)});
        }
        if (row.sweep == 360) // the 21st point closes the band; the 22nd repeats it
        {
            ExpectAt(Face(*p, 38).vertices[1], {10.0f * CosDeg(10), -4.0f, 10.0f * SinDeg(10)});
            ExpectAt(Face(*p, 40).vertices[1], {10.0f * CosDeg(10), -4.0f, 10.0f * SinDeg(10)});
        }
    }
}

TEST_F(TiltedBandTest, TiltedRingLiesInItsTurnedPlane)
{
    auto p = Prim(77);
    SPrimSegment& s = Live(*p, 0, 200, 10.0f);
    s.distance = 2.0f;
    s.profile[0] = -5.0f;
    s.angleStep = 0;
    s.angle2 = 360;
    s.param = 0; // flat: inner and outer r above and below the ring
    ASSERT_EQ(Draw(*p), 40u);
    ExpectAt(Face(*p, 0).vertices[0], {10.0f, -3.0f, 0.0f});
    ExpectAt(Face(*p, 0).vertices[2], {10.0f * CosDeg(18), -7.0f, 10.0f * SinDeg(18)});
    ExpectAt(Face(*p, 38).vertices[1], {10.0f, -3.0f, 0.0f}); // closes at the start
    s.param = 90; // on edge: the ring stands in the y-z plane, the band across it in x
    Draw(*p);
    ExpectAt(Face(*p, 0).vertices[0], {-2.0f, 5.0f, 0.0f});
    ExpectAt(Face(*p, 0).vertices[2], {2.0f * 1.0f + 0.0f, 10.0f * CosDeg(18) - 5.0f, 10.0f * SinDeg(18)});
    // Id 91 shares the drawing; a negative sweep draws nothing.
    auto q = Prim(91);
    Live(*q, 0, 200, 10.0f).angle2 = 360;
    EXPECT_EQ(Draw(*q), 40u);
    q->segments[0].angle2 = -20;
    EXPECT_EQ(Draw(*q), 0u);
}

TEST_F(TiltedBandTest, TubeBetweenTwoPointsWithAGlowLayer)
{
    auto p = Prim(69);
    SPrimSegment& s = Live(*p, 0, 200, 10.0f);
    s.distance = 0.9f;
    s.angleStep = 0; // cross direction 90: the ring spreads along z
    s.corners[0] = {0.0f, 0.0f, 0.0f};
    s.corners[1] = {30.0f, 0.0f, 0.0f};
    s.profile[0] = 2.0f;
    const struct
    {
        float code;
        uint32_t core, glow;
        bool overScene;
    } rows[] = {{2.0f, Rgb(255, 255, 255), Rgb(255, 255, 255), false},
                {3.0f, Rgb(255, 89, 182), Rgb(255, 89, 182), false},
                {4.0f, Rgb(55, 55, 255), Rgb(55, 55, 255), true},
                {5.0f, Rgb(55, 55, 55), Rgb(55, 55, 55), true},
                {0.0f, Rgb(255, 255, 55), Rgb(255, 255, 200), false}};
    for (const auto& row : rows)
    {
        s.profile[4] = row.code;
        ASSERT_EQ(Draw(*p), 20u) << row.code;
        EXPECT_EQ(Colour(Face(*p, 0)), row.core) << row.code;
        EXPECT_EQ(Colour(Face(*p, 10)), row.glow) << row.code;
        EXPECT_EQ(BlendKind(Face(*p, 0)), 1) << row.code;
        EXPECT_EQ(BlendKind(Face(*p, 10)), 0) << row.code;
        EXPECT_EQ(Face(*p, 0).vertices[0].rhw == 1.0f, row.overScene) << row.code;
    }
    // Radius 0.9: the core is a line (radius 0), the glow radius 1.
    s.profile[4] = 0.0f;
    Draw(*p);
    ExpectAt(Face(*p, 0).vertices[0], {0.0f, -2.0f, 0.0f});
    ExpectAt(Face(*p, 10).vertices[0], {0.0f, -2.0f, 1.0f});
    // Radius 1.5: the glow is 1 wide, twice the radius (3) for code 3.
    s.distance = 1.5f;
    Draw(*p);
    ExpectAt(Face(*p, 10).vertices[0], {0.0f, -2.0f, 1.0f});
    s.profile[4] = 3.0f;
    Draw(*p);
    ExpectAt(Face(*p, 10).vertices[0], {0.0f, -2.0f, 3.0f});
    s.alpha = 0;
    EXPECT_EQ(Draw(*p), 0u);
}

TEST_F(TiltedBandTest, ScrollingStripCyclesItsPicturesAndTrimsItsEnds)
{
    auto p = Prim(79, 3);
    p->textureCount = 3;
    SPrimSegment& s = Live(*p, 0, 200, 8.0f);
    s.distance = 10.0f; // cycle 10
    s.frameCounter = 25; // phase 25, scroll 20, picture 2
    for (int i = 0; i <= 5; ++i)
        s.profile[i] = static_cast<float>(10 * i);
    ASSERT_EQ(Draw(*p), 10u);
    EXPECT_EQ(BlendKind(Face(*p, 0)), 1);
    // Panel 0 from 20 - 0 down to 20 - 10 up, shown from its middle: bottom at 15.
    ExpectAt(Face(*p, 0).vertices[0], {-4.0f, 10.0f, 0.0f});
    ExpectAt(Face(*p, 0).vertices[2], {4.0f, 15.0f, 0.0f});
    EXPECT_FLOAT_EQ(Face(*p, 0).vertices[2].v, 0.5f);
    // Pictures (picture + i) mod 3: 2, 0, 1, 2, 0.
    const int slots[5] = {2, 0, 1, 2, 0};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(Face(*p, 2 * i).texture, FakeTexture(slots[i])) << i;
    // Panel 4 keeps its lower half: top at (b - t) x 0.5 + t.
    ExpectAt(Face(*p, 8).vertices[0], {-4.0f, -25.0f, 0.0f});

    // The reversed styles scroll the other way and count pictures down.
    s.pointDone[1] = 1;
    Draw(*p);
    EXPECT_EQ(Colour(Face(*p, 0)), Rgb(55, 55, 255));
    EXPECT_EQ(BlendKind(Face(*p, 0)), 0);
    const int reversed[5] = {1, 2, 0, 1, 2};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(Face(*p, 2 * i).texture, FakeTexture(reversed[i])) << i;
    s.pointDone[1] = 0;

    // A variant above 10 squeezes the strip; texFrame 1 turns it into the plane x = z0.
    s.pointDone[2] = 20;
    s.pointDone[0] = 1;
    s.corners[0].z = 3.0f;
    Draw(*p);
    ExpectAt(Face(*p, 0).vertices[0], {3.0f, 5.0f, -4.0f});
    // Cycles of 0 and 1 show one panel.
    s.distance = 1.0f;
    EXPECT_EQ(Draw(*p), 2u);
    s.distance = 0.0f;
    EXPECT_EQ(Draw(*p), 2u);
}

} // namespace
