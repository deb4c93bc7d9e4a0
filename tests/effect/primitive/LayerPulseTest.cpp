#include "actor/CGameActor.h"
#include "effect/primitive/CEffectPrim.h"
#include "foundation/math/DegreeTables.h"
#include "game/mode/CFramePacer.h"
#include "platform/text/Random.h"
#include "tests/effect/EffectTestEnvironment.h"
#include "tests/effect/primitive/FakePrimLauncher.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>

namespace
{

class LayerPulseTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_savedTicks = g_frameTickCount;
        g_frameTickCount = 1;
        platform::Random::Seed(11);
        launcher.position = Vec3f{8.0f, -1.0f, 9.0f};
        launcher.carrier = &carrier;
    }
    void TearDown() override { g_frameTickCount = m_savedTicks; }

    std::unique_ptr<CEffectPrim> Layers(int id, int layersOn = 1)
    {
        std::unique_ptr<CEffectPrim> p(launcher.Launch(id));
        p->duration = 100000;
        for (int i = 0; i < layersOn; ++i)
            p->segments[i].state = 1;
        return p;
    }

    FakeEffectEnvironment env;
    FakePrimLauncher launcher;
    CGameActor carrier;

private:
    int m_savedTicks = 0;
};

TEST_F(LayerPulseTest, LayersTurnToTheCarriersBackWithTheirSideStep)
{
    struct Case
    {
        float facing;
        int16_t back;
        int side; // the direction of corner 1
    } cases[] = {{30.0f, 210, 300}, {100.0f, 280, 10}, {200.7f, 20, 110}, {0.0f, 180, 270}, {180.0f, 0, 90}};
    for (const int id : {104, 105, 106})
        for (const Case& c : cases)
        {
            carrier.angle = c.facing;
            auto p = Layers(id);
            p->segments[0].frameCounter = 1;
            p->OnProcess();
            const float reach = id == 106 ? 1.0f : 5.0f;
            EXPECT_EQ(p->segments[0].angleStep, c.back) << id << " facing " << c.facing;
            EXPECT_FLOAT_EQ(p->segments[0].corners[1].x, reach * CosDeg(c.side)) << id << " facing " << c.facing;
            EXPECT_FLOAT_EQ(p->segments[0].corners[1].z, reach * SinDeg(c.side)) << id << " facing " << c.facing;
        }

    // A launcher that lost its carrier keeps the last facing and still fades in.
    carrier.angle = 30.0f;
    auto p = Layers(104);
    p->OnProcess();
    launcher.carrier = nullptr;
    carrier.angle = 100.0f;
    p->OnProcess();
    EXPECT_EQ(p->segments[0].angleStep, 210);
    EXPECT_EQ(p->segments[0].alpha, 10);
}

TEST_F(LayerPulseTest, AuraLayersFadeOnAStraightLineFromCounter31To45)
{
    auto p = Layers(106, 2);
    p->segments[1].frameCounter = -3; // held back three frames
    for (int c = 1; c <= 30; ++c)
        p->OnProcess();
    EXPECT_EQ(p->segments[0].alpha, 60);
    EXPECT_EQ(p->segments[0].param, 30);
    for (int c = 31; c <= 45; ++c)
    {
        p->OnProcess();
        EXPECT_EQ(p->segments[0].alpha, (45 - c) * 4) << c;
    }
    for (int c = 46; c <= 120; ++c)
    {
        p->OnProcess();
        ASSERT_EQ(p->segments[0].alpha, 0) << c;
    }
    EXPECT_EQ(p->segments[1].alpha, 0);
    // Its pulse element ran to 90 and started over at alpha 10.
    EXPECT_FLOAT_EQ(p->segments[0].profile[1], 120.0f - 91.0f);
}

TEST_F(LayerPulseTest, GuardLayersHoldTheCarriersBackUnlessTheyAreSetToSpin)
{
    carrier.angle = 120.0f;
    auto p = Layers(61, 2);
    p->segments[1].pointDone[0] = 1; // mode 1: spins after its first frame
    p->OnProcess();
    EXPECT_EQ(p->segments[0].angleStep, 30);
    EXPECT_EQ(p->segments[1].angleStep, 30);
    carrier.angle = 10.0f;
    for (int frame = 2; frame <= 5; ++frame)
        p->OnProcess();
    EXPECT_EQ(p->segments[0].angleStep, 280) << "facing + 270 every frame";
    EXPECT_EQ(p->segments[1].angleStep, 70) << "30 and four turns of 10";
    EXPECT_EQ(p->segments[0].alpha, 100);
    for (int frame = 6; frame <= 27; ++frame)
        p->OnProcess();
    EXPECT_EQ(p->segments[0].alpha, 94);
    EXPECT_NEAR(p->segments[0].profile[0], 0.1f, 1e-6f);
    for (int frame = 28; frame <= 60; ++frame)
        p->OnProcess();
    EXPECT_EQ(p->segments[0].alpha, 0);

    // Without a carrier a layer that does not spin keeps its angle.
    launcher.carrier = nullptr;
    auto q = Layers(61);
    q->segments[0].angleStep = 45;
    q->OnProcess();
    EXPECT_EQ(q->segments[0].angleStep, 45);
}

