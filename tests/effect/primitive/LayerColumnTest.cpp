#include "effect/primitive/CEffectPrim.h"
#include "game/mode/CFramePacer.h"
#include "tests/effect/EffectTestEnvironment.h"
#include "tests/effect/primitive/FakePrimLauncher.h"

#include <gtest/gtest.h>

#include <memory>

namespace
{

class LayerColumnTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_savedTicks = g_frameTickCount;
        g_frameTickCount = 1;
        launcher.duration = 100000;
        launcher.position = Vec3f{5.0f, -2.0f, 7.0f};
    }
    void TearDown() override { g_frameTickCount = m_savedTicks; }

    std::unique_ptr<CEffectPrim> Layer(int id, float livePoints = 20.0f)
    {
        std::unique_ptr<CEffectPrim> p(launcher.Launch(id));
        p->duration = 5000;
        p->segments[0].state = 1;
        p->segments[0].corners[1].y = livePoints;
        return p;
    }

    FakeEffectEnvironment env;
    FakePrimLauncher launcher;

private:
    int m_savedTicks = 0;
};

TEST_F(LayerColumnTest, AFanLaysItsRaysOutOnItsFirstFrameThenTurns)
{
    auto p = Layer(102);
    p->OnProcess();
    const float* v = p->segments[0].profile;
    EXPECT_FLOAT_EQ(v[0], 18.0f);
    EXPECT_FLOAT_EQ(v[1], 18.0f);
    for (int k = 2; k <= 20; ++k)
        EXPECT_FLOAT_EQ(v[k], 360.0f - 18.0f * static_cast<float>(k - 1)) << k;
    EXPECT_FLOAT_EQ(p->segments[0].scale, 0.6f);
    p->OnProcess();
    EXPECT_FLOAT_EQ(v[0], 26.0f);
    EXPECT_FLOAT_EQ(v[2], 350.0f);
    EXPECT_FLOAT_EQ(v[3], 332.0f);

    // One live point keeps one value; a point count past 20 is held at 20.
    auto single = Layer(102, 0.0f);
    single->OnProcess();
    EXPECT_FLOAT_EQ(single->segments[0].profile[0], 18.0f);
    EXPECT_FLOAT_EQ(single->segments[0].profile[1], 0.0f);
    auto wide = Layer(102, 500.0f);
    wide->OnProcess();
    EXPECT_FLOAT_EQ(wide->segments[0].profile[20], 18.0f);

    // The second fan: rays 9 degrees apart up to 180, bytes carried along.
    auto half = Layer(101);
    half->segments[0].pointDone[0] = 7;
    half->OnProcess();
    EXPECT_FLOAT_EQ(half->segments[0].profile[0], 180.0f);
    for (int k = 1; k <= 20; ++k)
        EXPECT_FLOAT_EQ(half->segments[0].profile[k], 180.0f - 9.0f * static_cast<float>(k - 1)) << k;
    EXPECT_EQ(half->segments[0].pointDone[20], 7);
}

TEST_F(LayerColumnTest, LayersWaitOutTheirStartDelay)
{
    for (const int id : {100, 101, 102, 70})
    {
        auto p = Layer(id);
        p->segments[0].frameCounter = -2;
        p->OnProcess();
        p->OnProcess();
        EXPECT_FLOAT_EQ(p->segments[0].profile[0], 0.0f) << id;
        EXPECT_FLOAT_EQ(p->segments[0].scale, 0.0f) << id;
        p->OnProcess();
        EXPECT_GT(p->segments[0].profile[0], 0.0f) << id;
    }
}

TEST_F(LayerColumnTest, RibbonsShiftTheirValuesAlongAndCountHalfTurns)
{
    auto ribbon = Layer(100, 3.0f);
    for (int i = 0; i < 4; ++i)
        ribbon->OnProcess();
    const float* r = ribbon->segments[0].profile;
    EXPECT_FLOAT_EQ(r[0], 24.0f);
    EXPECT_FLOAT_EQ(r[1], 24.0f);
    EXPECT_FLOAT_EQ(r[2], 18.0f);
    EXPECT_FLOAT_EQ(r[3], 12.0f);
    EXPECT_FLOAT_EQ(r[4], 0.0f); // past the live points
    EXPECT_EQ(ribbon->segments[0].corners[0], launcher.position);

    auto band = Layer(70);
    for (int i = 0; i < 23; ++i)
        band->OnProcess();
    EXPECT_FLOAT_EQ(band->segments[0].profile[0], 4.0f);
    EXPECT_EQ(band->segments[0].mode(1), 1);
    EXPECT_FLOAT_EQ(band->segments[0].profile[20], 8.0f * 4); // taken from frame 4
}

TEST_F(LayerColumnTest, AColumnFollowsTheSineOfItsCounter)
{
    auto p = Layer(34);
    p->segments[0].distance = 10.0f;
    p->segments[0].alpha = 1000; // bright enough not to fade out here
    for (int i = 0; i < 90; ++i)
        p->OnProcess();
    for (float v : p->segments[0].profile)
        EXPECT_NEAR(v, 10.0f, 1e-4f);
    for (int i = 0; i < 90; ++i)
        p->OnProcess();
    EXPECT_NEAR(p->segments[0].profile[20], 0.0f, 1e-4f);
    EXPECT_EQ(p->segments[0].state, 1);

    // Faded out after counter 30: switched off, started over at size 20.
    auto faded = Layer(34);
    faded->segments[0].frameCounter = 40;
    faded->segments[0].alpha = 1;
    faded->OnProcess();
    EXPECT_EQ(faded->segments[0].state, 0);
    EXPECT_FLOAT_EQ(faded->segments[0].scale, 20.0f);
    EXPECT_EQ(faded->segments[0].param, 90);
}

TEST_F(LayerColumnTest, APulsingRingSwitchesOffOnlyWhenItWrapsAfter50Frames)
{
    auto early = Layer(107);
    early->segments[0].scale = 12.95f;
    early->OnProcess();
    EXPECT_EQ(early->segments[0].state, 1);
    EXPECT_NEAR(early->segments[0].scale, 3.0f, 1e-4f);
    EXPECT_EQ(early->position, launcher.position);

    auto late = Layer(107);
    late->segments[0].frameCounter = 60;
    late->segments[0].scale = 12.0f;
    late->OnProcess();
    EXPECT_EQ(late->segments[0].state, 1);
    EXPECT_NEAR(late->segments[0].distance, 2.0f * (10.0f - 9.1f), 1e-4f);
    for (int i = 0; i < 10; ++i)
        late->OnProcess();
    EXPECT_EQ(late->segments[0].state, 0);

    // The shrinking ring starts again at 10 and fills the points not marked.
    auto ring = Layer(65);
    ring->segments[0].scale = 0.05f;
    ring->segments[0].pointDone[3] = 1;
    ring->segments[0].profile[3] = -4.0f;
    ring->OnProcess();
    EXPECT_FLOAT_EQ(ring->segments[0].scale, 10.0f);
    EXPECT_EQ(ring->segments[0].alpha, 1);
    EXPECT_EQ(ring->segments[0].param, 0);
    EXPECT_FLOAT_EQ(ring->segments[0].profile[0], 10.0f);
    EXPECT_FLOAT_EQ(ring->segments[0].profile[3], -4.0f);
}

} // namespace
