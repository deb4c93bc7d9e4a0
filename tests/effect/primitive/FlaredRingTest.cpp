#include "foundation/math/DegreeTables.h"
#include "tests/effect/primitive/PrimStepDrawFixture.h"

#include <algorithm>

namespace
{

class FlaredRingTest : public PrimStepDrawFixture
{
protected:
    static SPrimSegment& Ring(CEffectPrim& p, int k, int16_t sweep, int16_t alpha = 100)
    {
        SPrimSegment& s = Live(p, k, alpha, 3.5f);
        s.angle2 = sweep;
        s.distance = 30.0f;
        s.param = 80;
        s.frameCounter = 1;
        for (float& v : s.profile)
            v = 10.0f;
        return s;
    }
};

TEST_F(FlaredRingTest, SweepsWalkTheirStationsAndAFullRingCloses)
{
    struct Row
    {
        int16_t sweep;
        int16_t start;
        size_t quads;
        int lastStation; // degrees past the start of the last station
    } rows[] = {{360, 90, 20, 0}, {120, 0, 20, 120}, {90, 10, 22, 88}, {10, 0, 10, 10}, {-5, 0, 0, 0}};
    for (const Row& row : rows)
    {
        auto p = Prim(158, 3);
        SPrimSegment& s = Ring(*p, 0, row.sweep);
        s.angleStep = row.start;
        s.param = 0;
        ASSERT_EQ(Draw(*p), 2 * row.quads) << row.sweep;
        if (row.quads == 0)
            continue;
        const int first = row.start;
        const int last = row.start + row.lastStation;
        // Inner points 5 units down on the circle of radius length, outer ones 10 further.
        ExpectAt(Face(*p, 0).vertices[0], {3.5f * CosDeg(first), 5.0f, 3.5f * SinDeg(first)});
        const SPrimFace& end = Face(*p, static_cast<int>(2 * row.quads - 2));
        ExpectAt(end.vertices[1], {3.5f * CosDeg(last), 5.0f, 3.5f * SinDeg(last)});
        ExpectAt(end.vertices[2], {13.5f * CosDeg(last), 5.0f, 13.5f * SinDeg(last)});
        // The last quad starts one step before its end station.
        const int step = std::max(1, row.sweep / 20);
        const int before = row.start + (row.lastStation == 0 ? 360 : row.lastStation) - step;
        ExpectAt(end.vertices[0], {3.5f * CosDeg(before), 5.0f, 3.5f * SinDeg(before)});
        // Stations past 20 keep the last texture column.
        EXPECT_NEAR(end.vertices[0].u, row.quads >= 20 ? 19.0f / 21.0f : (row.quads - 1) / 21.0f, 1e-5f);
        EXPECT_EQ(end.texture, FakeTexture(1));
    }
}

TEST_F(FlaredRingTest, RingsAtOrBelowFrameZeroNeitherStepNorDraw)
{
    for (int id : {158, 173})
    {
        auto p = Prim(id);
        SPrimSegment& s = Ring(*p, 0, 360);
        s.frameCounter = -2;
        Run(*p, 2);
        EXPECT_EQ(s.frameCounter, 0) << id;
        EXPECT_FLOAT_EQ(s.scale, 3.5f) << id;
        EXPECT_EQ(s.alpha, 100) << id;
        EXPECT_EQ(Draw(*p), 0u) << id;
    }
}

TEST_F(FlaredRingTest, BubbleRingsFadeInOutAndStartAgain)
{
    auto p = Prim(158);
    SPrimSegment& s = Ring(*p, 1, 360, 0);
    s.scale = 2.88f;
    s.param = 74;
    s.frameCounter = 0;
    Run(*p, 8);
    EXPECT_EQ(s.alpha, 80);
    Run(*p, 1);
    EXPECT_EQ(s.alpha, 77);
    // The profile swings by 0.15 of the radius with the phase of element 1.
    const int phase = (9 + 90) % 360;
    EXPECT_NEAR(s.profile[10], 30.0f + 30.0f * SinDeg(90) * 0.15f * SinDeg(phase), 1e-4f);
    // A tilt below 10 forces the base to 0: the ring restarts at once.
    s.param = 10;
    s.alpha = 200;
    Run(*p, 1);
    EXPECT_EQ(s.alpha, 0);
    EXPECT_EQ(s.param, 74);
    EXPECT_FLOAT_EQ(s.scale, 2.87f);
}

TEST_F(FlaredRingTest, NoteCylinderTurnsFadesInToItsCapAndOut)
{
    for (bool minEffect : {false, true})
    {
        env.minEffect = minEffect;
        auto p = Prim(173);
        p->duration = 200;
        SPrimSegment& s = Ring(*p, 0, 120, 0);
        s.frameCounter = 0;
        s.angleStep = 359;
        Run(*p, 1);
        EXPECT_EQ(s.angleStep, 0);
        Run(*p, 15);
        EXPECT_EQ(s.alpha, minEffect ? 80 : 80);
        Run(*p, 13);
        EXPECT_EQ(s.alpha, minEffect ? 80 : 145);
        Run(*p, 10);
        EXPECT_EQ(s.alpha, minEffect ? 80 : 145);
        Run(*p, 160 - 39);
        EXPECT_EQ(s.alpha, (minEffect ? 80 : 145) - 4 * 6);
    }
}

TEST_F(FlaredRingTest, SpinningPairFadesOverItsLastFrames)
{
    auto p = Prim(161);
    p->duration = 100;
    p->segments[1].state = 0; // runs whatever its state
    p->segments[1].alpha = 100;
    p->segments[1].param = 358;
    Run(*p, 80);
    EXPECT_EQ(p->segments[1].param, (358 + 240) % 360);
    EXPECT_EQ(p->segments[1].alpha, 100 - 8 * 5);
    EXPECT_EQ(p->segments[2].frameCounter, 0);
}

} // namespace
