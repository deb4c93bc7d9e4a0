#include "effect/classes/auras/CLevel150Effect.h"
#include "effect/classes/auras/CLevel150SubEffect.h"
#include "foundation/math/DegreeTables.h"
#include "tests/effect/classes/EffectClassTest.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <string>

namespace
{

class LevelAuraEffectTest : public EffectClassTest
{
protected:
    static void ExpectColour(const CParticle& p, int r, int g, int b, int id)
    {
        EXPECT_EQ(p.red, r) << id;
        EXPECT_EQ(p.green, g) << id;
        EXPECT_EQ(p.blue, b) << id;
    }
};

TEST_F(LevelAuraEffectTest, TheIdChoosesTheColoursOfRibbonsAndRings)
{
    struct Case
    {
        int id;
        int ribbon[3], small[3], large[3];
        bool colourBlend;
    };
    const std::vector<Case> cases = {
        {978, {100, 100, 255}, {105, 105, 255}, {35, 35, 255}, false},
        {1022, {255, 255, 100}, {255, 255, 105}, {255, 255, 35}, false},
        {1174, {255, 0, 0}, {255, 0, 0}, {255, 0, 0}, true},
        {1181, {255, 20, 147}, {255, 20, 147}, {255, 20, 147}, true},
        {1182, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}, true},
        {1183, {255, 255, 255}, {255, 255, 255}, {255, 255, 255}, true},
        {1226, {255, 155, 155}, {255, 155, 155}, {255, 55, 55}, false},
        {2275, {255, 155, 0}, {255, 155, 0}, {255, 155, 0}, false},
    };
    for (const Case& c : cases)
    {
        auto* aura = Launch<CLevel150Effect>(c.id, 100 + c.id);
        ASSERT_NE(aura, nullptr) << c.id;
        ASSERT_EQ(aura->GetRibbons().size(), 176u);
        ASSERT_EQ(aura->GetRings().size(), 4u);
        for (const CParticle* p : aura->GetRibbons())
        {
            ExpectColour(*p, c.ribbon[0], c.ribbon[1], c.ribbon[2], c.id);
            EXPECT_EQ(p->destBlend, c.colourBlend ? 6 : 2) << c.id;
        }
        const auto& rings = aura->GetRings();
        for (size_t n = 0; n < 2; ++n)
        {
            ExpectColour(*rings[n], c.small[0], c.small[1], c.small[2], c.id);
            ExpectColour(*rings[2 + n], c.large[0], c.large[1], c.large[2], c.id);
            EXPECT_EQ(rings[n]->destBlend, c.colourBlend ? 6 : 2) << c.id;
        }
        EXPECT_EQ(TextureName(*rings[0]), "effect\\emp shock.tga");
        EXPECT_EQ(TextureName(*rings[3]), "effect\\cir0002.tga");
        EXPECT_EQ(rings[1]->iparam1, 180);
    }
    // The manager's colour and blend calls reach every particle; -1 keeps the blend.
    auto* aura = Launch<CLevel150Effect>(978, 1);
    aura->SetColor(1, 2, 3);
    aura->SetBlendMode(4);
    aura->SetBlendMode(-1);
    for (const CParticle* p : aura->GetRings())
    {
        ExpectColour(*p, 1, 2, 3, 978);
        EXPECT_EQ(p->destBlend, 4);
    }
}

TEST_F(LevelAuraEffectTest, RibbonsStartAtTheirAlphasAndWindAroundTheOwner)
{
    auto* aura = Launch<CLevel150Effect>(CLevel150Effect::kBlueId);
    ASSERT_NE(aura, nullptr);
    const auto& ribbons = aura->GetRibbons();
    const int alphas[] = {180, 135, 90, 45, 160, 115, 70, 25};
    for (size_t r = 0; r < 8; ++r)
    {
        const CParticle& first = *ribbons[r * 22];
        EXPECT_EQ(first.alpha, alphas[r]) << r;
        EXPECT_EQ(first.group, static_cast<int>(r % 4));
        EXPECT_FLOAT_EQ(first.angle, static_cast<float>((180 + 90 * (r % 4)) % 360));
        EXPECT_FLOAT_EQ(first.scalar, static_cast<float>(30 - r % 4));
    }
    EXPECT_EQ(TextureName(*ribbons[0]), "effect\\W_bubble01.tga");
    EXPECT_EQ(TextureName(*ribbons[21]), "effect\\W_bubble22.tga");
    // Ribbon 1, segment 7: the inner edge at 270 + 7 x 18 degrees, 3.5 out, 5 down.
    const CParticle& segment = *ribbons[22 + 7];
    const int around = (270 + 7 * 18) % 360;
    EXPECT_NEAR(segment.corners[3].x, 3.5f * CosDeg(around), 1e-4f);
    EXPECT_NEAR(segment.corners[3].z, 3.5f * SinDeg(around), 1e-4f);
    EXPECT_FLOAT_EQ(segment.corners[3].y, 5.0f);
    const float swell = SinDeg(63) * 29.0f * 0.15f + 29.0f;
    EXPECT_NEAR(segment.corners[1].y, 5.0f - SinDeg(80) * swell, 1e-4f);
    for (size_t k = 1; k < 22; ++k)
    {
        EXPECT_FLOAT_EQ(ribbons[22 + k]->corners[0].x, ribbons[22 + k - 1]->corners[1].x);
        EXPECT_FLOAT_EQ(ribbons[22 + k]->corners[2].z, ribbons[22 + k - 1]->corners[3].z);
    }
}

