#include "effect/primitive/CEffectPrim.h"
#include "game/mode/CFramePacer.h"
#include "platform/text/Random.h"
#include "tests/effect/EffectTestEnvironment.h"
#include "tests/effect/primitive/FakePrimLauncher.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace
{

class FlagParticleTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_savedTicks = g_frameTickCount;
        g_frameTickCount = 1;
        launcher.duration = 100000;
        launcher.position = Vec3f{5.0f, -2.0f, 7.0f};
        launcher.targetPos = Vec3f{500.0f, 0.0f, 500.0f};
    }
    void TearDown() override { g_frameTickCount = m_savedTicks; }

    std::unique_ptr<CEffectPrim> Prim(int id, uint32_t flags = 0, int duration = 1000)
    {
        std::unique_ptr<CEffectPrim> p(launcher.Launch(id));
        p->duration = duration;
        p->flags = flags;
        return p;
    }

    FakeEffectEnvironment env;
    FakePrimLauncher launcher;

private:
    int m_savedTicks = 0;
};

TEST_F(FlagParticleTest, SwitchValuesApplyUnlessUnsetAndOnlyTheFollowedParticleForgetsThem)
{
    for (const int id : {15, 16, 22})
    {
        auto p = Prim(id, 0x100); // vector mode: the velocity stays as switched
        p->switchFrame = 0;
        p->switchScale = 0.0f; // 0 is a value
        p->scale = 4.0f;
        p->widthSpeed = 2.0f; // its switch value is unset
        p->switchVelocity = Vec3f{0.0f, 0.0f, 1.5f};
        p->switchAccel = Vec3f{0.5f, CEffectPrim::kUnset, 0.0f};
        p->OnProcess();
        EXPECT_FLOAT_EQ(p->scale, 0.0f) << id;
        EXPECT_FLOAT_EQ(p->widthSpeed, 2.0f) << id;
        const bool followed = id != 22;
        // Id 22 takes the acceleration too, and it counts from this frame.
        EXPECT_FLOAT_EQ(p->accel.x, followed ? 0.0f : 0.5f) << id;
        EXPECT_FLOAT_EQ(p->velocity.z, 1.5f) << id;
        EXPECT_FLOAT_EQ(p->switchScale, followed ? CEffectPrim::kUnset : 0.0f) << id;
        EXPECT_FLOAT_EQ(p->switchVelocity.z, followed ? CEffectPrim::kUnset : 1.5f) << id;
        EXPECT_FLOAT_EQ(p->switchAccel.x, followed ? CEffectPrim::kUnset : 0.5f) << id;
        // Id 22 stands on the launcher's place at the launch plus relPos, and its x speed
        // grows by 0.5 a frame from the switch frame on (0.5, then 1.0); 15 and 16 follow.
        launcher.position = Vec3f{50.0f, -2.0f, 7.0f};
        p->OnProcess();
        EXPECT_FLOAT_EQ(p->position.x, followed ? 50.0f : 5.0f + 0.5f + 1.0f) << id;
        launcher.position = Vec3f{5.0f, -2.0f, 7.0f};
    }
}

TEST_F(FlagParticleTest, AHomingParticleAtItsTargetFreezesOrEndsByItsId)
{
    struct Case
    {
        int id;
        uint32_t flags;
        bool ends;
    } cases[] = {{15, 0x400, false}, {16, 0x400, false}, {22, 0x400, true}, {5, 0x100, true}, {5, 0, false}};
    for (const Case& c : cases)
    {
        launcher.targetPos = Vec3f{6.0f, 0.0f, 8.0f}; // 1.4 from where the particle stands
        auto p = Prim(c.id, c.flags, 10);
        p->sizeSpeed = 1.0f;
        p->alphaSpeed = -5.0f;
        p->scale = 0.5f;
        p->loopFrames = 1;
        EXPECT_EQ(p->OnProcess(), !c.ends) << c.id;
        if (c.ends || c.flags == 0)
            continue;
        // Frozen: nothing changes until the duration ends it.
        const Vec3f at = p->position;
        for (int frame = 1; frame <= 9; ++frame)
            ASSERT_TRUE(p->OnProcess()) << c.id;
        EXPECT_FALSE(p->OnProcess()) << c.id;
        EXPECT_EQ(p->position, at) << c.id;
        EXPECT_FLOAT_EQ(p->size, 0.0f) << c.id;
        EXPECT_FLOAT_EQ(p->alpha, 254.0f) << c.id;
    }
}

