#include "actor/CGameActor.h"
#include "effect/CEffectMgr.h"
#include "effect/CEffectSkillHost.h"
#include "effect/classes/auras/CRichsCoinEffect.h"
#include "effect/classes/auras/CSoulCollectEffect.h"
#include "effect/classes/auras/CSoulUnityEffect.h"
#include "effect/classes/auras/CSunStanceEffect.h"
#include "tests/effect/classes/EffectClassTest.h"

#include <cmath>
#include <string>
#include <vector>

namespace
{

class OrbitingSpriteEffectTest : public EffectClassTest
{
protected:
    static constexpr int kOwner = 800;
    void SetUp() override
    {
        EffectClassTest::SetUp();
        owner = env.AddActor(kOwner, {40.0f, 0.0f, 60.0f});
    }
    // What the count packets do: a count written, then Init again.
    template <typename T> T* Counted(int id, int count)
    {
        T* effect = Launch<T>(id, kOwner, owner->position);
        if (effect)
        {
            host.SetEffectIntParam(effect, count);
            host.RestartEffect(effect);
        }
        return effect;
    }
    static float Degrees(float radians) { return radians / 3.141592f * 180.0f; }

    CGameActor* owner = nullptr;
    CEffectSkillHost host;
};

TEST_F(OrbitingSpriteEffectTest, CoinCountsGiveFiveCoinsAtMostAndAGlowForEachCoinAbove)
{
    struct Case
    {
        int count;
        std::vector<float> coinDegrees;
        std::vector<float> glowDegrees;
    };
    const std::vector<Case> cases = {
        {3, {0, 120, 240}, {}},
        {7, {0, 72, 144, 216, 288}, {0, 72}},
        // A count above ten is taken as ten.
        {40, {0, 72, 144, 216, 288}, {0, 72, 144, 216, 288}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.count);
        auto* coins = Counted<CRichsCoinEffect>(CRichsCoinEffect::kEffectId, c.count);
        ASSERT_NE(coins, nullptr);
        ASSERT_EQ(coins->GetCoins().size(), c.coinDegrees.size());
        ASSERT_EQ(coins->GetGlows().size(), c.glowDegrees.size());
        for (size_t i = 0; i < c.coinDegrees.size(); ++i)
            EXPECT_NEAR(coins->GetCoins()[i]->angle, c.coinDegrees[i] * 3.141592f / 180.0f - 10.0f, 1e-4f);
        for (size_t i = 0; i < c.glowDegrees.size(); ++i)
        {
            const CParticle& glow = *coins->GetGlows()[i];
            EXPECT_NEAR(glow.angle, c.glowDegrees[i] * 3.141592f / 180.0f - 10.0f, 1e-4f);
            EXPECT_EQ(glow.alpha, 70);
            EXPECT_FLOAT_EQ(glow.transform.GetRow(0).x, 1.5f);
            EXPECT_EQ(TextureName(glow), "effect\\rl_richs_coin_b\\light.bmp");
        }
        g_effectMgr->DeleteAllEffects();
        g_effectMgr->FlushDeletedEffects();
    }
}

TEST_F(OrbitingSpriteEffectTest, ACoinShowsItsPictureByItsAngleToTheCamera)
{
    struct Case
    {
        float coinDegrees;
        float longitude;
        int picture;
    };
    for (const Case c :
         std::vector<Case>{{30.5f, 30, 1}, {66.5f, 30, 2}, {100, 30, 2}, {10, 30, 5}, {200, 0, 1}})
        EXPECT_EQ(CRichsCoinEffect::CoinPicture(c.coinDegrees * 3.141592f / 180.0f, c.longitude), c.picture)
            << c.coinDegrees << " seen from " << c.longitude;
    // A running coin turns 0.015 a tick on a circle of 7, ten above its owner.
    env.longitude = 45.0f;
    auto* coins = Counted<CRichsCoinEffect>(CRichsCoinEffect::kEffectId, 1);
    ASSERT_NE(coins, nullptr);
    Tick(1);
    const CParticle& coin = *coins->GetCoins()[0];
    const float angle = -10.0f + 0.015f;
    EXPECT_NEAR(coin.position.x, 40.0f + std::sin(angle) * 7.0f, 1e-3f);
    EXPECT_NEAR(coin.position.z, 60.0f + std::cos(angle) * 7.0f, 1e-3f);
    EXPECT_FLOAT_EQ(coin.position.y, -10.0f);
    const std::string expected = "effect\\rl_richs_coin_b\\rcoin" +
                                 std::to_string(CRichsCoinEffect::CoinPicture(coin.angle, 45.0f)) + ".bmp";
    EXPECT_EQ(TextureName(coin), expected);
}

TEST_F(OrbitingSpriteEffectTest, SoulCountsAddAndRemoveWholeSoulsTheNewestFirst)
{
    auto* souls = Counted<CSoulCollectEffect>(CSoulCollectEffect::kEffectId, 2);
    ASSERT_NE(souls, nullptr);
    ASSERT_EQ(souls->GetParticles().size(), 4u);
    const CParticle* firstBody = souls->GetParticles()[0];
    host.SetEffectIntParam(souls, 4);
    host.RestartEffect(souls);
    const auto& particles = souls->GetParticles();
    ASSERT_EQ(particles.size(), 8u);
    for (size_t i = 0; i < particles.size(); ++i)
    {
        EXPECT_EQ(particles[i]->index, static_cast<int>(i / 2));
        EXPECT_EQ(particles[i]->group, static_cast<int>(i % 2));
        EXPECT_FLOAT_EQ(particles[i]->depthBias, i % 2 == 0 ? 0.00001f : 0.00002f);
    }
    host.SetEffectIntParam(souls, 1);
    host.RestartEffect(souls);
    ASSERT_EQ(particles.size(), 2u);
    EXPECT_EQ(particles[0], firstBody);
    // A negative count keeps what there is; more than 25 is taken as 25.
    host.SetEffectIntParam(souls, -1);
    host.RestartEffect(souls);
    EXPECT_EQ(particles.size(), 2u);
    host.SetEffectIntParam(souls, 90);
    host.RestartEffect(souls);
    EXPECT_EQ(particles.size(), 50u);
}

TEST_F(OrbitingSpriteEffectTest, OnlyTheFiveNewestSoulsShowInTiersAroundTheOwner)
{
    auto* souls = Counted<CSoulCollectEffect>(CSoulCollectEffect::kEffectId, 7);
    ASSERT_NE(souls, nullptr);
    const auto& particles = souls->GetParticles();
    ASSERT_EQ(particles.size(), 14u);
    Tick(1);
    struct Case
    {
        int soul;
        bool shown;
        float bodySize;
        int16_t red;
    };
    for (const Case c : std::vector<Case>{{0, false, 0, 0},
                                          {1, false, 0, 0},
                                          {2, true, 2.0f, 0},
                                          {4, true, 2.0f, 0},
                                          {5, true, 3.5f, 0},
                                          {6, true, 3.5f, 0}})
    {
        SCOPED_TRACE(c.soul);
        const CParticle& body = *particles[static_cast<size_t>(2 * c.soul)];
        const CParticle& core = *particles[static_cast<size_t>(2 * c.soul + 1)];
        EXPECT_EQ(body.alpha, c.shown ? 2 : 0);
        if (!c.shown)
            continue;
        EXPECT_FLOAT_EQ(body.size, c.bodySize);
        EXPECT_FLOAT_EQ(core.size, c.bodySize * 0.5f);
        EXPECT_EQ(body.green, 255);
        EXPECT_EQ(core.red, 255);
        // Step 72 degrees, the orbit at 0 during the first tick: soul 5 stands where soul 0
        // would.
        const float turn = static_cast<float>((c.soul % 5) * 72) * 3.141592f / 180.0f;
        EXPECT_NEAR(body.position.x, 40.0f + std::sin(turn) * 10.0f, 1e-3f);
        EXPECT_NEAR(body.position.z, 60.0f + std::cos(turn) * 10.0f, 1e-3f);
    }
    EXPECT_FLOAT_EQ(souls->OrbitAngle(), 0.5f);
    // Tier 0 and 1 fade in to 150 at most; the cores to 255.
    Tick(200);
    EXPECT_EQ(particles[4]->alpha, 150);
    EXPECT_EQ(particles[5]->alpha, 255);
    // Tiers 2 and 3 are red and go to full.
    host.SetEffectIntParam(souls, 18);
    host.RestartEffect(souls);
    Tick(200);
    EXPECT_EQ(particles[30]->red, 255);
    EXPECT_FLOAT_EQ(particles[30]->size, 5.5f);
    EXPECT_EQ(particles[30]->alpha, 255);
    EXPECT_EQ(particles[24]->alpha, 0); // soul 12 is older than the five newest
}

TEST_F(OrbitingSpriteEffectTest, StanceEmblemsCircleAHundredTwentyDegreesApart)
{
    struct Case
    {
        int id;
        std::vector<std::string> textures;
    };
    const std::string sun = "effect\\sun_stance\\sun_stance.tga";
    const std::string moon = "effect\\sun_stance\\lunar_stance.tga";
    const std::string star = "effect\\sun_stance\\star_stance.tga";
    const std::vector<Case> cases = {{1214, {sun, sun, sun}},
                                     {1215, {moon, moon, moon}},
                                     {1216, {star, star, star}},
                                     {1217, {sun, moon, star}}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.id);
        auto* stance = Launch<CSunStanceEffect>(c.id, kOwner, owner->position);
        ASSERT_NE(stance, nullptr);
        const auto& emblems = stance->GetEmblems();
        ASSERT_EQ(emblems.size(), 3u);
        Tick(1);
        for (size_t i = 0; i < 3; ++i)
        {
            EXPECT_EQ(TextureName(*emblems[i]), c.textures[i]);
            const float angle = static_cast<float>(i) * 2.0943947f + 0.02f;
            EXPECT_NEAR(emblems[i]->position.x, 40.0f + std::sin(angle) * 8.0f, 1e-3f);
            EXPECT_NEAR(emblems[i]->position.z, 60.0f + std::cos(angle) * 8.0f, 1e-3f);
            EXPECT_FLOAT_EQ(emblems[i]->transform.GetRow(0).x, 3.0f);
        }
        g_effectMgr->DeleteAllEffects();
        g_effectMgr->FlushDeletedEffects();
    }
}

