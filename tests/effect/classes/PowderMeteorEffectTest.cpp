#include "effect/CSpriteParticle.h"
#include "effect/classes/ground/CMeteorEffect.h"
#include "effect/classes/particles/CPowderingEffect.h"
#include "tests/effect/classes/CPowderingEffectAccess.h"
#include "tests/effect/classes/EffectClassTest.h"

#include <algorithm>
#include <vector>

namespace
{

class PowderMeteorEffectTest : public EffectClassTest
{
protected:
    template <typename T> T* LaunchAtLevel(int id, int level, int owner = 0)
    {
        SEffectLaunchInfo info;
        info.effectId = id;
        info.ownerGid = owner;
        info.colourParam = level;
        return dynamic_cast<T*>(g_effectMgr->LaunchEffect(info));
    }
};

TEST_F(PowderMeteorEffectTest, ThePowderGridGrowsWithTheLevelAndScattersOverItsSquare)
{
    struct Case
    {
        int level, grid;
    };
    for (const Case& c : std::vector<Case>{{1, 3}, {2, 3}, {3, 5}, {4, 5}, {5, 7}, {0, 0}, {6, 0}, {-1, 0}})
    {
        auto* powder = LaunchAtLevel<CPowderingEffect>(CPowderingEffect::kEffectId, c.level);
        ASSERT_NE(powder, nullptr) << c.level;
        EXPECT_EQ(powder->GetGridSize(), c.grid) << c.level;
        const size_t count = static_cast<size_t>(c.grid * c.grid);
        EXPECT_EQ(powder->GetSmoke().size(), count) << c.level;
        EXPECT_EQ(powder->GetSparkles().size(), count) << c.level;
        // S = 5n: offsets from -S/2 + 1 to S - S/2.
        const float low = static_cast<float>(-(5 * c.grid) / 2 + 1);
        const float high = static_cast<float>(5 * c.grid - (5 * c.grid) / 2);
        for (const CParticle* smoke : powder->GetSmoke())
        {
            EXPECT_GE(std::min(smoke->offset.x, smoke->offset.z), low);
            EXPECT_LE(std::max(smoke->offset.x, smoke->offset.z), high);
        }
        for (const CSpriteParticle* sparkle : powder->GetSparkles())
        {
            EXPECT_GE(std::min(sparkle->offset.x, sparkle->offset.z), low);
            EXPECT_LE(std::max(sparkle->offset.x, sparkle->offset.z), high);
            EXPECT_GE(sparkle->offset.y, -13.0f);
            EXPECT_LE(sparkle->offset.y, -7.0f);
        }
        // Without particles the effect ends at once.
        EXPECT_EQ(powder->IsAlive(), c.grid > 0) << c.level;
        g_effectMgr->DeleteAllEffects();
    }
}

TEST_F(PowderMeteorEffectTest, ASmokeQuadDrawsItsValuesInOrderAndFadesUpToItsPeak)
{
    env.latitude = 20.0f;
    platform::Random::Seed(11);
    auto* powder = LaunchAtLevel<CPowderingEffect>(CPowderingEffect::kEffectId, 1);
    ASSERT_NE(powder, nullptr);
    platform::Random::Seed(11);
    auto draw = [](int n) { return platform::Random::Next() % n; };
    const int x = draw(15) - 7 + 1;
    const int z = draw(15) - 7 + 1;
    const int a = draw(50);
    const int half = 30 + draw(21);
    const int peak = 50 + draw(100);
    const int e = draw(100);
    const int f = draw(50);
    const CParticle& smoke = *powder->GetSmoke()[0];
    EXPECT_FLOAT_EQ(smoke.offset.x, static_cast<float>(x));
    EXPECT_FLOAT_EQ(smoke.offset.z, static_cast<float>(z));
    EXPECT_EQ(TestAccess<CPowderingEffect>::PeakAlphaOf(smoke), peak);
    EXPECT_EQ(smoke.red, 115 - f);
    EXPECT_EQ(smoke.blue, 150 - e);
    EXPECT_EQ(TextureName(smoke), "smoke2.bmp");

    const int step = peak / half;
    Tick(1);
    EXPECT_EQ(smoke.alpha, step);
    EXPECT_FLOAT_EQ(smoke.size, (static_cast<float>(a + 1) * 0.1f + 6.0f) / static_cast<float>(2 * half));
    EXPECT_FLOAT_EQ(smoke.position.y, -10.0f);
    // Sized, and turned about x by the camera's latitude to face it.
    Matrix facing;
    facing.MakeScale(smoke.size, smoke.size, 1.0f);
    facing.AppendRotateX(20.0f / 180.0f * 3.141592f);
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column)
            EXPECT_NEAR(smoke.transform.m[row][column], facing.m[row][column], 1e-6f) << row << column;
    const int toPeak = (peak + step - 1) / step;
    Tick(toPeak - 1);
    EXPECT_EQ(smoke.alpha, peak);
    EXPECT_EQ(TestAccess<CPowderingEffect>::FadePhaseOf(smoke), CPowderingEffect::FADE_OUT);
    ASSERT_EQ(env.sounds.size(), 1u);
    EXPECT_EQ(env.sounds[0].name, "effect\\su_cn_powdering.wav");
}

