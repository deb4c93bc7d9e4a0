#include "effect/primitive/CEffectPrim.h"
#include "foundation/math/DegreeTables.h"
#include "game/mode/CFramePacer.h"
#include "platform/text/Random.h"
#include "tests/effect/EffectTestEnvironment.h"
#include "tests/effect/primitive/FakePrimLauncher.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace
{

class DriftingParticleLayerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_savedTicks = g_frameTickCount;
        g_frameTickCount = 1;
        platform::Random::Seed(7);
        launcher.position = Vec3f{100.0f, -3.0f, 200.0f};
    }
    void TearDown() override { g_frameTickCount = m_savedTicks; }

    std::unique_ptr<CEffectPrim> Field(int id, int kind)
    {
        std::unique_ptr<CEffectPrim> p(launcher.Launch(id));
        p->duration = 100000;
        p->segments[0].state = 1;
        if (id == 29)
            p->segments[0].pointDone[0] = static_cast<uint8_t>(kind);
        else
            p->segments[0].profile[7] = static_cast<float>(kind);
        return p;
    }

    FakeEffectEnvironment env;
    FakePrimLauncher launcher;

private:
    int m_savedTicks = 0;
};

TEST_F(DriftingParticleLayerTest, AWanderingAngleWalksToItsTargetAndDrawsANewOneOnTheFarSide)
{
    struct Case
    {
        float current, target, up, down;
        float currentAfter;
        float targetLow, targetHigh; // the new target's range, both ends inside
    } cases[] = {
        {10.0f, 50.0f, 3.0f, 2.0f, 13.0f, 50.0f, 50.0f},   // on its way up
        {49.0f, 50.0f, 3.0f, 2.0f, 52.0f, 0.0f, 51.0f},    // passed upward: a target below
        {358.0f, 359.0f, 3.0f, 2.0f, 359.0f, 359.0f, 359.0f}, // held at 359, not past
        {80.0f, 10.0f, 3.0f, 2.0f, 78.0f, 10.0f, 10.0f},   // on its way down
        {11.0f, 10.0f, 1.0f, 1.0f, 10.0f, 350.0f, 358.0f}, // reached downward: above it
        {0.0f, 0.0f, 1.0f, 1.0f, 0.0f, 359.0f, 359.0f},    // at 0: the target is 359
        {1.0f, 5.0f, 1.0f, 1.0f, 2.0f, 5.0f, 5.0f},
        {0.5f, 0.2f, 3.0f, 2.0f, 0.0f, 359.0f, 359.0f},    // below 0 is held at 0
    };
    for (const Case& c : cases)
    {
        float current = c.current;
        float target = c.target;
        CEffectPrim::WanderAngle(current, target, c.up, c.down);
        EXPECT_FLOAT_EQ(current, c.currentAfter) << c.current << " -> " << c.target;
        EXPECT_GE(target, c.targetLow) << c.current << " -> " << c.target;
        EXPECT_LE(target, c.targetHigh) << c.current << " -> " << c.target;
        EXPECT_EQ(target, std::floor(target)) << "targets are whole degrees";
    }
}

