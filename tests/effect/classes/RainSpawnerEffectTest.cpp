#include "effect/classes/ground/CSevereRainStorm.h"
#include "tests/effect/classes/StrEffectClassTest.h"

#include <cmath>
#include <string>

namespace
{

class RainSpawnerEffectTest : public StrEffectClassTest
{
protected:
    static constexpr int kOwner = 1100;
    void SetUp() override
    {
        StrEffectClassTest::SetUp();
        env.AddActor(kOwner, {});
    }
    CSevereRainStorm* Start(int id, int level) { return StartOn<CSevereRainStorm>(kOwner, id, {}, level); }
};

TEST_F(RainSpawnerEffectTest, TheLevelSetsTheSpawnInterval)
{
    struct Case
    {
        int id;
        int level;
        int interval;
    };
    // -1 is no level; 0 reads as 1; a formula at 0 or below spawns every tick.
    const Case cases[] = {{1752, -1, 4}, {1752, 0, 3},  {1752, 1, 3},  {1752, 5, 1},  {1752, 6, 1},
                          {1752, 7, 1},  {1752, 9, 1},  {2165, 10, 6}, {2165, -1, 9}, {2165, 0, 9},
                          {2165, 3, 8},  {1276, -1, 3}, {2026, 4, 5},  {2348, 1, 15}, {2349, 1, 18},
                          {2350, 1, 18}, {2351, 1, 15}, {2354, 1, 15}};
    for (const Case& c : cases)
    {
        auto* storm = Start(c.id, c.level);
        ASSERT_NE(storm, nullptr);
        EXPECT_EQ(storm->GetInterval(), c.interval) << c.id << " " << c.level;
        StopOn(kOwner, c.id);
    }
}

TEST_F(RainSpawnerEffectTest, CrystalsFallEveryFourTicksWithinTheWidestSpreadWithoutALevel)
{
    AddStrClips({"rain_of_crystal\\rain_of_crystal_attack_bottom\\rain_of_crystal_attack_bottom.str",
                 "rain_of_crystal\\rain_of_crystal_attack\\rain_of_crystal_attack.str"},
                30);
    auto* storm = Start(1752, -1);
    ASSERT_NE(storm, nullptr);
    Tick(1);
    ASSERT_EQ(storm->GetParticles().size(), 2u);
    EXPECT_EQ(storm->GetParticles()[0]->renderFlags, 13);
    EXPECT_EQ(storm->GetParticles()[0]->position, storm->GetParticles()[1]->position);
    Tick(3);
    EXPECT_EQ(storm->GetParticles().size(), 2u);
    Tick(1);
    EXPECT_EQ(storm->GetParticles().size(), 4u);
    Tick(20);
    for (const CEZ2STRParticle* p : storm->GetParticles())
    {
        EXPECT_LE(std::fabs(p->position.x), 47.5f);
        EXPECT_LE(std::fabs(p->position.z), 47.5f);
    }
    // The sounds still to come are kept, the fired ones go.
    EXPECT_LE(storm->m_cues.size(), 1u);
    env.world.DeleteActor(kOwner);
    EXPECT_FALSE(storm->IsAlive());
}

TEST_F(RainSpawnerEffectTest, GrenadesDropByLevelWhileTheOwnerLivesAndPlayOut)
{
    AddStrClips({"NIGHT_WATCH\\NW_GRENADES_DROPPING\\grenades_dropping_bottom\\grenades_dropping_bottom.str",
                 "NIGHT_WATCH\\NW_GRENADES_DROPPING\\grenades_dropping\\grenades_dropping.str"},
                20);
    auto* grenades = Start(2351, 5);
    ASSERT_NE(grenades, nullptr);
    Tick(1);
    ASSERT_EQ(grenades->GetParticles().size(), 6u);
    for (const CEZ2STRParticle* p : grenades->GetParticles())
        EXPECT_FLOAT_EQ(p->position.y, -15.0f);
    Tick(15);
    EXPECT_EQ(grenades->GetParticles().size(), 6u + 6u);
    env.world.DeleteActor(kOwner);
    EXPECT_TRUE(grenades->IsAlive());
    Tick(40);
    EXPECT_FALSE(grenades->IsAlive());

    env.AddActor(kOwner, {});
    auto* none = Start(2351, -1);
    Tick(20);
    EXPECT_TRUE(none->GetParticles().empty());
    // A level above 10 drops as many as level 10: five grenades.
    auto* many = Start(2351, 99);
    Tick(1);
    EXPECT_EQ(many->GetParticles().size(), 10u);
}

TEST_F(RainSpawnerEffectTest, GalaxiesCycleTheirFourFilesEveryFifteenTicks)
{
    auto* galaxy = Start(2348, 1);
    ASSERT_NE(galaxy, nullptr);
    EXPECT_EQ(Start(2348, 1), galaxy);
    for (int n : {0, 1, 2, 3, 0})
    {
        const std::string file =
            "SKY_EMPEROR\\SKE_TWINKLING_GALAXY\\twinkling_galaxy\\ske_twinkling_galaxy0" + std::to_string(n) +
            ".str";
        AddStrClip(file, 40);
        Tick(1);
        ASSERT_FALSE(galaxy->GetParticles().empty());
        EXPECT_EQ(galaxy->GetParticles().back()->filePath, file);
        // Held at its offset in the camera's space, two steps a tick.
        EXPECT_EQ(galaxy->GetParticles().back()->position, (Vec3f{0.2f, -13.5f, 0.0f}));
        EXPECT_EQ(galaxy->GetParticles().back()->frame, 2);
        Tick(14);
    }
}

TEST_F(RainSpawnerEffectTest, TheSevereRainKeepsFallingUntilItsTicksRunOut)
{
    auto* rain = Start(1276, -1);
    ASSERT_NE(rain, nullptr);
    env.world.DeleteActor(kOwner);
    Tick(240);
    EXPECT_TRUE(rain->IsAlive());
    Tick(1);
    EXPECT_FALSE(rain->IsAlive());
}

} // namespace
