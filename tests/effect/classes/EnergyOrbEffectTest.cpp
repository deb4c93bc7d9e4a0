#include "effect/EffectClassCalls.h"
#include "effect/classes/auras/CCherryBlossomEffect.h"
#include "effect/classes/auras/CEnergyOrbEffect.h"
#include "foundation/math/DegreeTables.h"
#include "tests/effect/classes/EffectClassTest.h"

#include <set>
#include <string>

namespace
{

class EnergyOrbEffectTest : public EffectClassTest
{
protected:
    static constexpr int kOwner = 700;
    void SetUp() override
    {
        EffectClassTest::SetUp();
        env.AddActor(kOwner, {10.0f, 0.0f, 20.0f});
    }
};

TEST_F(EnergyOrbEffectTest, AnOrbEffectStartedByIdHasNoOrbsUntilTheActorSetsTheirNumber)
{
    auto* orbs = Launch<CEnergyOrbEffect>(CEnergyOrbEffect::kFireId, kOwner);
    ASSERT_NE(orbs, nullptr);
    EXPECT_TRUE(orbs->GetParticles().empty());
    // The actors reach the running effect through their call hook.
    CallEffectClass(kOwner, CEnergyOrbEffect::kFireId, ActorEffectCall::SetOrbCount, 3, 0);
    const auto& particles = orbs->GetParticles();
    ASSERT_EQ(particles.size(), 6u);
    for (size_t i = 0; i < particles.size(); ++i)
    {
        const CParticle& p = *particles[i];
        EXPECT_EQ(p.group, static_cast<int>(i / 2));
        EXPECT_EQ(p.index, static_cast<int>(i % 2));
        EXPECT_FLOAT_EQ(p.angle, 120.0f * static_cast<float>(i / 2));
        EXPECT_EQ(p.alpha, 0);
        EXPECT_EQ(p.destBlend, p.index == 0 ? 6 : 2);
        EXPECT_EQ(p.ownerEffectId, CEnergyOrbEffect::kFireId);
    }
    // Another owner or another id: nothing happens.
    EXPECT_EQ(CallEffectClass(kOwner + 1, CEnergyOrbEffect::kFireId, ActorEffectCall::SetOrbCount, 5, 0), 0);
    CallEffectClass(kOwner, CEnergyOrbEffect::kWaterId, ActorEffectCall::SetOrbCount, 5, 0);
    EXPECT_EQ(particles.size(), 6u);
}

TEST_F(EnergyOrbEffectTest, ANewNumberReplacesTheOrbsAndGivesTheOldOnesBack)
{
    auto* orbs = Launch<CEnergyOrbEffect>(CEnergyOrbEffect::kFireId, kOwner);
    ASSERT_NE(orbs, nullptr);
    orbs->SetOrbCount(3);
    const std::set<const CParticle*> first(orbs->GetParticles().begin(), orbs->GetParticles().end());
    orbs->SetOrbCount(7);
    const auto& particles = orbs->GetParticles();
    ASSERT_EQ(particles.size(), 14u);
    std::set<int> angles;
    for (const CParticle* p : particles)
        angles.insert(static_cast<int>(p->angle));
    // 360 / 7 in whole numbers.
    EXPECT_EQ(angles, (std::set<int>{0, 51, 102, 153, 204, 255, 306}));
    // The first six particles came back from the pool, not from new allocations.
    size_t reused = 0;
    for (const CParticle* p : particles)
        reused += first.count(p);
    EXPECT_EQ(reused, 6u);
    // The same number again changes nothing.
    const CParticle* kept = particles[0];
    orbs->SetOrbCount(7);
    EXPECT_EQ(orbs->GetParticles()[0], kept);
    orbs->SetOrbCount(0);
    EXPECT_TRUE(orbs->GetParticles().empty());
}

TEST_F(EnergyOrbEffectTest, EachIdHasItsTextureSizeAndColours)
{
    struct Case
    {
        int id;
        const char* texture;
        float size;
        float speed, radius, height;
        int coreRed, coreBlue, glowRed, glowBlue, glowBlend;
    };
    const std::vector<Case> cases = {
        {228, "effect\\thunder_center.bmp", 0.8f, 0.15f, 8.0f, -12.0f, 0, 255, 255, 0, 2},
        {735, "effect\\FireOrb.bmp", 2.3f, 0.15f, 8.0f, -12.0f, 255, 255, 255, 255, 2},
        {736, "effect\\LightningOrb.bmp", 2.3f, 0.15f, 8.0f, -12.0f, 255, 255, 255, 255, 2},
        {737, "effect\\WaterOrb.bmp", 1.3f, 0.15f, 8.0f, -12.0f, 255, 255, 255, 255, 2},
        {738, "effect\\StoneOrb.bmp", 2.3f, 0.15f, 8.0f, -12.0f, 255, 255, 255, 255, 2},
        {1005, "effect\\fog1.tga", 6.0f, 0.05f, 4.0f, -8.0f, 255, 255, 255, 255, 6},
    };
    for (const Case& c : cases)
    {
        auto* orbs = Launch<CEnergyOrbEffect>(c.id, kOwner + c.id);
        ASSERT_NE(orbs, nullptr) << c.id;
        orbs->SetOrbCount(2);
        ASSERT_EQ(orbs->GetParticles().size(), 4u) << c.id;
        const CParticle& core = *orbs->GetParticles()[0];
        const CParticle& glow = *orbs->GetParticles()[1];
        for (const CParticle* p : {&core, &glow})
        {
            EXPECT_EQ(TextureName(*p), c.texture) << c.id;
            EXPECT_FLOAT_EQ(p->size, c.size) << c.id;
            EXPECT_FLOAT_EQ(p->scalar, c.speed) << c.id;
            EXPECT_FLOAT_EQ(p->fparam[0], c.radius) << c.id;
            EXPECT_FLOAT_EQ(p->fparam[2], c.height) << c.id;
        }
        EXPECT_EQ(core.red, c.coreRed) << c.id;
        EXPECT_EQ(core.blue, c.coreBlue) << c.id;
        EXPECT_EQ(glow.red, c.glowRed) << c.id;
        EXPECT_EQ(glow.blue, c.glowBlue) << c.id;
        EXPECT_EQ(core.destBlend, 6) << c.id;
        EXPECT_EQ(glow.destBlend, c.glowBlend) << c.id;
        if (c.id == 1005)
        {
            EXPECT_FLOAT_EQ(core.fparam[1], 0.0f);
        }
    }
}

TEST_F(EnergyOrbEffectTest, OrbsFadeInTurnAndPulseAroundTheirOwner)
{
    env.latitude = 0.0f;
    auto* orbs = Launch<CEnergyOrbEffect>(CEnergyOrbEffect::kWaterId, kOwner, {10.0f, 0.0f, 20.0f});
    ASSERT_NE(orbs, nullptr);
    orbs->SetOrbCount(1);
    CParticle& core = *orbs->GetParticles()[0];
    CParticle& glow = *orbs->GetParticles()[1];
    for (CParticle* p : {&core, &glow})
    {
        p->iparam1 = 88; // pulse phase
        p->fparam[1] = 2.0f;
    }
    Tick(1);
    // Phase 90: the pulse is at its widest.
    EXPECT_EQ(core.iparam1, 90);
    EXPECT_EQ(core.alpha, 1);
    EXPECT_FLOAT_EQ(core.angle, 0.75f);
    const float m = 0.6f;
    const Vec3f at = core.transform.GetTranslation();
    EXPECT_NEAR(at.x, 8.0f + m, 1e-4f);
    EXPECT_NEAR(at.y, 2.0f * m - 12.0f, 1e-4f);
    EXPECT_NEAR(at.z, 0.0f, 1e-4f);
    // Turned over about x: the scale shows on the diagonal with y and z negated; the core
    // is a tenth larger than the glow.
    EXPECT_NEAR(core.transform.m[0][0], 1.3f * 1.2f, 1e-4f);
    EXPECT_NEAR(core.transform.m[1][1], -1.3f * 1.2f, 1e-4f);
    EXPECT_NEAR(glow.transform.m[0][0], 1.3f * 1.1f, 1e-4f);
    EXPECT_FLOAT_EQ(core.position.x, 10.0f);
    EXPECT_FLOAT_EQ(core.position.z, 20.0f);

    // 201 ticks of fading in, then the alpha holds; the angle wraps past 360.
    Tick(480);
    EXPECT_EQ(core.alpha, 201);
    EXPECT_EQ(core.age, 481);
    EXPECT_NEAR(core.angle, 0.75f, 0.05f);
}

TEST_F(EnergyOrbEffectTest, APetalWaitsThenDriftsFadesAndStartsOver)
{
    auto* blossom = Launch<CCherryBlossomEffect>(CCherryBlossomEffect::kEffectId, kOwner);
    ASSERT_NE(blossom, nullptr);
    const auto& petals = blossom->GetParticles();
    ASSERT_EQ(petals.size(), 16u);
    for (size_t i = 0; i < petals.size(); ++i)
    {
        EXPECT_EQ(petals[i]->group * 4 + petals[i]->index, static_cast<int>(i));
        EXPECT_EQ(TextureName(*petals[i]), "effect\\cherry_circle.bmp");
        const Vec3f& start = blossom->PetalOffset(*petals[i]);
        EXPECT_GE(start.y, 0.0f);
        EXPECT_LT(start.y, 100.0f);
    }
    CParticle& petal = *petals[5];
    blossom->PetalOffset(petal) = {0.0f, 99.0f, 0.0f};
    // 99 / 0.15 ticks of waiting, dark.
    Tick(659);
    EXPECT_EQ(petal.alpha, 0);
    EXPECT_FLOAT_EQ(blossom->PetalOffset(petal).x, 0.0f);
    Tick(3);
    EXPECT_EQ(petal.alpha, 255);
    // Down to -20 it shows fully, below it loses 4 a tick.
    Tick(131);
    EXPECT_EQ(petal.alpha, 255);
    EXPECT_GT(blossom->PetalOffset(petal).y, -20.0f);
    Tick(10);
    EXPECT_LT(petal.alpha, 255);
    EXPECT_EQ((255 - petal.alpha) % 4, 0);
    // Past -30 it starts over above the owner, dark again.
    Tick(60);
    EXPECT_EQ(petal.alpha, 0);
    EXPECT_GT(blossom->PetalOffset(petal).y, -1.0f);
}

TEST_F(EnergyOrbEffectTest, WanderAnglesStayWithinATurn)
{
    auto* blossom = Launch<CCherryBlossomEffect>(CCherryBlossomEffect::kEffectId, kOwner);
    ASSERT_NE(blossom, nullptr);
    for (CParticle* petal : blossom->GetParticles())
    {
        // Near the ends of the turn, where a step leaves it.
        petal->fparam[0] = 359.0f;
        petal->fparam[2] = 359.0f;
        petal->fparam[1] = 1.0f;
        petal->fparam[3] = 0.0f;
        blossom->PetalOffset(*petal) = {0.0f, -1.0f, 0.0f};
    }
    for (int tick = 0; tick < 2000; ++tick)
    {
        Tick(1);
        for (const CParticle* petal : blossom->GetParticles())
            for (int word = 0; word < 2; ++word)
            {
                ASSERT_GE(petal->fparam[word], 0.0f) << tick;
                ASSERT_LT(petal->fparam[word], 360.0f) << tick;
            }
    }
}

} // namespace