TEST_F(FlagParticleTest, AParticleThatReachesTheGroundLives25FramesMoreAndTellsItsLauncher)
{
    env.groundHeight = 0.0f;
    auto p = Prim(15, 0x4 | 0x100, 200);
    p->velocity = Vec3f{0.0f, 1.0f, 0.0f}; // falls one unit a frame from y = -2
    p->scale = 2.0f;
    for (int frame = 0; frame < 2; ++frame)
        ASSERT_TRUE(p->OnProcess());
    EXPECT_EQ(launcher.stepCounter, 0);
    ASSERT_TRUE(p->OnProcess()); // y = 1, below the ground
    EXPECT_EQ(launcher.stepCounter, 1);
    EXPECT_EQ(p->flags & 0x4, 0u);
    EXPECT_FLOAT_EQ(p->scale, 0.0f);
    int more = 0;
    launcher.stepCounter = 0;
    while (p->OnProcess())
        ++more;
    EXPECT_EQ(more, 24);                // the 25th frame after the landing ends it
    EXPECT_EQ(launcher.stepCounter, 0); // the test ran once
}

TEST_F(FlagParticleTest, ACoinBouncesOnlyWhileFallingWithTwoThirdsOfItsSpeedAndAClink)
{
    env.groundHeight = 0.0f;
    env.hasPlayer = true;
    env.playerPosition = Vec3f{1.0f, 0.0f, 2.0f};
    auto p = Prim(6);
    p->auxFlag = 1;
    p->riseSpeed = 3.0f;
    platform::Random::Seed(11);
    ASSERT_TRUE(p->OnProcess()); // y = -2 + 3 = 1, under the ground: bounce
    EXPECT_FLOAT_EQ(p->riseSpeed, -2.0f);
    platform::Random::Seed(11);
    const std::string clink = "effect\\EF_Coin" + std::to_string(1 + platform::Random::Next() % 3) + ".wav";
    ASSERT_EQ(env.sounds.size(), 1u);
    EXPECT_EQ(env.sounds[0].name, clink);
    EXPECT_FLOAT_EQ(env.sounds[0].x, 4.0f);
    EXPECT_FLOAT_EQ(env.sounds[0].y, 0.0f);
    EXPECT_FLOAT_EQ(env.sounds[0].z, 5.0f);

    // Rising through the ground is no bounce.
    p->OnProcess();
    EXPECT_FLOAT_EQ(p->riseSpeed, -2.0f);
    EXPECT_EQ(env.sounds.size(), 1u);

    // A coin without the sound mark bounces quietly.
    auto quiet = Prim(6);
    quiet->riseSpeed = 4.5f;
    quiet->OnProcess();
    EXPECT_FLOAT_EQ(quiet->riseSpeed, -3.0f);
    EXPECT_EQ(env.sounds.size(), 1u);
}

TEST_F(FlagParticleTest, ColoursCycleWithAHoldAt254OrWrapRedAndClampTheOthers)
{
    struct Case
    {
        uint32_t flags;
        int r, g, b;
        int rs, gs, bs;
        int limit, frames;
        int er, eg, eb;
    } cases[] = {
        {0x800, 254, 10, 10, 1, 1, 1, 0, 1, 0, 11, 11},      // no hold period: wraps at once
        {0x800, 254, 10, 10, 1, 1, 1, 2, 1, 254, 10, 10},    // held on the first frame
        {0x800, 254, 10, 10, 1, 1, 1, 2, 2, 0, 11, 11},      // moves on the second
        {0x800, 100, 10, 10, -150, 0, 0, 0, 1, 254, 10, 10}, // below 0 wraps to 254
        {0, 255, 250, 5, 1, 10, -10, 0, 1, 0, 255, 0},       // red wraps, the others clamp
        {0, 0, 0, 0, -1, 0, 0, 0, 1, 255, 0, 0},
    };
    for (const Case& c : cases)
    {
        auto p = Prim(16, c.flags);
        p->red = c.r;
        p->green = c.g;
        p->blue = c.b;
        p->redSpeed = c.rs;
        p->greenSpeed = c.gs;
        p->blueSpeed = c.bs;
        p->cycleLimit = c.limit;
        for (int frame = 0; frame < c.frames; ++frame)
            p->OnProcess();
        EXPECT_EQ(p->red, c.er) << c.flags << " " << c.r << " " << c.limit << " x" << c.frames;
        EXPECT_EQ(p->green, c.eg) << c.flags << " " << c.r << " " << c.limit << " x" << c.frames;
        EXPECT_EQ(p->blue, c.eb) << c.flags << " " << c.r << " " << c.limit << " x" << c.frames;
    }
}