TEST_F(LayerPulseTest, PetalsFallAndRestartAtMostTwice)
{
    auto p = Layers(78);
    SPrimSegment& s = p->segments[0];
    s.scale = 4.0f;
    s.corners[0] = Vec3f{0.0f, -30.0f, 0.0f};
    int restarts = 0;
    for (int frame = 1; frame <= 400; ++frame)
    {
        const int16_t before = s.angle2;
        p->OnProcess();
        if (s.angle2 != before && s.angle2 < 3)
        {
            ++restarts;
            EXPECT_EQ(s.frameCounter, 0);
            EXPECT_LE(s.corners[0].y, -110.0f);
            EXPECT_GE(s.corners[0].y, -159.0f);
            EXPECT_GE(s.corners[0].x, -50.0f);
            EXPECT_LE(s.corners[0].x, 50.0f);
        }
        ASSERT_GE(s.alpha, 0);
        ASSERT_LE(s.alpha, 250);
    }
    EXPECT_EQ(restarts, 2);
    EXPECT_EQ(s.angle2, 3);
    EXPECT_EQ(s.alpha, 0);
    EXPECT_GT(s.corners[0].y, 500.0f) << "the last petal keeps falling";
    EXPECT_EQ(s.param, 400 * 2 % 360);
}

TEST_F(LayerPulseTest, RingsWidenAndRestartUntilALimitedRingPasses300)
{
    for (const float limit : {2.0f, 1.0f})
    {
        auto p = Layers(132);
        SPrimSegment& s = p->segments[0];
        s.profile[5] = limit;
        s.distance = 10.0f;
        s.alpha = 100;
        int restarts = 0;
        for (int frame = 1; frame <= 600 && s.state == 1; ++frame)
        {
            const float before = s.distance;
            p->OnProcess();
            if (s.distance < before)
            {
                ++restarts;
                EXPECT_FLOAT_EQ(s.distance, 10.0f);
                EXPECT_EQ(s.alpha, limit >= 2.0f ? 100 : 200);
                EXPECT_GE(s.angleStep, 0);
                EXPECT_LT(s.angleStep, 360);
            }
            EXPECT_GE(s.profile[2], 0.0f);
            EXPECT_NEAR(s.profile[2], 0.9f * s.distance + 0.1f * s.distance * SinDeg(s.angle2), 1e-4f);
        }
        if (limit >= 2.0f)
        {
            EXPECT_EQ(s.state, 0);
            EXPECT_EQ(s.alpha, 0);
            EXPECT_GT(s.frameCounter, 300);
            EXPECT_GT(restarts, 0);
        }
        else
        {
            EXPECT_EQ(s.state, 1);
            EXPECT_GT(restarts, 3);
        }
    }
}

// One frame of an id from a set-up: what it changes.
struct StepCase
{
    const char* name;
    int id;
    int layersOn;
    std::function<void(CEffectPrim&)> setUp;
    int frames;
    std::function<void(const CEffectPrim&)> check;
};

