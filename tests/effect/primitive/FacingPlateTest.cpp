#include "foundation/math/DegreeTables.h"
#include "tests/effect/primitive/PrimStepDrawFixture.h"

namespace
{

using FacingPlateTest = PrimStepDrawFixture;

TEST_F(FacingPlateTest, HelixFadesInHoldsAndSwitchesItselfOff)
{
    auto p = Prim(136);
    SPrimSegment& s = Live(*p, 0, 0, 1.0f);
    s.angle2 = 45;
    Run(*p, 1);
    EXPECT_EQ(s.alpha, 0);
    EXPECT_EQ(s.angle2, 35);
    EXPECT_EQ(Draw(*p), 0u);
    Run(*p, 9);
    EXPECT_EQ(s.alpha, 90);
    EXPECT_EQ(s.angle2, 305); // spun below 0 and back into the turn
    Run(*p, 90);
    EXPECT_EQ(s.alpha, 90);
    Run(*p, 90);
    EXPECT_EQ(s.alpha, 0);
    EXPECT_EQ(s.state, 1);
    Run(*p, 1);
    EXPECT_EQ(s.state, 0);
}

TEST_F(FacingPlateTest, HelixClimbsInACoreAndAGlowLayer)
{
    auto p = Prim(136);
    SPrimSegment& s = Live(*p, 0, 90, 1.0f);
    s.frameCounter = 10;
    s.corners[0] = {5.0f, 0.0f, 5.0f};
    s.profile[8] = 400.0f; // outside a turn: taken as 0
    p->segments[0].angle = 0;
    p->segments[1].angle = 0;
    ASSERT_EQ(Draw(*p), 144u);
    EXPECT_FLOAT_EQ(s.profile[8], 0.0f);
    for (int q : {0, 35})
    {
        const SPrimFace& core = Face(*p, 2 * q);
        const SPrimFace& glow = Face(*p, 72 + 2 * q);
        EXPECT_EQ(Colour(core), Rgb(55, 55, 255));
        EXPECT_EQ(BlendKind(core), 1);
        EXPECT_EQ(Colour(glow), Rgb(25, 25, 255));
        EXPECT_EQ(BlendKind(glow), 0);
        const int a = (45 * q + 10) % 360;
        const Vec3f step{CosDeg(a) * 10.0f, -2.0f * q, SinDeg(a) * 10.0f};
        // Corner 1 of the plate lies at the in-plane angle 0; the glow plate is twice as big.
        ExpectAt(core.vertices[0], Vec3f{5.0f + 1.0f, 0.0f, 5.0f} + step);
        ExpectAt(glow.vertices[0], Vec3f{5.0f + 2.0f, 0.0f, 5.0f} + step);
    }
}

TEST_F(FacingPlateTest, PlatesSlideOutOverTheSceneAndFadeWithinRange)
{
    struct Row
    {
        int slide;
        float nearEdge;
    } rows[] = {{0, 20.0f}, {50, 0.0f}, {100, -20.0f}};
    for (const Row& row : rows)
    {
        auto p = Prim(141);
        SPrimSegment& s = Live(*p, 0, 255, 20.0f);
        s.angleStep = static_cast<int16_t>(row.slide);
        s.corners[0] = {1.0f, -5.0f, 2.0f};
        p->segments[1].angle = 0; // pitch 0: the plate lies flat
        ASSERT_EQ(Draw(*p), 2u);
        const SPrimFace& f = Face(*p, 0);
        // Along the turn 0: the near edge at x = nearEdge, the far edge at x = L.
        ExpectAt(f.vertices[0], {1.0f + row.nearEdge, -5.0f, 2.0f - 10.0f});
        ExpectAt(f.vertices[2], {1.0f + 20.0f, -5.0f, 2.0f + 10.0f});
        EXPECT_FLOAT_EQ(f.vertices[0].rhw, 1.0f);
        EXPECT_EQ(Colour(f), Rgb(100, 100, 255));
        EXPECT_EQ(BlendKind(f), 0);
    }
    auto p = Prim(141);
    SPrimSegment& s = Live(*p, 0, 255, 20.0f);
    s.frameCounter = -1;
    s.corners[2].y = -30.0f;
    launcher.position = {4.0f, 0.0f, 6.0f};
    Run(*p, 21);
    EXPECT_EQ(s.angleStep, 100);
    EXPECT_EQ(s.alpha, 255);
    EXPECT_FLOAT_EQ(s.corners[0].x, 4.0f);
    EXPECT_FLOAT_EQ(s.corners[0].y, -30.0f);
    Run(*p, 1);
    EXPECT_EQ(s.alpha, 253);
    Run(*p, 200);
    EXPECT_EQ(s.alpha, 0);
    s.alpha = 300;
    Run(*p, 1);
    EXPECT_EQ(s.alpha, 255);
}

TEST_F(FacingPlateTest, PictureSequenceHoldsItsLastPictureAndFades)
{
    auto p = Prim(140, 8);
    SPrimSegment& s = Live(*p, 0, 200, 30.0f);
    Run(*p, 20);
    EXPECT_EQ(s.pointDone[0], 6);
    Run(*p, 1);
    EXPECT_EQ(s.pointDone[0], 7);
    EXPECT_EQ(s.alpha, 200);
    for (int frame = 22; frame <= 30; ++frame)
    {
        Run(*p, 1);
        EXPECT_EQ(s.pointDone[0], 7) << frame;
        EXPECT_EQ(s.alpha, 200 - 15 * ((frame - 21) / 3)) << frame;
    }
    Run(*p, 100);
    EXPECT_EQ(s.alpha, 0);
}

TEST_F(FacingPlateTest, RingPulsesBrightenThenTheInnerNineFade)
{
    auto p = Prim(147);
    SPrimSegment& s = Live(*p, 0, 0, 21.0f);
    s.pointDone[4] = 6;
    Run(*p, 19);
    const float risen[11] = {0, 70, 90, 110, 130, 150, 170, 190, 190, 190, 190};
    for (int n = 1; n <= 10; ++n)
        EXPECT_FLOAT_EQ(s.profile[n], risen[n]) << n;
    EXPECT_NEAR(s.scale, 21.0f - 19 * 0.2f, 1e-4f);
    Run(*p, 1);
    EXPECT_FLOAT_EQ(s.profile[1], 66.0f);
    EXPECT_FLOAT_EQ(s.profile[9], 186.0f);
    EXPECT_FLOAT_EQ(s.profile[10], 190.0f);
    Run(*p, 29); // frame 49: the last that shrinks
    EXPECT_NEAR(s.scale, 21.0f - 49 * 0.2f, 1e-4f);
    Run(*p, 41); // frame 90
    EXPECT_NEAR(s.scale, 21.0f - 49 * 0.2f, 1e-4f);
    const float before = s.scale;
    Run(*p, 1);
    EXPECT_FLOAT_EQ(s.profile[10], 185.0f);
    EXPECT_FLOAT_EQ(s.scale, before * 1.01f);
    EXPECT_FLOAT_EQ(s.profile[1], 0.0f);
    // Shape 5 keeps its outer ring.
    auto q = Prim(147);
    SPrimSegment& t = Live(*q, 0, 0, 13.0f);
    t.pointDone[4] = 5;
    Run(*q, 120);
    EXPECT_FLOAT_EQ(t.profile[10], 190.0f);
}

TEST_F(FacingPlateTest, BillboardsFaceTheCamera)
{
    env.longitude = 30.0f;
    env.latitude = 50.0f;
    for (int id : {136, 140, 141, 147})
    {
        auto p = Prim(id);
        Run(*p, 1);
        EXPECT_EQ(p->segments[0].angle, 330) << id;
        EXPECT_EQ(p->segments[1].angle, 40) << id;
    }
}

} // namespace
