#include "effect/primitive/CEffectPrim.h"
#include "foundation/math/DegreeTables.h"
#include "game/mode/CFramePacer.h"
#include "tests/effect/EffectTestEnvironment.h"
#include "tests/effect/primitive/FakePrimLauncher.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace
{

class DirectedMotionPrimTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_savedTicks = g_frameTickCount;
        g_frameTickCount = 1;
        launcher.duration = 100000;
        launcher.position = Vec3f{5.0f, -2.0f, 7.0f};
    }
    void TearDown() override { g_frameTickCount = m_savedTicks; }

    std::unique_ptr<CEffectPrim> Prim(int id, int duration = 1000)
    {
        std::unique_ptr<CEffectPrim> p(launcher.Launch(id));
        p->duration = duration;
        return p;
    }
    static void Run(CEffectPrim& p, int frames)
    {
        for (int i = 0; i < frames; ++i)
            p.OnProcess();
    }
    static void ExpectAt(const Vec3f& v, float x, float y, float z, const char* what)
    {
        EXPECT_NEAR(v.x, x, 1e-4f) << what;
        EXPECT_NEAR(v.y, y, 1e-4f) << what;
        EXPECT_NEAR(v.z, z, 1e-4f) << what;
    }

    FakeEffectEnvironment env;
    FakePrimLauncher launcher;

private:
    int m_savedTicks = 0;
};

TEST_F(DirectedMotionPrimTest, CylindersRiseAlongTheirAxisAndId13TurnsTwiceAsFastAs18)
{
    for (const int id : {13, 18})
    {
        auto p = Prim(id);
        p->angleSpeed = 10.0f;
        p->scale = 2.0f;
        p->sizeSpeed = 30.0f;
        Run(*p, 3);
        EXPECT_FLOAT_EQ(p->angle, id == 13 ? 60.0f : 30.0f) << id;
        // Each frame's move is along the axis the heading had before its second turn.
        float x = 0.0f, y = 0.0f, z = 0.0f;
        for (int frame = 1; frame <= 3; ++frame)
        {
            const int heading = id == 13 ? 20 * frame - 10 : 10 * (frame - 1);
            Matrix m;
            m.MakeRotateX(0.0f);
            m.AppendRotateY(DegToRad(heading));
            const Vec3f step = m.TransformPoint(Vec3f{0.0f, -2.0f, 0.0f});
            x += step.x;
            y += step.y;
            z += step.z;
        }
        EXPECT_NEAR(y, -6.0f, 1e-4f);
        ExpectAt(p->position, 5.0f + x, -2.0f + y, 7.0f + z, id == 13 ? "13" : "18");
        // The height grows by 30 a frame and is held at 100.
        EXPECT_FLOAT_EQ(p->size, 90.0f) << id;
        p->OnProcess();
        EXPECT_FLOAT_EQ(p->size, 100.0f) << id;
    }
}

TEST_F(DirectedMotionPrimTest, WithFlag0x1ACylindersTopRadiusFallsToNothingFromItsFadeOutFrame)
{
    for (const int id : {13, 18})
        for (const bool flagged : {false, true})
        {
            auto p = Prim(id, 40);
            p->flags = flagged ? 0x1 : 0;
            p->fadeOutFrame = 10;
            p->extentY = 31.0f;
            p->extentYSpeed = 0.0f;
            float last = p->extentY;
            for (int frame = 0; frame <= 40; ++frame)
            {
                // The last frame (40) runs and then ends the primitive.
                ASSERT_EQ(p->OnProcess(), frame < 40) << frame;
                if (flagged && frame > 10)
                {
                    // 31 over the 31 frames from 10 to 40 inclusive: one a frame.
                    EXPECT_NEAR(last - p->extentY, 1.0f, 1e-4f) << id << " frame " << frame;
                }
                last = p->extentY;
            }
            EXPECT_NEAR(p->extentY, flagged ? 1.0f : 31.0f, 1e-3f) << id << " " << flagged;
        }
}

