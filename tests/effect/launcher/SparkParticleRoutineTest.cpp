#include "tests/effect/launcher/RoutineTest.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <vector>

namespace
{

class SparkParticleRoutineTest : public RoutineTest
{
protected:
    // How many primitives the effect launched on each frame that launched any, and the
    // frame it ended on (-1: it lived through `frames`).
    std::map<int, size_t> Launches(CVelEffect* effect, int frames, int* endedAt = nullptr)
    {
        std::map<int, size_t> launches;
        if (endedAt)
            *endedAt = -1;
        for (int frame = 0; frame < frames; ++frame)
        {
            const size_t before = effect->m_prims.size();
            const bool kept = effect->OnProcess();
            if (effect->m_prims.size() != before)
                launches[frame] = effect->m_prims.size() - before;
            if (!kept)
            {
                if (endedAt)
                    *endedAt = frame;
                break;
            }
        }
        return launches;
    }
};

TEST_F(SparkParticleRoutineTest, SchedulesOfTheSparks)
{
    std::map<int, size_t> seventy;
    for (int f = 0; f <= 250; f += 10)
        seventy[f] = 1;
    struct Case
    {
        int id;
        bool minEffect;
        int frames;
        std::map<int, size_t> launches;
        int endedAt;
    };
    const std::vector<Case> cases = {
        {180, true, 5, {{0, 5}}, -1},       // the sparks also with simplified effects
        {81, false, 45, {{0, 1}}, -1},      // a repeat count of 1: one band on frame 0
        {18, false, 5, {{0, 10}}, -1},
        {100, false, 10, {{0, 12}, {7, 12}}, -1},
        {72, false, 300, seventy, 250},
        {171, false, 11, {{0, 1}, {5, 1}, {10, 1}}, -1},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.id);
        Reset();
        rig.env.minEffect = c.minEffect;
        int endedAt = 0;
        EXPECT_EQ(Launches(Start(c.id, 1000), c.frames, &endedAt), c.launches);
        EXPECT_EQ(endedAt, c.endedAt);
    }
}

TEST_F(SparkParticleRoutineTest, DarkSparksAndTheFirstBurstBand)
{
    Reset();
    CVelEffect* dark = Start(180, 50);
    ASSERT_TRUE(Run(dark));
    const std::vector<CEffectPrim*> prims = Prims(dark);
    ASSERT_EQ(prims.size(), 5u);
    for (size_t i = 1; i < prims.size(); ++i)
    {
        EXPECT_EQ(prims[i]->red, 20);
        EXPECT_EQ(prims[i]->green, 20);
        EXPECT_EQ(prims[i]->blue, 20);
    }
    EXPECT_EQ(prims[0]->red, 255);

    Reset();
    CVelEffect* burst = Start(81, 50);
    ASSERT_TRUE(Run(burst));
    ASSERT_EQ(burst->m_prims.size(), 1u);
    EXPECT_FLOAT_EQ(burst->m_prims.front()->extentY, 11.0f);
    EXPECT_FLOAT_EQ(burst->m_prims.front()->extentX, 6.0f);
    EXPECT_EQ(burst->m_prims.front()->duration, 15);
}

TEST_F(SparkParticleRoutineTest, CirclingSparksShrinkAgainFromTheirKeyFrame)
{
    Reset();
    CVelEffect* effect = Start(72, 1000);
    ASSERT_TRUE(Run(effect));
    EXPECT_EQ(effect->m_duration, 500);
    const CEffectPrim* spark = effect->m_prims.front();
    EXPECT_EQ(spark->keyRadiusSpeed, 1);
    EXPECT_EQ(spark->keyTimes, std::vector<float>{95.0f});
    EXPECT_EQ(spark->keyValues, std::vector<float>{-0.15f});
    EXPECT_EQ(spark->keyValues2, std::vector<float>{0.0f});
    EXPECT_NEAR(std::hypot(spark->relPos.x, spark->relPos.z), 0.1f, 1e-5f);
    EXPECT_FLOAT_EQ(spark->relPos.y, -30.0f);
}

TEST_F(SparkParticleRoutineTest, SmokePuffsAreOneToFour)
{
    for (int seed = 1; seed <= 12; ++seed)
    {
        Reset();
        platform::Random::Seed(static_cast<uint32_t>(seed));
        CVelEffect* effect = Start(44, 60);
        ASSERT_TRUE(Run(effect));
        EXPECT_GE(effect->m_prims.size(), 1u);
        EXPECT_LE(effect->m_prims.size(), 4u);
        for (const CEffectPrim* puff : effect->m_prims)
        {
            EXPECT_FLOAT_EQ(puff->relPos.y, -9.0f);
            EXPECT_EQ(puff->duration, 60);
            EXPECT_EQ(puff->fadeOutFrame, 40);
        }
    }
}

TEST_F(SparkParticleRoutineTest, SnowFallsAroundThePlayerAboveTheGroundUntilItsLastFrames)
{
    Reset();
    rig.env.hasPlayer = true;
    rig.env.playerPosition = Vec3f{100.0f, 0.0f, 200.0f};
    rig.env.groundHeight = 12.0f;
    CVelEffect* effect = Start(162, 200);
    const std::map<int, size_t> launches = Launches(effect, 60);
    ASSERT_EQ(launches.size(), 40u); // frames 0 to 39
    EXPECT_EQ(launches.begin()->first, 0);
    EXPECT_EQ(launches.rbegin()->first, 39);
    EXPECT_EQ(launches.begin()->second, 2u);
    for (const CEffectPrim* flake : effect->m_prims)
    {
        EXPECT_EQ(flake->primId, 21);
        EXPECT_FLOAT_EQ(flake->basePos.x, 100.0f);
        EXPECT_FLOAT_EQ(flake->basePos.z, 200.0f);
        EXPECT_FLOAT_EQ(flake->relPos.y, 12.0f - 100.0f);
        const float out = std::hypot(flake->relPos.x, flake->relPos.z);
        EXPECT_GE(out, 0.99f);
        EXPECT_LE(out, 300.0f);
        EXPECT_EQ(flake->duration, 320);
    }
    EXPECT_FLOAT_EQ(effect->position.x, 100.0f);

    // Without a player the snow skips its frames.
    Reset();
    rig.env.hasPlayer = false;
    CVelEffect* lone = Start(162, 1000);
    EXPECT_TRUE(Launches(lone, 3).empty());
}

} // namespace
