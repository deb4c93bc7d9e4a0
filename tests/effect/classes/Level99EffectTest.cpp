#include "effect/classes/auras/CLevel99Effect.h"
#include "effect/classes/auras/CLevel99Orb1Effect.h"
#include "effect/classes/auras/CLevel99Orb2Effect.h"
#include "foundation/math/DegreeTables.h"
#include "tests/effect/classes/EffectClassTest.h"

#include <cmath>
#include <set>
#include <vector>

namespace
{

class Level99EffectTest : public EffectClassTest
{
protected:
    // Marks the particle's queued quad, so that a later draw shows by the mark's loss.
    static void Mark(CParticle& p) { p.quadVertices[0].u = -7.0f; }
    static bool Drawn(const CParticle& p) { return p.quadVertices[0].u != -7.0f; }
    static float RowLength(const Matrix& m, int row)
    {
        return std::sqrt(m.m[row][0] * m.m[row][0] + m.m[row][1] * m.m[row][1] + m.m[row][2] * m.m[row][2]);
    }
};

TEST_F(Level99EffectTest, TheIdChoosesFlareTextureRingColourAndBlending)
{
    struct Case
    {
        int id;
        const char* flare;
        int ring[3];
        int destBlend;
    };
    const Case cases[] = {
        {200, "effect\\pikapika2.bmp", {100, 100, 255}, 2},
        {1164, "effect\\pikapika_Red.tga", {255, 0, 0}, 6},
        {1167, "effect\\pikapika_lime.tga", {204, 255, 0}, 6},
        {1172, "effect\\pikapika_Black.tga", {0, 0, 0}, 6},
        {1173, "effect\\pikapika_White.tga", {255, 255, 255}, 6},
    };
    for (const Case& c : cases)
    {
        auto* aura = Launch<CLevel99Effect>(c.id, 500);
        ASSERT_NE(aura, nullptr) << c.id;
        ASSERT_EQ(aura->GetFlares().size(), 2u);
        ASSERT_EQ(aura->GetRings().size(), 66u);
        for (const CParticle* flare : aura->GetFlares())
        {
            EXPECT_EQ(TextureName(*flare), c.flare) << c.id;
            EXPECT_EQ(flare->destBlend, c.destBlend) << c.id;
            EXPECT_EQ(flare->alpha, 200);
        }
        for (const CParticle* segment : aura->GetRings())
        {
            EXPECT_EQ(TextureName(*segment), "effect\\ring_blue.tga");
            EXPECT_EQ(segment->red, c.ring[0]) << c.id;
            EXPECT_EQ(segment->green, c.ring[1]) << c.id;
            EXPECT_EQ(segment->blue, c.ring[2]) << c.id;
            EXPECT_EQ(segment->destBlend, c.destBlend) << c.id;
            EXPECT_EQ(segment->alpha, 120);
        }
    }
    // The manager's colour and texture calls reach both lists.
    auto* aura = Launch<CLevel99Effect>(200, 501);
    aura->SetColor(1, 2, 3);
    aura->SetTexture("effect\\other.tga");
    for (const auto* list : {&aura->GetFlares(), &aura->GetRings()})
        for (const CParticle* p : *list)
        {
            EXPECT_EQ(p->blue, 3);
            EXPECT_EQ(TextureName(*p), "effect\\other.tga");
        }
}

TEST_F(Level99EffectTest, RingWallsHaveAFixedProfileAndOnlyTurn)
{
    auto* aura = Launch<CLevel99Effect>(200);
    ASSERT_NE(aura, nullptr);
    const auto& rings = aura->GetRings();
    // Ring 0: tilt 55, start 0, height 15, radius 3.9, 15-degree steps.
    const CParticle& middle = *rings[10];
    EXPECT_NEAR(middle.corners[1].y, -15.0f * SinDeg(55), 1e-4f);
    EXPECT_NEAR(middle.corners[3].x, 3.9f * CosDeg(150), 1e-4f);
    EXPECT_NEAR(rings[20]->corners[1].y, 0.0f, 1e-4f);
    // The last segment dips below the ground line (sin 189 < 0; larger y is lower).
    EXPECT_GT(rings[21]->corners[1].y, 0.0f);
    // Ring 2: tilt 45, start 180, height 11, radius 4.3.
    const CParticle& far = *rings[44 + 10];
    EXPECT_NEAR(far.corners[3].x, 4.3f * CosDeg(330), 1e-4f);
    EXPECT_NEAR(far.corners[1].y, -11.0f * SinDeg(45), 1e-4f);
    for (size_t i = 1; i < 22; ++i)
        EXPECT_EQ(rings[i]->corners[0].x, rings[i - 1]->corners[1].x);

    const float before = middle.corners[1].z;
    Tick(10);
    EXPECT_EQ(middle.corners[1].z, before);
    // Rings 0, 1 and 2 turn by 3, 4 and 5 degrees a frame.
    EXPECT_FLOAT_EQ(rings[0]->angle, 30.0f);
    EXPECT_FLOAT_EQ(rings[22]->angle, 130.0f);
    EXPECT_FLOAT_EQ(rings[44]->angle, 230.0f);
}

TEST_F(Level99EffectTest, FlaresPulseBetweenNineAndTenPointEight)
{
    auto* aura = Launch<CLevel99Effect>(1165);
    ASSERT_NE(aura, nullptr);
    float smallest = 100.0f;
    float largest = 0.0f;
    for (int frame = 0; frame < 120; ++frame)
    {
        Tick(1);
        for (const CParticle* flare : aura->GetFlares())
        {
            const float s = RowLength(flare->transform, 0);
            smallest = std::min(smallest, s);
            largest = std::max(largest, s);
            // Laid flat: the quad's up axis points along the ground.
            EXPECT_NEAR(flare->transform.m[1][1], 0.0f, 1e-3f);
        }
    }
    EXPECT_NEAR(smallest, 9.0f, 1e-3f);
    EXPECT_NEAR(largest, 10.8f, 1e-3f);
    // Half a turn apart: one is large while the other is small.
    EXPECT_NEAR(RowLength(aura->GetFlares()[0]->transform, 0) + RowLength(aura->GetFlares()[1]->transform, 0),
                2 * 9.9f, 1e-3f);
}

TEST_F(Level99EffectTest, TheBlueAuraHidesWithItsOwnerAndLivesWithIt)
{
    CGameActor* owner = env.AddActor(700);
    auto* blue = Launch<CLevel99Effect>(200, 700);
    auto* red = Launch<CLevel99Effect>(1164, 700);
    ASSERT_NE(blue, nullptr);
    ASSERT_NE(red, nullptr);
    Tick(1);
    owner->isVisible2 = 0;
    for (auto* aura : {blue, red})
    {
        for (CParticle* p : aura->GetRings())
            Mark(*p);
        Mark(*aura->GetFlares()[0]);
        aura->Render();
    }
    EXPECT_FALSE(Drawn(*blue->GetFlares()[0]));
    EXPECT_FALSE(Drawn(*blue->GetRings()[5]));
    EXPECT_TRUE(Drawn(*red->GetFlares()[0]));
    EXPECT_TRUE(Drawn(*red->GetRings()[5]));
    // Segment 0 only seeds its ring.
    EXPECT_FALSE(Drawn(*red->GetRings()[0]));
    owner->isVisible2 = 1;
    Mark(*blue->GetFlares()[0]);
    blue->Render();
    EXPECT_TRUE(Drawn(*blue->GetFlares()[0]));

    Tick(500);
    EXPECT_TRUE(g_effectMgr->HasEffect(700, 200));
    env.world.DeleteActor(700);
    Tick(2);
    EXPECT_FALSE(g_effectMgr->HasEffect(700, 200));
    EXPECT_FALSE(g_effectMgr->HasEffect(700, 1164));
}

TEST_F(Level99EffectTest, OrbsRiseWanderFadeAndStartOverBelowMinusThirty)
{
    for (int id : {976, 977})
    {
        auto* orbs = Launch<CLevel99Orb1Effect>(id, 0);
        ASSERT_NE(orbs, nullptr) << id;
        ASSERT_EQ(orbs->GetOrbs().size(), 16u);
        const CParticle& first = *orbs->GetOrbs()[0];
        EXPECT_EQ(TextureName(first), id == 976 ? "effect\\whitelight.tga" : "effect\\freezing_circle.bmp");
        EXPECT_EQ(first.renderFlags, id == 976 ? 5 : 13);
        EXPECT_FLOAT_EQ(first.size, id == 976 ? 1.8f : 0.55f);
        EXPECT_EQ(first.blue, 255);
        EXPECT_EQ(first.red, id == 976 ? 80 : 255);
        for (const Vec3f& p : orbs->Points())
        {
            EXPECT_GE(p.y, 0.0f);
            EXPECT_LT(p.y, 100.0f);
        }
        auto& points = orbs->Points();
        std::set<int> restarted;
        for (int frame = 0; frame < 900; ++frame)
        {
            std::vector<Vec3f> before(points.begin(), points.end());
            Tick(1);
            for (size_t k = 0; k < 16; ++k)
            {
                const CParticle& orb = *orbs->GetOrbs()[k];
                const float y = before[k].y;
                ASSERT_GE(points[k].y, -30.0f - 2 * CLevel99Orb1Effect::kSpeed) << id;
                if (y < -30.0f)
                {
                    // Started over below the effect position, invisible.
                    restarted.insert(static_cast<int>(k));
                    EXPECT_GE(points[k].y, -CLevel99Orb1Effect::kSpeed);
                    EXPECT_EQ(points[k].x, 0.0f);
                    EXPECT_EQ(orb.alpha, 0);
                }
                else if (y >= 0.0f)
                {
                    // Below the effect position it only rises.
                    EXPECT_EQ(points[k].x, before[k].x);
                    EXPECT_NEAR(points[k].y, y - CLevel99Orb1Effect::kSpeed, 1e-4f);
                }
                else
                {
                    EXPECT_EQ(orb.alpha == 255, y >= -20.0f) << y;
                    // It wanders at most the speed a frame on each axis.
                    EXPECT_LE(std::fabs(points[k].x - before[k].x), CLevel99Orb1Effect::kSpeed + 1e-5f);
                }
            }
        }
        // Every orb has climbed past 30 within 900 frames (at most 130 units at 0.15).
        EXPECT_EQ(restarted.size(), 16u) << id;
    }
}

TEST_F(Level99EffectTest, OrbAnglesStayOnTheTablesWhenTheyStepBelowZero)
{
    auto* orbs = Launch<CLevel99Orb1Effect>(976);
    ASSERT_NE(orbs, nullptr);
    CParticle& orb = *orbs->GetOrbs()[0];
    Vec3f& point = orbs->Points()[0];
    point = {0.0f, -5.0f, 0.0f};
    // Current angle 1 with target 0: it steps down to -1, whose sine is that of 359.
    orb.fparam[0] = 1.0f;
    orb.fparam[2] = 0.0f;
    orb.fparam[1] = 90.0f;
    orb.fparam[3] = 200.0f;
    Tick(1);
    EXPECT_FLOAT_EQ(orb.fparam[0], -1.0f);
    EXPECT_NEAR(point.x, SinDeg(359) * 0.15f, 1e-6f);
    EXPECT_NEAR(point.z, SinDeg(93) * 0.15f, 1e-6f);
    // Near its target the angle draws a new one from the old angle: 359 - (rand() % 1).
    EXPECT_FLOAT_EQ(orb.fparam[2], 359.0f);
    EXPECT_EQ(orb.alpha, 255);
}

} // namespace
