#include "effect/classes/missiles/CCresciveBolt.h"
#include "effect/classes/missiles/CCrimsonArrowEffect.h"
#include "effect/classes/missiles/CFuumaShouakuEffect.h"
#include "effect/classes/missiles/CJupitelThunderStormEffect.h"
#include "tests/effect/classes/StrEffectClassTest.h"

#include <cmath>
#include <cstdio>
#include <string>

namespace
{

class MissileStrikeEffectTest : public StrEffectClassTest
{
protected:
    static constexpr int kOwner = 800;
    static constexpr int kTarget = 801;
    void SetUp() override
    {
        StrEffectClassTest::SetUp();
        env.AddActor(kOwner, {});
        // The camera 100 units in front of the place, unturned: world -y is up on screen.
        env.view.MakeTranslate(0.0f, 0.0f, 100.0f);
    }
    template <typename T> T* Aim(int id, Vec3f target, int colour = -1)
    {
        env.AddActor(kTarget, target);
        return StartOn<T>(kOwner, id, {}, colour, kTarget);
    }
    void Drop(int id)
    {
        StopOn(kOwner, id);
        env.world.DeleteActor(kTarget);
    }
    void AddStrikeClips(int updates)
    {
        for (int v = 0; v < 3; ++v)
        {
            char name[160];
            std::snprintf(name, sizeof(name),
                          "HYPER_NOVICE\\HN_JUPITEL_THUNDER_STORM\\jupitel_thunder_storm\\jupitel_thunder_"
                          "storm_%02d.str",
                          v);
            AddStrClip(name, updates);
        }
    }
};

TEST_F(MissileStrikeEffectTest, TheStormDropsItsStrikesByLevelEvery80Ms)
{
    AddStrikeClips(5);
    struct Case
    {
        int level;
        size_t strikes;
        float reach; // the largest offset from the target
    };
    // Level 0 reads as 1, levels above 10 as 10, -1 as its own row.
    const Case cases[] = {{1, 11, 12.0f}, {2, 11, 12.0f},  {5, 15, 17.0f}, {9, 18, 22.0f},
                          {0, 11, 12.0f}, {12, 18, 22.0f}, {-1, 9, 12.0f}};
    for (const Case& c : cases)
    {
        auto* storm = Aim<CJupitelThunderStormEffect>(2366, {30.0f, 0.0f, 0.0f}, c.level);
        ASSERT_NE(storm, nullptr);
        const auto& strikes = storm->GetStrikes();
        ASSERT_EQ(strikes.size(), c.strikes) << c.level;
        for (size_t k = 0; k < strikes.size(); ++k)
        {
            EXPECT_EQ(strikes[k]->startDelay, 80 * static_cast<int>(k + 1));
            EXPECT_LE(std::fabs(strikes[k]->position.x - 30.0f), c.reach);
            EXPECT_LE(std::fabs(strikes[k]->position.z), c.reach);
            EXPECT_FLOAT_EQ(strikes[k]->position.y, -15.0f);
            // The quadrant by k mod 4: -x +z, +x +z, -x -z, +x -z.
            EXPECT_EQ(strikes[k]->position.x > 30.0f, k % 2 == 1) << k;
            EXPECT_EQ(strikes[k]->position.z > 0.0f, k % 4 < 2) << k;
        }
        if (c.level == 2)
        {
            ASSERT_EQ(storm->m_cues.size(), 3u);
            EXPECT_EQ(storm->m_cues[0].frame, 6);
            EXPECT_EQ(storm->m_cues[1].frame, 26);
            EXPECT_EQ(storm->m_cues[2].frame, 46);
        }
        Drop(2366);
    }
}

TEST_F(MissileStrikeEffectTest, TheStormBallArrivesInTenTicksAndTheStormEndsWithItsLastStrike)
{
    AddStrikeClips(3);
    AddStrClip(
        "HYPER_NOVICE\\HN_JUPITEL_THUNDER_STORM\\jupitel_thunder_storm_ball\\jupitel_thunder_storm_ball.str",
        20);
    auto* storm = Aim<CJupitelThunderStormEffect>(2366, {30.0f, 0.0f, 0.0f}, 1);
    ASSERT_NE(storm, nullptr);
    Tick(5);
    EXPECT_FLOAT_EQ(storm->GetBall()->position.x, 15.0f);
    Tick(5);
    EXPECT_FLOAT_EQ(storm->GetBall()->position.x, 30.0f);
    Tick(5);
    EXPECT_FLOAT_EQ(storm->GetBall()->position.x, 30.0f);
    // The last strike waits 880 ms (55 ticks) and plays 3 updates.
    Tick(40);
    EXPECT_EQ(storm->GetBall(), nullptr);
    EXPECT_TRUE(storm->IsAlive());
    Tick(15);
    EXPECT_FALSE(storm->IsAlive());
}

TEST_F(MissileStrikeEffectTest, TheMissileFliesTwoUnitsATickThenTheImpactLoopsOnTheTarget)
{
    AddStrClip("SHINKIRO_SHIRANUI\\SS_FUUMASHOUAKU\\fuumashouaku\\fuumashouaku.str", 4);
    AddStrClip("SHINKIRO_SHIRANUI\\SS_FUUMASHOUAKU\\fuumashouaku_00\\fuumashouaku_00.str", 3);
    auto* fuuma = Aim<CFuumaShouakuEffect>(2352, {0.0f, 0.0f, 9.0f});
    ASSERT_NE(fuuma, nullptr);
    EXPECT_EQ(fuuma->GetFlightTicks(), 4);
    Tick(2);
    EXPECT_FLOAT_EQ(fuuma->GetMissile()->position.z, 4.0f);
    Tick(2);
    ASSERT_NE(fuuma->GetMissile(), nullptr);
    EXPECT_TRUE(env.sounds.empty());
    Tick(1);
    EXPECT_EQ(fuuma->GetMissile(), nullptr);
    ASSERT_NE(fuuma->GetImpact(), nullptr);
    EXPECT_EQ(fuuma->GetImpact()->position, (Vec3f{0.0f, 0.0f, 9.0f}));
    EXPECT_TRUE(fuuma->GetImpact()->loop);
    // The sound on the tick after the arrival; the counter goes back once at the impact's
    // first played tick, which brings the sound's frame round once more.
    Tick(1);
    EXPECT_EQ(env.sounds.size(), 1u);
    Tick(1);
    EXPECT_EQ(env.sounds.size(), 2u);
    Tick(20);
    EXPECT_EQ(env.sounds.size(), 2u);
    EXPECT_EQ(env.sounds[0].name, "effect\\SHINKIRO_SHIRANUI\\SS_FUUMASHOUAKU.wav");
    EXPECT_TRUE(fuuma->IsAlive());
}

TEST_F(MissileStrikeEffectTest, AMissileAimedAtItsOwnPlaceShowsTheImpactAtOnce)
{
    auto* fuuma = Aim<CFuumaShouakuEffect>(2352, {});
    ASSERT_NE(fuuma, nullptr);
    EXPECT_EQ(fuuma->GetFlightTicks(), 0);
    Tick(1);
    EXPECT_EQ(fuuma->GetMissile(), nullptr);
    EXPECT_NE(fuuma->GetImpact(), nullptr);
}

TEST_F(MissileStrikeEffectTest, ArrowsTakeTheirShotByIdAndTurnTowardTheTargetOnScreen)
{
    struct Case
    {
        int id;
        const char* file;
        float angle; // target straight above on screen
        float height;
        size_t cues;
    };
    const Case cases[] = {
        {1756, "crimsonarrow\\crimsonarrow\\crimsonarrow.str", 270.0f, -13.0f, 1},
        {2074, "rhythmshooting\\rhythmshooting_shot\\rhythmshooting_shot.str", 450.0f, -8.0f, 1},
        {2114, "frenzy_shot\\frenzy_shot\\frenzy_shot.str", 270.0f, -4.0f, 1},
        {2154, "unlucky_rush\\unlucky_rush\\unlucky_rush.str", 270.0f, 0.0f, 0},
        {2195, "judgement_cross\\judgement_cross_shot\\judgement_cross_shot.str", 450.0f, 0.0f, 0},
    };
    for (const Case& c : cases)
    {
        AddStrClip(c.file, 6);
        auto* arrow = Aim<CCrimsonArrowEffect>(c.id, {0.0f, -20.0f, 0.0f});
        ASSERT_NE(arrow, nullptr);
        EXPECT_EQ(ClipName(arrow->GetArrow()), c.file);
        EXPECT_NEAR(arrow->GetArrow()->rotation, c.angle, 1e-3f) << c.id;
        EXPECT_EQ(arrow->m_cues.size(), c.cues);
        Tick(1);
        EXPECT_EQ(arrow->GetArrow()->position, (Vec3f{0.0f, c.height, 0.0f}));
        Tick(5);
        EXPECT_TRUE(arrow->IsAlive());
        Tick(1);
        EXPECT_FALSE(arrow->IsAlive());
        Drop(c.id);
    }
    // An id without a shot ends at once.
    auto* other = Aim<CCrimsonArrowEffect>(1756, {});
    other->m_effectId = 9;
    other->Release();
    other->Init();
    EXPECT_FALSE(other->IsAlive());
}

TEST_F(MissileStrikeEffectTest, TheBoltTurnsTheOtherWayRoundAndSoundsAtOnce)
{
    AddStrClip("crescivebolt\\crescivebolt\\crescivebolt.str", 4);
    auto* bolt = Aim<CCresciveBolt>(1951, {0.0f, -20.0f, 0.0f});
    ASSERT_NE(bolt, nullptr);
    EXPECT_NEAR(bolt->GetBolt()->rotation, 90.0f, 1e-3f);
    Tick(1);
    ASSERT_EQ(env.sounds.size(), 1u);
    EXPECT_EQ(env.sounds[0].name, "effect\\WH_CRESCIVE_BOLT.wav");
    EXPECT_EQ(bolt->GetBolt()->position, (Vec3f{0.0f, -3.0f, 0.0f}));
    Drop(1951);
    // Target to the right on screen: the arrow points at 0, the bolt back at 180.
    auto* right = Aim<CCresciveBolt>(1951, {20.0f, 0.0f, 0.0f});
    EXPECT_NEAR(right->GetBolt()->rotation, 180.0f, 1e-3f);
}

} // namespace
