#include "3dlib/CTexMgr.h"
#include "effect/CEffectMemoryMgr.h"
#include "effect/CEffectMgr.h"
#include "effect/CParticle.h"
#include "effect/CWarningPlaneEffect.h"
#include "effect/classes/auras/CFriggSongEffect.h"
#include "effect/classes/ground/CRectUpEffect.h"
#include "foundation/math/DegreeTables.h"
#include "platform/text/Random.h"
#include "platform/time/Clock.h"
#include "tests/3dlib/RenderTestRig.h"
#include "tests/effect/EffectTestEnvironment.h"
#include "tests/effect/classes/EffectPictures.h"
#include "tests/support/GoldenFrame.h"
#include "tests/support/ManualClock.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <vector>

namespace
{

class RingQuadEffectTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        env.RunLua("function IsForceRenderEffect(id) return false end\n"
                   "function GetTableSizeForC(name) return 0 end\n");
        env.durations[CFriggSongEffect::kEffectId] = 350;
        ASSERT_TRUE(CEffectMemoryMgr::CreateInstance());
        ASSERT_TRUE(CEffectMgr::CreateInstance());
    }
    void TearDown() override
    {
        CEffectMgr::DestroyInstance();
        CEffectMemoryMgr::DestroyInstance();
    }

    template <typename T> T* Launch(int id, int owner = 0)
    {
        SEffectLaunchInfo info;
        info.effectId = id;
        info.ownerGid = owner;
        return dynamic_cast<T*>(g_effectMgr->LaunchEffect(info));
    }
    static void Tick(int ticks)
    {
        for (int i = 0; i < ticks; ++i)
            g_effectMgr->ProcessAll();
    }

    FakeEffectEnvironment env;
};

TEST_F(RingQuadEffectTest, TheRingGrowsThenSinksFromItsFullHeight)
{
    CParticle particle(Vec3f{}, CParticle::kFlagsEffect);
    particle.fparam[0] = 120.0f;
    struct Case
    {
        int age;
        float factor;
    };
    // Flat before tick 20, risen along the sine, then 1 % and half a unit less a tick.
    const std::vector<Case> cases = {{0, 1.0f}, {19, 1.0f}, {20, 0.0f}, {110, 120.0f}, {140, 103.923f},
                                     {141, 118.3f}, {142, 116.617f}};
    for (const Case& c : cases)
    {
        particle.age = c.age;
        EXPECT_NEAR(CFriggSongEffect::HeightFactor(particle), c.factor, 1e-2f) << c.age;
    }
}

TEST_F(RingQuadEffectTest, TheRingIsTwentyBandQuadsBetweenTwoCentreQuadsAndEndsAfterItsDuration)
{
    auto* ring = Launch<CFriggSongEffect>(CFriggSongEffect::kEffectId, 0);
    ASSERT_NE(ring, nullptr);
    const auto& particles = ring->GetParticles();
    ASSERT_EQ(particles.size(), 22u);
    for (int i : {0, 21})
    {
        EXPECT_FLOAT_EQ(particles[static_cast<size_t>(i)]->corners[0].x, -1.0f) << i;
        EXPECT_FLOAT_EQ(particles[static_cast<size_t>(i)]->corners[3].y, -1.0f) << i;
    }
    // Segment 5 spans 72 to 90 degrees: tops 120 above the bottoms on a radius of 2.5.
    const CParticle& band = *particles[5];
    EXPECT_NEAR(band.corners[0].y, -120.0f, 1e-3f);
    EXPECT_NEAR(band.corners[2].x, 2.5f * std::cos(72.0f * 3.1415927f / 180.0f), 1e-3f);
    EXPECT_NEAR(band.corners[3].x, 0.0f, 1e-3f);
    EXPECT_NEAR(band.corners[3].z, 2.5f, 1e-3f);
    EXPECT_EQ(band.alpha, 50);
    EXPECT_EQ(band.green, 200);
    // Segment 20 closes the ring at 0 degrees.
    EXPECT_NEAR(particles[20]->corners[3].x, 2.5f, 1e-3f);
    EXPECT_NEAR(particles[20]->corners[3].z, 0.0f, 1e-3f);

    Tick(1);
    ASSERT_EQ(env.sounds.size(), 1u);
    EXPECT_EQ(env.sounds[0].name, "effect\\wm_frigg_song.wav");
    Tick(348);
    EXPECT_TRUE(g_effectMgr->HasEffect(0, CFriggSongEffect::kEffectId));
    Tick(2);
    EXPECT_FALSE(g_effectMgr->HasEffect(0, CFriggSongEffect::kEffectId));
}

