#include "foundation/math/DegreeTables.h"
#include "tests/effect/primitive/PrimStepDrawFixture.h"

namespace
{

using TubeTest = PrimStepDrawFixture;

// An arc along +x from the origin: path angles 0, 90, 180 ... as the element's values.
SPrimSegment& Arc(CEffectPrim& p, float segmentsWanted, int16_t alpha = 200)
{
    SPrimSegment& s = p.segments[0];
    s.state = 1;
    s.alpha = alpha;
    s.frameCounter = 1;
    s.scale = 10.0f;          // L
    s.distance = 1.0f;        // tube radius
    s.param = 0;              // heading +x
    s.corners[1] = {2.0f, segmentsWanted, 0.0f};
    for (int i = 0; i <= 20; ++i)
        s.profile[i] = static_cast<float>(9 * i);
    return s;
}

TEST_F(TubeTest, ArcTubeSegmentsByCountFadeAndColourByKind)
{
    auto p = Prim(100);
    SPrimSegment& s = Arc(*p, 2.5f);
    ASSERT_EQ(Draw(*p), 18u); // segments 0, 1, 2 of three faces
    // Segment 1 runs from path angle 9 to 18: its points from x = 1 to 2, rising by
    // sin(angle) x L x H.
    s.corners[1].y = 20.0f;
    Draw(*p);
    EXPECT_EQ(Alpha(Face(*p, 6)), 190u);
    // The ring turns across the heading: for a path along +x it spreads in y and z, ring
    // point 0 at -z, every point lifted by 5. Face 6 ends at B + off(0).
    ExpectAt(Face(*p, 6).vertices[2], {2.0f, -SinDeg(18) * 20.0f - 5.0f, -1.0f});
    // Kind colours of segment 1 (kind 3 puts its glow after each segment's tube).
    const struct
    {
        int16_t kind;
        uint32_t colour;
        size_t faces;
        int face;
    } rows[] = {{0, Rgb(255, 200, 30), 120u, 6},  {1, Rgb(32, 32, 255), 120u, 6},
                {2, Rgb(255, 200, 50), 120u, 6},  {3, Rgb(135, 135, 135), 240u, 12},
                {4, Rgb(135, 135, 135), 120u, 6}, {-1, 0, 0u, 0}};
    s.alpha = 255;
    for (const auto& row : rows)
    {
        s.angle = row.kind;
        ASSERT_EQ(Draw(*p), row.faces) << row.kind;
        if (row.faces == 0)
            continue;
        EXPECT_EQ(Colour(Face(*p, row.face)), row.colour) << row.kind;
    }
    // Kind 3's blue glow follows each segment at half its alpha.
    s.angle = 3;
    Draw(*p);
    EXPECT_EQ(Colour(Face(*p, 6)), Rgb(0, 0, 255));
    EXPECT_EQ(Alpha(Face(*p, 6)), 127u);

    // Alpha 130: segments 13 on have none left.
    s.angle = 0;
    s.alpha = 130;
    EXPECT_EQ(Draw(*p), 13u * 6u);
    // No frame yet, or no segments: nothing.
    s.frameCounter = 0;
    EXPECT_EQ(Draw(*p), 0u);
    s.frameCounter = 1;
    s.corners[1].y = 0.0f;
    EXPECT_EQ(Draw(*p), 0u);
}

TEST_F(TubeTest, BouncingTubeShrinksEveryHop)
{
    auto p = Prim(70);
    SPrimSegment& s = p->segments[0];
    s.state = 1;
    s.alpha = 200;
    s.frameCounter = 1;
    s.scale = 10.0f;
    s.distance = 0.0f; // a line: the ring points are the path points
    s.param = 0;
    // All hop counts 0: one arc of 2L, 1.5L high at 90.
    for (int i = 0; i <= 20; ++i)
        s.profile[i] = static_cast<float>(9 * i);
    ASSERT_EQ(Draw(*p), 120u);
    ExpectAt(Face(*p, 0).vertices[0], {0.0f, 0.0f, 0.0f});
    ExpectAt(Face(*p, 60).vertices[0], {10.0f, -15.0f, 0.0f}); // segment 10 starts at 90
    // A second hop: 0.7 as long and high, after the first's 2L.
    s.pointDone[1] = 1;
    s.profile[1] = 90.0f;
    Draw(*p);
    ExpectAt(Face(*p, 0).vertices[2], {27.0f, -10.5f, 0.0f});

    const struct
    {
        int16_t kind;
        uint32_t colour;
    } rows[] = {{2, Rgb(255, 67, 67)}, {8, Rgb(17, 17, 255)}, {5, Rgb(255, 200, 17)}};
    for (const auto& row : rows)
    {
        s.angle = row.kind;
        Draw(*p);
        EXPECT_EQ(Colour(Face(*p, 6)), row.colour) << row.kind; // segment 1
        EXPECT_EQ(Alpha(Face(*p, 6)), 195u);
    }
}

TEST_F(TubeTest, BeamGrowsOverItsFirstFramesWithAGlowAroundIt)
{
    auto p = Prim(38);
    SPrimSegment& s = Live(*p, 0, 200, 0.0f);
    s.distance = 1.0f;
    s.corners[1] = {0.0f, 0.0f, 0.0f};
    s.corners[3] = {0.0f, 0.0f, 40.0f};
    s.frameCounter = 5; // sin 30: half way
    ASSERT_EQ(Draw(*p), 40u);
    // The beam runs along +z: the ring spreads along x; ring point 0 lies at +x.
    ExpectAt(Face(*p, 0).vertices[0], {1.0f, 0.0f, 0.0f});
    ExpectAt(Face(*p, 1).vertices[1], {CosDeg(36), SinDeg(36), 20.0f});
    EXPECT_EQ(Colour(Face(*p, 0)), Rgb(255, 255, 0));
    EXPECT_EQ(Colour(Face(*p, 20)), Rgb(0, 0, 255));
    EXPECT_EQ(Alpha(Face(*p, 20)), 255u); // 400, held
    ExpectAt(Face(*p, 20).vertices[0], {2.0f, 0.0f, 0.0f});
    s.frameCounter = 0;
    Draw(*p);
    ExpectAt(Face(*p, 1).vertices[1], {CosDeg(36), SinDeg(36), 0.0f});
    s.frameCounter = 15;
    Draw(*p);
    ExpectAt(Face(*p, 1).vertices[1], {CosDeg(36), SinDeg(36), 40.0f});

    const struct
    {
        float code;
        uint32_t core, glow;
        int blend;
        uint32_t coreAlpha, glowAlpha;
    } rows[] = {{2.0f, Rgb(0, 100, 150), Rgb(255, 50, 0), 0, 100, 200},
                {3.0f, Rgb(255, 89, 182), Rgb(255, 89, 182), 0, 100, 200},
                {4.0f, Rgb(50, 50, 50), Rgb(50, 50, 50), 1, 50, 50}};
    s.alpha = 100;
    for (const auto& row : rows)
    {
        s.profile[4] = row.code;
        Draw(*p);
        EXPECT_EQ(Colour(Face(*p, 0)), row.core) << row.code;
        EXPECT_EQ(Colour(Face(*p, 20)), row.glow) << row.code;
        EXPECT_EQ(BlendKind(Face(*p, 0)), row.blend) << row.code;
        EXPECT_EQ(Alpha(Face(*p, 0)), row.coreAlpha) << row.code;
        EXPECT_EQ(Alpha(Face(*p, 20)), row.glowAlpha) << row.code;
    }
    // Only the first element draws.
    p->segments[0].state = 0;
    Live(*p, 1, 200, 0.0f);
    EXPECT_EQ(Draw(*p), 0u);
}

TEST_F(TubeTest, TubesDrawAdditivelyTheArcsGlowFourTimesAsWide)
{
    auto p = Prim(100);
    SPrimSegment& s = Arc(*p, 1.0f, 200);
    s.angle = 3;
    ASSERT_EQ(Draw(*p), 12u);
    EXPECT_EQ(BlendKind(Face(*p, 0)), 0);
    EXPECT_EQ(BlendKind(Face(*p, 6)), 0);
    // The glow's first face (after the tube's three quads) starts at A + off(120) of radius
    // 4, lifted by 5; the path runs along +x, so the ring spreads in y and z.
    ExpectAt(Face(*p, 6).vertices[0], {0.0f, 4.0f * SinDeg(120) - 5.0f, -4.0f * CosDeg(120)});
}

TEST_F(TubeTest, BouncingTubeWaitsForItsFirstFrameAndTheBeamForAlpha)
{
    auto hops = Prim(70);
    SPrimSegment& h = Live(*hops, 0, 200, 10.0f);
    h.frameCounter = 1;
    ASSERT_EQ(Draw(*hops), 120u);
    EXPECT_EQ(BlendKind(Face(*hops, 0)), 0);
    h.frameCounter = 0;
    EXPECT_EQ(Draw(*hops), 0u);

    auto beam = Prim(38);
    SPrimSegment& b = Live(*beam, 0, 100, 0.0f);
    b.distance = 1.0f;
    b.corners[3] = {0.0f, 0.0f, 40.0f};
    ASSERT_EQ(Draw(*beam), 40u);
    b.alpha = 0;
    EXPECT_EQ(Draw(*beam), 0u);
}

} // namespace