TEST_F(DirectedMotionPrimTest, TheProjectileGrowsItsRadiusAndTakesItsSwitchedSpeed)
{
    struct Case
    {
        uint32_t flags;
        float height;
    } cases[] = {{0, 1.5f}, {0x1, 2.5f + 0.5f}};
    for (const Case& c : cases)
    {
        auto p = Prim(12);
        p->flags = c.flags;
        p->switchFrame = 1;
        p->switchScale = 2.0f;
        p->switchScaleSpeed = 0.5f;
        p->radiusSpeed = 0.5f;
        p->extentX = 1.0f;
        p->extentXSpeed = 0.25f;
        p->scale = 3.0f;
        p->tilt = 0.0f;
        p->angle = 0.0f;
        // Frame 0: radius 0.5; frame 1: the switch gives speed 2.5, radius 3.0.
        Run(*p, 2);
        EXPECT_FLOAT_EQ(p->radiusAccel, 0.5f);
        EXPECT_FLOAT_EQ(p->radiusSpeed, 2.5f);
        EXPECT_FLOAT_EQ(p->radius, 3.0f);
        EXPECT_FLOAT_EQ(p->extentX, 1.5f);
        EXPECT_FLOAT_EQ(p->height, c.height) << c.flags;
        // Forward along z at 3 a frame.
        ExpectAt(p->position, 5.0f, -2.0f, 7.0f + 6.0f, "projectile");
    }
}

TEST_F(DirectedMotionPrimTest, AStraightFlightStopsAndWithFlag0x2KeepsItsLookAndChangesSpeedLate)
{
    for (const uint32_t flags : {0x1u, 0x3u})
    {
        auto p = Prim(9, 50);
        p->flags = flags;
        p->stopFrame = 2;
        p->scale = 1.0f;
        p->scaleSpeed = 1.0f;
        p->alpha = 200.0f;
        p->alphaSpeed = -10.0f;
        p->argb = 0x80123456u;
        p->switchVelocity = Vec3f{0.0f, 4.0f, 0.0f};
        p->switchAccel = Vec3f{0.0f, -0.5f, 0.0f};
        // Frames 0, 1, 2 move 2, 3, 4; then it stands.
        Run(*p, 5);
        ExpectAt(p->position, 5.0f, -2.0f, 7.0f + 9.0f, "flight");
        EXPECT_FLOAT_EQ(p->scale, 0.0f);
        if (flags & 0x2)
        {
            EXPECT_FLOAT_EQ(p->alpha, 200.0f);
            EXPECT_EQ(p->argb, 0x80123456u);
        }
        else
            EXPECT_FLOAT_EQ(p->alpha, 150.0f);
        // At duration - 30 (frame 20) the late speed comes, with the flag only.
        Run(*p, 16);
        EXPECT_FLOAT_EQ(p->scale, flags & 0x2 ? 4.0f : 0.0f) << flags;
        EXPECT_FLOAT_EQ(p->scaleSpeed, flags & 0x2 ? -0.5f : 0.0f) << flags;
    }
}

TEST_F(DirectedMotionPrimTest, ThePulsingFlightAlternatesItsSpeedUntilFrame550)
{
    struct Case
    {
        int frame;
        float scale; // after the frame
    } cases[] = {{2, 0.52f},   {5, 1.19f},   {3, 7.25f},   {8, 0.52f},
                 {549, 7.25f}, {550, 0.52f}, {551, 7.25f}, {554, 7.25f}};
    for (const Case& c : cases)
    {
        auto p = Prim(117, 1000);
        p->frameCounter = c.frame;
        p->switchScale = 0.5f;
        p->switchScaleSpeed = 0.02f;
        p->scale = 7.0f;
        p->scaleSpeed = 0.25f;
        p->OnProcess();
        EXPECT_FLOAT_EQ(p->scale, c.scale) << c.frame;
        EXPECT_NEAR(p->position.z, 7.0f + c.scale, 1e-5f) << c.frame;
    }
}