TEST_F(LevelAuraEffectTest, ARibbonFadesThenPulsesWhileItFlattens)
{
    auto* aura = Launch<CLevel150Effect>(CLevel150Effect::kBlueId);
    ASSERT_NE(aura, nullptr);
    // The last ribbon of the second set starts at 25.
    CParticle& p = *aura->GetRibbons()[7 * 22 + 4];
    ASSERT_EQ(p.alpha, 25);
    // Full size: 3 less a tick; at 0 it shrinks to 2.87, tilts to 74 and grows back
    // gaining 10 a tick.
    const int alphas[] = {22, 19, 16, 13, 10, 7, 4, 1, 0, 10, 20, 30};
    const int tilts[] = {79, 78, 77, 76, 75, 74, 73, 72, 74, 73, 72, 71};
    for (int tick = 0; tick < 12; ++tick)
    {
        Tick(1);
        EXPECT_EQ(p.alpha, alphas[tick]) << tick;
        EXPECT_EQ(p.iparam1, tilts[tick]) << tick;
    }
    EXPECT_NEAR(p.size, 2.87f + 3 * 0.07f, 1e-4f);
    const float swell = SinDeg(36) * 27.0f * 0.15f + 27.0f;
    EXPECT_NEAR(p.transform.m[1][1], SinDeg(71) * 27.0f / swell, 1e-4f);
    EXPECT_NEAR(p.transform.m[0][0], p.size * 0.5f, 1e-5f);

    // Flat at tilt 10: the next fade step starts the segment over.
    p.iparam1 = 10;
    p.size = 3.6f;
    p.alpha = 90;
    Tick(1);
    EXPECT_EQ(p.alpha, 0);
    EXPECT_EQ(p.iparam1, 74);
}

TEST_F(LevelAuraEffectTest, FloorRingsPulseAndLieFlatWhateverTheCamera)
{
    env.longitude = 40.0f;
    auto* aura = Launch<CLevel150Effect>(CLevel150Effect::kBlueId);
    ASSERT_NE(aura, nullptr);
    const auto& rings = aura->GetRings();
    rings[2]->iparam1 = 358;
    Tick(1);
    struct Case
    {
        size_t ring;
        int pulse;
        float pulseSize;
    };
    for (const Case& c : std::vector<Case>{{0, 3, 11.0f}, {1, 183, 11.0f}, {2, 1, 18.0f}, {3, 183, 18.0f}})
    {
        const CParticle& ring = *rings[c.ring];
        EXPECT_EQ(ring.iparam1, c.pulse) << c.ring;
        const float size = c.pulseSize * 0.1f * SinDeg(c.pulse) + 1.0f + c.pulseSize * 0.8f;
        // Flat: the quad's up axis lies in the ground plane.
        const Vec3f up = ring.transform.TransformPoint({0.0f, 1.0f, 0.0f});
        EXPECT_NEAR(up.y, 0.0f, 1e-3f) << c.ring;
        EXPECT_NEAR(std::hypot(up.x, up.z), size, 1e-3f) << c.ring;
    }
    // The second ring of a pair stands 23 degrees on from the first.
    const Vec3f a = rings[0]->transform.TransformPoint({1.0f, 0.0f, 0.0f});
    const Vec3f b = rings[1]->transform.TransformPoint({1.0f, 0.0f, 0.0f});
    const float turn = std::atan2(b.z, b.x) - std::atan2(a.z, a.x);
    EXPECT_NEAR(std::abs(std::remainder(turn, 2.0f * 3.1415927f)), 23.0f * 3.1415927f / 180.0f, 1e-3f);
}