TEST_F(LayerPulseTest, EachIdPulsesAndTurnsItsLayers)
{
    const StepCase cases[] = {
        {"28 turns both layers, on or off", 28, 0, [](CEffectPrim& p) { p.segments[1].param = 358; }, 1,
         [](const CEffectPrim& p) {
             EXPECT_EQ(p.segments[0].param, 3);
             EXPECT_EQ(p.segments[1].param, 1);
             EXPECT_EQ(p.segments[2].param, 0);
         }},
        {"114 brightens and turns layer 0, on or off", 114, 0, [](CEffectPrim& p) { p.segments[0].alpha = 139; }, 2,
         [](const CEffectPrim& p) {
             EXPECT_EQ(p.segments[0].alpha, 141);
             EXPECT_EQ(p.segments[0].param, 2);
             EXPECT_EQ(p.segments[0].angleStep, 2);
         }},
        {"67 dims layer 0 on odd counters, on or off", 67, 0, [](CEffectPrim& p) { p.segments[0].alpha = 3; }, 9,
         [](const CEffectPrim& p) {
             EXPECT_EQ(p.segments[0].alpha, 0);
             EXPECT_EQ(p.segments[0].frameCounter, 9);
         }},
        {"112 breathes by the sine of its angle", 112, 1, [](CEffectPrim& p) { p.segments[0].angleStep = 89; }, 1,
         [](const CEffectPrim& p) { EXPECT_FLOAT_EQ(p.segments[0].distance, 0.5f * SinDeg(90) + 1.5f); }},
        {"48 turns by 4 when marked, else by 2", 48, 2, [](CEffectPrim& p) { p.segments[0].profile[0] = 1.0f; }, 5,
         [](const CEffectPrim& p) {
             EXPECT_EQ(p.segments[0].angle2, 20);
             EXPECT_EQ(p.segments[1].angle2, 10);
             EXPECT_FLOAT_EQ(p.segments[1].distance, 10.0f * SinDeg(10) + 20.0f);
         }},
        {"74 brightens during its first ten frames", 74, 1, nullptr, 30,
         [](const CEffectPrim& p) { EXPECT_EQ(p.segments[0].alpha, 10); }},
        {"98 swells, flashes and dims", 98, 1, nullptr, 20,
         [](const CEffectPrim& p) {
             EXPECT_EQ(p.segments[0].alpha, 250 - 15 * 3);
             EXPECT_NEAR(p.segments[0].scale, 2.0f, 1e-4f);
         }},
        {"88 brightens by 6 at height 113", 88, 2,
         [](CEffectPrim& p) {
             p.height = 113.0f;
             p.segments[0].scale = 1.0f;
             p.segments[1].frameCounter = -2;
         },
         12,
         [](const CEffectPrim& p) {
             EXPECT_EQ(p.segments[0].alpha, 58);
             EXPECT_EQ(p.segments[1].alpha, 60);
             EXPECT_NEAR(p.segments[0].scale, std::pow(1.07f, 10.0f), 1e-4f);
         }},
        {"81 widens every frame while its scale is below 10, then turns by its distance", 81, 1,
         [](CEffectPrim& p) {
             p.segments[0].scale = 1.0f;
             p.segments[0].distance = 2.6f;
             p.segments[0].alpha = 50;
         },
         20,
         [](const CEffectPrim& p) {
             EXPECT_NEAR(p.segments[0].scale, std::pow(1.02f, 20.0f), 1e-4f) << "past counter 10";
             EXPECT_EQ(p.segments[0].angle2, 40) << "fractions dropped every frame";
             EXPECT_EQ(p.segments[0].alpha, 50);
         }},
        {"81 stops widening once its scale reaches 10", 81, 1, [](CEffectPrim& p) { p.segments[0].scale = 9.9f; },
         5, [](const CEffectPrim& p) { EXPECT_NEAR(p.segments[0].scale, 9.9f * 1.02f, 1e-4f); }},
        {"89 kind 3 grows softly", 89, 1, [](CEffectPrim& p) { p.segments[0].profile[4] = 3.0f; }, 14,
         [](const CEffectPrim& p) {
             EXPECT_EQ(p.segments[0].alpha, 57);
             EXPECT_FLOAT_EQ(p.segments[0].scale, 42.0f);
         }},
        {"89 other kinds flash and swell", 89, 1,
         [](CEffectPrim& p) {
             p.segments[0].profile[4] = 1.0f;
             p.segments[0].scale = 1.0f;
         },
         13,
         [](const CEffectPrim& p) {
             EXPECT_EQ(p.segments[0].alpha, 185);
             EXPECT_NEAR(p.segments[0].scale, std::pow(1.15f, 13.0f), 1e-3f);
         }},
        {"39 kind 10 turns and breathes by its angle", 39, 2,
         [](CEffectPrim& p) {
             p.segments[0].profile[4] = 10.0f;
             p.segments[0].angleStep = 179;
             p.segments[1].profile[4] = 4.0f;
             p.segments[1].angleStep = 357;
         },
         2,
         [](const CEffectPrim& p) {
             EXPECT_EQ(p.segments[0].angleStep, 185);
             EXPECT_NEAR(p.segments[0].scale, 0.6f, 1e-5f);
             EXPECT_EQ(p.segments[0].param, 0);
             EXPECT_EQ(p.segments[1].angleStep, 9);
             EXPECT_EQ(p.segments[1].param, 6);
         }},
        {"105 turns only its first two layers", 105, 3, nullptr, 9,
         [](const CEffectPrim& p) {
             EXPECT_EQ(p.segments[1].param, 9);
             EXPECT_EQ(p.segments[2].param, 0);
             EXPECT_EQ(p.segments[2].alpha, 40);
         }},
    };
    for (const StepCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        auto p = Layers(c.id, c.layersOn);
        if (c.setUp)
            c.setUp(*p);
        for (int frame = 0; frame < c.frames; ++frame)
            p->OnProcess();
        c.check(*p);
    }
}

TEST_F(LayerPulseTest, FollowersStandOnTheLauncherAndTheOthersStay)
{
    for (const int id : {28, 39, 48, 61, 67, 74, 81, 88, 89, 104, 105, 106, 114, 132, 78, 98, 112})
    {
        auto p = Layers(id);
        p->position = Vec3f{};
        p->OnProcess();
        const bool follows = id != 78 && id != 98 && id != 112;
        EXPECT_FLOAT_EQ(p->position.x, follows ? 8.0f : 0.0f) << id;
    }
}

} // namespace
