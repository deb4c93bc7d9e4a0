#include "3dlib/CTexture.h"
#include "effect/CEffectMgr.h"
#include "effect/CParticle.h"
#include "effect/classes/auras/CCylinderEffect.h"
#include "effect/classes/ground/CJupitelThunderHit.h"
#include "effect/classes/particles/CFullScreenEffect.h"
#include "platform/time/Clock.h"
#include "tests/effect/classes/EffectClassTest.h"
#include "tests/support/ManualClock.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace
{

class ConeScreenThunderEffectTest : public EffectClassTest
{
};

TEST_F(ConeScreenThunderEffectTest, TheConeStripsOpenUpwardsAndTurnThreeDegreesATick)
{
    testsupport::ManualClock clock(1000);
    auto* cone = Launch<CCylinderEffect>(CCylinderEffect::kEffectId, 0, {10.0f, 0.0f, 20.0f});
    ASSERT_NE(cone, nullptr);
    cone->m_duration = 10000;
    const auto& strips = cone->GetStrips();
    ASSERT_EQ(strips.size(), 21u);
    Tick(1);
    // Ground radius 4.5, rim 4.5 + 25 cos 70 = 13.05, height 25 sin 70 = 23.49 (up is -y).
    const float step = 2.0f * 3.1415927f / 21.0f;
    struct Case
    {
        int strip;
        int ticks; // updates already applied before this one
    };
    for (const Case c : std::vector<Case>{{0, 0}, {1, 0}, {20, 0}})
    {
        SCOPED_TRACE(c.strip);
        const CParticle& p = *strips[static_cast<size_t>(c.strip)];
        const float a = static_cast<float>(c.strip) * step;
        const float b = a + step;
        const float expected[4][3] = {{13.05f * std::cos(a), -23.49f, 13.05f * std::sin(a)},
                                      {13.05f * std::cos(b), -23.49f, 13.05f * std::sin(b)},
                                      {4.5f * std::cos(a), 0.0f, 4.5f * std::sin(a)},
                                      {4.5f * std::cos(b), 0.0f, 4.5f * std::sin(b)}};
        for (int k = 0; k < 4; ++k)
        {
            EXPECT_NEAR(p.corners[k].x, expected[k][0], 1e-2f) << "corner " << k;
            EXPECT_NEAR(p.corners[k].y, expected[k][1], 1e-2f) << "corner " << k;
            EXPECT_NEAR(p.corners[k].z, expected[k][2], 1e-2f) << "corner " << k;
        }
        EXPECT_EQ(p.position, (Vec3f{10.0f, 0.0f, 20.0f}));
    }
    // Ten more ticks: strip 0 has turned by 30 degrees, and every strip still shows
    // its own twenty-first of the texture.
    Tick(10);
    const CParticle& first = *strips[0];
    EXPECT_NEAR(first.corners[2].x, 4.5f * std::cos(10 * 0.052359872f), 1e-3f);
    EXPECT_NEAR(first.corners[2].z, 4.5f * std::sin(10 * 0.052359872f), 1e-3f);
    env.view = EffectTestView(60.0f, 0.0f, 0.0f);
    g_effectMgr->RenderAll();
    for (int i : {0, 7, 20})
    {
        const CParticle& p = *strips[static_cast<size_t>(i)];
        EXPECT_FLOAT_EQ(p.quadVertices[0].u, static_cast<float>(i) / 21.0f) << i;
        EXPECT_FLOAT_EQ(p.quadVertices[1].u, static_cast<float>(i + 1) / 21.0f) << i;
        EXPECT_FLOAT_EQ(p.quadVertices[3].v, 1.0f) << i;
    }
}

TEST_F(ConeScreenThunderEffectTest, TheConeLivesItsDurationInMillisecondsOfTheClock)
{
    struct Case
    {
        uint32_t start;
        int duration;
        uint32_t lastAlive; // milliseconds after the start
    };
    // The base's 60 when the launcher writes none; a casting time; across the wrap.
    for (const Case c : std::vector<Case>{{1000, 60, 60}, {5000, 1500, 1500}, {0xFFFFFF00u, 600, 600}})
    {
        SCOPED_TRACE(c.duration);
        testsupport::ManualClock clock(c.start);
        auto* cone = Launch<CCylinderEffect>(CCylinderEffect::kEffectId, 0);
        ASSERT_NE(cone, nullptr);
        if (c.duration != 60)
            cone->m_duration = c.duration;
        clock.Set(c.start + c.lastAlive);
        Tick(1);
        EXPECT_TRUE(g_effectMgr->HasEffect(0, CCylinderEffect::kEffectId));
        clock.Set(c.start + c.lastAlive + 1);
        Tick(1);
        EXPECT_FALSE(g_effectMgr->HasEffect(0, CCylinderEffect::kEffectId));
        g_effectMgr->FlushDeletedEffects();
    }
}

TEST_F(ConeScreenThunderEffectTest, TheFrostFrameMirrorsTheImagePartIntoFourQuarters)
{
    env.AddActor(77);
    auto* frost = Launch<CFullScreenEffect>(CFullScreenEffect::kEffectId, 77, {500.0f, 0.0f, 900.0f});
    ASSERT_NE(frost, nullptr);
    // A second launch on the same owner hands back the running overlay.
    EXPECT_EQ(Launch<CFullScreenEffect>(CFullScreenEffect::kEffectId, 77), frost);
    const auto& quarters = frost->GetQuadrants();
    ASSERT_EQ(quarters.size(), 4u);
    // A picture of 12 x 10 in a 16 x 16 texture: only the picture is mapped.
    CTexture* texture = quarters[0]->texture;
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(std::string(texture->name),
              "effect\\state_effect\\frostbite\\frostbite_screen\\frostbite_screen.tga");
    texture->imageWidth = 12;
    texture->imageHeight = 10;
    const float uA = 0.5f / 16, uB = 12.5f / 16, vA = 0.5f / 16, vB = 10.5f / 16;
    Tick(1);
    g_effectMgr->RenderAll();
    struct Vertex
    {
        float x, y, u, v;
    };
    // The screen is 160 x 120, its centre (80, 60); vertices top-left, top-right,
    // bottom-left, bottom-right of each quarter.
    const Vertex table[4][4] = {
        {{0, 0, uB, vA}, {80, 0, uA, vA}, {0, 60, uB, vB}, {80, 60, uA, vB}},
        {{80, 0, uA, vA}, {160, 0, uB, vA}, {80, 60, uA, vB}, {160, 60, uB, vB}},
        {{0, 60, uB, vB}, {80, 60, uA, vB}, {0, 120, uB, vA}, {80, 120, uA, vA}},
        {{80, 60, uA, vB}, {160, 60, uB, vB}, {80, 120, uA, vA}, {160, 120, uB, vA}},
    };
    for (int q = 0; q < 4; ++q)
        for (int k = 0; k < 4; ++k)
        {
            SCOPED_TRACE(testing::Message() << "quarter " << q << " vertex " << k);
            const TLVertex& v = quarters[static_cast<size_t>(q)]->quadVertices[k];
            EXPECT_FLOAT_EQ(v.x, table[q][k].x);
            EXPECT_FLOAT_EQ(v.y, table[q][k].y);
            EXPECT_FLOAT_EQ(v.u, table[q][k].u);
            EXPECT_FLOAT_EQ(v.v, table[q][k].v);
            EXPECT_FLOAT_EQ(v.z, 0.000001f);
            EXPECT_EQ(v.diffuse, 0xFFFFFFFFu);
            EXPECT_EQ(v.specular, 0xFF000000u);
        }
    EXPECT_EQ(quarters[0]->renderFlags, 513);
    EXPECT_EQ(quarters[0]->destBlend, 6);
    // It lasts while its owner is there.
    env.world.DeleteActor(77);
    Tick(1);
    EXPECT_FALSE(g_effectMgr->HasEffect(77, CFullScreenEffect::kEffectId));
}

TEST_F(ConeScreenThunderEffectTest, TheThunderBallWaitsTenTicksThenFlickersThroughItsPictures)
{
    env.latitude = 30.0f;
    auto* ball = Launch<CJupitelThunderHit>(CJupitelThunderHit::kEffectId, 0, {4.0f, -2.0f, 6.0f});
    ASSERT_NE(ball, nullptr);
    ASSERT_EQ(ball->GetBallQuads().size(), 1u);
    const CParticle& quad = *ball->GetBallQuads()[0];
    EXPECT_EQ(quad.renderFlags, 515);
    env.view = EffectTestView(40.0f, 0.0f, 0.0f);
    const std::vector<std::string> shown = {
        "effect\\thunder_plazma_blast_b.bmp", "effect\\thunder_ball_d.bmp",
        "effect\\thunder_ball_e.bmp",         "effect\\thunder_ball_f.bmp",
        "effect\\thunder_plazma_blast_a.bmp", "effect\\thunder_plazma_blast_b.bmp"};
    for (int tick = 1; tick <= 9; ++tick)
    {
        Tick(1);
        g_effectMgr->RenderAll();
        EXPECT_EQ(TextureName(quad), "effect\\thunder_plazma_blast_a.bmp") << tick;
        EXPECT_EQ(quad.quadVertices[0].x, 0.0f) << "drawn at tick " << tick;
    }
    for (const std::string& name : shown)
    {
        Tick(1);
        EXPECT_EQ(TextureName(quad), name);
    }
    g_effectMgr->RenderAll();
    EXPECT_NE(quad.quadVertices[0].x, 0.0f);
    EXPECT_EQ(quad.position, (Vec3f{4.0f, -7.0f, 6.0f}));
    // Scaled by 7.5 and leaning with the camera's pitch.
    EXPECT_NEAR(quad.transform.GetRow(0).x, 7.5f, 1e-4f);
    EXPECT_NEAR(quad.transform.GetRow(1).y, 7.5f * std::cos(30.0f * 3.141592f / 180.0f), 1e-4f);
}

} // namespace