TEST_F(OrbitingSpriteEffectTest, TheUnitySoulFloatsHigherOverAMount)
{
    auto* soul = Launch<CSoulUnityEffect>(CSoulUnityEffect::kEffectId, kOwner, owner->position);
    ASSERT_NE(soul, nullptr);
    ASSERT_EQ(soul->GetParticles().size(), 1u);
    const CParticle& picture = *soul->GetParticles()[0];
    EXPECT_EQ(picture.renderFlags, 0);
    Tick(1);
    EXPECT_NEAR(picture.transform.GetTranslation().y, -15.0f, 1e-4f);
    EXPECT_FLOAT_EQ(picture.transform.GetTranslation().x, 40.0f);
    env.facts[owner].ridingType = 5;
    Tick(1);
    EXPECT_NEAR(picture.transform.GetTranslation().y, -20.0f, 1e-4f);
    // The picture's used part, upside up.
    env.view = EffectTestView(40.0f, 0.0f, 0.0f);
    g_effectMgr->RenderAll();
    EXPECT_GT(picture.quadVertices[0].v, picture.quadVertices[2].v);
}

TEST_F(OrbitingSpriteEffectTest, CoinsCircleTheirOwnerInTheirGolden)
{
    ServeTextures(effect_pictures::CoinTexel);
    owner->position = {};
    ASSERT_NE(Counted<CRichsCoinEffect>(CRichsCoinEffect::kEffectId, 7), nullptr);
    ExpectGolden("richs_coins.png", 20, EffectTestView(45.0f, 10.0f, -0.3f));
}

} // namespace