TEST_F(RingQuadEffectTest, TheRingMatchesItsGolden)
{
    g_texMgr.SetImageSource(effect_pictures::Serve({{"effect\\ring_blue.tga", effect_pictures::RingBand()}}));
    {
        RenderRig rig(2, 160, 120);
        ASSERT_EQ(rig.result, 0);
        Matrix tilt;
        tilt.MakeRotateX(-0.35f);
        Matrix back;
        back.MakeTranslate(0.0f, 60.0f, 260.0f);
        env.view.Multiply(tilt, back);
        auto* ring = Launch<CFriggSongEffect>(CFriggSongEffect::kEffectId, 0);
        ring->m_cullDistance = 1000.0f;
        CRenderer& r = *rig.renderer;
        for (int frame = 0; frame < 110; ++frame)
        {
            g_effectMgr->ProcessAll();
            r.SetBackgroundColor(0xFF101820);
            r.ClearBackground();
            g_effectMgr->RenderAll();
            ASSERT_TRUE(r.DrawScene());
            r.Flip(false);
        }
        ExpectMatchesGolden(rig.window, (std::filesystem::path(__FILE__).parent_path().parent_path() / "golden" /
                                         "frigg_ring.png")
                                            .string());
        CEffectMgr::DestroyInstance();
    }
    g_texMgr.DeleteAll();
    g_texMgr.SetImageSource({});
}

TEST_F(RingQuadEffectTest, WarningSquaresPulseTogetherOnlyOnceTheEndTimeIsSet)
{
    testsupport::ManualClock clock(1000);
    auto* warning = Launch<CWarningPlaneEffect>(CWarningPlaneEffect::kEffectId, 0);
    ASSERT_NE(warning, nullptr);
    for (float x : {0.0f, 5.0f, 10.0f})
        warning->AddPlane({x, -1.0f, 0.0f});
    const auto& squares = warning->GetParticles();
    ASSERT_EQ(squares.size(), 3u);
    EXPECT_EQ(squares[1]->red, 255);
    EXPECT_EQ(squares[1]->green, 0);
    EXPECT_FLOAT_EQ(squares[1]->size, 2.5f);
    // No end time: ages only.
    Tick(3);
    EXPECT_EQ(squares[0]->alpha, 150);
    EXPECT_EQ(squares[2]->age, 3);
    EXPECT_TRUE(squares[0]->transform.IsIdentity());

    warning->SetEndTime(1000 + 5000);
    Tick(49);
    EXPECT_EQ(squares[2]->alpha, 52);
    // The first square reaches 50 and turns the pulse for those after it in that tick.
    Tick(1);
    EXPECT_EQ(squares[0]->alpha, 50);
    EXPECT_EQ(squares[1]->alpha, 54);
    EXPECT_EQ(squares[2]->alpha, 54);
    EXPECT_TRUE(warning->IsPulseRising());
    // Flat on the ground, five units across.
    const Vec3f edge = squares[0]->transform.TransformPoint({1.0f, 1.0f, 0.0f});
    EXPECT_NEAR(edge.y, 0.0f, 1e-4f);
    EXPECT_NEAR(std::abs(edge.z), 2.5f, 1e-4f);
    // Up again to 250, where the square that gets there first turns the pulse.
    Tick(97);
    EXPECT_EQ(squares[1]->alpha, 248);
    EXPECT_TRUE(warning->IsPulseRising());
    Tick(1);
    EXPECT_EQ(squares[0]->alpha, 246);
    EXPECT_EQ(squares[1]->alpha, 250);
    EXPECT_EQ(squares[2]->alpha, 246);
    EXPECT_FALSE(warning->IsPulseRising());

    clock.Set(6000);
    Tick(1);
    EXPECT_TRUE(g_effectMgr->HasEffect(0, CWarningPlaneEffect::kEffectId));
    clock.Set(6001);
    Tick(1);
    EXPECT_FALSE(g_effectMgr->HasEffect(0, CWarningPlaneEffect::kEffectId));
}

