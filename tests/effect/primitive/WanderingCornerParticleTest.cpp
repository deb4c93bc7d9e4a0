#include "foundation/math/DegreeTables.h"
#include "platform/text/Random.h"
#include "tests/effect/primitive/PrimProcessFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace
{

class WanderingCornerParticleTest : public PrimProcessFixture
{
protected:
    void SetUp() override
    {
        PrimProcessFixture::SetUp();
        launcher.position = Vec3f{100.0f, -3.0f, 200.0f};
        env.longitude = 30.0f;
        env.latitude = 60.0f;
    }
};

TEST_F(WanderingCornerParticleTest, CirclingPointsWobbleOnlyAboveTheBase)
{
    auto p = Prim(27);
    SPrimSegment& s = p->segments[0];
    s.profile[1] = 200.0f; // the sway climbs from 0 toward 200
    s.profile[3] = 200.0f;
    s.profile[4] = 0.5f; // a0 wraps on its first frame
    s.profile[5] = 90.0f;
    s.profile[6] = 180.0f;
    s.profile[7] = 270.0f;
    s.corners[2].y = -10.0f; // above: wobbles
    s.corners[0].y = 0.0f;   // level: an exact circle
    s.corners[1].y = -4.0f;
    s.corners[3].y = 3.0f;   // below: no wobble either
    launcher.position = Vec3f{5.0f, -1.0f, 6.0f};
    p->OnProcess();
    EXPECT_EQ(p->position, launcher.position);
    EXPECT_EQ(p->segments[0].angle, 330);
    EXPECT_EQ(p->segments[1].angle, 30);
    EXPECT_FLOAT_EQ(s.profile[4], 359.5f);
    EXPECT_FLOAT_EQ(s.profile[5], 89.0f);
    for (int frame = 0; frame < 400; ++frame)
    {
        p->OnProcess();
        const float s0 = SinDeg(static_cast<int>(s.profile[0])) * 2.5f;
        const float s1 = SinDeg(static_cast<int>(s.profile[2])) * 2.5f;
        const auto onCircle = [](float degrees) {
            const int a = static_cast<int>(degrees);
            return Vec3f{20.0f * SinDeg(a), 0.0f, 20.0f * CosDeg(a)};
        };
        const Vec3f c0 = onCircle(s.profile[5]);
        ASSERT_FLOAT_EQ(s.corners[0].x, c0.x);
        ASSERT_FLOAT_EQ(s.corners[0].z, c0.z);
        ASSERT_FLOAT_EQ(std::hypot(s.corners[0].x, s.corners[0].z), 20.0f);
        const Vec3f c2 = onCircle(s.profile[4]);
        ASSERT_FLOAT_EQ(s.corners[2].x, c2.x + s0);
        ASSERT_FLOAT_EQ(s.corners[2].z, c2.z + s1);
        const Vec3f c1 = onCircle(s.profile[7]);
        ASSERT_FLOAT_EQ(s.corners[1].x, c1.x - s0);
        ASSERT_FLOAT_EQ(s.corners[1].z, c1.z + s1);
        const Vec3f c3 = onCircle(s.profile[6]);
        ASSERT_FLOAT_EQ(s.corners[3].x, c3.x);
        ASSERT_FLOAT_EQ(s.corners[3].y, 3.0f);
        for (int i = 4; i < 8; ++i)
        {
            ASSERT_GE(s.profile[i], 0.0f);
            ASSERT_LT(s.profile[i], 360.0f);
        }
    }
}

TEST_F(WanderingCornerParticleTest, ARisingPointFadesInThenOutAndSwaysWhileAbove)
{
    auto p = Prim(96);
    SPrimSegment& s = p->segments[0];
    s.frameCounter = -2; // waits two frames
    s.distance = 0.5f;
    s.profile[1] = 300.0f;
    s.profile[3] = 300.0f;
    const Vec3f before = p->position;
    std::vector<int> alphas;
    for (int frame = 0; frame < 110; ++frame)
    {
        p->OnProcess();
        alphas.push_back(s.alpha);
    }
    EXPECT_EQ(p->position, before) << "the position is left alone";
    EXPECT_EQ(alphas[1], 0);  // c = 0: nothing yet
    EXPECT_EQ(alphas[2], 5);  // c = 1
    EXPECT_EQ(alphas[30], 145); // c = 29: the peak
    EXPECT_EQ(alphas[31], 143);
    EXPECT_EQ(alphas[103], 0); // 145 - 2 x 73 held at 0
    EXPECT_EQ(alphas[109], 0);
    // 108 frames of 0.5 upward; the first rising frame leaves y at 0, so no sway then.
    EXPECT_FLOAT_EQ(s.corners[2].y, -54.0f);
    EXPECT_NE(s.corners[2].x, 0.0f);

    // A point below the base rises without swaying until it is above.
    auto q = Prim(96);
    SPrimSegment& t = q->segments[0];
    t.distance = 1.0f;
    t.corners[2].y = 3.0f;
    t.profile[1] = 300.0f;
    t.profile[3] = 300.0f;
    Run(*q, 4);
    EXPECT_FLOAT_EQ(t.corners[2].x, 0.0f);
    EXPECT_FLOAT_EQ(t.corners[2].y, -1.0f);
}

TEST_F(WanderingCornerParticleTest, AFlakeFallsCarriesThePrimitiveAndStartsAgainAboveTheMaster)
{
    auto p = Prim(40);
    SPrimSegment& s = p->segments[0];
    s.distance = 2.0f;
    s.corners[2] = Vec3f{100.0f, -20.0f, 200.0f}; // 17 above the master at y -3
    p->OnProcess();
    EXPECT_FLOAT_EQ(s.corners[2].y, -18.0f);
    EXPECT_EQ(p->position, s.corners[2]);
    EXPECT_EQ(p->bindOffset, s.corners[2]);
    Run(*p, 7);
    EXPECT_FLOAT_EQ(s.corners[2].y, -4.0f) << "eight frames of 2";
    // Frame 9 brings it to -2, below the master's -3: it starts again 200 above the
    // master (the routine puts the primitive there before it compares).
    p->OnProcess();
    EXPECT_FLOAT_EQ(s.corners[2].y, -203.0f);
    EXPECT_GE(s.corners[2].x, 100.0f - 150.0f);
    EXPECT_LE(s.corners[2].x, 100.0f + 149.0f);
    EXPECT_GE(s.corners[2].z, 200.0f - 150.0f);
    EXPECT_LE(s.corners[2].z, 200.0f + 149.0f);
    EXPECT_EQ(p->position, s.corners[2]) << "the primitive jumps with the flake";

    // The sway is half as wide with a mode; with the segment off the primitive stays at
    // the flake's last place.
    for (const uint8_t mode : {0, 1})
    {
        platform::Random::Seed(5);
        auto q = Prim(40);
        SPrimSegment& t = q->segments[0];
        t.pointDone[0] = mode;
        t.corners[2] = Vec3f{0.0f, -100.0f, 0.0f};
        t.profile[0] = 90.0f;
        t.profile[1] = 300.0f;
        t.profile[2] = 270.0f;
        t.profile[3] = 300.0f;
        q->OnProcess();
        const float sx = SinDeg(93);
        const float sz = SinDeg(273);
        EXPECT_FLOAT_EQ(t.corners[2].x, sx * (mode ? 0.12f : 0.24f)) << int{mode};
        EXPECT_FLOAT_EQ(t.corners[2].z, sz * (mode ? 0.15f : 0.3f)) << int{mode};
        t.state = 0;
        launcher.position = Vec3f{1.0f, 2.0f, 3.0f};
        q->OnProcess();
        EXPECT_EQ(q->position, t.corners[2]);
        launcher.position = Vec3f{100.0f, -3.0f, 200.0f};
    }
}

TEST_F(WanderingCornerParticleTest, PointsFlyApartUpDownAndSidewaysWithTheirOwnAlphas)
{
    auto p = Prim(111);
    SPrimSegment& s = p->segments[0];
    s.frameCounter = -5;
    s.distance = 1.0f;
    for (int i = 1; i < 12; i += 2)
        s.profile[i] = 300.0f;
    s.corners[3].y = -4.0f;
    Run(*p, 15); // c from -4 to 10
    for (int i = 12; i <= 14; ++i)
        EXPECT_FLOAT_EQ(s.profile[i], 280.0f) << "14 rising frames (c -4 to 9)";
    Run(*p, 20); // c 11..30: held
    EXPECT_FLOAT_EQ(s.profile[12], 280.0f);
    Run(*p, 100);
    EXPECT_FLOAT_EQ(s.profile[13], 0.0f) << "falls by 3, held at 0";
    EXPECT_FLOAT_EQ(s.corners[2].y, -135.0f);
    EXPECT_FLOAT_EQ(s.corners[0].y, 135.0f);
    EXPECT_FLOAT_EQ(s.corners[3].y, -4.0f);
    EXPECT_NE(s.corners[3].x, 0.0f);
    EXPECT_FLOAT_EQ(s.corners[0].x, 0.0f) << "the sinking point is never above the base";
    EXPECT_EQ(p->position, launcher.position);
}

TEST_F(WanderingCornerParticleTest, ASwayingPointHoldsItsAlphaThenFadesBelowZero)
{
    auto p = Prim(123);
    SPrimSegment& s = p->segments[0];
    s.angleStep = 20;
    s.angle2 = 358;
    std::vector<int> alphas;
    for (int frame = 0; frame < 80; ++frame)
    {
        p->OnProcess();
        alphas.push_back(s.alpha);
    }
    EXPECT_EQ(alphas[19], 100); // c = 20
    EXPECT_EQ(alphas[20], 100); // c = 21: +5 and -5
    EXPECT_EQ(alphas[48], 100); // c = 49
    EXPECT_EQ(alphas[49], 95);  // c = 50
    EXPECT_EQ(alphas[79], -55); // not held at 0
    EXPECT_EQ(s.angle2, 78);    // 358 + 80, wrapped
    EXPECT_FLOAT_EQ(s.profile[8], 80.0f);
}

TEST_F(WanderingCornerParticleTest, BubblesStartAgainAtTheBottomOfTheirBox)
{
    struct Case
    {
        uint8_t turned, narrow;
        int xLow, xHigh, zLow, zHigh;
    } cases[] = {
        {0, 0, -22, 22, -5, 5},
        {1, 0, -5, 5, -22, 22},
        {0, 1, -12, 12, -5, 5},
        {1, 1, -5, 5, -12, 12},
    };
    for (const Case& c : cases)
    {
        auto p = Prim(80, 4);
        int xMin = 99, xMax = -99, zMin = 99, zMax = -99;
        for (SPrimSegment& s : p->segments)
        {
            s.pointDone[11] = c.turned;
            s.pointDone[12] = c.narrow;
            s.distance = 3.0f;
        }
        for (int frame = 0; frame < 2000; ++frame)
        {
            p->OnProcess();
            for (const SPrimSegment& s : p->segments)
                for (const Vec3f& b : s.corners)
                {
                    ASSERT_GE(b.y, -11.0f) << "one step of 3 past the top at most";
                    if (b.y > 20.0f) // just started again: not yet swayed
                    {
                        xMin = std::min(xMin, static_cast<int>(b.x));
                        xMax = std::max(xMax, static_cast<int>(b.x));
                        zMin = std::min(zMin, static_cast<int>(b.z));
                        zMax = std::max(zMax, static_cast<int>(b.z));
                    }
                }
        }
        EXPECT_EQ(xMin, c.xLow);
        EXPECT_EQ(xMax, c.xHigh);
        EXPECT_EQ(zMin, c.zLow);
        EXPECT_EQ(zMax, c.zHigh);
        EXPECT_EQ(p->segments[0].frameCounter, 0) << "the bubbles' counter stands";
    }
}

TEST_F(WanderingCornerParticleTest, MotesBrightenDimOutsideTheirSquareAndTwinkle)
{
    auto p = Prim(130, 4);
    SPrimSegment& s = p->segments[0];
    s.corners[2] = Vec3f{40.0f, 0.0f, 0.0f}; // outside
    s.pointDone[11] = 3;
    p->OnProcess();
    // +1, then -2 outside: 2, not yet below 2.
    EXPECT_EQ(static_cast<int8_t>(s.pointDone[11]), 2);
    EXPECT_NEAR(s.corners[2].x, 40.0f, 0.06f);
    p->OnProcess();
    EXPECT_EQ(static_cast<int8_t>(s.pointDone[11]), 1) << "kept when it starts again";
    EXPECT_GE(s.corners[2].x, -15.0f);
    EXPECT_LE(s.corners[2].x, 15.0f);
    EXPECT_EQ(s.frameCounter, 2);
    for (int k = 1; k < 4; ++k)
        EXPECT_EQ(p->segments[k].frameCounter, 2);

    // Inside (held at the centre), the brightness climbs to 120; a twinkle dims it by 6 a
    // frame, less the frame's rise of 1, down to 0 and brings it back by 4 until its counter
    // reaches 120 and returns to 0.
    int lowest = 120;
    bool started = false;
    bool ended = false;
    for (int frame = 0; frame < 5000 && !ended; ++frame)
    {
        s.corners[2] = Vec3f{};
        p->OnProcess();
        const auto b = static_cast<int8_t>(s.pointDone[11]);
        ASSERT_GE(b, 0);
        ASSERT_LE(b, 120);
        if (s.pointDone[7] > 0)
        {
            if (!started)
            {
                EXPECT_GT(b, 100 - 6) << "a twinkle starts only above 100";
            }
            started = true;
            lowest = std::min<int>(lowest, b);
        }
        else if (started)
            ended = true;
    }
    EXPECT_TRUE(ended);
    EXPECT_EQ(lowest, 0);
    EXPECT_GE(static_cast<int8_t>(s.pointDone[11]), 110);
}

TEST_F(WanderingCornerParticleTest, TheSecondMoteLeavesItsSquareAtThirtyTheLastTwoAtThirtyOne)
{
    // Three motes 30.5 out in x (whole magnitude 30): the one on corner 0 is outside its
    // square and dims, those on corners 3 and 1 are still inside and only brighten.
    auto p = Prim(130, 4);
    SPrimSegment& s = p->segments[0];
    for (int corner : {0, 3, 1})
        s.corners[corner] = Vec3f{30.5f, 0.0f, 0.0f};
    for (int b = 12; b <= 14; ++b)
        s.pointDone[b] = 50;
    p->OnProcess();
    EXPECT_EQ(static_cast<int8_t>(s.pointDone[12]), 49) << "corner 0: +1, then -2 outside";
    EXPECT_EQ(static_cast<int8_t>(s.pointDone[13]), 51) << "corner 3 is inside below 31";
    EXPECT_EQ(static_cast<int8_t>(s.pointDone[14]), 51) << "corner 1 is inside below 31";
}

TEST_F(WanderingCornerParticleTest, ABobbingMoteEndsThePassAndStartsAgainAfterThreeThousandFrames)
{
    auto p = Prim(130, 4);
    SPrimSegment& s = p->segments[0];
    s.pointDone[0] = 1;
    s.pointDone[11] = 120;
    s.pointDone[12] = 50;
    s.corners[0] = Vec3f{3.0f, 0.0f, 0.0f};
    for (SPrimSegment& t : p->segments)
        t.profile[1] = 300.0f;
    Run(*p, 100);
    EXPECT_EQ(s.frameCounter, 100);
    for (int k = 1; k < 4; ++k)
    {
        EXPECT_EQ(p->segments[k].frameCounter, 0) << k << ": neither counted nor moved";
        EXPECT_EQ(p->segments[k].profile[1], 300.0f) << k;
    }
    EXPECT_EQ(s.pointDone[12], 50) << "only the first mote's brightness rises";
    EXPECT_FLOAT_EQ(s.corners[0].x, 3.0f) << "the other motes stay";
    EXPECT_FLOAT_EQ(s.corners[2].x, 0.0f) << "it only bobs up and down";
    EXPECT_NE(s.corners[2].y, 0.0f);

    s.frameCounter = 2999;
    s.pointDone[11] = 2;
    s.pointDone[7] = 0; // no twinkle running
    p->OnProcess(); // c 3000: still inside, 2 + 1
    EXPECT_EQ(s.frameCounter, 3000);
    EXPECT_EQ(s.pointDone[11], 3);
    p->OnProcess(); // c 3001: outside, 3 + 1 - 2
    EXPECT_EQ(s.frameCounter, 3001);
    EXPECT_EQ(s.pointDone[11], 2);
    p->OnProcess(); // 2 + 1 - 2 = 1: starts again
    EXPECT_EQ(s.frameCounter, 0);
    EXPECT_EQ(s.corners[2], Vec3f{});
    EXPECT_EQ(static_cast<int8_t>(s.pointDone[11]), 1);
}

} // namespace
