#include "actor/ActorEffectHooks.h"
#include "actor/CAbleToMakeEffect.h"
#include "actor/CGameActor.h"
#include "effect/EffectHooks.h"
#include "effect/EffectUtility.h"
#include "effect/classes/auras/CRotateItemEffect.h"
#include "effect/classes/auras/CRotateLineEffect.h"
#include "effect/classes/missiles/CThrowItemEffect.h"
#include "foundation/math/DegreeTables.h"
#include "tests/effect/classes/EffectClassTest.h"

#include <vector>

namespace
{

class ItemFlightEffectTest : public EffectClassTest
{
protected:
    static constexpr int kThrower = 30;
    static constexpr int kTarget = 31;

    // A throw of the id from an owner at the origin toward an actor at the target, with
    // the variant (colour parameter) given.
    CThrowItemEffect* Throw(int id, Vec3f target, int variant = -1, bool withTarget = true)
    {
        if (!FindEffectOwner(kThrower))
            env.AddActor(kThrower);
        if (withTarget && !FindEffectOwner(kTarget))
            env.AddActor(kTarget, target);
        SEffectLaunchInfo info;
        info.effectId = id;
        info.ownerGid = kThrower;
        info.targetGid = withTarget ? kTarget : 0;
        info.colourParam = variant;
        return dynamic_cast<CThrowItemEffect*>(g_effectMgr->LaunchEffect(info));
    }
    void Clear()
    {
        g_effectMgr->DeleteAllEffects();
        env.world.DeleteActor(kThrower);
        env.world.DeleteActor(kTarget);
    }
};

TEST_F(ItemFlightEffectTest, TheKunaiCirclesAfterFiveFramesWithCopiesTrailingFiveDegreesApart)
{
    auto* kunai = Launch<CRotateItemEffect>(CRotateItemEffect::kEffectId, 0, {10.0f, 0.0f, 20.0f});
    ASSERT_NE(kunai, nullptr);
    const auto& icons = kunai->GetParticles();
    ASSERT_EQ(icons.size(), 4u);
    EXPECT_EQ(icons[0]->destBlend, 6);
    EXPECT_EQ(icons[2]->green, 200);

    // Frames 0 to 4: nothing moves.
    Tick(5);
    for (const CParticle* icon : icons)
    {
        EXPECT_FLOAT_EQ(icon->angle, 360.0f);
        EXPECT_EQ(icon->alpha, 255);
        EXPECT_EQ(icon->offset, Vec3f{});
    }
    Tick(1);
    struct Expected
    {
        float angle;
        int alpha;
    };
    const Expected first[] = {{18.0f, 255}, {13.0f, 105}, {8.0f, 80}, {3.0f, 55}};
    for (size_t n = 0; n < 4; ++n)
    {
        EXPECT_FLOAT_EQ(icons[n]->angle, first[n].angle) << n;
        EXPECT_EQ(icons[n]->alpha, first[n].alpha) << n;
        const int a = static_cast<int>(first[n].angle);
        EXPECT_EQ(icons[n]->offset, (Vec3f{CosDeg(a) * 13.0f, -8.0f, SinDeg(a) * 13.0f})) << n;
    }
    // The lead reaches 0 after twenty turns: the copies stand at 355, 350 and 345.
    Tick(19);
    const float wrapped[] = {0.0f, 355.0f, 350.0f, 345.0f};
    for (size_t n = 0; n < 4; ++n)
        EXPECT_FLOAT_EQ(icons[n]->angle, wrapped[n]) << n;
    EXPECT_EQ(icons[3]->alpha, 55);
    // The local matrix places the icon at its offset around the effect.
    EXPECT_FLOAT_EQ(icons[0]->transform.m[3][0], 13.0f);
    EXPECT_FLOAT_EQ(icons[0]->transform.m[3][1], -8.0f);

    kunai->m_frameCounter = 59;
    EXPECT_TRUE(kunai->IsAlive());
    kunai->m_frameCounter = 60;
    EXPECT_FALSE(kunai->IsAlive());
}

TEST_F(ItemFlightEffectTest, CloudBandsSpiralWiderAndFadeByTheirRunningState)
{
    auto* grey = Launch<CRotateLineEffect>(986);
    auto* blue = Launch<CRotateLineEffect>(1000);
    ASSERT_TRUE(grey && blue);
    ASSERT_EQ(grey->GetSegments().size(), 84u);
    for (const CParticle* s : grey->GetSegments())
    {
        EXPECT_GE(s->iparam0, 80);
        EXPECT_LE(s->iparam0, 100);
        EXPECT_EQ(s->red, 50);
        EXPECT_EQ(s->destBlend, 6);
        EXPECT_FLOAT_EQ(s->size, static_cast<float>(7 - s->group));
    }
    EXPECT_EQ(blue->GetSegments()[0]->blue, 255);
    EXPECT_EQ(blue->GetSegments()[0]->destBlend, 2);
    EXPECT_FLOAT_EQ(blue->GetSegments()[21]->size, 9.0f);

    // One frame: segment i of band b starts 5 (i + 1) further on, sweeps 3 (i + 1) more
    // and shows one more alpha per place.
    Tick(1);
    const auto& segments = grey->GetSegments();
    for (const CParticle* s : segments)
    {
        SCOPED_TRACE(s->group * 100 + s->index);
        EXPECT_FLOAT_EQ(s->angle, static_cast<float>((90 * s->group + 5 * (s->index + 1)) % 360));
        EXPECT_EQ(s->iparam1, std::min(180, 30 + 3 * (s->index + 1)));
        EXPECT_EQ(s->alpha, 50 + s->index + 1);
    }
    // The band is one strip: a segment starts where the one before it ended.
    for (size_t i = 1; i < 21; ++i)
    {
        EXPECT_FLOAT_EQ(segments[i]->corners[0].x, segments[i - 1]->corners[1].x);
        EXPECT_FLOAT_EQ(segments[i]->corners[2].z, segments[i - 1]->corners[3].z);
    }

    // Ages up to 12 keep growing; from 13 the band widens by 0.1 a place and holds its
    // alpha; past 50 it fades by one a frame and place.
    Tick(12); // ages 0..12 seen
    const int held = segments[0]->alpha;
    EXPECT_EQ(held, 50 + 13);
    Tick(1);
    EXPECT_EQ(segments[5]->alpha, held);
    EXPECT_NEAR(segments[5]->size, 7.0f + 0.6f, 1e-4f);
    Tick(37); // age 50
    EXPECT_EQ(segments[20]->alpha, held);
    Tick(1);
    EXPECT_EQ(segments[0]->alpha, held - 1);
    EXPECT_EQ(segments[20]->alpha, held - 21);
    EXPECT_TRUE(grey->IsAlive());
    Tick(8);
    EXPECT_FALSE(grey->IsAlive()); // frame 60
}

TEST_F(ItemFlightEffectTest, AThrownBottleTakes26FramesWithItsCopiesAheadAndFadesOnArrival)
{
    CThrowItemEffect* bottle = Throw(298, {50.0f, -10.0f, 0.0f});
    ASSERT_NE(bottle, nullptr);
    EXPECT_EQ(bottle->m_duration, 300);
    EXPECT_FLOAT_EQ(bottle->GetArcHeight(), 30.0f);
    const auto& icons = bottle->GetParticles();
    ASSERT_EQ(icons.size(), 4u);
    EXPECT_EQ(bottle->GetFlightLength(), 26);
    EXPECT_FLOAT_EQ(CThrowItemEffect::Speed(*icons[0]), 2.0f);
    EXPECT_EQ(icons[0]->offset, (Vec3f{0.0f, -8.0f, 0.0f}));
    EXPECT_EQ(icons[1]->green, 255);
    ASSERT_EQ(bottle->m_cues.size(), 1u);
    EXPECT_EQ(bottle->m_cues[0].soundName, "_heal_effect.wav");

    Tick(1);
    // The lead moves one step; each copy one step further than the one before it.
    for (size_t n = 0; n < 4; ++n)
    {
        EXPECT_FLOAT_EQ(icons[n]->offset.x, 2.0f * static_cast<float>(n + 1)) << n;
        EXPECT_FLOAT_EQ(icons[n]->offset.y, -8.0f - 0.4f * static_cast<float>(n + 1)) << n;
    }
    EXPECT_EQ(icons[0]->alpha, 255);
    EXPECT_EQ(icons[1]->alpha, 105);
    EXPECT_EQ(icons[2]->alpha, 80);
    EXPECT_EQ(icons[3]->alpha, 55);

    // Progress 27 / 26 still flies; 28 / 26 is past 1.05: arrived, fading, no more moving.
    Tick(27);
    const float stopped = icons[0]->offset.x;
    EXPECT_EQ(icons[0]->alpha, 255);
    Tick(1);
    EXPECT_EQ(icons[0]->alpha, 235);
    EXPECT_FLOAT_EQ(icons[0]->offset.x, stopped);
    bottle->m_frameCounter = 299;
    EXPECT_TRUE(bottle->IsAlive());
    bottle->m_frameCounter = 300;
    EXPECT_FALSE(bottle->IsAlive());
}

TEST_F(ItemFlightEffectTest, AThrowOfNoLengthHasArrivedAndNeverMoves)
{
    // The target stands on the thrower: no distance, so no speed and no flight.
    CThrowItemEffect* stone = Throw(298, {0.0f, 0.0f, 0.0f});
    ASSERT_NE(stone, nullptr);
    EXPECT_EQ(stone->GetFlightLength(), 0);
    Tick(2);
    const CParticle& lead = *stone->GetParticles()[0];
    EXPECT_EQ(lead.alpha, 215);
    EXPECT_EQ(lead.offset, (Vec3f{0.0f, -8.0f, 0.0f}));
    Clear();

    // A fixed speed over no distance flies one frame, but never upwards by a division.
    CThrowItemEffect* knife = Throw(600, {0.0f, -20.0f, 0.0f});
    ASSERT_NE(knife, nullptr);
    EXPECT_EQ(knife->GetFlightLength(), 1);
    Tick(1);
    EXPECT_FLOAT_EQ(knife->GetParticles()[0]->offset.y, -8.0f);
}

TEST_F(ItemFlightEffectTest, VariantsColourThePotionsAndSixDrawsWithTheDefaultBlend)
{
    struct Case
    {
        int id;
        int variant;
        int16_t red, green, blue;
        int destBlend;
    };
    const std::vector<Case> cases = {
        {299, -1, 255, 135, 135, 6}, {299, 2, 255, 205, 135, 6}, {541, 5, 135, 135, 255, 6},
        {914, 6, 255, 255, 255, 2},  {914, 9, 255, 255, 255, 6}, {308, 3, 255, 255, 255, 6},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.id * 100 + c.variant);
        CThrowItemEffect* effect = Throw(c.id, {30.0f, 0.0f, 0.0f}, c.variant);
        ASSERT_NE(effect, nullptr);
        const CParticle& icon = *effect->GetParticles()[2];
        EXPECT_EQ(icon.red, c.red);
        EXPECT_EQ(icon.green, c.green);
        EXPECT_EQ(icon.blue, c.blue);
        EXPECT_EQ(icon.destBlend, c.destBlend);
        Clear();
    }
}

