#include "effect/classes/particles/CAnimatedEmitterEffect.h"
#include "tests/effect/classes/CAnimatedEmitterEffectAccess.h"
#include "tests/effect/classes/EffectClassTest.h"

#include <string>

namespace
{

using AnimatedEmitterEffectTest = EffectClassTest;

TEST_F(AnimatedEmitterEffectTest, EachAnimationMovesOnAFrameEveryEightTicksOfAge)
{
    struct Case
    {
        int age;
        const char* shock;
        const char* plasma;
    };
    const std::vector<Case> cases = {
        {0, "EFFECT\\shockwave_a.bmp", "EFFECT\\plazma_a.bmp"},
        {7, "EFFECT\\shockwave_a.bmp", "EFFECT\\plazma_a.bmp"},
        {8, "EFFECT\\shockwave_b.bmp", "EFFECT\\plazma_b.bmp"},
        {15, "EFFECT\\shockwave_b.bmp", "EFFECT\\plazma_b.bmp"},
        {16, "EFFECT\\shockwave_c.bmp", "EFFECT\\plazma_c.bmp"},
        {24, "EFFECT\\shockwave_d.bmp", "EFFECT\\plazma_a.bmp"},
        {39, "EFFECT\\shockwave_e.bmp", "EFFECT\\plazma_b.bmp"},
        {40, "EFFECT\\shockwave_a.bmp", "EFFECT\\plazma_a.bmp"},
        {239, "EFFECT\\shockwave_e.bmp", "EFFECT\\plazma_b.bmp"},
    };
    for (const Case& c : cases)
    {
        EXPECT_STREQ(TestAccess<CAnimatedEmitterEffect>::FrameName(0, c.age), c.shock) << c.age;
        EXPECT_STREQ(TestAccess<CAnimatedEmitterEffect>::FrameName(1, c.age), c.plasma) << c.age;
    }
}

TEST_F(AnimatedEmitterEffectTest, ItsOwnRecordMakesFewSlowLargeParticlesWithoutSpreadOrPull)
{
    auto* emitter = Launch<CAnimatedEmitterEffect>(CAnimatedEmitterEffect::kEffectId);
    ASSERT_NE(emitter, nullptr);
    EXPECT_EQ(emitter->m_velocityMin, (Vec3f{-3.0f, -1.0f, -3.0f}));
    EXPECT_EQ(emitter->m_velocityMax, (Vec3f{3.0f, 1.0f, 3.0f}));
    EXPECT_EQ(emitter->m_acceleration, (Vec3f{0.0f, 0.0f, 0.0f}));
    EXPECT_EQ(emitter->m_spread, (Vec3f{0.0f, 0.0f, 0.0f}));
    EXPECT_FLOAT_EQ(emitter->m_sizeMin, 10.0f);
    EXPECT_FLOAT_EQ(emitter->m_sizeMax, 20.0f);
    EXPECT_FLOAT_EQ(emitter->m_lifeMin, 3.0f);
    EXPECT_FLOAT_EQ(emitter->m_lifeMax, 4.0f);
    EXPECT_FLOAT_EQ(emitter->m_rateMin, 1.0f);
    EXPECT_FLOAT_EQ(emitter->m_rateMax, 3.0f);
    EXPECT_EQ(emitter->m_particleCount, 4);
    // The rest is the general emitter's.
    EXPECT_EQ(emitter->m_srcBlend, 5);
    EXPECT_EQ(emitter->m_destBlend, 2);
}

TEST_F(AnimatedEmitterEffectTest, FewLargeSlowParticlesShowTheirAnimationFromTheirFirstTick)
{
    auto* emitter = Launch<CAnimatedEmitterEffect>(CAnimatedEmitterEffect::kEffectId);
    ASSERT_NE(emitter, nullptr);
    EXPECT_EQ(emitter->m_effectId, 1073);
    EXPECT_EQ(emitter->m_particleCount, 4);
    EXPECT_FLOAT_EQ(emitter->m_rateMax, 3.0f);
    EXPECT_FLOAT_EQ(emitter->m_acceleration.y, 0.0f);
    EXPECT_EQ(emitter->m_textureName, "smoke2.bmp");
    const auto& particles = emitter->GetParticles();
    ASSERT_EQ(particles.size(), 4u);
    int plasma = 0;
    for (int tick = 0; tick < 400; ++tick)
    {
        Tick(1);
        for (const CParticle* p : particles)
        {
            const int animation = static_cast<int>(p->fparam[0]);
            ASSERT_TRUE(animation == 0 || animation == 1);
            plasma += animation;
            // Stepped this tick at its age before the step.
            ASSERT_EQ(TextureName(*p), TestAccess<CAnimatedEmitterEffect>::FrameName(animation, p->age - 1))
                << tick << " " << p->index;
            if (p->size > 0.0f && emitter->IsActive(p))
            {
                ASSERT_GE(p->size, 10.0f);
                ASSERT_LE(p->size, 20.0f);
            }
        }
    }
    // Both animations are drawn.
    EXPECT_GT(plasma, 0);
    EXPECT_LT(plasma, 4 * 400);
}

} // namespace