TEST_F(LevelAuraEffectTest, TheOrangeAuraHidesWithItsOwnersEffects)
{
    struct Case
    {
        int id;
        int stateFlags;
        int shown; // the owner's state visibility flag
        bool drawn;
    };
    const Case cases[] = {{2275, 0, 1, true},    {2275, 0x4, 1, false}, {2275, 0, 0, false},
                          {978, 0x4, 1, true},   {978, 0, 0, true}};
    for (const Case& c : cases)
    {
        CGameActor* owner = env.AddActor(700, {});
        owner->isVisible2 = static_cast<uint8_t>(c.shown);
        env.facts[owner].stateFlags = c.stateFlags;
        ASSERT_NE(Launch<CLevel150Effect>(c.id, 700), nullptr);
        Tick(1);
        EXPECT_EQ(!QueuedPrimitives().empty(), c.drawn) << c.id << " " << c.stateFlags << " " << c.shown;
        g_effectMgr->RemoveEffect(700, c.id);
        g_effectMgr->FlushDeletedEffects();
        env.facts.erase(owner);
        env.world.DeleteActor(700);
    }
}

TEST_F(LevelAuraEffectTest, RibbonBubblesAnimateThroughTwentySevenPictures)
{
    ASSERT_NE(Launch<CLevel150Effect>(CLevel150Effect::kBlueId), nullptr);
    const auto bubbles = [this]
    {
        std::set<std::string> names;
        for (const RenderPrimitive* quad : QueuedPrimitives())
            if (quad->texture && std::string(quad->texture->name).find("W_bubble") != std::string::npos)
                names.insert(quad->texture->name);
        return names;
    };
    Tick(26);
    EXPECT_EQ(bubbles(), (std::set<std::string>{"effect\\W_bubble27.tga"}));
    Tick(1);
    EXPECT_EQ(bubbles(), (std::set<std::string>{"effect\\W_bubble01.tga"}));
}

TEST_F(LevelAuraEffectTest, ShockRingPairsStartTwentyTicksApartWidenFadeAndStartOver)
{
    auto* shock = Launch<CLevel150SubEffect>(CLevel150SubEffect::kYellowId);
    ASSERT_NE(shock, nullptr);
    const auto& rings = shock->GetParticles();
    ASSERT_EQ(rings.size(), 8u);
    const int shades[] = {105, 5, 55, 155};
    for (size_t i = 0; i < rings.size(); ++i)
    {
        EXPECT_EQ(rings[i]->age, -20 * static_cast<int>(i / 2));
        ExpectColour(*rings[i], 255, 255, shades[i / 2], 1023);
    }
    uint8_t orange[3];
    CLevel150SubEffect::ColourOf(CLevel150SubEffect::kOrangeId, 2, orange);
    EXPECT_EQ(orange[1], 155);
    CLevel150SubEffect::ColourOf(CLevel150SubEffect::kRedId, 1, orange);
    EXPECT_EQ(orange[1], 5);

    const CParticle& first = *rings[0];
    const CParticle& second = *rings[2];
    Tick(21);
    EXPECT_NEAR(first.fparam[0], 10.0f * std::pow(1.02f, 20.0f), 1e-3f);
    // A waiting ring keeps the plain transform it came with.
    EXPECT_TRUE(second.transform.IsIdentity());
    EXPECT_FLOAT_EQ(second.fparam[0], 10.0f);
    Tick(1);
    EXPECT_FALSE(second.transform.IsIdentity());
    EXPECT_NEAR(second.transform.GetTranslation().y, -10.0f, 1e-4f);
    // Past width 20 (its 36th growth) it fades by 3 a tick from 200.
    Tick(14);
    EXPECT_EQ(first.alpha, 200);
    Tick(1);
    EXPECT_EQ(first.alpha, 197);
    // From alpha 2 it starts over at width 10.
    Tick(65);
    EXPECT_EQ(first.alpha, 2);
    Tick(1);
    EXPECT_EQ(first.alpha, 200);
    EXPECT_FLOAT_EQ(first.fparam[0], 10.0f);
}

} // namespace

namespace
{

TEST_F(LevelAuraEffectTest, TheBlueAuraAndItsShockRingsMatchTheirGoldens)
{
    // Ribbons, bubbles and rings as bands of light that fade toward their edges.
    ServeTextures(
        [](const std::string&, int x, int y)
        {
            const int edge = std::min(std::min(x, 15 - x), std::min(y, 15 - y));
            return static_cast<uint32_t>(std::min(255, edge * 40)) << 24 | 0xFFFFFFu;
        });
    ASSERT_NE(Launch<CLevel150Effect>(CLevel150Effect::kBlueId), nullptr);
    ExpectGolden("level_aura_blue.png", 70, EffectTestView(130.0f, 20.0f, -0.5f));
    g_effectMgr->DeleteAllEffects();
    g_effectMgr->FlushDeletedEffects();
    ASSERT_NE(Launch<CLevel150SubEffect>(CLevel150SubEffect::kRedId), nullptr);
    ExpectGolden("level_shock_red.png", 60, EffectTestView(150.0f, 10.0f, -0.6f));
}

} // namespace