TEST_F(PowderMeteorEffectTest, ASparkleStartsAboveTheGroundSmallAndSinksSlowlyAsItFadesIn)
{
    // The draws, worked out first: nine smoke quads (two offsets and five start values
    // each), nine sparkles (x, height, z, size), then the first tick's two per sparkle.
    platform::Random::Seed(17);
    auto draw = [](int n) { return platform::Random::Next() % n; };
    for (int smokeDraw = 0; smokeDraw < 9 * 7; ++smokeDraw)
        draw(1);
    const int x = draw(15) - 7 + 1;
    const int height = 7 + draw(7);
    const int z = draw(15) - 7 + 1;
    const float size = 0.5f - static_cast<float>(1 + draw(3)) * 0.1f;
    for (int sparkleDraw = 0; sparkleDraw < 8 * 4; ++sparkleDraw)
        draw(1);
    const int gain = draw(30);
    const float sink = static_cast<float>(draw(10)) * 0.01f;
    std::vector<int> gains{gain};
    for (int other = 1; other < 9; ++other)
    {
        gains.push_back(draw(30));
        draw(10);
    }

    platform::Random::Seed(17);
    auto* powder = LaunchAtLevel<CPowderingEffect>(CPowderingEffect::kEffectId, 1);
    ASSERT_NE(powder, nullptr);
    ASSERT_EQ(powder->GetSparkles().size(), 9u);
    const CSpriteParticle& sparkle = *powder->GetSparkles()[0];
    EXPECT_FLOAT_EQ(sparkle.size, size);
    EXPECT_EQ(sparkle.alpha, 0);
    Tick(1);
    EXPECT_EQ(sparkle.alpha, gain);
    EXPECT_FLOAT_EQ(sparkle.position.x, static_cast<float>(x));
    EXPECT_FLOAT_EQ(sparkle.position.y, -static_cast<float>(height) + sink);
    EXPECT_FLOAT_EQ(sparkle.position.z, static_cast<float>(z));
    std::vector<int> alphas;
    for (const CSpriteParticle* each : powder->GetSparkles())
        alphas.push_back(each->alpha);
    EXPECT_EQ(alphas, gains);
}

TEST_F(PowderMeteorEffectTest, WithItsOwnerGoneEveryPuffFinishesItsFadeAndTheEffectEnds)
{
    env.AddActor(4);
    auto* powder = LaunchAtLevel<CPowderingEffect>(CPowderingEffect::kEffectId, 1, 4);
    ASSERT_NE(powder, nullptr);
    Tick(3);
    env.world.DeleteActor(4);
    const CParticle& smoke = *powder->GetSmoke()[0];
    const int peak = TestAccess<CPowderingEffect>::PeakAlphaOf(smoke);
    std::vector<int> alphas{smoke.alpha};
    while (TestAccess<CPowderingEffect>::FadePhaseOf(smoke) != CPowderingEffect::FADE_DEAD &&
           alphas.size() < 400)
    {
        Tick(1);
        alphas.push_back(smoke.alpha);
    }
    ASSERT_EQ(TestAccess<CPowderingEffect>::FadePhaseOf(smoke), CPowderingEffect::FADE_DEAD);
    // Up to the peak, down to nothing, and never started again.
    const auto top = std::max_element(alphas.begin(), alphas.end());
    EXPECT_EQ(*top, peak);
    EXPECT_TRUE(std::is_sorted(alphas.begin(), top + 1));
    EXPECT_TRUE(std::is_sorted(top, alphas.end(), std::greater<int>()));
    EXPECT_EQ(alphas.back(), 0);
    for (int tick = 0; tick < 400 && g_effectMgr->HasEffect(4, CPowderingEffect::kEffectId); ++tick)
        Tick(1);
    EXPECT_FALSE(g_effectMgr->HasEffect(4, CPowderingEffect::kEffectId));
}

