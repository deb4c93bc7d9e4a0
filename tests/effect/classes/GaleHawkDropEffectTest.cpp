#include "effect/classes/ground/CGaleStorm.h"
#include "effect/classes/missiles/CHawkVumerangEffect.h"
#include "effect/classes/particles/CItemDropEffect.h"
#include "platform/time/Clock.h"
#include "tests/effect/classes/StrEffectClassTest.h"
#include "tests/support/ManualClock.h"

#include <cmath>
#include <string>
#include <vector>

namespace
{

constexpr const char* kStormFile = "galestorm\\galestorm\\galestorm.str";
constexpr const char* kArrowFile = "galestorm\\galestorm_arrow\\galestorm_arrow.str";
constexpr const char* kHawkFile = "hawkvumerang\\hawkvumerang\\hawkvumerang.str";

class GaleHawkDropEffectTest : public StrEffectClassTest
{
protected:
    static int CountClips(const std::vector<CEZ2STRParticle*>& particles, const std::string& name)
    {
        int n = 0;
        for (const CEZ2STRParticle* p : particles)
            n += p->filePath == name ? 1 : 0;
        return n;
    }
};

// ---- Gale storm ------------------------------------------------------------------------------

TEST_F(GaleHawkDropEffectTest, TheStormSquareGrowsWithTheLevel)
{
    struct Case
    {
        int level;
        int64_t size;
    };
    // Level 0 reads as level 1, no level (-1) as the largest.
    const Case cases[] = {{-1, 11}, {0, 5}, {1, 5}, {4, 5}, {5, 7}, {7, 7}, {8, 9}, {9, 9}, {10, 11}, {11, 11}, {500, 11}};
    for (const Case& c : cases)
    {
        EXPECT_EQ(CGaleStorm::AreaSizeOfLevel(c.level), c.size) << c.level;
        auto* storm = StartOn<CGaleStorm>(0, 1973, {}, c.level);
        ASSERT_NE(storm, nullptr);
        EXPECT_EQ(storm->GetAreaSize(), c.size) << c.level;
        StopOn(0, 1973);
    }
}

TEST_F(GaleHawkDropEffectTest, StormsAndArrowsFallOnWholeUnitsOfTheSquareWhileTheStormSpawns)
{
    AddStrClips({kStormFile, kArrowFile}, 200);
    struct Case
    {
        int level;
        float half; // half the square's side
        int storms, arrows;
    };
    // Size 5: storms every 20 ticks, arrows every 6; size 11: every 9 and every 2.
    for (const Case& c : {Case{4, 12.5f, 4, 11}, Case{10, 27.5f, 7, 31}})
    {
        auto* storm = StartOn<CGaleStorm>(0, 1973, {100.0f, -2.0f, 50.0f}, c.level);
        ASSERT_NE(storm, nullptr);
        Tick(1);
        EXPECT_EQ(CountClips(storm->GetParticles(), kStormFile), 1) << c.level;
        EXPECT_EQ(CountClips(storm->GetParticles(), kArrowFile), 1) << c.level;
        Tick(70);
        EXPECT_EQ(CountClips(storm->GetParticles(), kStormFile), c.storms) << c.level;
        EXPECT_EQ(CountClips(storm->GetParticles(), kArrowFile), c.arrows) << c.level;
        float lowX = 1e9f, highX = -1e9f;
        for (const CEZ2STRParticle* p : storm->GetParticles())
        {
            const float dx = p->position.x - 100.0f + c.half;
            const float dz = p->position.z - 50.0f + c.half;
            EXPECT_FLOAT_EQ(dx, std::round(dx));
            EXPECT_FLOAT_EQ(dz, std::round(dz));
            EXPECT_GE(dx, 0.0f);
            EXPECT_LE(dx, 2 * c.half);
            EXPECT_GE(dz, 0.0f);
            EXPECT_LE(dz, 2 * c.half);
            EXPECT_FLOAT_EQ(p->position.y, -2.0f);
            EXPECT_EQ(p->renderFlags, 5);
            lowX = std::min(lowX, dx);
            highX = std::max(highX, dx);
        }
        // The points spread over the square, not one corner of it.
        EXPECT_LT(lowX, c.half);
        EXPECT_GT(highX, c.half);
        StopOn(0, 1973);
    }
}

TEST_F(GaleHawkDropEffectTest, AnArrowSoundFollowsItsArrowOneTickLaterAndFiredCuesGo)
{
    AddStrClips({kStormFile, kArrowFile}, 200);
    auto* storm = StartOn<CGaleStorm>(0, 1973, {}, 10);
    ASSERT_NE(storm, nullptr);
    std::vector<int> soundTicks;
    for (int tick = 0; tick <= 61; ++tick)
    {
        const size_t before = env.sounds.size();
        Tick(1);
        if (env.sounds.size() > before)
            soundTicks.push_back(tick);
        // At most the one cue still to come.
        EXPECT_LE(storm->m_cues.size(), 1u) << tick;
    }
    ASSERT_FALSE(soundTicks.empty());
    for (int tick : soundTicks)
        // Arrows of size 11 come on the even ticks up to 60.
        EXPECT_TRUE((tick - 1) % 2 == 0 && tick <= 61) << tick;
    for (const auto& sound : env.sounds)
        EXPECT_EQ(sound.name, "effect\\WH_GALESTORM.wav");
}

TEST_F(GaleHawkDropEffectTest, TheStormEndsWhenItsLastBurstHasPlayed)
{
    AddStrClips({kStormFile, kArrowFile}, 5);
    auto* storm = StartOn<CGaleStorm>(0, 1973, {}, 4);
    ASSERT_NE(storm, nullptr);
    // The last arrow comes at tick 60, plays 5 updates and is given back in the 7th.
    Tick(66);
    EXPECT_TRUE(storm->IsAlive());
    Tick(1);
    EXPECT_TRUE(storm->GetParticles().empty());
    EXPECT_FALSE(storm->IsAlive());
}

TEST_F(GaleHawkDropEffectTest, WithoutItsFilesTheStormEndsWithItsLastSpawningTick)
{
    // Missing files never play: the bursts go at once.
    auto* storm = StartOn<CGaleStorm>(0, 1973, {}, 4);
    ASSERT_NE(storm, nullptr);
    Tick(61);
    EXPECT_TRUE(storm->GetParticles().empty());
    EXPECT_FALSE(storm->IsAlive());
}

// ---- Hawk boomerang --------------------------------------------------------------------------

class HawkFlightTest : public GaleHawkDropEffectTest
{
protected:
    void SetUp() override
    {
        GaleHawkDropEffectTest::SetUp();
        AddStrClip(kHawkFile, 4);
        env.AddActor(kOwner, {0.0f, 0.0f, 0.0f});
        env.AddActor(kTarget, {20.0f, 0.0f, 0.0f});
    }
    CHawkVumerangEffect* Start()
    {
        SEffectLaunchInfo info;
        info.effectId = 1968;
        info.ownerGid = kOwner;
        info.targetGid = kTarget;
        return dynamic_cast<CHawkVumerangEffect*>(g_effectMgr->LaunchEffect(info));
    }
    static std::vector<float> Scales(const CHawkVumerangEffect& hawk)
    {
        std::vector<float> out;
        for (const CEZ2STRParticle* p : hawk.GetTrail())
            out.push_back(p->zoom);
        return out;
    }
    static constexpr int kOwner = 30;
    static constexpr int kTarget = 31;
    testsupport::ManualClock clock{1000};
};

TEST_F(HawkFlightTest, TenHawksStartOnTheCircleThroughOwnerAndTarget)
{
    auto* hawk = Start();
    ASSERT_NE(hawk, nullptr);
    EXPECT_EQ(hawk->GetCentre(), (Vec3f{10.0f, 0.0f, 0.0f}));
    EXPECT_DOUBLE_EQ(hawk->GetRadius(), 10.0);
    // The owner lies at half a turn on the circle, the target at a whole one.
    EXPECT_NEAR(hawk->GetStartAngle(), 3.14159265, 1e-6);
    ASSERT_EQ(hawk->GetTrail().size(), 10u);
    for (const CEZ2STRParticle* p : hawk->GetTrail())
    {
        EXPECT_TRUE(p->loop);
        EXPECT_EQ(p->filePath, kHawkFile);
        EXPECT_NEAR(p->rotation, 180.0f, 1e-3f);
    }
    ASSERT_EQ(hawk->m_cues.size(), 1u);
    EXPECT_EQ(hawk->m_cues[0].soundName, "effect\\WH_HAWKBOOMERANG.wav");
    EXPECT_EQ(hawk->m_cues[0].frame, 0);
}

TEST_F(HawkFlightTest, TheStartAngleSetsTheOwnerOnTheCircleWhereverTheTargetLies)
{
    struct Case
    {
        Vec3f target;
        double angle;
    };
    const double pi = 3.14159265358979;
    for (const Case& c : {Case{{20.0f, 0.0f, 0.0f}, pi}, Case{{-20.0f, 0.0f, 0.0f}, 0.0},
                          Case{{0.0f, 0.0f, 20.0f}, CHawkVumerangEffect::kFullTurn - pi / 2},
                          Case{{0.0f, 0.0f, -20.0f}, pi / 2}})
    {
        env.world.GetActorByAID(kTarget)->position = c.target;
        auto* hawk = Start();
        ASSERT_NE(hawk, nullptr);
        EXPECT_NEAR(hawk->GetStartAngle(), c.angle, 1e-6) << c.target.x << "," << c.target.z;
        // The point at the start angle is the owner's.
        const Vec3f& centre = hawk->GetCentre();
        EXPECT_NEAR(centre.x + hawk->GetRadius() * std::cos(c.angle), 0.0, 1e-4);
        EXPECT_NEAR(centre.z + hawk->GetRadius() * std::sin(c.angle), 0.0, 1e-4);
        StopOn(kOwner, 1968);
    }
}

TEST_F(HawkFlightTest, TheOldestHawkMovesToTheFlightPointAndTheTrailFadesByTenths)
{
    auto* hawk = Start();
    ASSERT_NE(hawk, nullptr);
    CEZ2STRParticle* oldest = hawk->GetTrail().back();
    // Half the flight time (2 x 60 ms): the target's side of the circle, 17 units up.
    clock.Advance(60);
    Tick(1);
    ASSERT_EQ(hawk->GetTrail().front(), oldest);
    EXPECT_NEAR(oldest->position.x, 20.0f, 1e-4f);
    EXPECT_NEAR(oldest->position.y, -17.0f, 1e-4f);
    EXPECT_NEAR(oldest->position.z, 0.0f, 1e-4f);
    const std::vector<float> scales = Scales(*hawk);
    ASSERT_EQ(scales.size(), 10u);
    for (size_t i = 0; i < scales.size(); ++i)
        EXPECT_NEAR(scales[i], 1.0f - 0.1f * static_cast<float>(i), 1e-6f) << i;
    EXPECT_FLOAT_EQ(oldest->alphaFactor, 1.0f);
    // A quarter further on: a quarter turn past the target, the angle wrapped round.
    clock.Advance(30);
    Tick(1);
    const CEZ2STRParticle* newest = hawk->GetTrail().front();
    EXPECT_NEAR(newest->position.x, 10.0f, 1e-4f);
    EXPECT_NEAR(newest->position.z, 10.0f, 1e-4f);
    EXPECT_NEAR(newest->rotation, 360.0f - 90.0f, 1e-2f);
    EXPECT_EQ(hawk->GetTrail().size(), 10u);
}

TEST_F(HawkFlightTest, OnceRoundOneHawkLeavesPerTickUntilNoneIsLeft)
{
    auto* hawk = Start();
    ASSERT_NE(hawk, nullptr);
    clock.Advance(120);
    Tick(1);
    EXPECT_EQ(hawk->GetTrail().size(), 9u);
    EXPECT_EQ(hawk->GetRetired().size(), 1u);
    EXPECT_FLOAT_EQ(hawk->GetTrail().front()->zoom, 0.9f);
    Tick(8);
    ASSERT_EQ(hawk->GetTrail().size(), 1u);
    EXPECT_FLOAT_EQ(hawk->GetTrail().front()->zoom, 0.1f);
    EXPECT_TRUE(hawk->IsAlive());
    Tick(1);
    EXPECT_FALSE(hawk->IsAlive());
    EXPECT_EQ(hawk->GetRetired().size(), 10u);
}

TEST_F(HawkFlightTest, ATargetOnTheOwnersSpotOrNoneKeepsTheTrailAboveTheOwner)
{
    env.world.GetActorByAID(kTarget)->position = {0.0f, 0.0f, 0.0f};
    auto* hawk = Start();
    ASSERT_NE(hawk, nullptr);
    EXPECT_DOUBLE_EQ(hawk->GetRadius(), 0.0);
    EXPECT_DOUBLE_EQ(hawk->GetStartAngle(), 0.0);
    clock.Advance(40);
    Tick(1);
    EXPECT_EQ(hawk->GetTrail().front()->position, (Vec3f{0.0f, -17.0f, 0.0f}));
    StopOn(kOwner, 1968);

    // Launched without a target it does not fly round the world's origin.
    env.world.GetActorByAID(kOwner)->position = {300.0f, 0.0f, 200.0f};
    hawk = StartOn<CHawkVumerangEffect>(kOwner, 1968, {300.0f, 0.0f, 200.0f});
    ASSERT_NE(hawk, nullptr);
    EXPECT_DOUBLE_EQ(hawk->GetRadius(), 0.0);
}

// ---- Item drop -------------------------------------------------------------------------------

class ItemDropTest : public GaleHawkDropEffectTest
{
protected:
    static constexpr int kItem = 700;
    void SetUp() override
    {
        GaleHawkDropEffectTest::SetUp();
        auto* item = new CAbleToMakeEffect;
        item->aid = kItem;
        item->position = {8.0f, -1.0f, 9.0f};
        env.world.AddItem(item);
    }
};

TEST_F(ItemDropTest, EachIdGlowsInItsColourAndPlaysItsDropSoundOnce)
{
    struct Case
    {
        int id;
        const char* colour;
    };
    for (const Case& c : {Case{1869, "blue"}, Case{1870, "green"}, Case{1871, "red"}, Case{1189, "yellow"},
                          Case{1190, "purple"}, Case{1186, "pink"}})
    {
        const std::string colour = c.colour;
        const std::string folder = "new_dropitem\\dropitem_" + colour + "\\dropitem_" + colour;
        auto* drop = StartOn<CItemDropEffect>(kItem, c.id, {8.0f, -1.0f, 9.0f});
        ASSERT_NE(drop, nullptr) << c.id;
        ASSERT_EQ(drop->GetParticles().size(), 2u);
        EXPECT_EQ(drop->GetParticles()[0]->filePath, folder + "\\dropitem_" + colour + ".str");
        EXPECT_EQ(drop->GetParticles()[1]->filePath, folder + "_bottom\\dropitem_" + colour + "_bottom.str");
        // On the ground under the item, which is still falling 1 unit above it.
        for (const CEZ2STRParticle* p : drop->GetParticles())
        {
            EXPECT_TRUE(p->loop);
            EXPECT_EQ(p->renderFlags, 13);
            EXPECT_EQ(p->position, (Vec3f{8.0f, 0.0f, 9.0f}));
        }
        env.sounds.clear();
        Tick(3);
        ASSERT_EQ(env.sounds.size(), 1u) << c.id;
        EXPECT_EQ(env.sounds[0].name, "wav\\effect\\drop_" + colour + ".wav");
        EXPECT_EQ(drop->GetParticles()[0]->age, 3);
        StopOn(kItem, c.id);
    }
}

TEST_F(ItemDropTest, TheGlowLastsAsLongAsTheWorldHoldsTheItem)
{
    auto* drop = StartOn<CItemDropEffect>(kItem, 1869, {8.0f, -1.0f, 9.0f});
    ASSERT_NE(drop, nullptr);
    Tick(50);
    EXPECT_TRUE(drop->IsAlive());
    env.world.DeleteItem(kItem);
    EXPECT_FALSE(drop->IsAlive());
    // Without an owner the glow has no item to stand for.
    auto* ownerless = StartOn<CItemDropEffect>(0, 1870, {});
    ASSERT_NE(ownerless, nullptr);
    EXPECT_FALSE(ownerless->IsAlive());
}

TEST_F(ItemDropTest, WithoutAWorldTheEffectShowsAndSoundsNothing)
{
    env.hasWorld = false;
    auto* drop = StartOn<CItemDropEffect>(kItem, 1871, {8.0f, -1.0f, 9.0f});
    ASSERT_NE(drop, nullptr);
    EXPECT_TRUE(drop->GetParticles().empty());
    EXPECT_TRUE(drop->GetSoundFile().empty());
    EXPECT_TRUE(drop->m_cues.empty());
}

} // namespace