namespace
{

// A soft round picture: opaque in its middle, fading to clear at its rim.
uint32_t RoundTexel(uint32_t rgb, int x, int y)
{
    const int dx = 2 * x - 15, dy = 2 * y - 15;
    const int d2 = dx * dx + dy * dy;
    if (d2 >= 256)
        return 0;
    const auto alpha = static_cast<uint32_t>(255 - d2 * 255 / 256);
    return alpha << 24 | rgb;
}

TEST_F(EnergyOrbEffectTest, FiveFireOrbsCircleTheirOwnerInTheirGolden)
{
    ServeTextures([](const std::string&, int x, int y) { return RoundTexel(0xFF8030u, x, y); });
    env.world.GetActorByAID(kOwner)->position = {};
    ASSERT_NE(Launch<CEnergyOrbEffect>(CEnergyOrbEffect::kFireId, kOwner), nullptr);
    CallEffectClass(kOwner, CEnergyOrbEffect::kFireId, ActorEffectCall::SetOrbCount, 5, 0);
    ExpectGolden("fire_orbs.png", 40, EffectTestView(70.0f, 12.0f, -0.3f));
}

TEST_F(EnergyOrbEffectTest, PetalsDriftAroundTheirOwnerInTheirGolden)
{
    ServeTextures([](const std::string&, int x, int y) { return RoundTexel(0xFFB0D0u, x, y); });
    env.world.GetActorByAID(kOwner)->position = {};
    ASSERT_NE(Launch<CCherryBlossomEffect>(1013, kOwner), nullptr);
    ExpectGolden("cherry_petals.png", 700, EffectTestView(45.0f, 15.0f, -0.2f));
}

} // namespace
