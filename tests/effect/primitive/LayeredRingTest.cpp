#include "effect/primitive/CEffectPrim.h"
#include "foundation/math/DegreeTables.h"
#include "game/mode/CFramePacer.h"
#include "tests/3dlib/RenderTestRig.h"
#include "tests/effect/EffectTestEnvironment.h"
#include "tests/effect/primitive/FakePrimLauncher.h"
#include "tests/effect/primitive/PrimTestRenderer.h"
#include "tests/support/GoldenFrame.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

namespace
{

class LayeredRingTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_savedTicks = g_frameTickCount;
        g_frameTickCount = 1;
        launcher.duration = 100000;
    }
    void TearDown() override { g_frameTickCount = m_savedTicks; }

    std::unique_ptr<CEffectPrim> Ring(int id, int duration = 200)
    {
        std::unique_ptr<CEffectPrim> p(launcher.Launch(id));
        p->duration = duration;
        p->AllocTextures(1);
        return p;
    }
    static void Layer(SPrimSegment& s, float distance, float radius, int16_t span = 360)
    {
        s.state = 1;
        s.distance = distance;
        s.scale = radius;
        s.angle2 = span;
    }
    // The screen point of a point relative to the primitive.
    Vec3f Screen(const CEffectPrim& p, const Vec3f& local) const
    {
        SPrimVertex v{};
        renderer.ProjectVertexTL(local + p.position, view, v);
        return {v.x, v.y, v.rhw};
    }
    void ExpectAt(const SPrimVertex& v, const CEffectPrim& p, const Vec3f& local) const
    {
        const Vec3f s = Screen(p, local);
        EXPECT_NEAR(v.x, s.x, 1e-2f) << local.x << ", " << local.y << ", " << local.z;
        EXPECT_NEAR(v.y, s.y, 1e-2f) << local.x << ", " << local.y << ", " << local.z;
    }

    FakePrimLauncher launcher;
    PrimTestRenderer renderer;
    Matrix view = PrimViewAt(200.0f);

private:
    int m_savedTicks = 0;
};

TEST_F(LayeredRingTest, HeightThreeAdvancesOnlyTheCrown)
{
    for (int id : {23, 25})
    {
        auto p = Ring(id);
        p->height = 3.0f;
        for (SPrimSegment& s : p->segments)
            Layer(s, 10.0f, 20.0f);
        for (int i = 0; i < 5; ++i)
            p->OnProcess();
        EXPECT_EQ(p->segments[0].frameCounter, 0) << id;
        EXPECT_EQ(p->segments[2].angleStep, 0) << id;
        EXPECT_FLOAT_EQ(p->segments[1].profile[10], 0.0f) << id;
        EXPECT_EQ(p->segments[3].frameCounter, 5) << id;
        EXPECT_GT(p->segments[3].profile[10], 0.0f) << id;
    }
}

TEST_F(LayeredRingTest, RisingDomesStayWithinTheirOutlineAndTurnFadeIn)
{
    auto p = Ring(23);
    for (SPrimSegment& s : p->segments)
        Layer(s, 10.0f, 20.0f);
    p->segments[1].angle = 1; // holds its fade-in
    launcher.position = {3.0f, 4.0f, 5.0f};
    for (int frame = 1; frame <= 120; ++frame)
    {
        p->OnProcess();
        for (const SPrimSegment& s : p->segments)
        {
            EXPECT_FLOAT_EQ(s.profile[0], 0.0f);
            for (int j = 0; j < SPrimSegment::kProfilePoints; ++j)
                ASSERT_LE(s.profile[j], s.distance * SinDeg(9 * j) + 1e-4f) << frame << " point " << j;
        }
    }
    EXPECT_FLOAT_EQ(p->position.z, 5.0f);
    EXPECT_FLOAT_EQ(p->segments[0].profile[10], 10.0f); // full at the middle point
    EXPECT_EQ(p->segments[0].alpha, 180);
    EXPECT_EQ(p->segments[3].alpha, 60);
    EXPECT_EQ(p->segments[1].alpha, 0);
    EXPECT_EQ(p->segments[2].angleStep, (120 * 5) % 360);
    // From duration - 40 on the layers fade out.
    for (int frame = 121; frame <= 165; ++frame)
        p->OnProcess();
    EXPECT_EQ(p->segments[0].alpha, 180 - 5 * 6);
    EXPECT_EQ(p->segments[3].alpha, 60 - 2 * 6);
}

TEST_F(LayeredRingTest, LayersOffStayUntouched)
{
    for (int id : {23, 24, 25, 30, 31, 36, 50, 60, 108, 113, 118, 169})
    {
        auto p = Ring(id);
        p->segments[2].state = 2;
        p->segments[2].frameCounter = -7;
        p->segments[2].profile[4] = 1.5f;
        p->segments[2].alpha = 9;
        for (int i = 0; i < 3; ++i)
            p->OnProcess();
        EXPECT_EQ(p->segments[2].frameCounter, -7) << id;
        EXPECT_FLOAT_EQ(p->segments[2].profile[4], 1.5f) << id;
        EXPECT_EQ(p->segments[2].alpha, 9) << id;
    }
}