TEST_F(PowderMeteorEffectTest, CarrotsFallOneAfterAnotherAndEachShakesTheScreenAtAge48)
{
    auto* rain = LaunchAtLevel<CMeteorEffect>(CMeteorEffect::kCarrotId, 1);
    ASSERT_NE(rain, nullptr);
    EXPECT_EQ(rain->m_duration, 9999);
    std::vector<int> ages;
    for (const CSpriteParticle* carrot : rain->GetSprites())
    {
        ages.push_back(carrot->age);
        EXPECT_GE(carrot->offset.x, -7.0f);
        EXPECT_LE(carrot->offset.x, 7.0f);
        EXPECT_EQ(carrot->alpha, 100);
        EXPECT_EQ(carrot->playMode, CSpriteParticle::PLAY_ONCE);
        EXPECT_FLOAT_EQ(carrot->frameDelay, 4.0f);
        EXPECT_NE(carrot->styleFlags & CParticle::kStyleClipColours, 0u);
    }
    EXPECT_EQ(ages, (std::vector<int>{0, -17, -34, -51, -68, -85}));
    Tick(48);
    EXPECT_TRUE(env.quakes.empty());
    Tick(1);
    EXPECT_EQ(env.quakes, std::vector<int>{0});
    Tick(84); // the last carrot is 48 at tick 133
    EXPECT_EQ(env.quakes.size(), 5u);
    Tick(1);
    EXPECT_EQ(env.quakes, std::vector<int>(6, 0));

    // Level 5: 14 carrots 7 ticks apart.
    auto* big = LaunchAtLevel<CMeteorEffect>(CMeteorEffect::kBrightCarrotId, 5);
    ASSERT_NE(big, nullptr);
    ASSERT_EQ(big->GetSprites().size(), 14u);
    EXPECT_EQ(big->GetSprites()[13]->age, -91);
    EXPECT_EQ(big->GetSprites()[0]->alpha, 255);
}

TEST_F(PowderMeteorEffectTest, AMeteorFallsOnTheEffectsPlaceFaintOrBrightByItsId)
{
    struct Case
    {
        int id, alpha;
    };
    for (const Case& c : std::vector<Case>{{1106, 100}, {1112, 255}})
    {
        auto* meteor = LaunchAtLevel<CMeteorEffect>(c.id, -1);
        ASSERT_NE(meteor, nullptr) << c.id;
        ASSERT_EQ(meteor->GetSprites().size(), 1u);
        EXPECT_EQ(meteor->GetSprites()[0]->alpha, c.alpha) << c.id;
        EXPECT_EQ(meteor->GetSprites()[0]->age, 0);
        EXPECT_FLOAT_EQ(meteor->GetSprites()[0]->depthBias, 0.00015f);
        g_effectMgr->DeleteAllEffects();
    }
}

TEST_F(PowderMeteorEffectTest, ARainThatIsNeverDrawnStillEndsWithItsDuration)
{
    auto* meteor = LaunchAtLevel<CMeteorEffect>(CMeteorEffect::kMeteorId, -1);
    ASSERT_NE(meteor, nullptr);
    Tick(9998);
    EXPECT_TRUE(g_effectMgr->HasEffect(0, CMeteorEffect::kMeteorId));
    Tick(2);
    EXPECT_FALSE(g_effectMgr->HasEffect(0, CMeteorEffect::kMeteorId));
}

} // namespace
