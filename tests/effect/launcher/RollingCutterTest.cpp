#include "actor/CItem.h"
#include "effect/launcher/CRollingCutterVelEffect.h"
#include "tests/effect/launcher/LauncherTestRig.h"

#include <gtest/gtest.h>

namespace
{

class RollingCutterTest : public ::testing::Test
{
protected:
    RollingCutterTest()
    {
        g_actorHooks.makeRollingCutterVelEffect = []
        {
            auto* effect = new CRollingCutterVelEffect;
            return VelEffectMade{effect, effect};
        };
    }

    // As the skill's starter does: the first spin saves the facing, every spin counts.
    void Start(CGameActor& actor)
    {
        ASSERT_NE(actor.LaunchLinkedEffect(837, {}, 0), nullptr);
        if (actor.GetStateValue(1) <= 0)
        {
            actor.SetStateValue(1, 0);
            actor.SetStateValue(0, static_cast<int64_t>(actor.angle * 1000.0f));
        }
        actor.SetStateValue(1, static_cast<int64_t>(actor.GetStateValue(1)) + 1);
    }
    void Ticks(int n)
    {
        for (int i = 0; i < n; ++i)
            rig.env.world.ProcessGameObjects();
    }

    LauncherTestRig rig;
    ScopedRestore<std::function<VelEffectMade()>> cutterMaker{g_actorHooks.makeRollingCutterVelEffect};
};

TEST_F(RollingCutterTest, OneSpinTurnsTheActorTwiceRoundThenRestoresItsFacing)
{
    rig.master->angle = 30.5f;
    rig.player->position = Vec3f{10.0f, 0.0f, 20.0f};
    Start(*rig.master);
    rig.master->angle = 31.0f; // turned since: the saved facing is what comes back
    Ticks(1);
    EXPECT_FLOAT_EQ(rig.master->angle, 43.0f);
    ASSERT_EQ(rig.env.sounds.size(), 1u);
    EXPECT_STREQ(rig.env.sounds[0].name.c_str(), "effect\\EF_BeginSpell.wav");
    // Where the spinning actor stands as the player hears it, 100 up.
    EXPECT_FLOAT_EQ(rig.env.sounds[0].x, 30.0f);
    EXPECT_FLOAT_EQ(rig.env.sounds[0].y, -100.0f);
    EXPECT_FLOAT_EQ(rig.env.sounds[0].z, 50.0f);
    // Frames without a game tick turn nothing.
    rig.ticks = 0;
    Ticks(5);
    EXPECT_FLOAT_EQ(rig.master->angle, 43.0f);
    rig.ticks = 1;
    float turned = 12.0f;
    for (int tick = 2; tick <= 59; ++tick)
    {
        Ticks(1);
        turned += 12.0f;
    }
    EXPECT_EQ(turned, 708.0f);
    EXPECT_NEAR(rig.master->angle, 31.0f + 708.0f - 720.0f, 1e-3f);
    Ticks(1);
    EXPECT_FLOAT_EQ(rig.master->angle, 30.5f);
    EXPECT_EQ(rig.master->GetStateValue(1), 0);
    EXPECT_EQ(rig.env.sounds.size(), 1u);
}

TEST_F(RollingCutterTest, OverlappingSpinsRestoreTheFirstSavedFacing)
{
    rig.master->angle = 90.0f;
    Start(*rig.master);
    Ticks(20);
    Start(*rig.master);
    EXPECT_EQ(rig.master->GetStateValue(1), 2);
    Ticks(40); // the first ends: the count drops to 1, the facing keeps spinning
    EXPECT_EQ(rig.master->GetStateValue(1), 1);
    EXPECT_NE(rig.master->angle, 90.0f);
    Ticks(20);
    EXPECT_EQ(rig.master->GetStateValue(1), 0);
    EXPECT_FLOAT_EQ(rig.master->angle, 90.0f);
    Ticks(5);
    EXPECT_FLOAT_EQ(rig.master->angle, 90.0f);
}

TEST_F(RollingCutterTest, AnotherCarrierIsSpunButNotRestored)
{
    CItem item;
    item.angle = 100.0f;
    IVelEffect* spin = item.LaunchLinkedEffect(837, {}, 0);
    ASSERT_NE(spin, nullptr);
    Ticks(10);
    EXPECT_FLOAT_EQ(item.angle, 220.0f);
    Ticks(49);
    EXPECT_FLOAT_EQ(item.angle, 100.0f + 708.0f - 720.0f);
    Ticks(1);
    EXPECT_FLOAT_EQ(item.angle, 100.0f);
    Ticks(5); // ended: no more turns
    EXPECT_FLOAT_EQ(item.angle, 100.0f);
}

} // namespace
