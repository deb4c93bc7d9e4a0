#include "effect/EffectUtility.h"
#include "effect/classes/missiles/CAcidifiedThrow.h"
#include "effect/classes/missiles/CAxeBoomerang.h"
#include "effect/classes/missiles/CCartCannon.h"
#include "tests/effect/classes/StrEffectClassTest.h"

#include <cmath>
#include <string>

namespace
{

class ThrownProjectileEffectTest : public StrEffectClassTest
{
protected:
    static constexpr int kOwner = 100;
    static constexpr int kTarget = 200;

    template <typename T> T* Throw(int id, Vec3f target, int colour = -1)
    {
        env.AddActor(kTarget, target);
        return StartOn<T>(kOwner, id, {}, colour, kTarget);
    }
    void SetUp() override
    {
        StrEffectClassTest::SetUp();
        owner = env.AddActor(kOwner, {});
    }
    // The throw and its target gone, for the next case.
    void Drop(int id)
    {
        StopOn(kOwner, id);
        env.world.DeleteActor(kTarget);
    }
    CGameActor* owner = nullptr;
};

constexpr const char* kFireFlask = "acidified_zone_fire\\acidified_zone_fire_c\\acidified_zone_fire_c.str";
const std::vector<std::string> kFireLayers = {
    "acidified_zone_fire\\acidified_zone_fire_b\\acidified_zone_fire_b.str",
    "acidified_zone_fire\\acidified_zone_fire_b_bottom\\acidified_zone_fire_b_bottom.str",
    "acidified_zone_fire\\acidified_zone_fire_water\\acidified_zone_fire_water.str",
};

TEST_F(ThrownProjectileEffectTest, TheTestClipsEndAfterTheirNumberOfUpdates)
{
    for (int updates : {2, 5, 12})
    {
        const std::string name = "clip" + std::to_string(updates) + ".str";
        AddStrClip(name, updates);
        CEZ2STRParticle particle(Vec3f{}, 5);
        particle.LoadStrFile(name);
        EXPECT_EQ(UpdatesUntilEnd(particle), updates) << name;
        EXPECT_FLOAT_EQ(particle.lifeSeconds, -1.0f);
    }
}

TEST_F(ThrownProjectileEffectTest, TheFlaskFliesFifteenUpdatesThenLandsWithTwoSoundsAndItsZonePlaysOnce)
{
    AddStrClip(kFireFlask, 4); // loops during the flight
    AddStrClip(kFireLayers[0], 3);
    AddStrClip(kFireLayers[1], 6);
    AddStrClip(kFireLayers[2], 3);
    auto* acid = Throw<CAcidifiedThrow>(2206, {30.0f, 0.0f, 0.0f});
    ASSERT_NE(acid, nullptr);
    ASSERT_TRUE(acid->IsAlive());
    EXPECT_EQ(acid->GetZoneLayer(1)->renderFlags, 13);
    for (int update = 1; update <= 14; ++update)
    {
        Tick(1);
        ASSERT_NE(acid->GetFlask(), nullptr) << update;
        EXPECT_TRUE(env.sounds.empty());
        // The flask alone is drawn, its animation looping through the flight.
        EXPECT_EQ(QueuedPrimitives().size(), 1u) << update;
        EXPECT_FLOAT_EQ(acid->GetFlask()->lifeSeconds, 0.0f) << update;
    }
    // Bent toward +z by the 240-degree turn of the way from the lifted start: the first
    // step at 0.93 of the way from the target back to the start.
    Tick(1);
    EXPECT_EQ(acid->GetFlask(), nullptr);
    ASSERT_EQ(env.sounds.size(), 2u);
    EXPECT_EQ(env.sounds[0].name, "effect\\BO_ACIDIFIED_ZONE.wav");
    EXPECT_EQ(env.sounds[1].name, "effect\\BO_ACIDIFIED_ZONE_FIRE.wav");
    // At the target's offset from the player, as every effect sound is.
    Vec3f player;
    GetPlayerPosition(player);
    EXPECT_FLOAT_EQ(env.sounds[0].x, 30.0f - player.x);
    EXPECT_FLOAT_EQ(env.sounds[0].z, 0.0f - player.z);
    EXPECT_FLOAT_EQ(env.sounds[1].x, env.sounds[0].x);
    for (int i = 0; i < 3; ++i)
    {
        ASSERT_NE(acid->GetZoneLayer(i), nullptr);
        EXPECT_EQ(acid->GetZoneLayer(i)->position, (Vec3f{29.0f, -14.0f, 0.0f}));
    }
    // Layers 0 and 2 play 3 updates (the landing's first), layer 1 six; an ended layer
    // is given back on the update after its end, and with the last the effect ends.
    Tick(3);
    EXPECT_NE(acid->GetZoneLayer(0), nullptr);
    Tick(1);
    EXPECT_EQ(acid->GetZoneLayer(0), nullptr);
    EXPECT_EQ(acid->GetZoneLayer(2), nullptr);
    EXPECT_TRUE(acid->IsAlive());
    Tick(2);
    EXPECT_TRUE(acid->IsAlive());
    Tick(1);
    EXPECT_FALSE(acid->IsAlive());
    EXPECT_EQ(env.sounds.size(), 2u);
}

TEST_F(ThrownProjectileEffectTest, TheFlaskBendsByTheSideOfTheTargetOnScreen)
{
    struct Case
    {
        float targetX;
        float turn; // degrees
    };
    for (const Case c : {Case{30.0f, 240.0f}, Case{-30.0f, 120.0f}})
    {
        AddStrClip(kFireFlask, 50);
        auto* acid = Throw<CAcidifiedThrow>(2206, {c.targetX, 0.0f, 0.0f});
        ASSERT_NE(acid, nullptr);
        Tick(1);
        const Vec3f target{c.targetX, 0.0f, 0.0f};
        const Vec3f start{0.0f, -10.0f, 0.0f}; // the owner lifted by 10 (identity view)
        const float a = c.turn * 3.14159265f / 180.0f;
        const Vec3f d = target - start;
        const Vec3f control = target + Vec3f{d.x * std::cos(a) + d.z * std::sin(a), d.y,
                                             -d.x * std::sin(a) + d.z * std::cos(a)};
        const float t = 0.93f;
        const Vec3f expected = target * ((1 - t) * (1 - t)) + control * (2 * t * (1 - t)) + start * (t * t);
        const Vec3f& at = acid->GetFlask()->position;
        EXPECT_NEAR(at.x, expected.x, 1e-3f) << c.targetX;
        EXPECT_NEAR(at.y, expected.y, 1e-3f) << c.targetX;
        EXPECT_NEAR(at.z, expected.z, 1e-3f) << c.targetX;
        Drop(2206);
    }
}

TEST_F(ThrownProjectileEffectTest, AThrowEndsWithItsOwnerAndWithoutZoneFilesEndsOnLanding)
{
    auto* acid = Throw<CAcidifiedThrow>(2214, {10.0f, 0.0f, 10.0f});
    ASSERT_NE(acid, nullptr);
    Tick(15);
    // No layer file: nothing of the zone plays.
    EXPECT_FALSE(acid->IsAlive());

    auto* axe = Throw<CAxeBoomerang>(1657, {10.0f, 0.0f, 10.0f});
    ASSERT_NE(axe, nullptr);
    Tick(3);
    EXPECT_TRUE(axe->IsAlive());
    env.world.DeleteActor(kOwner);
    Tick(1);
    EXPECT_FALSE(axe->IsAlive());
}

TEST_F(ThrownProjectileEffectTest, TheAxeFliesTwentyUpdatesOutAndFiftyOneBack)
{
    AddStrClip("new_axeboomerang\\new_axeboomerang\\new_axeboomerang.str", 8);
    auto* axe = Throw<CAxeBoomerang>(1657, {0.0f, 0.0f, 50.0f});
    ASSERT_NE(axe, nullptr);
    ASSERT_NE(axe->GetParticle(), nullptr);
    EXPECT_TRUE(axe->GetParticle()->loop);
    Tick(19);
    EXPECT_FALSE(axe->IsReturning());
    Tick(1);
    EXPECT_TRUE(axe->IsReturning());
    // At the turn it stands on the target.
    EXPECT_NEAR(axe->GetCurrent().z, 50.0f, 0.1f);
    for (int update = 1; update <= 50; ++update)
    {
        Tick(1);
        ASSERT_TRUE(axe->IsAlive()) << update;
    }
    Tick(1);
    EXPECT_FALSE(axe->IsAlive());
    // Back at the owner, the last place still computed (the curve's parameter ends just
    // past 1, a little beyond the owner).
    EXPECT_NEAR(axe->GetCurrent().z, 0.0f, 2.0f);
    EXPECT_EQ(axe->GetParticle()->position, axe->GetCurrent());
}

TEST_F(ThrownProjectileEffectTest, TheAxeBendsOutByATwentyUnitTurnOf100AndBackByAFortyUnitTurnOf260)
{
    AddStrClip("new_axeboomerang\\new_axeboomerang\\new_axeboomerang.str", 8);
    const Vec3f target{0.0f, 0.0f, 50.0f};
    auto* axe = Throw<CAxeBoomerang>(1657, target);
    ASSERT_NE(axe, nullptr);
    // The curve from the target (0) through the turned side point to the owner (1).
    const auto expected = [&target](float t, float degrees, float radius)
    {
        const float a = degrees * 3.14159265f / 180.0f;
        const Vec3f control = target + Vec3f{radius * std::sin(a), 0.0f, radius * std::cos(a)};
        return target * ((1 - t) * (1 - t)) + control * (2 * t * (1 - t));
    };
    float progress = 1.0f;
    for (int update = 1; update <= 25; ++update)
    {
        Tick(1);
        const bool out = update <= 20;
        progress += out ? -0.05f : 0.02f;
        const Vec3f at = expected(progress, out ? 100.0f : 260.0f, out ? 20.0f : 40.0f);
        const Vec3f& shown = axe->GetParticle()->position;
        EXPECT_NEAR(shown.x, at.x, 1e-3f) << update;
        EXPECT_NEAR(shown.z, at.z, 1e-3f) << update;
    }
}

TEST_F(ThrownProjectileEffectTest, TheAxeAndShieldLoadTheirFilesByIdAndTheLightSetting)
{
    struct Case
    {
        int id;
        bool light;
        const char* file;
    };
    const Case cases[] = {
        {1657, false, "new_axeboomerang\\new_axeboomerang\\new_axeboomerang.str"},
        {1657, true, "mineffect\\new_axeboomerang\\new_axeboomerang\\new_axeboomerang.str"},
        {2183, false, "shield_shooting\\shield_shooting\\shield_shooting.str"},
        {2183, true, "shield_shooting\\shield_shooting\\shield_shooting.str"},
    };
    for (const Case& c : cases)
    {
        env.minEffect = c.light;
        auto* axe = Throw<CAxeBoomerang>(c.id, {0.0f, 0.0f, 50.0f});
        ASSERT_NE(axe, nullptr);
        EXPECT_EQ(ClipName(axe->GetParticle()), c.file) << c.id << " " << c.light;
        Drop(c.id);
    }
}

TEST_F(ThrownProjectileEffectTest, AnAxeWhoseOwnerStandsOnTheTargetStaysThere)
{
    auto* axe = Throw<CAxeBoomerang>(1657, {0.0f, 0.0f, 0.0f});
    ASSERT_NE(axe, nullptr);
    Tick(30);
    const Vec3f at = axe->GetCurrent();
    EXPECT_TRUE(std::isfinite(at.x) && std::isfinite(at.z));
    EXPECT_EQ(at, (Vec3f{}));
}

TEST_F(ThrownProjectileEffectTest, ACannonballTurnsByItsWayAndTheCameraInZeroTo360)
{
    AddStrClip("new_cart_cannon\\new_cart_cannon\\new_cart_cannon.str", 5);
    struct Case
    {
        Vec3f target;
        float longitude;
        float turn;
    };
    // 270 - (the way's angle + the camera's), each brought into 0..360.
    const Case cases[] = {{{50.0f, 0.0f, 0.0f}, 0.0f, 270.0f},  {{0.0f, 0.0f, 50.0f}, 0.0f, 180.0f},
                          {{-50.0f, 0.0f, 0.0f}, 0.0f, 90.0f},  {{0.0f, 0.0f, -50.0f}, 0.0f, 0.0f},
                          {{0.0f, 0.0f, -50.0f}, 30.0f, 330.0f}, {{0.0f, 0.0f, 50.0f}, 120.0f, 60.0f}};
    for (const Case& c : cases)
    {
        env.longitude = c.longitude;
        auto* ball = Throw<CCartCannon>(1357, c.target);
        ASSERT_NE(ball, nullptr);
        EXPECT_NEAR(ball->GetParticle()->rotation, c.turn, 1e-3f) << c.target.x << " " << c.target.z << " "
                                                                   << c.longitude;
        Drop(1357);
    }
}

TEST_F(ThrownProjectileEffectTest, ACannonballTwentyUnitsOffMovesFourUnitsATickForTicksZeroToFive)
{
    AddStrClip("new_cart_cannon\\new_cart_cannon\\new_cart_cannon.str", 5);
    auto* ball = Throw<CCartCannon>(1357, {20.0f, 0.0f, 0.0f});
    ASSERT_NE(ball, nullptr);
    EXPECT_FLOAT_EQ(ball->GetSpeedFactor(), 2.0f);
    EXPECT_NEAR(ball->GetStep().Length(), 4.0f, 1e-5f);
    // Pointed along +x on an unturned camera: 270 - 0.
    EXPECT_FLOAT_EQ(ball->GetParticle()->rotation, 270.0f);
    for (int tick = 0; tick <= 5; ++tick)
    {
        ASSERT_TRUE(ball->IsAlive()) << tick;
        Tick(1);
        // Starts 4 units along the way, 10 units up.
        EXPECT_EQ(ball->GetParticle()->position,
                  (Vec3f{4.0f + 4.0f * static_cast<float>(tick), -10.0f, 0.0f}));
    }
    EXPECT_FALSE(ball->IsAlive());
}

TEST_F(ThrownProjectileEffectTest, ACannonballWithAStartDelayCountsItDownFirst)
{
    AddStrClip("new_cart_cannon\\new_cart_cannon\\new_cart_cannon.str", 5);
    auto* ball = Throw<CCartCannon>(1357, {0.0f, 0.0f, 100.0f});
    ASSERT_NE(ball, nullptr);
    EXPECT_FLOAT_EQ(ball->GetSpeedFactor(), 1.0f);
    ball->SetStartDelay(200);
    const Vec3f waiting = ball->GetParticle()->position;
    Tick(13);
    EXPECT_EQ(ball->GetTick(), 0);
    EXPECT_EQ(ball->GetParticle()->position, waiting);
    Tick(1);
    EXPECT_EQ(ball->GetTick(), 1);
    EXPECT_EQ(ball->GetParticle()->position, (Vec3f{0.0f, -10.0f, 4.0f}));
    Tick(10);
    EXPECT_EQ(ball->GetTick(), 11);
    EXPECT_FALSE(ball->IsAlive());
}

TEST_F(ThrownProjectileEffectTest, ACannonballLaunchedOnItsTargetStaysPut)
{
    auto* ball = Throw<CCartCannon>(1357, {0.0f, 0.0f, 0.0f});
    ASSERT_NE(ball, nullptr);
    EXPECT_FLOAT_EQ(ball->GetSpeedFactor(), 1.0f);
    EXPECT_EQ(ball->GetStep(), (Vec3f{}));
    EXPECT_FLOAT_EQ(ball->GetParticle()->rotation, 0.0f);
    Tick(11);
    EXPECT_FALSE(ball->IsAlive());
}

} // namespace
