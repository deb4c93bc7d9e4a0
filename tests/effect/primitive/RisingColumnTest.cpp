#include "foundation/math/DegreeTables.h"
#include "tests/effect/primitive/PrimStepDrawFixture.h"

namespace
{

class RisingColumnTest : public PrimStepDrawFixture
{
protected:
    static SPrimSegment& Column(CEffectPrim& p, int16_t alpha, float radius, int frame)
    {
        SPrimSegment& s = Live(p, 0, alpha, 0.15f);
        s.angle2 = 360;
        s.param = 90;
        s.distance = radius;
        s.frameCounter = frame;
        return s;
    }
    static SPrimSegment& Wave(CEffectPrim& p, int k, int16_t tilt)
    {
        SPrimSegment& s = Live(p, k, 0, 6.0f);
        s.angle2 = 315;
        s.distance = 30.0f;
        s.angleStep = 195;
        s.param = tilt;
        return s;
    }
};

TEST_F(RisingColumnTest, ColumnShootsUpAfterItsDelayAndCollapses)
{
    struct Row
    {
        int frame; // the frame reached by the step
        float height;
        int alpha;
        float radius;
    } rows[] = {
        {99, 0.0f, 150, 120.0f},
        {100, 0.0f, 150, 120.0f},
        {107, SinDeg(42) * 120.0f, 150, 120.0f},
        {115, SinDeg(90) * 120.0f, 150, 120.0f},
        {116, 120.0f, 150, 120.0f},
        {124, 120.0f, 150, 120.0f},
        {125, 115.0f, 135, 115.0f},
        {140, 40.0f, 0, 40.0f},
    };
    for (const Row& row : rows)
    {
        auto p = Prim(137);
        SPrimSegment& s = Column(*p, 150, 120.0f, 98);
        for (int f = 99; f <= row.frame; ++f)
            p->OnProcess();
        for (int j : {0, 20})
            EXPECT_NEAR(s.profile[j], row.height, 1e-3f) << row.frame;
        EXPECT_EQ(s.alpha, row.alpha) << row.frame;
        EXPECT_FLOAT_EQ(s.distance, row.radius) << row.frame;
    }
}

TEST_F(RisingColumnTest, ColumnIsASquareCoreUnderAPresetGlow)
{
    auto p = Prim(137);
    p->height = 6.0f;
    SPrimSegment& s = Column(*p, 4, 120.0f, 0);
    s.corners[0] = {1.0f, 0.0f, 2.0f};
    s.corners[3] = {3.0f, 0.0f, 4.0f};
    for (float& v : s.profile)
        v = 50.0f;
    ASSERT_EQ(Draw(*p), 16u); // four quads a layer
    EXPECT_EQ(Alpha(Face(*p, 0)), 0u);
    EXPECT_EQ(Colour(Face(*p, 0)), Rgb(255, 10, 10));
    EXPECT_EQ(BlendKind(Face(*p, 0)), 1);
    EXPECT_EQ(Alpha(Face(*p, 8)), 4u);
    EXPECT_EQ(Colour(Face(*p, 8)), Rgb(255, 100, 100));
    // The core's first inner point stands on the column base, the glow's turned by 45.
    ExpectAt(Face(*p, 0).vertices[0], {4.15f, 0.0f, 6.0f});
    ExpectAt(Face(*p, 0).vertices[2], {4.0f, -50.0f, 6.15f}); // the outer point a quarter on
    ExpectAt(Face(*p, 8).vertices[0], {4.0f + CosDeg(45) * 0.225f, 0.0f, 6.0f + SinDeg(45) * 0.225f});
}

TEST_F(RisingColumnTest, WavesPulseLowerEachTimeAndEnd)
{
    auto p = Prim(146);
    SPrimSegment& high = Wave(*p, 0, 70);
    SPrimSegment& low = Wave(*p, 1, 55);
    SPrimSegment& edge = Wave(*p, 2, 60); // comes back at 40: below 41, so it ends too
    SPrimSegment& twice = Wave(*p, 3, 61); // comes back at 41 and pulses once more
    Run(*p, 9);
    EXPECT_EQ(high.alpha, 225);
    Run(*p, 1);
    EXPECT_EQ(high.alpha, 215);
    Run(*p, 21);
    EXPECT_EQ(high.alpha, 5);
    EXPECT_EQ(high.param, 70);
    Run(*p, 1); // below 0: back lower and smaller
    EXPECT_EQ(high.param, 50);
    EXPECT_EQ(high.frameCounter, 0);
    EXPECT_NEAR(high.scale, 5.6f, 1e-5f);
    EXPECT_EQ(high.state, 1);
    EXPECT_EQ(low.state, 0);
    EXPECT_EQ(low.param, 40);
    EXPECT_EQ(edge.state, 0);
    EXPECT_EQ(edge.param, 40);
    EXPECT_EQ(twice.state, 1);
    EXPECT_EQ(twice.param, 41);
    // The drift keeps one unit a frame along the heading less 15.
    EXPECT_NEAR(high.corners[1].x, 32.0f * CosDeg(180), 1e-3f);
    EXPECT_NEAR(high.corners[1].z, 32.0f * SinDeg(180), 1e-3f);
}

TEST_F(RisingColumnTest, WaveFadesInToHalfWithMinimalEffects)
{
    env.minEffect = true;
    auto p = Prim(146);
    SPrimSegment& s = Wave(*p, 0, 70);
    Run(*p, 9);
    EXPECT_EQ(s.alpha, 125);
}

TEST_F(RisingColumnTest, WaveEdgeIsLowestAtBothEndsAndLeans)
{
    auto p = Prim(146, 3);
    SPrimSegment& s = Wave(*p, 0, 90);
    s.frameCounter = 19;
    s.alpha = 100;
    p->OnProcess();
    const float expected[21] = {12, 15, 18, 21, 24, 27, 30, 30, 30, 30, 30,
                                30, 30, 30, 30, 27, 24, 21, 18, 15, 12};
    for (int j = 0; j < 21; ++j)
        EXPECT_NEAR(s.profile[j], expected[j], 1e-4f) << j;
    s.corners[1] = {4.0f, 0.0f, 8.0f};
    s.angleStep = 0;
    s.angle2 = 360;
    s.corners[3].x = 7.0f;
    ASSERT_EQ(Draw(*p), 40u);
    EXPECT_EQ(Face(*p, 0).texture, FakeTexture(20 % 3));
    EXPECT_EQ(Colour(Face(*p, 0)), Rgb(100, 255, 100));
    // The foot moves three quarters of the drift back, the top all of it.
    ExpectAt(Face(*p, 0).vertices[0], {6.0f - 3.0f, 0.0f, -6.0f});
    ExpectAt(Face(*p, 0).vertices[2], {6.0f * CosDeg(18) - 4.0f, -15.0f, 6.0f * SinDeg(18) - 8.0f});
}

} // namespace