// The game mode starts a throw through the manager with no colour and hands the skill's
// level over to the new effect afterwards (the potion throw of skill 231 at its level, the
// berserk potion and the spores at 4): the icons are drawn in the colour of that variant.
TEST_F(ItemFlightEffectTest, AThrownPotionTakesTheVariantHandedOverAfterItsLaunch)
{
    InstallEffectHooks();
    struct Case
    {
        int id;
        int variant;
        uint32_t drawn; // ARGB of the drawn quad
        int destBlend;
    };
    const Case cases[] = {
        {299, 5, 0xFF8787FF, 6}, {299, 2, 0xFFFFCD87, 6}, {299, 6, 0xFFFFFFFF, 2},
        {541, 4, 0xFFFFFFFF, 6}, {914, 4, 0xFFFFFFFF, 6}, {299, -1, 0xFFFF8787, 6},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.id * 100 + c.variant);
        env.AddActor(kThrower);
        env.AddActor(kTarget, {30.0f, 0.0f, 0.0f});
        // As the game mode starts an effect the manager knows.
        ASSERT_TRUE(g_actorEffectHooks.launchEffect(kThrower, c.id, Vec3f{}, kTarget, -1));
        if (c.variant != -1)
            g_actorEffectHooks.setEffectParam(kThrower, c.id, c.variant);
        auto* effect = dynamic_cast<CThrowItemEffect*>(g_effectMgr->FindEffect(kThrower, c.id));
        ASSERT_NE(effect, nullptr);
        Tick(1);
        g_effectMgr->RenderAll();
        for (const CParticle* icon : effect->GetParticles())
        {
            EXPECT_EQ(icon->quadVertices[0].diffuse & 0x00FFFFFFu, c.drawn & 0x00FFFFFFu) << icon->index;
            EXPECT_EQ(icon->quad.destBlend, static_cast<uint32_t>(c.destBlend)) << icon->index;
        }
        Clear();
    }
}