TEST_F(LayeredRingTest, WaveRingsRestartOnlyWhileLifeIsLeft)
{
    auto late = Ring(30, 100);
    auto early = Ring(30, 100);
    for (auto* p : {late.get(), early.get()})
    {
        Layer(p->segments[0], 5.0f, 4.0f);
        p->segments[0].alpha = 3;
        p->segments[0].param = 50;
    }
    late->segments[0].frameCounter = 75; // runs out at 76: not below 100 - 30
    early->segments[0].frameCounter = 10;
    late->OnProcess();
    early->OnProcess();
    EXPECT_FLOAT_EQ(late->segments[0].scale, 4.07f);
    EXPECT_FLOAT_EQ(early->segments[0].scale, 3.37f);
    EXPECT_EQ(early->segments[0].param, 74);

    auto again = Ring(36, 100);
    Layer(again->segments[0], 5.0f, 2.5f);
    again->segments[0].alpha = 2;
    again->segments[0].frameCounter = 95;
    again->OnProcess();
    EXPECT_FLOAT_EQ(again->segments[0].scale, 2.14f); // whatever the life left

    auto shaped = Ring(169, 100);
    Layer(shaped->segments[0], 5.0f, 1.0f);
    shaped->segments[0].corners[1].x = 1.5f;
    shaped->OnProcess();
    EXPECT_EQ(shaped->segments[0].alpha, 10); // below corner 1's x + 1: fades in
}

TEST_F(LayeredRingTest, DelayedWaveLayersWaitAndRippleFromTheirStart)
{
    auto p = Ring(30);
    Layer(p->segments[1], 8.0f, 3.0f);
    p->segments[1].frameCounter = -3;
    p->segments[1].param = 74;
    for (int i = 0; i < 3; ++i)
        p->OnProcess();
    EXPECT_EQ(p->segments[1].param, 74);
    p->OnProcess();
    EXPECT_EQ(p->segments[1].param, 73);
    // Layer 1 at counter 1: phase 91. The even ring ripples in its middle points only.
    EXPECT_FLOAT_EQ(p->segments[1].profile[0], 8.0f);
    EXPECT_NEAR(p->segments[1].profile[10], 8.0f + 8.0f * 0.3f * SinDeg(91), 1e-4f);
}

TEST_F(LayeredRingTest, FireWallsKeepWideningAfterTheirRise)
{
    auto p = Ring(118, 400);
    Layer(p->segments[0], 10.0f, 5.0f);
    Layer(p->segments[3], 10.0f, 5.0f);
    for (int i = 0; i < 100; ++i)
        p->OnProcess();
    const float d0 = p->segments[0].distance;
    const float d3 = p->segments[3].distance;
    p->OnProcess();
    EXPECT_FLOAT_EQ(p->segments[0].distance, d0 * 1.005f);
    EXPECT_FLOAT_EQ(p->segments[3].distance, d3 * 1.025f);
    EXPECT_EQ(p->segments[0].pointDone[7], 1);
    EXPECT_EQ(p->segments[0].alpha, 0); // faded out from counter 40
}

TEST_F(LayeredRingTest, ClosedBandStartsAndEndsAtItsStartAngle)
{
    auto p = Ring(23);
    p->height = 5.0f; // colour mode 5
    SPrimSegment& s = p->segments[0];
    Layer(s, 1.0f, 10.0f);
    s.angleStep = 350;
    s.alpha = 200;
    for (float& v : s.profile)
        v = 5.0f;
    p->Render(view);
    ASSERT_EQ(renderer.QueuedCount(), 40u);
    const float c = CosDeg(350);
    const float sn = SinDeg(350);
    // The first quad starts at 350 degrees on radius 10 and its top lies flat at 15.
    ExpectAt(p->faces[0].vertices[0], *p, {10 * c, 0, 10 * sn});
    ExpectAt(p->faces[1].vertices[0], *p, {15 * c, 0, 15 * sn});
    // The last quad (faces 38, 39) ends there too: its p2 is face 38's second vertex.
    ExpectAt(p->faces[38].vertices[1], *p, {10 * c, 0, 10 * sn});
    EXPECT_FLOAT_EQ(p->faces[0].vertices[0].u, 0.0f);
    EXPECT_FLOAT_EQ(p->faces[38].vertices[1].u, 20.0f / 21.0f);

    // Tilted up by 90 degrees the same profile stands as a wall of height 5.
    s.param = 90;
    p->Render(view);
    ExpectAt(p->faces[1].vertices[0], *p, {10 * c + 5 * CosDeg(90) * c, -5, 10 * sn + 5 * CosDeg(90) * sn});
}

