#include "effect/classes/auras/CStormKickEffect.h"
#include "foundation/math/DegreeTables.h"
#include "platform/text/CodePage.h"
#include "tests/effect/classes/EffectClassTest.h"

#include <algorithm>
#include <cmath>

namespace
{

using StormKickEffectTest = EffectClassTest;

TEST_F(StormKickEffectTest, TheFunnelNarrowsDownwardsFromItsWidestTopSquare)
{
    auto* kick = Launch<CStormKickEffect>(435);
    ASSERT_NE(kick, nullptr);
    const float radii[] = {40.0f, 36.0f, 32.4f, 29.2f, 26.4f, 24.0f, 22.0f, 20.4f, 19.2f, 18.4f};
    const auto& tornado = kick->GetTornado();
    ASSERT_EQ(tornado.size(), 10u);
    for (size_t i = 0; i < 10; ++i)
    {
        const CParticle& square = *tornado[i];
        EXPECT_EQ(TextureName(square), "effect\\storm2.tga");
        for (int k = 0; k < 4; ++k)
        {
            EXPECT_NEAR(std::hypot(square.corners[k].x, square.corners[k].z), radii[i], 1e-3f) << i;
            EXPECT_FLOAT_EQ(square.corners[k].y, 5.0f * static_cast<float>(i) - 51.0f);
        }
        // Corner 2 lies at the square's turn, 45 i + its angle.
        const int turn = (45 * static_cast<int>(i) + static_cast<int>(square.angle)) % 360;
        EXPECT_NEAR(square.corners[2].x, radii[i] * CosDeg(turn), 1e-3f);
    }
    // 1223 has the cloud bands alone.
    auto* clouds = Launch<CStormKickEffect>(1223);
    ASSERT_NE(clouds, nullptr);
    EXPECT_TRUE(clouds->GetTornado().empty());
    EXPECT_EQ(clouds->GetRings().size(), 2u * 4u * 21u);
    EXPECT_EQ(kick->GetRings().size(), 2u * 4u * 21u);
}

TEST_F(StormKickEffectTest, AlphasRiseToTheirPeaksAndFadeByTheEnd)
{
    struct Case
    {
        int id;
        int duration;
        int ringPeak;
    };
    for (const Case& c : {Case{435, 100, 12}, Case{1223, 60, 93}})
    {
        auto* kick = Launch<CStormKickEffect>(c.id);
        ASSERT_NE(kick, nullptr);
        int peak = 0;
        for (int frame = 0; frame < c.duration; ++frame)
        {
            Tick(1);
            for (const CParticle* segment : kick->GetRings())
                peak = std::max(peak, segment->alpha);
            if (c.id == 435 && frame == 40)
            {
                EXPECT_EQ(kick->GetTornado()[3]->alpha, 41);
            }
        }
        EXPECT_EQ(peak, c.ringPeak) << c.id;
        EXPECT_FALSE(kick->IsAlive()) << c.id;
        if (c.id == 435)
        {
            EXPECT_EQ(kick->GetTornado()[0]->alpha, 2);
        }
        Tick(1);
        EXPECT_EQ(g_effectMgr->FindEffect(0, c.id), nullptr);
    }
}

TEST_F(StormKickEffectTest, CloudBandsSitAtTheirHeightsAndWidenAfterFrameTwelve)
{
    auto* kick = Launch<CStormKickEffect>(435);
    ASSERT_NE(kick, nullptr);
    Tick(1);
    const auto& rings = kick->GetRings();
    // Set 0 band 1: 43 up, radius 12; set 1 band 3: 13 up, radius 3.
    const CParticle& high = *rings[1 * 21 + 4];
    const CParticle& low = *rings[4 * 21 + 3 * 21 + 4];
    EXPECT_FLOAT_EQ(high.corners[3].y, -43.0f);
    EXPECT_NEAR(std::hypot(high.corners[3].x, high.corners[3].z), 12.0f, 1e-4f);
    EXPECT_FLOAT_EQ(low.corners[3].y, -13.0f);
    EXPECT_NEAR(std::hypot(low.corners[3].x, low.corners[3].z), 3.0f, 1e-4f);
    // The band is one unit wide, leaning by its tilt.
    EXPECT_NEAR(high.corners[1].y, -43.0f - SinDeg(high.iparam0), 1e-4f);
    // Point angle: band start 90 + 5, sweep 33 gives steps of 1 degree.
    EXPECT_NEAR(high.corners[3].x, 12.0f * CosDeg(95 + 4), 1e-4f);
    for (size_t i = 1; i < 21; ++i)
        EXPECT_EQ(rings[21 + i]->corners[0].z, rings[21 + i - 1]->corners[1].z);
    Tick(13);
    EXPECT_FLOAT_EQ(high.size, 12.0f + 0.1f);
    EXPECT_EQ(high.iparam1, 30 + 3 * 14);
}

TEST_F(StormKickEffectTest, TheKickSpinsItsOwnerFourTimesThenLetsItBe)
{
    CGameActor* owner = env.AddActor(900);
    owner->angle = 10.0f;
    auto* kick = Launch<CStormKickEffect>(435, 900);
    ASSERT_NE(kick, nullptr);
    Tick(1);
    EXPECT_FLOAT_EQ(owner->angle, 40.0f);
    Tick(11);
    EXPECT_FLOAT_EQ(owner->angle, 10.0f); // 370 comes back by 360
    Tick(36);
    EXPECT_FLOAT_EQ(owner->angle, 10.0f); // four full turns
    Tick(20);
    EXPECT_FLOAT_EQ(owner->angle, 10.0f);

    // An owner gone mid-spin stops the spin; the kick goes on drawing.
    env.AddActor(901);
    auto* second = Launch<CStormKickEffect>(1223, 901);
    ASSERT_NE(second, nullptr);
    Tick(5);
    env.world.DeleteActor(901);
    Tick(5);
    EXPECT_TRUE(second->IsAlive());
    EXPECT_NE(g_effectMgr->FindEffect(901, 1223), nullptr);
}

TEST_F(StormKickEffectTest, OnlyTheKickPlaysItsWhirlSoundAtFrameFive)
{
    ASSERT_NE(Launch<CStormKickEffect>(435), nullptr);
    ASSERT_NE(Launch<CStormKickEffect>(1223), nullptr);
    Tick(5);
    EXPECT_TRUE(env.sounds.empty());
    Tick(1);
    ASSERT_EQ(env.sounds.size(), 1u);
    EXPECT_EQ(env.sounds[0].name, platform::AcpLiteral("effect\\T_회오리차기.wav"));
}

} // namespace