TEST_F(DriftingParticleLayerTest, FallingFlakesStartAgainFromFortyAboveOnceTheyPassTheGround)
{
    for (const int kind : {16, 14})
    {
        auto p = Field(29, kind);
        SPrimSegment& s = p->segments[0];
        s.distance = 3.0f;
        for (Vec3f& corner : s.corners)
            corner = Vec3f{4.0f, -40.0f, 6.0f};
        int restarts = 0;
        for (int frame = 0; frame < 60; ++frame)
        {
            const float before = s.corners[2].y;
            p->OnProcess();
            for (const Vec3f& corner : s.corners)
            {
                if (before > 0.0f)
                {
                    // Started again at -40 and fell one step.
                    EXPECT_FLOAT_EQ(corner.y, -37.0f) << kind << " frame " << frame;
                    if (kind == 16)
                    {
                        EXPECT_EQ(corner.z, 0.0f);
                        EXPECT_GE(corner.x, -17.0f);
                        EXPECT_LE(corner.x, 17.0f);
                        EXPECT_EQ(corner.x, std::floor(corner.x));
                    }
                    else
                    {
                        EXPECT_EQ(corner.x, 0.0f);
                        EXPECT_EQ(corner.z, 0.0f);
                    }
                }
                else
                    EXPECT_FLOAT_EQ(corner.y, before + 3.0f) << kind << " frame " << frame;
            }
            if (before > 0.0f)
                ++restarts;
        }
        // 14 steps of 3 from -40 pass 0; every 14th frame starts again.
        EXPECT_EQ(restarts, 4) << kind;
        // Straight flakes never sway.
        if (kind == 16)
        {
            EXPECT_EQ(s.corners[1].z, 0.0f);
        }
    }
}

TEST_F(DriftingParticleLayerTest, SpreadingParticlesStayOnTheGroundAndComeBackTwentyFourFramesAfterStrayingPastTen)
{
    auto p = Field(29, 15);
    SPrimSegment& s = p->segments[0];
    s.distance = 5.0f;
    s.corners[2] = Vec3f{50.0f, -2.0f, 0.0f}; // particle A, far out already
    s.corners[0] = Vec3f{1.0f, -2.0f, 1.0f};  // particle B, near the centre
    for (int frame = 1; frame <= 23; ++frame)
    {
        p->OnProcess();
        EXPECT_NE(s.corners[2].x, 0.0f) << frame;
    }
    EXPECT_EQ(s.pointDone[1], 115);
    EXPECT_EQ(s.pointDone[2], 0) << "B has not strayed";
    p->OnProcess();
    EXPECT_EQ(s.corners[2].x, 0.0f);
    EXPECT_EQ(s.corners[2].z, 0.0f);
    EXPECT_EQ(s.pointDone[1], 0);
    EXPECT_FLOAT_EQ(s.corners[2].y, -2.0f);
    EXPECT_FLOAT_EQ(s.corners[0].y, -2.0f);
}

TEST_F(DriftingParticleLayerTest, RisingParticlesStartAgainBelowOncePastTheirCeiling)
{
    struct Case
    {
        int kind;
        int corner; // 2 is particle A, 0 is B
        float y;
        bool restarts;
    } cases[] = {
        {11, 2, -50.5f, true}, {11, 2, -45.0f, false}, {11, 0, -30.5f, true},
        {0, 2, -30.5f, true},  {7, 3, -29.5f, false},  {7, 1, -31.0f, true},
    };
    for (const Case& c : cases)
    {
        auto p = Field(29, c.kind);
        SPrimSegment& s = p->segments[0];
        s.distance = 2.0f;
        for (Vec3f& corner : s.corners)
            corner = Vec3f{0.0f, -10.0f, 0.0f};
        s.corners[c.corner] = Vec3f{20.0f, c.y, 20.0f};
        p->OnProcess();
        const Vec3f& q = s.corners[c.corner];
        if (!c.restarts)
        {
            EXPECT_FLOAT_EQ(q.y, c.y - 2.0f) << c.kind << " corner " << c.corner;
            EXPECT_NEAR(q.x, 20.0f, 0.16f);
            continue;
        }
        EXPECT_GE(q.y, -2.0f) << c.kind << " corner " << c.corner;
        EXPECT_LE(q.y, 97.0f) << c.kind << " corner " << c.corner;
        EXPECT_EQ(q.y, std::floor(q.y));
        if (c.kind == 11)
        {
            EXPECT_GE(q.x, -8.0f);
            EXPECT_LE(q.x, 6.0f);
        }
        else
        {
            EXPECT_EQ(q.x, 0.0f);
            EXPECT_EQ(q.z, 0.0f);
        }
    }
}