TEST_F(RingQuadEffectTest, FireWallsRiseSwayFlickerAndFadeButLastWithTheirOwner)
{
    platform::Random::Seed(3);
    env.longitude = 40.0f;
    env.AddActor(9, {20.0f, 0.0f, 40.0f});
    auto* walls = Launch<CRectUpEffect>(CRectUpEffect::kEffectId, 9);
    ASSERT_NE(walls, nullptr);
    const auto& particles = walls->GetParticles();
    ASSERT_EQ(particles.size(), 45u);
    // The draws: each corner's sway phase, then its blue base.
    platform::Random::Seed(3);
    const int firstSway = platform::Random::Next() % 360;
    const int firstBlue = 100 + platform::Random::Next() % 50;
    EXPECT_EQ(particles[0]->iparam0, firstSway);
    EXPECT_EQ(particles[0]->iparam2, firstBlue);
    // Walls by z, then x; five corners each.
    EXPECT_FLOAT_EQ(particles[5 * 4 + 2]->offset.x, 0.0f);
    EXPECT_FLOAT_EQ(particles[5 * 6 + 3]->offset.z, 5.0f);
    EXPECT_EQ(particles[5 * 6 + 3]->index, 3);
    ASSERT_EQ(env.sounds.size(), 0u);
    Tick(1);
    ASSERT_EQ(env.sounds.size(), 1u);
    EXPECT_EQ(env.sounds[0].name, "effect\\EF_FireWall.wav");

    const CParticle& corner = *particles[0];
    EXPECT_FLOAT_EQ(CRectUpEffect::CornerHeight(corner), 0.0f); // out of the ground at first
    EXPECT_FLOAT_EQ(corner.position.x, 15.0f);
    EXPECT_FLOAT_EQ(corner.position.z, 35.0f);
    EXPECT_EQ(corner.blue, static_cast<int16_t>(SinDeg(1) * 100.0f + static_cast<float>(firstBlue)));
    // Rising out of the ground over the first 90 ticks.
    Tick(85);
    const int rising = (firstSway + 86) % 360;
    EXPECT_NEAR(CRectUpEffect::CornerHeight(corner),
                (SinDeg(rising) * 16.0f * 0.35f + 16.0f * 0.65f) * SinDeg(85), 1e-4f);
    // The turn with the camera is undone: the walls keep their world orientation.
    Matrix facing;
    facing.MakeRotateY(-40.0f / 180.0f * 3.141592f);
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column)
            EXPECT_NEAR(corner.transform.m[row][column], facing.m[row][column], 1e-5f) << row << column;
    Tick(14);
    const int sway = (firstSway + 100) % 360;
    EXPECT_NEAR(CRectUpEffect::CornerHeight(corner), SinDeg(sway) * 16.0f * 0.35f + 16.0f * 0.65f, 1e-4f);

    // Each wall is the four sides of a square 3.5 from its centre, each side as tall as
    // its end corner.
    const CParticle& side = *particles[1];
    walls->Render();
    EXPECT_NEAR(side.corners[0].x, 3.5f * CosDeg(45), 1e-5f);
    EXPECT_NEAR(side.corners[0].y, -CRectUpEffect::CornerHeight(corner), 1e-5f);
    EXPECT_NEAR(side.corners[1].x, 3.5f * CosDeg(135), 1e-5f);
    EXPECT_NEAR(side.corners[1].y, -CRectUpEffect::CornerHeight(side), 1e-5f);
    EXPECT_FLOAT_EQ(side.corners[3].y, 0.0f);
    EXPECT_NEAR(particles[4]->corners[3].z, 3.5f * SinDeg(45), 1e-5f); // back to 45 at 405

    Tick(1781); // through age 1880: still at full light
    EXPECT_EQ(corner.alpha, 120);
    Tick(1);
    EXPECT_EQ(corner.alpha, 118);
    Tick(70);
    EXPECT_EQ(corner.alpha, 0);
    EXPECT_TRUE(g_effectMgr->HasEffect(9, CRectUpEffect::kEffectId));
    env.world.DeleteActor(9);
    Tick(1);
    EXPECT_FALSE(g_effectMgr->HasEffect(9, CRectUpEffect::kEffectId));
}

TEST_F(RingQuadEffectTest, AWallEffectOfAnotherIdTakesNothing)
{
    CRectUpEffect other;
    other.m_effectId = 1089;
    other.Init();
    other.InitSound();
    EXPECT_TRUE(other.GetParticles().empty());
    EXPECT_TRUE(other.m_cues.empty());
}

} // namespace