TEST_F(FlagParticleTest, TexturedParticlesScrollReportTheirPlaceAndPulseTheirSize)
{
    auto p = Prim(22, 0x2 | 0x10 | 0x20 | 0x100);
    p->stopFrame = 8;
    p->relPos = Vec3f{0.0f, -1.0f, 0.0f};
    p->velocity = Vec3f{2.0f, 0.0f, 0.0f};
    p->reversePeriod = 2;
    p->sizeSpeed = 1.0f;
    const float scrolls[][2] = {{0.8f, 1.8f}, {0.9f, 1.9f}, {0.0f, 1.0f}};
    const float sizeSpeeds[] = {-1.0f, -1.0f, 1.0f};
    for (int frame = 0; frame < 3; ++frame)
    {
        p->OnProcess();
        EXPECT_FLOAT_EQ(p->texV0, scrolls[frame][0]) << frame;
        EXPECT_FLOAT_EQ(p->texV1, scrolls[frame][1]) << frame;
        EXPECT_FLOAT_EQ(p->sizeSpeed, sizeSpeeds[frame]) << frame;
        EXPECT_EQ(launcher.targetPos, (Vec3f{2.0f * (frame + 1), -1.0f, 0.0f})) << frame;
    }

    // A pulse period of 0 has no pulse frames.
    auto still = Prim(15, 0x20);
    still->sizeSpeed = 1.0f;
    still->OnProcess();
    EXPECT_FLOAT_EQ(still->sizeSpeed, 1.0f);
}

TEST_F(FlagParticleTest, SpriteParticlesWaitForTheirMarkFrameAndId21KeepsItsLaunchPlace)
{
    for (const int id : {5, 21})
    {
        auto p = Prim(id);
        p->markFrame = 1;
        p->scale = 1.0f;
        p->spinSpeed = 10.0f;
        p->heightSpeed = 0.5f;
        p->relPos = Vec3f{0.0f, -3.0f, 0.0f};
        p->OnProcess(); // frame 0: not yet
        p->OnProcess(); // frame 1: not yet
        EXPECT_FLOAT_EQ(p->spin, 0.0f) << id;
        EXPECT_FLOAT_EQ(p->height, 1.0f) << id;
        launcher.position = Vec3f{20.0f, -2.0f, 7.0f};
        p->OnProcess(); // frame 2 moves one unit forward along z
        EXPECT_FLOAT_EQ(p->spin, 10.0f) << id;
        EXPECT_FLOAT_EQ(p->height, 1.5f) << id;
        const float baseX = id == 5 ? 20.0f : 5.0f;
        EXPECT_EQ(p->position, (Vec3f{baseX, -5.0f, 8.0f})) << id;
        launcher.position = Vec3f{5.0f, -2.0f, 7.0f};
    }
}

TEST_F(FlagParticleTest, DriftAndRandomTurnsRerollOnTheirPeriodAndSkipAPeriodOf0)
{
    auto drift = Prim(5, 0x1 | 0x2);
    drift->stopFrame = 1;
    platform::Random::Seed(5);
    drift->OnProcess();
    platform::Random::Seed(5);
    const int period = 12 + platform::Random::Next() % 8;
    float dx = static_cast<float>(5 + platform::Random::Next() % 5) / 100.0f;
    if (platform::Random::Next() % 2 == 0)
        dx = -dx;
    EXPECT_EQ(drift->stopFrame, period);
    EXPECT_FLOAT_EQ(drift->destPos.x, dx);
    EXPECT_FLOAT_EQ(drift->position.x, 5.0f + dx);

    for (const uint32_t flags : {0x2u, 0x4u, 0x8u})
    {
        auto p = Prim(21, 0x1 | flags);
        p->stopFrame = 0;
        p->destPos.x = 0.25f;
        p->OnProcess();
        EXPECT_EQ(p->stopFrame, 0) << flags;
        EXPECT_FLOAT_EQ(p->angle, 0.0f) << flags;
        EXPECT_FLOAT_EQ(p->position.x, flags == 0x2 ? 5.25f : 5.0f) << flags;
    }
}

} // namespace