TEST_F(DriftingParticleLayerTest, LayersFadeInByKindWhileYoung)
{
    struct Case
    {
        int kind;
        int limit; // the first counter without a fade-in step
        int step;
    } cases[] = {{2, 80, 2}, {5, 80, 2}, {3, 170, 1}, {11, 70, 1}, {14, 70, 1}, {7, 80, 3}, {4, 80, 3}};
    for (const Case& c : cases)
        for (const int counter : {0, c.limit - 2, c.limit - 1})
        {
            auto p = Field(33, c.kind);
            SPrimSegment& s = p->segments[0];
            s.angleStep = 1000; // a long life: no fade-out
            s.frameCounter = counter;
            s.alpha = 20;
            p->OnProcess();
            EXPECT_EQ(s.alpha, counter + 1 < c.limit ? 20 + c.step : 20) << c.kind << " at " << counter;
            EXPECT_EQ(s.frameCounter, counter + 1);
        }

    // Kind 0 fades in only while the primitive stands below its reference height.
    for (const float reference : {-2.0f, -4.0f})
    {
        auto p = Field(33, 0);
        SPrimSegment& s = p->segments[0];
        s.angleStep = 1000;
        s.profile[6] = reference;
        p->OnProcess();
        EXPECT_EQ(s.alpha, reference > launcher.position.y ? 2 : 0) << reference;
    }
}

TEST_F(DriftingParticleLayerTest, ParticlesComeBackAroundThePrimitiveAndTheWideFieldSpreadsThemTwiceAsFar)
{
    for (const char* map : {"prt_fild01.rsw", "ecl_fild01.rsw"})
    {
        env.worldName = map;
        const float reach = std::string(map) == "ecl_fild01.rsw" ? 424.0f : 224.0f;
        auto p = Field(33, 7);
        SPrimSegment& s = p->segments[0];
        float farthest = 0.0f;
        bool negative = false;
        bool positive = false;
        for (int respawn = 0; respawn < 400; ++respawn)
        {
            s.frameCounter = 200; // past its life and its fade-in
            s.angleStep = 10;
            s.alpha = 1;
            p->OnProcess();
            ASSERT_EQ(s.alpha, 0);
            ASSERT_EQ(s.frameCounter, 0);
            for (const float offset : {s.corners[0].x - 100.0f, s.corners[0].z - 200.0f})
            {
                // One drift step of at most 0.05 follows the respawn.
                EXPECT_GE(std::fabs(offset), 25.0f - 0.051f) << map;
                EXPECT_LE(std::fabs(offset), reach + 0.051f) << map;
                farthest = std::max(farthest, std::fabs(offset));
                (offset < 0.0f ? negative : positive) = true;
            }
        }
        EXPECT_GT(farthest, reach - 60.0f) << map;
        EXPECT_TRUE(negative && positive) << map;
    }
}

TEST_F(DriftingParticleLayerTest, RespawnsTakeTheirPlaceByKind)
{
    env.groundHeight = -7.0f;
    struct Case
    {
        int kind;
        float reference; // element 6
        int counterAfter;
    } cases[] = {{0, -5.0f, 300}, {0, -1.0f, 0}, {2, 0.0f, 0}, {5, 0.0f, 0}, {3, 0.0f, 0}};
    for (const Case& c : cases)
    {
        auto p = Field(33, c.kind);
        SPrimSegment& s = p->segments[0];
        s.profile[6] = c.reference;
        s.frameCounter = 200;
        s.angleStep = 10;
        s.alpha = 1;
        s.corners[0].y = 55.0f;
        p->OnProcess();
        EXPECT_EQ(s.frameCounter, c.counterAfter) << c.kind << " " << c.reference;
        for (const float offset : {s.corners[0].x - 100.0f, s.corners[0].z - 200.0f})
        {
            EXPECT_GE(offset, -150.1f) << c.kind;
            EXPECT_LE(offset, 149.1f) << c.kind;
        }
        if (c.kind == 3)
        {
            // On the ground, 20 to 24 above it.
            EXPECT_GE(s.corners[0].y, -31.0f);
            EXPECT_LE(s.corners[0].y, -27.0f);
        }
        else
            EXPECT_FLOAT_EQ(s.corners[0].y, 55.0f) << c.kind;
    }
}