TEST_F(DirectedMotionPrimTest, TheBandWindsUpAroundTheLauncherAndLeavesThePositionAlone)
{
    for (const int id : {10, 11})
    {
        auto p = Prim(id);
        p->position = Vec3f{-1.0f, -1.0f, -1.0f};
        p->angle = 90.0f;
        p->angleSpeed = 90.0f;
        p->radius = 10.0f;
        p->sizeSpeed = -3.0f;
        p->height = 4.0f;
        p->OnProcess();
        ExpectAt(p->corners[0], 15.0f, -2.0f, 7.0f, "corner 0");
        ExpectAt(p->corners[1], 5.0f, -5.0f, 17.0f, "corner 1");
        ExpectAt(p->corners[2], 15.0f, -6.0f, 7.0f, "corner 2");
        ExpectAt(p->corners[3], 5.0f, -9.0f, 17.0f, "corner 3");
        ExpectAt(p->position, -1.0f, -1.0f, -1.0f, "position");
        // The next piece starts where this one ended.
        p->OnProcess();
        ExpectAt(p->corners[0], 5.0f, -5.0f, 17.0f, "next corner 0");
        ExpectAt(p->corners[1], -5.0f, -8.0f, 7.0f, "next corner 1");
    }
}

TEST_F(DirectedMotionPrimTest, TheOrbitClimbsAtItsRadiusAndTakesItsRadiusKeys)
{
    auto p = Prim(7);
    p->riseSpeed = -1.0f;
    p->angleSpeed = 30.0f;
    p->keyRadiusSpeed = 1;
    p->keyTimes = {0.0f, 2.0f};
    p->keyValues = {1.0f, 2.0f};
    p->keyValues2 = {0.5f, 0.0f};
    // Radius: 0, then 1.5 (speed 1 + 0.5), 3.5 (2.0, then keyed 2 and 0), 5.5.
    Run(*p, 4);
    EXPECT_FLOAT_EQ(p->radius, 5.5f);
    EXPECT_FLOAT_EQ(p->radiusSpeed, 2.0f);
    EXPECT_FLOAT_EQ(p->angle, 120.0f);
    const Vec3f centre{5.0f, -2.0f - 4.0f, 7.0f};
    const Vec3f off = p->position - centre;
    EXPECT_NEAR(off.y, 0.0f, 1e-4f);
    EXPECT_NEAR(std::sqrt(off.x * off.x + off.z * off.z), 5.5f, 1e-4f);

    // A key list left empty is skipped.
    auto bare = Prim(7);
    bare->keyRadiusSpeed = 1;
    bare->radiusSpeed = 1.0f;
    Run(*bare, 3);
    EXPECT_FLOAT_EQ(bare->radius, 3.0f);
}

TEST_F(DirectedMotionPrimTest, AnOrbitEndsWhenItsSpriteHasPlayedOnceButTheBackwardFlightGoesOn)
{
    for (const int id : {7, 8})
    {
        auto p = Prim(id);
        p->loopFrames = 0;
        p->frameInterval = 1;
        EXPECT_EQ(p->OnProcess(), id == 8) << id;
    }
}

TEST_F(DirectedMotionPrimTest, TheBackwardFlightCirclesItsAxisWhileItFlies)
{
    auto p = Prim(8);
    p->scale = 3.0f;
    p->riseSpeed = 1.0f;
    p->tiltSpeed = 2.0f;
    p->auxPos = Vec3f{0.0f, 1.0f, 0.0f};
    p->spin = 0.0f;
    Run(*p, 2);
    // Back by (3 - 1) a frame; out along x by the tilt, 2 then 4.
    ExpectAt(p->position, 5.0f + 4.0f, -2.0f, 7.0f - 4.0f, "backward flight");
    ExpectAt(p->destPos, 4.0f, 0.0f, 0.0f, "circle point");
}

TEST_F(DirectedMotionPrimTest, TheSinkingPointAndTheOrbitPointFollowTheirOwnRules)
{
    auto sink = Prim(20);
    sink->position = Vec3f{1.0f, 2.0f, 3.0f};
    Run(*sink, 3);
    ExpectAt(sink->position, 1.0f, 17.0f, 3.0f, "sinking, not following");

    auto orbit = Prim(14);
    orbit->relPos = Vec3f{0.0f, -5.0f, 0.0f};
    orbit->radiusAccel = 1.0f;
    orbit->angleSpeed = 15.0f;
    Run(*orbit, 3);
    ExpectAt(orbit->position, 5.0f, -7.0f, 7.0f, "on the launcher");
    EXPECT_FLOAT_EQ(orbit->radius, 6.0f);
    EXPECT_FLOAT_EQ(orbit->angle, 45.0f);
}

} // namespace
