#include "foundation/math/DegreeTables.h"
#include "tests/effect/primitive/PrimStepDrawFixture.h"

namespace
{

class SparkTest : public PrimStepDrawFixture
{
protected:
    // A pair of sparks with their headings and pitches and both alphas.
    static SPrimSegment& Pair(CEffectPrim& p, float heading, float headingTarget)
    {
        SPrimSegment& s = Live(p, 0, 0, 2.0f);
        s.distance = 1.0f;
        s.profile[2] = heading;
        s.profile[1] = headingTarget;
        s.profile[4] = 180.0f;
        s.profile[3] = 0.0f;
        s.profile[7] = 90.0f;
        s.profile[6] = 300.0f;
        s.profile[9] = 180.0f;
        s.profile[8] = 0.0f;
        return s;
    }
};

TEST_F(SparkTest, HeadingsSteerTheShortWayAndPickNewTargetsWithinTheirSpread)
{
    auto p = Prim(155);
    SPrimSegment& s = Pair(*p, 10.0f, 350.0f);
    s.profile[0] = 100.0f;
    Run(*p, 9);
    EXPECT_FLOAT_EQ(s.profile[2], 352.0f); // down past 0 and brought back into the turn
    EXPECT_FLOAT_EQ(s.profile[1], 350.0f);
    Run(*p, 1);
    EXPECT_FLOAT_EQ(s.profile[2], 350.0f);
    EXPECT_GE(s.profile[1], 55.0f);
    EXPECT_LE(s.profile[1], 145.0f);
    // 180 or more above the target: one step up and a new target at once.
    auto q = Prim(170);
    SPrimSegment& t = Pair(*q, 300.0f, 100.0f);
    t.profile[0] = 20.0f;
    Run(*q, 1);
    EXPECT_FLOAT_EQ(t.profile[2], 302.0f);
    EXPECT_NE(t.profile[1], 100.0f);
    EXPECT_GE(t.profile[1], 0.0f);
    EXPECT_LE(t.profile[1], 360.0f);
}

TEST_F(SparkTest, SparksFlyFadeAndEndTogether)
{
    auto p = Prim(170);
    SPrimSegment& s = Pair(*p, 0.0f, 0.0f);
    s.profile[12] = 0.0f;
    s.profile[13] = 100.0f;
    Run(*p, 1);
    EXPECT_FLOAT_EQ(s.profile[12], 25.0f);
    // Spark A flew along its heading, spark B too, with the pitch's sine the other way.
    EXPECT_NEAR(s.corners[2].x, CosDeg(static_cast<int>(s.profile[2])), 1e-5f);
    EXPECT_NEAR(s.corners[0].z, SinDeg(static_cast<int>(s.profile[7])), 1e-5f);
    EXPECT_NEAR(s.corners[2].y, -SinDeg(static_cast<int>(s.profile[4])), 1e-5f);
    EXPECT_NEAR(s.corners[0].y, SinDeg(static_cast<int>(s.profile[9])), 1e-5f);
    Run(*p, 8);
    EXPECT_FLOAT_EQ(s.profile[12], 225.0f);
    EXPECT_FLOAT_EQ(s.profile[13], 255.0f);
    Run(*p, 11 + 75);
    EXPECT_FLOAT_EQ(s.profile[12], 0.0f);
    EXPECT_EQ(s.state, 1);
    Run(*p, 1);
    EXPECT_EQ(s.state, 0);
}

TEST_F(SparkTest, SparksDrawByColourCode)
{
    struct Row
    {
        uint8_t code;
        size_t faces;
        uint32_t first;
        uint32_t firstAlpha;
        uint32_t glow;
    } rows[] = {{0, 8, Rgb(255, 255, 255), 30, Rgb(50, 50, 255)},
                {1, 8, Rgb(255, 255, 255), 30, Rgb(255, 50, 50)},
                {2, 4, Rgb(255, 255, 255), 90, Rgb(255, 255, 255)},
                {3, 2, Rgb(255, 255, 255), 90, Rgb(255, 255, 255)}};
    for (const Row& row : rows)
    {
        auto p = Prim(155);
        SPrimSegment& s = Pair(*p, 0.0f, 0.0f);
        s.pointDone[0] = row.code;
        s.profile[12] = 90.7f;
        s.profile[13] = -4.0f;
        ASSERT_EQ(Draw(*p), row.faces) << int{row.code};
        EXPECT_EQ(Colour(Face(*p, 0)), row.first);
        EXPECT_EQ(Alpha(Face(*p, 0)), row.firstAlpha);
        EXPECT_FLOAT_EQ(Face(*p, 0).vertices[0].rhw, 1.0f);
        if (row.faces == 8)
        {
            EXPECT_EQ(Colour(Face(*p, 2)), row.glow);
            EXPECT_EQ(Alpha(Face(*p, 2)), 90u);
            EXPECT_EQ(Alpha(Face(*p, 6)), 0u); // spark B's negative alpha
        }
    }
}

TEST_F(SparkTest, NeedlesSwirlOnceCloseThenDrift)
{
    auto p = Prim(159);
    SPrimSegment& s = Live(*p, 0, 100, 10.0f);
    s.corners[0] = {11.9f, 0.0f, 0.0f};
    s.param = 0;
    s.angleStep = 0;
    s.profile[1] = 0.0f;
    Run(*p, 9);
    EXPECT_EQ(s.pointDone[0], 1);
    EXPECT_EQ(s.param, 81);
    EXPECT_EQ(s.alpha, 100 + 9 * 5 - 9 * 2);
    Run(*p, 1);
    EXPECT_EQ(s.pointDone[0], 2);
    EXPECT_EQ(s.param, 87); // 90, then drifting down by 3 the same tick
    EXPECT_EQ(s.angleStep, 1);
    Run(*p, 1);
    EXPECT_EQ(s.param, 84);
    EXPECT_EQ(s.alpha, 100 + 11 * 5 - 10 * 2);
    // A delayed needle neither moves nor changes state.
    auto q = Prim(159);
    SPrimSegment& t = Live(*q, 0, 100, 10.0f);
    t.frameCounter = -3;
    t.profile[1] = 2.0f;
    t.corners[0] = {50.0f, 0.0f, 0.0f};
    Run(*q, 3);
    EXPECT_FLOAT_EQ(t.corners[0].x, 50.0f);
    Run(*q, 1);
    EXPECT_FLOAT_EQ(t.corners[0].x, 48.0f);
    // At 12 it is not yet close: it flies on.
    auto r = Prim(159);
    SPrimSegment& u = Live(*r, 0, 100, 10.0f);
    u.corners[0] = {12.0f, 0.0f, 0.0f};
    Run(*r, 1);
    EXPECT_EQ(u.pointDone[0], 0);
}

TEST_F(SparkTest, NeedlesCrossAThinAndAWideQuad)
{
    struct Row
    {
        uint8_t variant;
        uint32_t thin;
        uint32_t wide;
    } rows[] = {{0, Rgb(0, 250, 250), Rgb(250, 0, 0)},
                {1, Rgb(250, 250, 250), Rgb(250, 250, 0)},
                {2, Rgb(250, 100, 100), Rgb(255, 166, 210)},
                {3, Rgb(200, 200, 255), Rgb(5, 5, 255)}};
    for (const Row& row : rows)
    {
        auto p = Prim(159);
        SPrimSegment& s = Live(*p, 0, 100, 10.0f);
        s.pointDone[2] = row.variant;
        s.corners[0] = {1.0f, 2.0f, 3.0f};
        ASSERT_EQ(Draw(*p), 4u);
        EXPECT_EQ(Colour(Face(*p, 0)), row.thin);
        EXPECT_EQ(Colour(Face(*p, 2)), row.wide);
        // Each needle runs through its base point: 2 and 8 degrees either side of its tilt
        // at one end, of the tilt's opposite at the other.
        const auto at = [](int a) { return Vec3f{1.0f + 10.0f * CosDeg(a), 2.0f, 3.0f + 10.0f * SinDeg(a)}; };
        ExpectAt(Face(*p, 0).vertices[0], at(-2));
        ExpectAt(Face(*p, 0).vertices[1], at(2));
        ExpectAt(Face(*p, 0).vertices[2], at(178));
        ExpectAt(Face(*p, 1).vertices[0], at(182));
        ExpectAt(Face(*p, 2).vertices[0], at(-8));
        ExpectAt(Face(*p, 2).vertices[1], at(8));
        ExpectAt(Face(*p, 2).vertices[2], at(172));
        ExpectAt(Face(*p, 3).vertices[0], at(188));
    }
    auto p = Prim(159);
    Live(*p, 0, 100, 10.0f).pointDone[2] = 4;
    EXPECT_EQ(Draw(*p), 0u);
}

} // namespace