TEST_F(DriftingParticleLayerTest, TheDriftIsTheSineOfTheWanderingAnglesScaledByKind)
{
    struct Case
    {
        int kind;
        float dx, dz; // per unit of sine
        bool forwardOnly;
    } cases[] = {{3, 0.015f, 0.015f, false}, {4, 0.2f, 0.05f, true}, {5, 0.035f, 0.035f, false},
                 {7, 0.05f, 0.05f, false}};
    for (const Case& c : cases)
    {
        auto p = Field(33, c.kind);
        SPrimSegment& s = p->segments[0];
        s.angleStep = 1000;
        // Both angles at 271 walking down to 200: 270 after the step.
        s.profile[0] = 271.0f;
        s.profile[1] = 200.0f;
        s.profile[2] = 91.0f;
        s.profile[3] = 200.0f; // walking up: 92
        p->OnProcess();
        const float sx = SinDeg(270);
        const float sz = SinDeg(92);
        EXPECT_FLOAT_EQ(s.profile[0], 270.0f);
        EXPECT_FLOAT_EQ(s.profile[2], 92.0f);
        EXPECT_NEAR(s.corners[0].x, c.dx * (c.forwardOnly ? std::fabs(sx) : sx), 1e-6f) << c.kind;
        EXPECT_NEAR(s.corners[0].z, c.dz * sz, 1e-6f) << c.kind;
    }
}

TEST_F(DriftingParticleLayerTest, AnimatedLayersCountTheirFramesAndHighKindsOnlySpin)
{
    auto p = Field(33, 2);
    SPrimSegment& s = p->segments[0];
    s.angleStep = 10000;
    s.pointDone[2] = 23; // mode3: count animation frames
    for (int frame = 1; frame <= 14 * 7; ++frame)
    {
        p->OnProcess();
        ASSERT_LE(s.pointDone[0], 5);
        if (frame == 14)
        {
            EXPECT_EQ(s.pointDone[0], 1);
        }
    }
    EXPECT_EQ(s.pointDone[0], 1) << "0..5 then back to 0 and on";

    auto still = Field(33, 99);
    SPrimSegment& t = still->segments[0];
    t.size() = 358.0f;
    t.alpha = 30;
    t.corners[0] = Vec3f{1.0f, 2.0f, 3.0f};
    still->OnProcess();
    still->OnProcess();
    EXPECT_FLOAT_EQ(t.size(), 0.0f);
    EXPECT_EQ(t.frameCounter, 0);
    EXPECT_EQ(t.alpha, 30);
    EXPECT_FLOAT_EQ(t.corners[0].x, 1.0f);
    EXPECT_FLOAT_EQ(t.corners[0].z, 3.0f);

    // Layers that are off do not move at all.
    auto off = Field(33, 2);
    off->segments[0].state = 0;
    off->OnProcess();
    EXPECT_EQ(off->segments[0].frameCounter, 0);
    EXPECT_FLOAT_EQ(off->segments[0].size(), 0.0f);
}

TEST_F(DriftingParticleLayerTest, BothFaceTheCameraAndStandOnTheLauncher)
{
    env.longitude = 40.0f;
    env.latitude = 60.0f;
    for (const int id : {29, 33})
    {
        auto p = Field(id, 7);
        p->OnProcess();
        EXPECT_EQ(p->segments[0].angle, 320) << id;
        EXPECT_EQ(p->segments[1].angle, 30) << id;
        EXPECT_FLOAT_EQ(p->position.x, 100.0f) << id;
        EXPECT_FLOAT_EQ(p->position.z, 200.0f) << id;
    }
}

} // namespace
