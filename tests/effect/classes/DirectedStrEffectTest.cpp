#include "actor/ActorHooks.h"
#include "actor/IVelEffect.h"
#include "effect/classes/auras/CShadowExceed.h"
#include "effect/classes/missiles/CStormCannonEffect.h"
#include "effect/classes/missiles/CTriangleShotArrow.h"
#include "effect/launcher/CVelEffect.h"
#include "tests/effect/classes/StrEffectClassTest.h"
#include "tests/support/ScopedRestore.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

namespace
{

class DirectedStrEffectTest : public StrEffectClassTest
{
protected:
    static constexpr int kCaster = 40;
    static constexpr int kTarget = 41;
    // An effect with the target's place as its attach position, without an owner (as the
    // skill handlers launch the shots) or with one.
    template <typename T> T* Aim(int id, Vec3f from, Vec3f to, int owner = 0)
    {
        if (CGameActor* target = env.world.GetActorByAID(kTarget))
            target->position = to;
        else
            env.AddActor(kTarget, to);
        SEffectLaunchInfo info;
        info.effectId = id;
        info.ownerGid = owner;
        info.targetGid = kTarget;
        info.x = from.x;
        info.y = from.y;
        info.z = from.z;
        return dynamic_cast<T*>(g_effectMgr->LaunchEffect(info));
    }
};

// ---- Storm cannon ----------------------------------------------------------------------------

TEST_F(DirectedStrEffectTest, TheCannonShotFliesPastItsTargetAndFadesOut)
{
    AddStrClips({"stormcannon\\stormcannon_bottom\\stormcannon_bottom.str", "stormcannon\\stormcannon\\stormcannon.str"},
                3);
    auto* shot = Aim<CStormCannonEffect>(1755, {10.0f, 0.0f, 5.0f}, {10.0f, 0.0f, 22.5f});
    ASSERT_NE(shot, nullptr);
    ASSERT_EQ(shot->GetParticles().size(), 2u);
    EXPECT_EQ(shot->GetParticles()[0]->renderFlags, 13);
    EXPECT_EQ(shot->GetParticles()[1]->renderFlags, 5);
    EXPECT_DOUBLE_EQ(shot->GetRange(), 17.5);
    ASSERT_EQ(shot->m_cues.size(), 1u);
    EXPECT_EQ(shot->m_cues[0].soundName, "effect\\AG_STORM_CANNON.wav");
    // Ten ticks of 1.7 stop short of the target; the eleventh passes it.
    Tick(10);
    EXPECT_EQ(shot->GetAlpha(), 255);
    EXPECT_NEAR(shot->m_position.z, 22.0f, 1e-4f);
    EXPECT_NEAR(shot->GetParticles()[1]->position.x, 8.5f, 1e-5f);
    EXPECT_NEAR(shot->GetParticles()[1]->position.y, -17.0f, 1e-5f);
    Tick(1);
    EXPECT_EQ(shot->GetAlpha(), 245);
    EXPECT_FLOAT_EQ(shot->GetParticles()[0]->alphaFactor, 245.0f / 255.0f);
    // The looping layers play on until the shot has faded: 26 steps of 10.
    EXPECT_TRUE(shot->GetParticles()[0]->loop);
    Tick(24);
    EXPECT_EQ(shot->GetAlpha(), 5);
    EXPECT_TRUE(shot->IsAlive());
    Tick(1);
    EXPECT_EQ(shot->GetAlpha(), 0);
    EXPECT_FALSE(shot->IsAlive());
}

TEST_F(DirectedStrEffectTest, ACannonShotAimedAtItsOwnPlaceStaysAndFadesAtOnce)
{
    auto* shot = Aim<CStormCannonEffect>(1755, {3.0f, 0.0f, 3.0f}, {3.0f, 0.0f, 3.0f});
    ASSERT_NE(shot, nullptr);
    EXPECT_EQ(shot->GetDirection(), (Vec3f{}));
    Tick(1);
    EXPECT_EQ(shot->GetAlpha(), 245);
    EXPECT_EQ(shot->m_position, (Vec3f{3.0f, 0.0f, 3.0f}));
    Tick(25);
    EXPECT_FALSE(shot->IsAlive());
}

TEST_F(DirectedStrEffectTest, AnOwnedShotWithoutATargetStaysAndEndsAndAnOwnedAimedShotFlies)
{
    CGameActor* caster = env.AddActor(kCaster, {40.0f, 0.0f, 40.0f});
    // No target: not toward the world's origin, but fading where it is.
    auto* still = StartOn<CStormCannonEffect>(kCaster, 1755, caster->position);
    ASSERT_NE(still, nullptr);
    Tick(25);
    EXPECT_EQ(still->GetAlpha(), 5);
    EXPECT_EQ(still->m_position, (Vec3f{40.0f, 0.0f, 40.0f}));
    StopOn(kCaster, 1755);
    // Aimed: its owner does not pull it back.
    auto* shot = Aim<CStormCannonEffect>(1755, caster->position, {40.0f, 0.0f, 70.0f}, kCaster);
    ASSERT_NE(shot, nullptr);
    Tick(10);
    EXPECT_NEAR(shot->m_position.z, 57.0f, 1e-3f);
    EXPECT_EQ(shot->GetAlpha(), 255);
}

// ---- Triangle shot arrow ---------------------------------------------------------------------

TEST_F(DirectedStrEffectTest, TheArrowFliesToItsTargetInEightStepsTurnedWithTheCamera)
{
    AddStrClip("new_triangleshot\\new_triangleshot_arrow\\new_triangleshot_arrow.str", 3);
    env.longitude = 30.0f;
    auto* arrow = Aim<CTriangleShotArrow>(1324, {0.0f, 0.0f, 0.0f}, {80.0f, 0.0f, 0.0f});
    ASSERT_NE(arrow, nullptr);
    ASSERT_NE(arrow->GetParticle(), nullptr);
    EXPECT_TRUE(arrow->GetParticle()->loop);
    EXPECT_FLOAT_EQ(arrow->GetSpeedFactor(), 1.0f);
    EXPECT_EQ(arrow->GetStep(), (Vec3f{10.0f, 0.0f, 0.0f}));
    // Started 4 units ahead and 10 up.
    EXPECT_EQ(arrow->m_position, (Vec3f{4.0f, -10.0f, 0.0f}));
    EXPECT_FLOAT_EQ(arrow->GetParticle()->rotation, 330.0f);
    for (int tick = 0; tick <= 8; ++tick)
    {
        Tick(1);
        EXPECT_EQ(arrow->GetParticle()->position, (Vec3f{4.0f + 10.0f * static_cast<float>(tick), -10.0f, 0.0f}))
            << tick;
        EXPECT_EQ(arrow->IsAlive(), tick < 8) << tick;
    }
}

TEST_F(DirectedStrEffectTest, ANearTargetIsFlownFiveUnitsATickAndEndsSooner)
{
    auto* arrow = Aim<CTriangleShotArrow>(1324, {0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 20.0f});
    ASSERT_NE(arrow, nullptr);
    EXPECT_FLOAT_EQ(arrow->GetSpeedFactor(), 2.0f);
    EXPECT_FLOAT_EQ(arrow->GetStep().Length(), 5.0f);
    Tick(4);
    EXPECT_TRUE(arrow->IsAlive());
    Tick(1);
    EXPECT_FALSE(arrow->IsAlive());
    // A target on the start point: eight ticks in place.
    auto* still = Aim<CTriangleShotArrow>(1324, {50.0f, 0.0f, 0.0f}, {50.0f, 0.0f, 0.0f});
    ASSERT_NE(still, nullptr);
    EXPECT_EQ(still->GetStep(), (Vec3f{}));
    EXPECT_EQ(still->m_position, (Vec3f{50.0f, -10.0f, 0.0f}));
    EXPECT_FLOAT_EQ(still->GetSpeedFactor(), 1.0f);
    // So does an arrow without a target.
    auto* aimless = StartOn<CTriangleShotArrow>(0, 1324, {70.0f, 0.0f, 30.0f});
    ASSERT_NE(aimless, nullptr);
    EXPECT_EQ(aimless->GetStep(), (Vec3f{}));
    EXPECT_EQ(aimless->m_position, (Vec3f{70.0f, -10.0f, 30.0f}));
}

TEST_F(DirectedStrEffectTest, TheStartDelayHoldsTheArrowSixteenMillisecondsATick)
{
    struct Case
    {
        int delay;
        int waiting; // updates before the first step
    };
    for (const Case& c : {Case{50, 4}, Case{16, 1}, Case{17, 2}, Case{0, 0}, Case{-30, 0}})
    {
        auto* arrow = Aim<CTriangleShotArrow>(1324, {0.0f, 0.0f, 0.0f}, {80.0f, 0.0f, 0.0f});
        ASSERT_NE(arrow, nullptr);
        arrow->SetStartDelay(c.delay);
        Tick(c.waiting);
        EXPECT_EQ(arrow->GetTick(), 0) << c.delay;
        Tick(1);
        EXPECT_EQ(arrow->GetTick(), 1) << c.delay;
        g_effectMgr->RemoveEffect(0, 1324);
        g_effectMgr->FlushDeletedEffects();
    }
}

// ---- Shadow exceed ---------------------------------------------------------------------------

class ShadowExceedTest : public DirectedStrEffectTest
{
protected:
    void SetUp() override
    {
        DirectedStrEffectTest::SetUp();
        AddStrClips({kFront, kFrontBottom, kBack, kBackBottom}, 3);
        owner = env.AddActor(kCaster, {6.0f, 0.0f, 6.0f});
    }
    CShadowExceed* Start()
    {
        return StartOn<CShadowExceed>(kCaster, 1867, owner->position);
    }
    int Carried(int id) const
    {
        const auto& effects = owner->GetEffects();
        return static_cast<int>(
            std::count_if(effects.begin(), effects.end(), [id](const IVelEffect* e) { return e->GetEffectId() == id; }));
    }
    static constexpr const char* kFront = "shadow_exceed\\shadow_exceed\\shadow_exceed_f_shadow.str";
    static constexpr const char* kFrontBottom = "shadow_exceed\\shadow_exceed\\shadow_exceed_f_shadow_bottom.str";
    static constexpr const char* kBack = "shadow_exceed\\shadow_exceed\\shadow_exceed_b_shadow.str";
    static constexpr const char* kBackBottom = "shadow_exceed\\shadow_exceed\\shadow_exceed_b_shadow_bottom.str";
    CGameActor* owner = nullptr;
    ScopedRestore<std::function<VelEffectMade()>> maker{g_actorHooks.makeVelEffect, []
                                                        {
                                                            auto* effect = new CVelEffect;
                                                            return VelEffectMade{effect, effect};
                                                        }};
    ScopedRestore<std::function<CWorld*()>> world{g_actorHooks.currentWorld, [this] { return env.GetWorld(); }};
};

TEST_F(ShadowExceedTest, TheOwnersDirectionPicksTheFrontOrBackPairAndTheMirroredSide)
{
    struct Case
    {
        int direction;
        const char* shadow;
        const char* ground;
        int kind;
        bool mirrored;
    };
    const Case cases[] = {
        {0, kFront, kFrontBottom, 13, true}, {1, kFront, kFrontBottom, 13, true},
        {2, kBack, kBackBottom, 5, false},   {3, kBack, kBackBottom, 5, false},
        {4, kBack, kBackBottom, 5, true},    {5, kBack, kBackBottom, 5, true},
        {6, kFront, kFrontBottom, 13, false}, {7, kFront, kFrontBottom, 13, false},
        {9, kFront, kFrontBottom, 13, true},
    };
    for (const Case& c : cases)
    {
        owner->direction = c.direction;
        auto* shadow = Start();
        ASSERT_NE(shadow, nullptr);
        ASSERT_EQ(shadow->GetParticles().size(), 2u) << c.direction;
        const CEZ2STRParticle* first = shadow->GetParticles()[0];
        const CEZ2STRParticle* second = shadow->GetParticles()[1];
        EXPECT_EQ(first->filePath, c.shadow) << c.direction;
        EXPECT_EQ(second->filePath, c.ground) << c.direction;
        EXPECT_EQ(first->renderFlags, c.kind) << c.direction;
        EXPECT_EQ(second->renderFlags, c.kind) << c.direction;
        EXPECT_EQ(first->mirror, c.mirrored) << c.direction;
        EXPECT_FALSE(second->mirror) << c.direction;
        StopOn(kCaster, 1867);
    }
}

TEST_F(ShadowExceedTest, TheShadowIsSetOffOnTheScreenByTheOwnersFacing)
{
    struct Case
    {
        float angle;
        Vec3f offset;
    };
    for (const Case& c : {Case{0.0f, {0.3f, -10.8f, 0.0f}}, Case{90.7f, {-4.7f, -7.3f, 0.0f}},
                          Case{180.0f, {0.3f, -3.8f, 0.0f}}})
    {
        owner->angle = c.angle;
        auto* shadow = Start();
        ASSERT_NE(shadow, nullptr);
        for (const CEZ2STRParticle* p : shadow->GetParticles())
        {
            EXPECT_NEAR(p->offset.x, c.offset.x, 1e-4f) << c.angle;
            EXPECT_NEAR(p->offset.y, c.offset.y, 1e-4f) << c.angle;
            EXPECT_EQ(p->offset.z, 0.0f);
        }
        // Applied in view space: with the view at rest, straight onto the owner's place.
        Tick(1);
        EXPECT_NEAR(shadow->GetParticles()[0]->position.x, 6.0f + c.offset.x, 1e-4f) << c.angle;
        EXPECT_NEAR(shadow->GetParticles()[0]->position.y, c.offset.y, 1e-4f) << c.angle;
        StopOn(kCaster, 1867);
    }
}

TEST_F(ShadowExceedTest, OncePlayedItHandsOverToTheLastingEffectWhichGoesOnRelease)
{
    // Two stale copies on the owner go before the new one comes.
    owner->LaunchEffect(CShadowExceed::kLastingEffect, 0, 0, 0, 0);
    owner->LaunchEffect(CShadowExceed::kLastingEffect, 0, 0, 0, 0);
    ASSERT_EQ(Carried(CShadowExceed::kLastingEffect), 2);
    auto* shadow = Start();
    ASSERT_NE(shadow, nullptr);
    ASSERT_EQ(shadow->m_cues.size(), 1u);
    EXPECT_EQ(shadow->m_cues[0].soundName, "effect\\SHC_SHADOW_EXCEED.wav");
    Tick(4);
    EXPECT_FALSE(shadow->IsHandedOver());
    EXPECT_EQ(Carried(CShadowExceed::kLastingEffect), 2);
    Tick(1);
    EXPECT_TRUE(shadow->IsHandedOver());
    EXPECT_TRUE(shadow->GetParticles().empty());
    EXPECT_EQ(Carried(CShadowExceed::kLastingEffect), 1);
    // Once only, and the shadow effect lives on with its owner.
    Tick(10);
    EXPECT_EQ(Carried(CShadowExceed::kLastingEffect), 1);
    EXPECT_TRUE(shadow->IsAlive());
    StopOn(kCaster, 1867);
    EXPECT_EQ(Carried(CShadowExceed::kLastingEffect), 0);
}

TEST_F(ShadowExceedTest, WithoutAnOwnerNothingIsShownOrHandedOver)
{
    auto* shadow = StartOn<CShadowExceed>(kCaster + 5, 1867, {});
    ASSERT_NE(shadow, nullptr);
    EXPECT_TRUE(shadow->GetParticles().empty());
    EXPECT_TRUE(shadow->m_cues.empty());
    Tick(1);
    EXPECT_EQ(Carried(CShadowExceed::kLastingEffect), 0);
}

} // namespace
