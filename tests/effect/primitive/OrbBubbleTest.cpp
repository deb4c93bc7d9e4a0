#include "foundation/math/DegreeTables.h"
#include "tests/effect/primitive/PrimStepDrawFixture.h"

#include <algorithm>
#include <cmath>

namespace
{

class OrbBubbleTest : public PrimStepDrawFixture
{
protected:
    // An orb as its launcher lays it, with still wandering pairs.
    std::unique_ptr<CEffectPrim> Orb(uint8_t texFrame)
    {
        auto p = Prim(145, 2);
        SPrimSegment& orb = Live(*p, 0, 0, 1.0f);
        orb.pointDone[0] = texFrame;
        for (int i = 0; i < 6; i += 2)
        {
            orb.profile[i] = 90.0f;
            orb.profile[i + 1] = 300.0f;
        }
        orb.profile[6] = 0.0f;
        orb.profile[7] = -15.0f;
        for (int k = 0; k < 4; ++k)
        {
            p->segments[k].frameCounter = -20 * k;
            p->segments[k].distance = 3.0f;
            p->segments[k].param = 200;
        }
        return p;
    }
};

TEST_F(OrbBubbleTest, OrbWobblesOnItsCircleByItsPictureSlot)
{
    for (uint8_t texFrame : {0, 1, 7})
    {
        auto p = Orb(texFrame);
        Run(*p, 2);
        const SPrimSegment& orb = p->segments[0];
        const float m = texFrame == 0 ? 1.0f : 0.5f;
        EXPECT_FLOAT_EQ(orb.profile[0], 92.0f);
        EXPECT_FLOAT_EQ(orb.profile[6], 1.0f); // moves on even frames
        EXPECT_NEAR(orb.corners[0].x, SinDeg(92) * m + SinDeg(1) * 7.0f, 1e-5f) << int{texFrame};
        EXPECT_NEAR(orb.corners[0].y, SinDeg(92) * m - 15.0f, 1e-5f) << int{texFrame};
        EXPECT_NEAR(orb.corners[0].z, SinDeg(92) * m + CosDeg(1) * 7.0f, 1e-5f) << int{texFrame};
        EXPECT_EQ(orb.alpha, 2);
    }
}

// The orb's pulse steps on by 5 to 9 degrees a frame, drawn at random.
TEST_F(OrbBubbleTest, OrbPulseStepsByFiveToNine)
{
    auto p = Orb(1);
    int fewest = 360;
    int most = 0;
    for (int i = 0; i < 300; ++i)
    {
        const float before = p->segments[0].profile[8];
        p->OnProcess();
        int step = static_cast<int>(p->segments[0].profile[8] - before);
        if (step < 0)
            step += 360;
        fewest = std::min(fewest, step);
        most = std::max(most, step);
    }
    EXPECT_EQ(fewest, 5);
    EXPECT_EQ(most, 9);
}

TEST_F(OrbBubbleTest, OrbFadesInForTwoHundredFramesAndItsRingsCycle)
{
    auto p = Orb(1);
    Run(*p, 250);
    EXPECT_EQ(p->segments[0].alpha, 200);
    // Ring 0 grew from 3 past 6 in 36 frames, then lost 3 a frame from 200 and started again.
    auto q = Orb(1);
    Run(*q, 36);
    EXPECT_NEAR(q->segments[0].distance, 3.0f * std::pow(1.02f, 36.0f), 1e-3f);
    EXPECT_EQ(q->segments[0].param, 197);
    EXPECT_EQ(q->segments[1].frameCounter, 16);
    EXPECT_EQ(q->segments[3].distance, 3.0f); // still waiting
    EXPECT_FLOAT_EQ(q->segments[3].profile[12], 0.0f);
    Run(*q, 66);
    EXPECT_EQ(q->segments[0].param, 200);
    EXPECT_FLOAT_EQ(q->segments[0].distance, 3.0f);
}

TEST_F(OrbBubbleTest, OrbDrawsNothingUntilItHasAlphaThenTwoOrbsAndItsRings)
{
    auto p = Orb(1);
    p->segments[0].profile[12] = 4.0f;
    p->segments[2].profile[12] = 2.0f;
    EXPECT_EQ(Draw(*p), 0u);
    p->segments[0].alpha = 80;
    p->segments[0].corners[0] = {0.0f, -15.0f, 7.0f};
    p->segments[0].angle = 0;
    p->segments[1].angle = 0;
    p->segments[2].angleStep = 0;
    ASSERT_EQ(Draw(*p), 8u);
    EXPECT_EQ(Colour(Face(*p, 0)), Rgb(68, 42, 255));
    EXPECT_EQ(Colour(Face(*p, 2)), Rgb(155, 155, 255));
    EXPECT_EQ(Colour(Face(*p, 4)), Rgb(105, 105, 255));
    EXPECT_EQ(Colour(Face(*p, 6)), Rgb(75, 75, 255));
    EXPECT_EQ(Alpha(Face(*p, 4)), 200u);
    EXPECT_EQ(Face(*p, 6).texture, FakeTexture(1));
    // Ring 2: a square of side 2 standing on the orb centre lowered by half its size.
    ExpectAt(Face(*p, 6).vertices[0], {1.0f, -14.0f, 7.0f});
    ExpectAt(Face(*p, 6).vertices[2], {-1.0f, -16.0f, 7.0f});
    ExpectAt(Face(*p, 0).vertices[0], {1.0f, -15.0f, 7.0f});
}

TEST_F(OrbBubbleTest, BubblesFadeByHeightAndHideUnderTheGround)
{
    auto p = Prim(150);
    SPrimSegment& s = Live(*p, 0, 0, 0.0f);
    s.pointDone[10] = 99;
    s.pointDone[11] = 50;
    s.pointDone[12] = 0;
    p->segments[1].angle = 0; // pitch 0: the plate lies flat at the bubble's height
    const struct
    {
        int corner;
        float height;
        uint32_t alpha;
    } rows[] = {{2, -0.3f, 30}, {0, -2.0f, 50}, {3, -5.0f, 35}, {1, -8.0f, 0}};
    for (const auto& row : rows)
        s.corners[row.corner] = {0.0f, row.height, 0.0f};
    ASSERT_EQ(Draw(*p), 8u);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(Alpha(Face(*p, 2 * i)), rows[i].alpha) << rows[i].height;
    EXPECT_EQ(Colour(Face(*p, 0)), Rgb(254, 128, 0));
    s.corners[2].y = 0.0f;
    s.corners[0].y = 1.0f;
    ASSERT_EQ(Draw(*p), 6u);
    EXPECT_EQ(Alpha(Face(*p, 0)), 0u);
}

TEST_F(OrbBubbleTest, BubblesRiseDriftAndAreBornAgainUnderThePatch)
{
    auto p = Prim(150);
    SPrimSegment& s = Live(*p, 0, 0, 4.5f);
    s.param = 20; // scale 2
    s.distance = 0.05f;
    s.angle2 = 90;
    s.corners[0] = {0.0f, 1.0f, 0.0f};   // under the ground: rises without drifting
    s.corners[1] = {3.0f, -5.0f, 4.0f};  // drifts
    s.corners[2] = {0.0f, -16.5f, 0.0f}; // past 8 x scale: born again
    s.profile[12] = 90.0f;
    s.profile[13] = 300.0f;
    s.profile[14] = 90.0f;
    s.profile[15] = 300.0f;
    p->OnProcess();
    EXPECT_FLOAT_EQ(s.corners[0].x, 0.0f);
    EXPECT_FLOAT_EQ(s.corners[0].y, 0.95f);
    EXPECT_NEAR(s.corners[1].x, 3.0f - SinDeg(91) * 0.01f, 1e-6f);
    EXPECT_NEAR(s.corners[1].z, 4.0f + SinDeg(91) * 0.01f, 1e-6f);
    EXPECT_FLOAT_EQ(s.corners[1].y, -5.05f);
    // Born at x0 in -22..22, y0 in 0..29, z0 in -5..5, times 2 and turned a quarter.
    const Vec3f born = s.corners[2];
    EXPECT_GE(born.y, -0.05f);
    EXPECT_LE(born.y, 58.0f);
    EXPECT_LE(std::fabs(born.x), 10.0f + 1e-4f);
    EXPECT_LE(std::fabs(born.z), 44.0f + 1e-4f);
    EXPECT_NEAR(std::fmod(born.y + 0.05f, 2.0f), 0.0f, 1e-4f);
}

// Each of the four bubbles drifts by its own two wandering values, in its own directions.
TEST_F(OrbBubbleTest, EachBubbleDriftsByItsOwnPairAndSigns)
{
    struct Row
    {
        int corner;
        int xValue, zValue;
        float xSign, zSign;
    } rows[] = {{2, 0, 2, 1, 1}, {0, 4, 6, -1, -1}, {3, 8, 10, 1, -1}, {1, 12, 14, -1, 1}};
    for (const Row& row : rows)
    {
        auto p = Prim(150);
        SPrimSegment& s = Live(*p, 0, 0, 4.5f);
        s.param = 20;
        for (Vec3f& c : s.corners)
            c = {0.0f, -5.0f, 0.0f};
        // Only this bubble's pair moves: 90 toward 300 steps to 91; the others stay at 0.
        s.profile[row.xValue] = 90.0f;
        s.profile[row.xValue + 1] = 300.0f;
        s.profile[row.zValue] = 90.0f;
        s.profile[row.zValue + 1] = 300.0f;
        p->OnProcess();
        const float step = SinDeg(91) * 0.01f;
        EXPECT_NEAR(s.corners[row.corner].x, row.xSign * step, 1e-6f) << row.corner;
        EXPECT_NEAR(s.corners[row.corner].z, row.zSign * step, 1e-6f) << row.corner;
        for (int other = 0; other < 4; ++other)
        {
            if (other != row.corner)
            {
                EXPECT_FLOAT_EQ(s.corners[other].x, 0.0f) << row.corner << " " << other;
            }
        }
    }
}

// The third colour byte (blue in percent) narrows where corners[2] is born: x0 in -12..12,
// which a quarter turn carries into z.
TEST_F(OrbBubbleTest, ABluePatchBearsItsFirstBubbleNarrower)
{
    const auto widest = [this](int colourByte) {
        auto p = Prim(150);
        SPrimSegment& s = Live(*p, 0, 0, 4.5f);
        s.param = 20; // scale 2
        s.angle2 = 90;
        s.pointDone[colourByte] = 50;
        float widest = 0.0f;
        for (int i = 0; i < 200; ++i)
        {
            s.corners[2] = {0.0f, -16.5f, 0.0f};
            p->OnProcess();
            widest = std::max(widest, std::fabs(s.corners[2].z));
        }
        return widest;
    };
    // Unturned, a bubble is born with x0 in -22..22 and z0 in -5..5, times the scale 2.
    auto p = Prim(150);
    SPrimSegment& s = Live(*p, 0, 0, 4.5f);
    s.param = 20;
    float low[2] = {0.0f, 0.0f};
    float high[2] = {0.0f, 0.0f};
    for (int i = 0; i < 400; ++i)
    {
        s.corners[0] = {0.0f, -16.5f, 0.0f};
        p->OnProcess();
        const float at[2] = {s.corners[0].x, s.corners[0].z};
        for (int a = 0; a < 2; ++a)
        {
            low[a] = std::min(low[a], at[a]);
            high[a] = std::max(high[a], at[a]);
        }
    }
    EXPECT_FLOAT_EQ(low[0], -44.0f);
    EXPECT_FLOAT_EQ(high[0], 44.0f);
    EXPECT_FLOAT_EQ(low[1], -10.0f);
    EXPECT_FLOAT_EQ(high[1], 10.0f);
    EXPECT_LE(widest(12), 24.0f + 1e-4f);
    EXPECT_GT(widest(11), 24.0f);
    EXPECT_GT(widest(10), 24.0f);
}

} // namespace
