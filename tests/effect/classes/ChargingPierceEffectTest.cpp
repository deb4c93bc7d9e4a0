#include "effect/EffectClassCalls.h"
#include "effect/classes/auras/CChargingPierceEffect.h"
#include "tests/effect/classes/StrEffectClassTest.h"

#include <algorithm>
#include <iterator>

namespace
{

constexpr const char* kCast = "new_chargingpierce\\new_chargingpierce_cast\\new_chargingpierce_cast.str";

class ChargingPierceEffectTest : public StrEffectClassTest
{
protected:
    static constexpr int kOwner = 900;
    void SetUp() override
    {
        StrEffectClassTest::SetUp();
        owner = env.AddActor(kOwner, {10.0f, 0.0f, 10.0f});
        AddStrClip(kCast, 3);
    }
    CChargingPierceEffect* Start()
    {
        return StartOn<CChargingPierceEffect>(kOwner, 1764, {10.0f, 0.0f, 10.0f});
    }
    CGameActor* owner = nullptr;
};

TEST_F(ChargingPierceEffectTest, NewChargesCastThenStandAsOrbsAndALowerCountCastsAnew)
{
    auto* charges = Start();
    ASSERT_NE(charges, nullptr);
    // The status handling reaches it through the actors' call hook.
    EXPECT_EQ(CallEffectClass(kOwner, 1764, ActorEffectCall::SetChargeCount, 3, 0), 3);
    EXPECT_NE(charges->GetCast(2), nullptr);
    EXPECT_EQ(charges->GetCast(3), nullptr);
    // Casts play 3 updates; the orb takes the place on the tick after the end.
    Tick(5);
    for (int slot = 0; slot < 3; ++slot)
    {
        EXPECT_EQ(charges->GetCast(slot), nullptr) << slot;
        ASSERT_NE(charges->GetOrb(slot), nullptr) << slot;
        EXPECT_EQ(charges->GetOrb(slot)->renderFlags, 257);
        EXPECT_FLOAT_EQ(charges->GetOrb(slot)->size, 1.5f);
    }
    const CParticle* kept = charges->GetOrb(0);
    EXPECT_EQ(charges->SetChargeCount(5), 5);
    EXPECT_EQ(charges->GetOrb(0), kept);
    EXPECT_NE(charges->GetCast(3), nullptr);
    EXPECT_NE(charges->GetCast(4), nullptr);
    EXPECT_EQ(charges->CountOccupied(), 5);
    // Fewer: everything goes and the kept number casts again.
    EXPECT_EQ(charges->SetChargeCount(2), 2);
    EXPECT_EQ(charges->GetOrb(0), nullptr);
    EXPECT_NE(charges->GetCast(0), nullptr);
    EXPECT_NE(charges->GetCast(1), nullptr);
    EXPECT_EQ(charges->CountOccupied(), 2);
    // Too many, or a negative value: refused.
    EXPECT_EQ(charges->SetChargeCount(11), 0);
    EXPECT_EQ(CallEffectClass(kOwner, 1764, ActorEffectCall::SetChargeCount, -1, 0), 0);
    EXPECT_EQ(charges->CountOccupied(), 2);
    // The same count again keeps every charge as it stands.
    Tick(5);
    const CParticle* first = charges->GetOrb(0);
    const CParticle* second = charges->GetOrb(1);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(charges->SetChargeCount(2), 2);
    EXPECT_EQ(charges->GetOrb(0), first);
    EXPECT_EQ(charges->GetOrb(1), second);
    EXPECT_EQ(charges->GetCast(0), nullptr);
}

TEST_F(ChargingPierceEffectTest, OrbsFaceTheCameraInTwoRowsAndAMountLiftsThem)
{
    auto* charges = Start();
    ASSERT_NE(charges, nullptr);
    charges->SetChargeCount(10);
    Tick(1);
    // Casts in camera space (an unturned camera): row one 2.5 above row two, 13 up.
    EXPECT_EQ(charges->GetCast(0)->position, (Vec3f{5.0f, -15.5f, 10.0f}));
    EXPECT_EQ(charges->GetCast(9)->position, (Vec3f{15.0f, -13.0f, 10.0f}));
    Tick(5);
    ASSERT_NE(charges->GetOrb(9), nullptr);
    EXPECT_EQ(charges->GetOrb(9)->transform.GetTranslation(), (Vec3f{15.0f, -10.0f, 10.0f}));
    env.facts[owner].ridingType = 5;
    Tick(1);
    EXPECT_EQ(charges->GetOrb(9)->transform.GetTranslation(), (Vec3f{15.0f, -13.0f, 10.0f}));
    // A camera turned a quarter about the vertical axis turns the row with it.
    env.longitude = 90.0f;
    Tick(1);
    const Vec3f turned = charges->GetOrb(9)->transform.GetTranslation();
    EXPECT_NEAR(turned.x, 10.0f, 1e-4f);
    EXPECT_NEAR(std::fabs(turned.z - 10.0f), 5.0f, 1e-4f);
}

TEST_F(ChargingPierceEffectTest, AnOrbIsDrawnAtItsPlaceFromTheFrameItAppears)
{
    auto* charges = Start();
    ASSERT_NE(charges, nullptr);
    env.view = EffectTestView(60.0f, 0.0f, 0.0f);
    charges->SetChargeCount(1);
    int ticks = 0;
    while (!charges->GetOrb(0) && ticks < 20)
    {
        Tick(1);
        ++ticks;
    }
    const CParticle* orb = charges->GetOrb(0);
    ASSERT_NE(orb, nullptr);
    // Its first frame and the next one show it at the same place before the owner.
    charges->Render();
    TLVertex first[4];
    std::copy(std::begin(orb->quadVertices), std::end(orb->quadVertices), first);
    Tick(1);
    charges->Render();
    for (int v = 0; v < 4; ++v)
    {
        EXPECT_FLOAT_EQ(first[v].x, orb->quadVertices[v].x) << v;
        EXPECT_FLOAT_EQ(first[v].y, orb->quadVertices[v].y) << v;
        EXPECT_FLOAT_EQ(first[v].rhw, orb->quadVertices[v].rhw) << v;
    }
}

} // namespace
