#include "effect/classes/particles/CLightSphereEffect.h"
#include "foundation/math/DegreeTables.h"
#include "tests/effect/classes/EffectClassTest.h"

#include <cmath>

namespace
{

using LightSphereEffectTest = EffectClassTest;

TEST_F(LightSphereEffectTest, CoreAndRaysTakeTheColoursOfTheirId)
{
    struct Case
    {
        int id;
        int core[3], main[3], second[3];
    };
    const Case cases[] = {
        {1197, {255, 124, 128}, {255, 74, 78}, {255, 124, 128}},
        {1198, {255, 255, 55}, {255, 255, 55}, {255, 255, 155}},
        {1199, {59, 204, 255}, {109, 154, 255}, {59, 204, 255}},
    };
    for (const Case& c : cases)
    {
        auto* sphere = Launch<CLightSphereEffect>(c.id);
        ASSERT_NE(sphere, nullptr) << c.id;
        ASSERT_EQ(sphere->GetCore().size(), 4u);
        ASSERT_EQ(sphere->GetRays().size(), 640u);
        EXPECT_EQ(TextureName(*sphere->GetCore()[0]), "effect\\thunder_center.bmp");
        EXPECT_EQ(sphere->GetCore()[3]->green, c.core[1]) << c.id;
        EXPECT_EQ(sphere->GetCore()[3]->blue, c.core[2]) << c.id;
        int mains = 0;
        int seconds = 0;
        for (const CParticle* ray : sphere->GetRays())
        {
            EXPECT_EQ(TextureName(*ray), "effect\\white02.bmp");
            EXPECT_EQ(ray->alpha, 40);
            if (ray->green == c.main[1] && ray->blue == c.main[2])
                ++mains;
            else if (ray->green == c.second[1] && ray->blue == c.second[2])
                ++seconds;
        }
        // Both colours show, about half each, and no ray has another.
        EXPECT_EQ(mains + seconds, 640) << c.id;
        EXPECT_GT(mains, 200) << c.id;
        EXPECT_GT(seconds, 200) << c.id;
    }
}

TEST_F(LightSphereEffectTest, CoreFadesInAndOutAndTheSphereEndsAtFrame555)
{
    auto* sphere = Launch<CLightSphereEffect>(1197);
    ASSERT_NE(sphere, nullptr);
    const CParticle& core = *sphere->GetCore()[0];
    const CParticle& ray = *sphere->GetRays()[100];
    Tick(252);
    EXPECT_EQ(core.alpha, 253);
    Tick(1);
    EXPECT_EQ(core.alpha, 255); // 254 is taken as full
    Tick(300 - 253);
    EXPECT_EQ(core.alpha, 255);
    Tick(1);
    EXPECT_EQ(core.alpha, 254); // the step at age 300
    Tick(501 - 301);
    EXPECT_EQ(ray.alpha, 40);
    Tick(1);
    EXPECT_EQ(ray.alpha, 39);
    Tick(39);
    EXPECT_EQ(ray.alpha, 0);
    // The duration plays no part: it lives while anything is lit.
    int frames = 541;
    while (sphere->IsAlive() && frames < 1000)
    {
        Tick(1);
        ++frames;
    }
    EXPECT_EQ(frames, 555);
    EXPECT_EQ(core.alpha, 0);
}

TEST_F(LightSphereEffectTest, RaysReachFromTheCoreToAPulsingSphere)
{
    auto* sphere = Launch<CLightSphereEffect>(1199);
    ASSERT_NE(sphere, nullptr);
    float full = 1.0f;
    while (full < 10.0f)
        full *= 1.02f;
    Tick(200);
    const auto& rays = sphere->GetRays();
    for (size_t n = 0; n < rays.size(); ++n)
    {
        const CParticle& ray = *rays[n];
        // Growth stops at the first size of 10 or more.
        ASSERT_FLOAT_EQ(ray.size, full);
        EXPECT_EQ(ray.corners[0].x, ray.corners[1].x);
        EXPECT_EQ(ray.corners[0].y, ray.corners[1].y);
        const float reach = ray.size + ray.size * SinDeg(ray.iparam1);
        const float dx = ray.corners[0].x;
        const float dy = ray.corners[0].y + 10.0f;
        const float dz = ray.corners[0].z;
        EXPECT_NEAR(std::sqrt(dx * dx + dy * dy + dz * dz), reach, 1e-3f);
        // The base: across x for the first half, across z for the second, in the core.
        const bool crossed = n >= 320;
        EXPECT_FLOAT_EQ(ray.corners[2].y, -10.0f);
        EXPECT_FLOAT_EQ(crossed ? ray.corners[2].z : ray.corners[2].x, -0.5f);
        EXPECT_FLOAT_EQ(crossed ? ray.corners[3].z : ray.corners[3].x, 0.5f);
        EXPECT_FLOAT_EQ(crossed ? ray.corners[3].x : ray.corners[3].z, 0.0f);
    }
    // A ray at the bottom of its pulse (sine -1) collapses onto its base.
    CParticle& ray = *rays[0];
    for (int attempt = 0; attempt < 20 && ray.iparam1 != 270; ++attempt)
    {
        ray.iparam1 = 268; // the step adds 1 or 2
        Tick(1);
    }
    ASSERT_EQ(ray.iparam1, 270);
    EXPECT_NEAR(ray.corners[0].x, 0.0f, 1e-4f);
    EXPECT_NEAR(ray.corners[0].y, -10.0f, 1e-4f);
    EXPECT_NEAR(ray.corners[0].z, 0.0f, 1e-4f);
}

TEST_F(LightSphereEffectTest, WithoutAnyParticleItEndsAtOnce)
{
    CEffectMemoryMgr::DestroyInstance();
    auto* sphere = Launch<CLightSphereEffect>(1198);
    ASSERT_NE(sphere, nullptr);
    EXPECT_FALSE(sphere->IsAlive());
    Tick(1);
    EXPECT_EQ(g_effectMgr->FindEffect(0, 1198), nullptr);
    ASSERT_TRUE(CEffectMemoryMgr::CreateInstance());
}

} // namespace