TEST_F(LayeredRingTest, MarkersLiftTheBandAndHalfSpansGiveTwentyQuads)
{
    auto p = Ring(23);
    SPrimSegment& s = p->segments[1];
    Layer(s, 6.001f, 10.0f, 180);
    s.param = 90;
    for (float& v : s.profile)
        v = 3.0f;
    p->Render(view);
    ASSERT_EQ(renderer.QueuedCount(), 40u); // 21 points every 9 degrees
    ExpectAt(p->faces[0].vertices[0], *p, {10.0f, -2.0f, 0.0f});
    ExpectAt(p->faces[0].vertices[2], *p, {10 * CosDeg(9) + 3 * CosDeg(90) * CosDeg(9), -5.0f,
                                           10 * SinDeg(9) + 3 * CosDeg(90) * SinDeg(9)});
    ExpectAt(p->faces[38].vertices[1], *p, {-10.0f, -2.0f, 10 * SinDeg(180)});
    s.distance = 24.001f;
    p->Render(view);
    ExpectAt(p->faces[0].vertices[0], *p, {10.0f, -1.0f, 0.0f});
}

TEST_F(LayeredRingTest, SmallSpansStillEndAndInactiveLayersAddNoFaces)
{
    auto p = Ring(23);
    Layer(p->segments[0], 1.0f, 10.0f, 10); // a step of 0 would never end
    p->segments[1].state = 0;
    Layer(p->segments[2], 1.0f, 10.0f, -5); // a negative span is skipped
    Layer(p->segments[3], 1.0f, 10.0f, 20);
    p->Render(view);
    EXPECT_EQ(renderer.QueuedCount(), 2u * (10 + 20));
}

TEST_F(LayeredRingTest, OffsetBandsAndLeaningBands)
{
    auto p = Ring(36);
    SPrimSegment& s = p->segments[0];
    Layer(s, 1.0f, 10.0f);
    s.corners[0] = {10.0f, 1234.5f, 0.0f};
    p->segments[2].angle = 90;
    p->Render(view);
    ASSERT_EQ(renderer.QueuedCount(), 20u); // 11 points, 10 quads
    ExpectAt(p->faces[0].vertices[0], *p, {10.0f + 10 * CosDeg(90), 0.0f, 10.0f});

    auto lean = Ring(34);
    SPrimSegment& b = lean->segments[1];
    Layer(b, 1.0f, 10.0f);
    b.pointDone[0] = 3;
    b.pointDone[1] = static_cast<uint8_t>(-2);
    for (float& v : b.profile)
        v = 4.0f;
    renderer.ClearRenderLists();
    lean->Render(view);
    ASSERT_EQ(renderer.QueuedCount(), 16u); // nine points, eight quads: the ring stays open
    ExpectAt(lean->faces[0].vertices[0], *lean, {13.0f, 0.0f, -2.0f});
    // Band 1 leans toward 270 - theta: at theta 40 the top moves by 4 x (cos 230, sin 230).
    ExpectAt(lean->faces[0].vertices[2], *lean,
             {10 * CosDeg(40) + 4 * CosDeg(230) + 3, 0.0f, 10 * SinDeg(40) + 4 * SinDeg(230) - 2});
    EXPECT_FLOAT_EQ(b.corners[2].x, 10 * CosDeg(320));
}

// A hand-set ring of four layers in colour mode 2 rises over 90 ticks into a tilted band.
TEST(LayeredRingGolden, RisingFourLayerRingMatchesItsGolden)
{
    RenderRig rig(2, 160, 120);
    ASSERT_EQ(rig.result, 0);
    FakeEffectEnvironment env;
    const int savedTicks = g_frameTickCount;
    g_frameTickCount = 1;
    FakePrimLauncher launcher(&env.world);
    launcher.duration = 100000;
    CEffectPrim* p = launcher.Launch(23);
    p->duration = 300;
    p->height = 2.0f;
    p->AllocTextures(1);
    for (int i = 0; i < 4; ++i)
    {
        SPrimSegment& s = p->segments[i];
        s.state = 1;
        s.distance = 12.0f + 6.0f * static_cast<float>(i);
        s.scale = 20.0f + 8.0f * static_cast<float>(i);
        s.angle2 = 360;
        s.param = static_cast<int16_t>(30 + 15 * i);
        s.angleStep = static_cast<int16_t>(40 * i);
    }
    CRenderer& r = *rig.renderer;
    Matrix view;
    view.MakeLookAt({0.0f, -160.0f, -330.0f}, {0.0f, -10.0f, 0.0f}, {0.0f, -1.0f, 0.0f});
    for (int tick = 1; tick <= 90; ++tick)
    {
        env.world.ProcessGameObjects();
        r.SetBackgroundColor(0xFF203040);
        r.ClearBackground();
        env.world.RenderGameObjects(view);
        ASSERT_TRUE(r.DrawScene());
        r.Flip(false);
        env.world.OnFrameFlushed();
    }
    EXPECT_EQ(p->segments[0].frameCounter, 90);
    g_frameTickCount = savedTicks;
    ExpectMatchesGolden(rig.window, (std::filesystem::path(__FILE__).parent_path() / "golden" /
                                     "rising_ring.png")
                                        .string());
}

} // namespace
