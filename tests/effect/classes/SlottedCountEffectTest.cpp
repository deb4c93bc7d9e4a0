#include "actor/ActorHooks.h"
#include "actor/CGameActor.h"
#include "effect/CEffectSkillHost.h"
#include "effect/EffectClassCalls.h"
#include "effect/classes/auras/CServantWeaponEffect.h"
#include "effect/classes/auras/CShowEffect.h"
#include "effect/classes/auras/CTalismanMarkEffect.h"
#include "effect/classes/auras/CTetraBallEffect.h"
#include "tests/effect/classes/StrEffectClassTest.h"

#include <cmath>
#include <string>

namespace
{

class SlottedCountEffectTest : public StrEffectClassTest
{
protected:
    static constexpr int kOwner = 500;
    void SetUp() override
    {
        StrEffectClassTest::SetUp();
        owner = env.AddActor(kOwner, {0.0f, 0.0f, 0.0f});
        // The actors' way to the manager's keyed effects, as start-up wires it.
        g_actorHooks.isRegisteredEffect = [](int id)
        { return g_effectMgr && g_effectMgr->IsRegisteredEffect(id); };
        g_actorHooks.removeEffectByKey = [](int ownerId, int64_t key, int id)
        { g_effectMgr->RemoveEffectByKey(ownerId, static_cast<int>(key), id); };
    }
    void TearDown() override
    {
        g_actorHooks.isRegisteredEffect = {};
        g_actorHooks.removeEffectByKey = {};
        StrEffectClassTest::TearDown();
    }
    template <typename T> T* Start(int id, int colour = -1) { return StartOn<T>(kOwner, id, {}, colour); }
    CGameActor* owner = nullptr;
};

constexpr const char* kCastFile = "servantweapon\\servantweapon_cast\\servantweapon_cast.str";
constexpr const char* kIdleFile = "servantweapon\\servantweapon\\servantweapon.str";

TEST_F(SlottedCountEffectTest, AFreshServantEffectSummonsFiveAndFiresTheFirstBeingSummoned)
{
    AddStrClip(kCastFile, 10);
    AddStrClip("servant_phantom\\servant_phantom_shot\\servant_phantom_shot.str", 10);
    auto* weapons = Start<CServantWeaponEffect>(1694);
    ASSERT_NE(weapons, nullptr);
    EXPECT_EQ(Start<CServantWeaponEffect>(1694), weapons);
    EXPECT_EQ(weapons->GetWeaponCount(), 5);
    EXPECT_EQ(weapons->GetCast(0)->renderFlags, 13);
    weapons->FireWeapon(5204);
    EXPECT_EQ(weapons->GetWeaponCount(), 4);
    EXPECT_EQ(weapons->GetCast(0), nullptr);
    EXPECT_EQ(ClipName(weapons->GetShot(0)),
              "servant_phantom\\servant_phantom_shot\\servant_phantom_shot.str");
    // Placed in the screen's plane at the slot's offset (an unturned camera).
    Tick(1);
    EXPECT_EQ(weapons->GetCast(2)->position, (Vec3f{0.0f, -19.0f, 0.0f}));
    // With five held, one more is not summoned; an unknown skill spends without a shot.
    weapons->AddWeapon();
    EXPECT_EQ(weapons->GetCast(0)->filePath, kCastFile);
    weapons->AddWeapon();
    EXPECT_EQ(weapons->GetWeaponCount(), 5);
    weapons->FireWeapon(1);
    EXPECT_EQ(weapons->GetWeaponCount(), 4);
    EXPECT_NE(weapons->GetShot(0), nullptr); // the earlier shot plays on
}

TEST_F(SlottedCountEffectTest, FiringSpendsTheWeaponIdleTheLongest)
{
    AddStrClip(kCastFile, 2);
    AddStrClip(kIdleFile, 4);
    auto* weapons = Start<CServantWeaponEffect>(1694);
    ASSERT_NE(weapons, nullptr);
    // The casts end and the weapons idle from the tick after.
    Tick(4);
    for (int slot = 0; slot < 5; ++slot)
    {
        ASSERT_EQ(weapons->GetCast(slot), nullptr) << slot;
        ASSERT_NE(weapons->GetIdle(slot), nullptr) << slot;
        EXPECT_TRUE(weapons->GetIdle(slot)->loop);
    }
    weapons->GetIdle(0)->age = 30;
    weapons->GetIdle(1)->age = 50;
    weapons->GetIdle(3)->age = 50;
    weapons->GetIdle(2)->age = 10;
    weapons->GetIdle(4)->age = 10;
    CEffectSkillHost host;
    host.UseServantWeapon(weapons, 5202);
    EXPECT_EQ(weapons->GetIdle(1), nullptr);
    EXPECT_NE(weapons->GetIdle(3), nullptr);
    EXPECT_EQ(ClipName(weapons->GetShot(1)), "servantweapon\\servantweapon_shoot\\servantweapon_shoot.str");
    EXPECT_EQ(host.GetServantWeaponCount(weapons), 4);
    // A summon fills the freed slot; using them all for a skill spends every weapon.
    host.AddServantWeapon(weapons);
    EXPECT_NE(weapons->GetCast(1), nullptr);
    host.UseServantWeapons(kOwner, 5203);
    EXPECT_EQ(weapons->GetWeaponCount(), 0);
    host.HandEffectSkill(weapons, 5203); // nothing left to fire
    EXPECT_EQ(weapons->GetWeaponCount(), 0);
    EXPECT_TRUE(weapons->IsAlive());
}

TEST_F(SlottedCountEffectTest, TetraBallsArePhasedBySlot)
{
    AddStrClip("tetravortex\\tetra_ball_01_fire\\tetra_01_fire.str", 30);
    AddStrClip("tetravortex\\tetra_ball_04_water\\tetra_04_water.str", 30);
    auto* balls = Start<CTetraBallEffect>(1262);
    ASSERT_NE(balls, nullptr);
    ASSERT_NE(balls->GetBall(0), nullptr);
    // A single ball is not touched.
    EXPECT_EQ(balls->GetBall(0)->frame, 0);
    // The actor's slots reach the effect through the call hook.
    CallEffectClass(kOwner, 1262, ActorEffectCall::AddBall, 1263, 1);
    CallEffectClass(kOwner, 1262, ActorEffectCall::AddBall, 1262, 2);
    EXPECT_EQ(CallEffectClass(kOwner, 1262, ActorEffectCall::GetBallCount, 0, 0), 3);
    // 30 frames a clip: 0, 1/3 and 2/3 of it.
    EXPECT_EQ(balls->GetBall(0)->frame, 0);
    EXPECT_EQ(balls->GetBall(1)->frame, 10);
    EXPECT_EQ(balls->GetBall(2)->frame, 20);
    EXPECT_EQ(ClipName(balls->GetBall(1)), "tetravortex\\tetra_ball_04_water\\tetra_04_water.str");
    CallEffectClass(kOwner, 1262, ActorEffectCall::RemoveBall, 1, 0);
    EXPECT_EQ(balls->GetBall(1), nullptr);
    EXPECT_EQ(balls->GetBall(2)->frame, 30); // 2/2 of the clip: past its end, it wraps when played
    // Slots outside 0..4 are ignored.
    balls->AddBall(1264, 5);
    balls->AddBall(1264, -1);
    balls->RemoveBall(7);
    EXPECT_EQ(balls->GetBallCount(), 2);
}

TEST_F(SlottedCountEffectTest, TheFirstBallMovesToItsSlot)
{
    auto* balls = Start<CTetraBallEffect>(1265);
    ASSERT_NE(balls, nullptr);
    CEZ2STRParticle* first = balls->GetBall(0);
    EXPECT_EQ(ClipName(first), "tetravortex\\tetra_ball_03_earth\\tetra_03_earth.str");
    balls->MoveToSlot(0);
    EXPECT_EQ(balls->GetBall(0), first);
    balls->MoveToSlot(3);
    EXPECT_EQ(balls->GetBall(0), nullptr);
    EXPECT_EQ(balls->GetBall(3), first);
    // With slot 0 empty the held ball stays.
    balls->MoveToSlot(2);
    EXPECT_EQ(balls->GetBall(3), first);
    EXPECT_EQ(balls->GetBallCount(), 1);
    Tick(1);
    EXPECT_EQ(first->age, 1);
}

std::string TalismanFile(const char* guardian, const char* phase)
{
    return std::string("SOUL_ASCETIC\\EFST_T_XXXX_GOD\\") + guardian + "_" + phase + ".str";
}

TEST_F(SlottedCountEffectTest, TalismanMarksByCountCircleAndEnd)
{
    for (const char* g : {"blue_dragon", "white_tiger", "red_phoenix", "black_tortoise"})
    {
        AddStrClip(TalismanFile(g, "start"), 3);
        AddStrClip(TalismanFile(g, "loop"), 5);
        AddStrClip(TalismanFile(g, "end"), 4);
    }
    auto* marks = Start<CTalismanMarkEffect>(2355, 2);
    ASSERT_NE(marks, nullptr);
    ASSERT_EQ(marks->GetMarks().size(), 2u);
    EXPECT_EQ(ClipName(marks->GetMarks()[0]), TalismanFile("blue_dragon", "start"));
    EXPECT_EQ(marks->GetMarks()[0]->iparam1, 0);
    EXPECT_EQ(ClipName(marks->GetMarks()[1]), TalismanFile("white_tiger", "start"));
    EXPECT_EQ(marks->GetMarks()[1]->iparam1, 180);
    // The start phase holds its angle: 8.5 right of and 20 above the owner on screen.
    Tick(1);
    const Vec3f at = marks->GetMarks()[0]->position;
    EXPECT_NEAR(at.x, 8.5f, 1e-4f);
    EXPECT_NEAR(at.y, -20.0f, 1e-4f);
    // Ended on the 4th update; the 5th puts the loop in its place, which turns one degree
    // a tick.
    Tick(4);
    EXPECT_EQ(marks->GetMarks()[0]->phaseByte, CTalismanMarkEffect::PHASE_LOOP);
    EXPECT_EQ(ClipName(marks->GetMarks()[0]), TalismanFile("blue_dragon", "loop"));
    EXPECT_EQ(marks->GetMarks()[0]->iparam1, 1);
    Tick(89);
    EXPECT_EQ(marks->GetMarks()[0]->iparam1, 90);
    EXPECT_NEAR(marks->GetMarks()[0]->position.y, -20.0f + 8.5f, 2e-3f);
    marks->PlayEndAnimation();
    EXPECT_EQ(ClipName(marks->GetMarks()[1]), TalismanFile("white_tiger", "end"));
    EXPECT_EQ(marks->GetMarks()[1]->iparam1, 270);
    Tick(5);
    EXPECT_TRUE(marks->IsAlive());
    Tick(1);
    EXPECT_FALSE(marks->IsAlive());
}

TEST_F(SlottedCountEffectTest, TalismanCountsAreHeldAtFour)
{
    for (const auto& [colour, count] :
         {std::pair{-1, 4u}, std::pair{1, 1u}, std::pair{4, 4u}, std::pair{9, 4u}})
    {
        auto* marks = Start<CTalismanMarkEffect>(2355, colour);
        ASSERT_NE(marks, nullptr);
        EXPECT_EQ(marks->GetMarks().size(), count) << colour;
        if (count == 4u)
        {
            EXPECT_EQ(marks->GetMarks()[2]->iparam1, 90);
            EXPECT_EQ(marks->GetMarks()[3]->iparam1, 270);
        }
        StopOn(kOwner, 2355);
    }
}

TEST_F(SlottedCountEffectTest, TheShowHolderAddsAndRemovesEffectsByKey)
{
    auto* holder = Start<CShowEffect>(2375);
    ASSERT_NE(holder, nullptr);
    holder->ShowForStatus(1422, 2355);
    holder->ShowForStatus(1422, 2355);
    EXPECT_EQ(holder->GetCount(), 1);
    EXPECT_TRUE(holder->HasShown(1422));
    CEffect* shown = g_effectMgr->FindEffect(kOwner, 2355);
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->m_instanceKey, 1422);
    // Another key for an effect the owner shows already: nothing.
    holder->ShowForStatus(1423, 2355);
    EXPECT_FALSE(holder->HasShown(1423));
    holder->HideForStatus(1423);
    EXPECT_EQ(holder->GetCount(), 1);
    holder->HideForStatus(1422);
    EXPECT_EQ(holder->GetCount(), 0);
    g_effectMgr->FlushDeletedEffects();
    EXPECT_EQ(g_effectMgr->FindEffect(kOwner, 2355), nullptr);
}

TEST_F(SlottedCountEffectTest, RemovingTheShowHolderRemovesWhatItHolds)
{
    auto* holder = Start<CShowEffect>(2375);
    ASSERT_NE(holder, nullptr);
    holder->ShowForStatus(1422, 1694);
    holder->ShowForStatus(1423, 2355);
    ASSERT_NE(g_effectMgr->FindEffect(kOwner, 1694), nullptr);
    g_effectMgr->RemoveEffect(kOwner, 2375);
    g_effectMgr->FlushDeletedEffects();
    EXPECT_EQ(g_effectMgr->FindEffect(kOwner, 1694), nullptr);
    EXPECT_EQ(g_effectMgr->FindEffect(kOwner, 2355), nullptr);
}

} // namespace