TEST_F(ItemFlightEffectTest, AStartDelayHoldsTheIconsButNotTheProgress)
{
    CThrowItemEffect* fire = Throw(539, {50.0f, 0.0f, 0.0f});
    ASSERT_NE(fire, nullptr);
    EXPECT_EQ(fire->GetStartDelay(), 5);
    Tick(5);
    EXPECT_EQ(fire->GetParticles()[0]->offset, (Vec3f{0.0f, -8.0f, 0.0f}));
    EXPECT_EQ(fire->GetParticles()[0]->age, 0);
    // Frames 5..27 move (27 / 26 <= 1.05): 23 steps, short of the 26 of a full flight.
    Tick(30);
    EXPECT_FLOAT_EQ(fire->GetParticles()[0]->offset.x, 46.0f);
}

TEST_F(ItemFlightEffectTest, TheStarThrowsEightKnivesAroundAndTurnsItsThrower)
{
    CThrowItemEffect* star = Throw(981, {}, -1, false);
    ASSERT_NE(star, nullptr);
    const auto& icons = star->GetParticles();
    ASSERT_EQ(icons.size(), 32u);
    EXPECT_EQ(star->GetFlightLength(), 6); // 8 < 6 x 1.5
    // The first towards -x, then every 45 degrees.
    for (const CParticle* icon : icons)
        EXPECT_EQ(icon->iparam0, (180 + 45 * icon->group) % 360) << icon->group;
    CAbleToMakeEffect* thrower = FindEffectOwner(kThrower);
    thrower->angle = 10.0f;
    Tick(1);
    EXPECT_FLOAT_EQ(icons[0]->offset.x, -1.5f);
    EXPECT_FLOAT_EQ(thrower->angle, 55.0f);
    Tick(7);
    EXPECT_FLOAT_EQ(thrower->angle, 10.0f); // 8 turns of 45
    // Once the lead has faded out the thrower stands still.
    Tick(20);
    const float after = thrower->angle;
    Tick(2);
    EXPECT_FLOAT_EQ(thrower->angle, after);
    EXPECT_EQ(icons[0]->alpha, 0);
}

