#include "foundation/math/DegreeTables.h"
#include "platform/text/Random.h"
#include "tests/effect/primitive/PrimProcessFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

namespace
{

class TetherSparkHopTest : public PrimProcessFixture
{
protected:
    void SetUp() override
    {
        PrimProcessFixture::SetUp();
        platform::Random::Seed(3);
        launcher.position = Vec3f{10.0f, -2.0f, 20.0f};
    }
};

TEST_F(TetherSparkHopTest, ATetherRunsFromAboveTheMasterToAboveItsTargetAndEndsWhenTheTargetGoes)
{
    CGameActor* target = env.AddActor(4001, Vec3f{50.0f, -6.0f, 70.0f});
    auto p = Prim(38);
    SPrimSegment& s = p->segments[0];
    s.profile[0] = 4001.0f;
    s.profile[4] = 2.0f;
    std::vector<int> alphas;
    for (int frame = 1; frame <= 45; ++frame)
    {
        p->OnProcess();
        alphas.push_back(s.alpha);
    }
    EXPECT_EQ(s.corners[1], (Vec3f{10.0f, -10.0f, 20.0f}));
    EXPECT_EQ(s.corners[3], (Vec3f{50.0f, -14.0f, 70.0f}));
    EXPECT_EQ(alphas[18], 114); // frame 19: 19 x 6
    EXPECT_EQ(alphas[39], 114); // frame 40: held
    EXPECT_EQ(alphas[40], 111); // frame 41: falling by 3
    EXPECT_EQ(s.state, 1);

    target->position = Vec3f{60.0f, -6.0f, 70.0f};
    p->OnProcess();
    EXPECT_FLOAT_EQ(s.corners[3].x, 60.0f) << "the far end follows the actor";
    ASSERT_TRUE(env.world.DeleteActor(4001));
    p->OnProcess();
    EXPECT_EQ(s.state, 0) << "the first frame without the actor switches it off";
    EXPECT_EQ(s.alpha, 0);
    EXPECT_EQ(s.frameCounter, 47) << "the counter runs on whatever the state";
}

TEST_F(TetherSparkHopTest, ATetherFindsItsTargetByTheIntegerIdAndThePlayerByTheAccountId)
{
    // An id above 2^24 held as a float names its neighbour; the integer id beside it holds.
    env.AddActor(16777216, Vec3f{1.0f, 0.0f, 0.0f});
    env.AddActor(16777217, Vec3f{2.0f, 0.0f, 0.0f});
    auto p = Prim(38);
    p->segments[0].profile[0] = static_cast<float>(16777217);
    launcher.targetActorId = 16777217;
    p->OnProcess();
    EXPECT_FLOAT_EQ(p->segments[0].corners[3].x, 2.0f);
    launcher.targetActorId = 0;

    ASSERT_NE(Player(77, Vec3f{-5.0f, -1.0f, 3.0f}), nullptr);
    auto q = Prim(38);
    q->segments[0].profile[0] = 77.0f;
    q->OnProcess();
    EXPECT_EQ(q->segments[0].state, 1);
    EXPECT_EQ(q->segments[0].corners[3], (Vec3f{-5.0f, -9.0f, 3.0f}));

    // No id at all: off at once.
    for (const float id : {0.0f, -3.0f})
    {
        auto r = Prim(38);
        r->segments[0].profile[0] = id;
        r->segments[0].alpha = 40;
        r->OnProcess();
        EXPECT_EQ(r->segments[0].state, 0) << id;
        EXPECT_EQ(r->segments[0].alpha, 0) << id;
    }
}

TEST_F(TetherSparkHopTest, TetherAlphaModesRiseWaveOrFlicker)
{
    env.AddActor(9, Vec3f{});
    auto slow = Prim(38);
    slow->segments[0].profile[0] = 9.0f;
    slow->segments[0].profile[4] = 3.0f;
    slow->segments[0].distance = 1.0f;
    Run(*slow, 100);
    EXPECT_EQ(slow->segments[0].alpha, 80);
    float wave = 1.0f;
    for (int c = 1; c <= 100; ++c)
        wave += SinDeg(c) * 0.005f;
    EXPECT_NEAR(slow->segments[0].distance, wave, 1e-5f);

    auto flicker = Prim(38);
    flicker->segments[0].profile[0] = 9.0f;
    std::vector<int> alphas;
    for (int frame = 1; frame <= 12; ++frame)
    {
        flicker->OnProcess();
        alphas.push_back(flicker->segments[0].alpha);
    }
    EXPECT_EQ(alphas, (std::vector<int>{2, 4, 6, 8, 6, 4, 2, 0, -2, 0, 2, 4}));
}

TEST_F(TetherSparkHopTest, PetalsTurnWithThePlayersFacing)
{
    auto p = Prim(76, 4);
    p->segments[1].angle = 215;
    p->segments[2].param = 359;
    p->OnProcess();
    for (const SPrimSegment& s : p->segments)
    {
        EXPECT_EQ(s.angleStep, 0) << "no player: no turn";
        EXPECT_FLOAT_EQ(s.profile[0], -9.0f - 100.0f * 0.17f);
    }
    EXPECT_EQ(p->segments[2].param, 0);
    EXPECT_EQ(p->segments[0].angle2, static_cast<int>(SinDeg(1) * 20.0f + 20.0f));

    ASSERT_NE(Player(5, {}, 300.5f), nullptr);
    Run(*p, 89); // param 90: the swing peaks at 40
    EXPECT_EQ(p->segments[0].angleStep, 435);
    EXPECT_EQ(p->segments[1].angleStep, 345);
    EXPECT_EQ(p->segments[2].angleStep, 435);
    EXPECT_EQ(p->segments[3].angleStep, 345);
    EXPECT_EQ(p->segments[0].angle2, 40);
    EXPECT_EQ(p->segments[0].frameCounter, 90);
    EXPECT_EQ(p->position, launcher.position);
}

TEST_F(TetherSparkHopTest, AGlowRisesFadesByItsKindAndStepsItsTextures)
{
    struct Case
    {
        int8_t kind, flag;
        float startAlpha;
        std::vector<std::pair<int, float>> alphaAt; // (frame, alpha after it)
        std::vector<std::pair<int, int>> textureAt; // (frame, motionIndex after it)
    } cases[] = {
        {0, 0, 0.0f, {{49, 245.0f}, {100, 245.0f}, {101, 241.0f}, {162, 0.0f}}, {{32, 0}, {33, 1}, {120, 29}}},
        {1, 0, 0.0f, {{40, 200.0f}, {75, 200.0f}, {76, 194.0f}}, {{33, 1}}},
        {2, 0, 0.0f, {{29, 145.0f}, {30, 145.0f}, {31, 142.0f}}, {{36, 2}}},
        {5, 0, 0.0f, {{29, 145.0f}, {40, 145.0f}, {76, 139.0f}}, {{36, 2}}},
        {10, 0, 0.0f, {{25, 250.0f}, {26, 255.0f}, {100, 255.0f}, {101, 249.0f}},
         {{31, 0}, {32, 1}, {35, 1}, {36, 2}, {200, 15}}},
        {11, 0, 90.0f, {{1, 0.0f}}, {{32, 1}, {300, 15}}},
        {-1, 0, 0.0f, {{49, 245.0f}, {76, 239.0f}}, {{120, 0}}},
        {0, 10, 0.0f, {{30, 30.0f}, {100, 30.0f}, {101, 26.0f}}, {}},
        {5, 10, 0.0f, {{30, 30.0f}, {49, 30.0f}, {75, 30.0f}, {76, 27.0f}}, {}},
    };
    for (const Case& c : cases)
    {
        auto p = Prim(85);
        SPrimSegment& s = p->segments[0];
        s.pointDone[0] = static_cast<uint8_t>(c.kind);
        s.pointDone[1] = static_cast<uint8_t>(c.flag);
        s.corners[0] = Vec3f{1.0f, -5.0f, 2.0f};
        p->alpha = c.startAlpha;
        p->motionIndex = 0;
        size_t nextAlpha = 0;
        size_t nextTexture = 0;
        for (int frame = 1; frame <= 300; ++frame)
        {
            p->OnProcess();
            if (nextAlpha < c.alphaAt.size() && c.alphaAt[nextAlpha].first == frame)
            {
                EXPECT_FLOAT_EQ(p->alpha, c.alphaAt[nextAlpha++].second)
                    << "kind " << int{c.kind} << " flag " << int{c.flag} << " frame " << frame;
            }
            if (nextTexture < c.textureAt.size() && c.textureAt[nextTexture].first == frame)
            {
                EXPECT_EQ(p->motionIndex, c.textureAt[nextTexture++].second)
                    << "kind " << int{c.kind} << " frame " << frame;
            }
            ASSERT_GE(p->alpha, 0.0f);
        }
        // The glow rises a tenth a frame and the primitive is drawn at it.
        EXPECT_NEAR(s.corners[0].y, -35.0f, 1e-3f);
        EXPECT_EQ(s.corners[2], s.corners[0]);
        EXPECT_EQ(p->position, s.corners[0]);
    }
}

TEST_F(TetherSparkHopTest, AHopPeaksAtFrameFortyFiveAndLandsAtNinety)
{
    auto p = Prim(94);
    SPrimSegment& s = p->segments[0];
    s.distance = 1.0f;
    s.param = 0;
    s.corners[0].y = -7.0f; // the ground height
    s.corners[2] = Vec3f{0.0f, -7.0f, 0.0f};
    std::vector<float> heights;
    for (int frame = 1; frame <= 120; ++frame)
    {
        p->OnProcess();
        heights.push_back(s.corners[2].y);
    }
    EXPECT_FLOAT_EQ(heights[44], -57.0f);
    EXPECT_NEAR(heights[89], -7.0f, 1e-4f);
    for (float h : heights)
        EXPECT_GE(h, -57.0f);
    EXPECT_FLOAT_EQ(s.corners[2].x, 90.0f) << "it stays where it landed";
    EXPECT_EQ(s.alpha, 50 - 50) << "+2 to frame 25, -1 from frame 71";
}

TEST_F(TetherSparkHopTest, APointRunsOnceAlongAWaveAndReachesItsCapOnFrame147)
{
    auto p = Prim(109);
    SPrimSegment& s = p->segments[0];
    int capped = 0;
    for (int frame = 1; frame <= 200 && capped == 0; ++frame)
    {
        p->OnProcess();
        if (s.corners[1].x >= 359.0f)
            capped = frame;
    }
    EXPECT_EQ(capped, 147);
    EXPECT_NEAR(s.corners[2].x, 359.0f / 6.0f - 30.0f, 1e-4f);
    EXPECT_NEAR(s.corners[2].y, -20.0f * SinDeg(359) - 40.0f, 1e-4f);
    EXPECT_FLOAT_EQ(s.profile[13], 200.0f);
    Run(*p, 40); // to frame 187: 17 frames of -5
    EXPECT_FLOAT_EQ(s.profile[13], 115.0f);
    EXPECT_FLOAT_EQ(s.corners[1].x, 359.0f);
}

TEST_F(TetherSparkHopTest, SparksFlyOnPitchedHeadingsAndSlowAfterFrame25)
{
    auto p = Prim(115);
    SPrimSegment& s = p->segments[0];
    s.distance = 2.0f;
    s.profile[0] = 30.0f; // corner 2: level along yaw 30
    s.profile[2] = 0.0f;
    s.profile[4] = 123.0f; // corner 0: straight up
    s.profile[6] = 90.0f;
    s.profile[8] = 0.0f; // corner 3: up and ahead at 45
    s.profile[10] = 45.0f;
    s.profile[12] = s.profile[13] = s.profile[14] = 100.0f;
    p->OnProcess();
    EXPECT_FLOAT_EQ(s.corners[2].x, 2.0f * SinDeg(30));
    EXPECT_FLOAT_EQ(s.corners[2].z, 2.0f * CosDeg(30));
    EXPECT_FLOAT_EQ(s.corners[2].y, 0.0f);
    EXPECT_FLOAT_EQ(s.corners[0].y, -2.0f);
    EXPECT_NEAR(s.corners[0].x, 0.0f, 1e-6f);
    EXPECT_NEAR(s.corners[0].z, 0.0f, 1e-6f);
    EXPECT_FLOAT_EQ(s.corners[3].y, -2.0f * SinDeg(45));
    EXPECT_FLOAT_EQ(s.corners[3].z, 2.0f * CosDeg(45));
    Run(*p, 24);
    EXPECT_FLOAT_EQ(s.distance, 2.0f);
    EXPECT_FLOAT_EQ(s.profile[12], 100.0f);
    Run(*p, 1);
    EXPECT_FLOAT_EQ(s.distance, 1.8f);
    EXPECT_FLOAT_EQ(s.profile[12], 94.0f);
    Run(*p, 30);
    EXPECT_FLOAT_EQ(s.profile[14], 0.0f);
    EXPECT_EQ(p->position, launcher.position);
}

} // namespace