TEST_F(ItemFlightEffectTest, OrbsFollowTheOwnersOrbCountAndKind)
{
    env.AddActor(kThrower);
    CAbleToMakeEffect* owner = FindEffectOwner(kThrower);
    owner->orbKind = 3;
    owner->orbCount = 3;
    CThrowItemEffect* orbs = Throw(989, {20.0f, 0.0f, 0.0f});
    ASSERT_NE(orbs, nullptr);
    ASSERT_EQ(orbs->GetParticles().size(), 3u);
    for (const CParticle* orb : orbs->GetParticles())
    {
        EXPECT_EQ(orb->index, 0);
        EXPECT_EQ(TextureName(*orb), "effect\\FireOrb.bmp");
        EXPECT_EQ(orb->offset, (Vec3f{0.0f, -15.0f, 0.0f}));
    }
    EXPECT_EQ(orbs->m_duration, 200);
    g_effectMgr->DeleteAllEffects();

    owner->orbCount = 0;
    CThrowItemEffect* none = Throw(989, {20.0f, 0.0f, 0.0f});
    ASSERT_NE(none, nullptr);
    EXPECT_TRUE(none->GetParticles().empty());
    EXPECT_EQ(none->m_duration, 60);
}

// The spheres the server gives an actor (packet 0x08CF sets kind and count) are the orbs
// its effect 989 throws: one stone orb for each of its three spheres, none once they are
// gone.
TEST_F(ItemFlightEffectTest, TheThrownOrbsAreTheSpheresTheThrowerHolds)
{
    CGameActor* thrower = env.AddActor(kThrower);
    thrower->SetElementSpheres(2, 3);
    CThrowItemEffect* orbs = Throw(989, {20.0f, 0.0f, 0.0f});
    ASSERT_NE(orbs, nullptr);
    ASSERT_EQ(orbs->GetParticles().size(), 3u);
    for (const CParticle* orb : orbs->GetParticles())
        EXPECT_EQ(TextureName(*orb), "effect\\StoneOrb.bmp");
    g_effectMgr->DeleteAllEffects();

    thrower->SetElementSpheres(2, 0);
    CThrowItemEffect* none = Throw(989, {20.0f, 0.0f, 0.0f});
    ASSERT_NE(none, nullptr);
    EXPECT_TRUE(none->GetParticles().empty());
}

} // namespace
