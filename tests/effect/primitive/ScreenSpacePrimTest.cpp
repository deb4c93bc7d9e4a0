#include "actor/ActorOverlayHooks.h"
#include "effect/primitive/CEffectPrim.h"
#include "foundation/math/DegreeTables.h"
#include "game/mode/CFramePacer.h"
#include "game/replay/CReplayStream.h"
#include "platform/time/Clock.h"
#include "session/CSessionMgr.h"
#include "tests/3dlib/RenderTestRig.h"
#include "tests/effect/EffectTestEnvironment.h"
#include "tests/effect/primitive/FakePrimLauncher.h"
#include "tests/effect/primitive/PrimTestRenderer.h"
#include "tests/support/GoldenFrame.h"
#include "tests/support/ManualClock.h"
#include "ui/CCooltimerMgr.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

namespace
{

constexpr int kStatus = 37;

// A status icon's surroundings: a hand clock, the player's status list, the gauge
// manager, ticks on, no replay; everything put back afterwards.
class ScreenSpacePrimTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_savedTicks = g_frameTickCount;
        g_frameTickCount = 1;
        m_ownsGauges = CCooltimerMgr::CreateInstance();
        launcher.duration = 100000;
        launcher.screenX = 200.0f;
        launcher.screenY = 150.0f;
    }
    void TearDown() override
    {
        g_sessionMgr.m_playerStatusList.clear();
        g_replayPlaying = 0;
        g_gaugeSuppressFlag = 0;
        if (m_ownsGauges)
            CCooltimerMgr::DestroyInstance();
        g_frameTickCount = m_savedTicks;
    }

    std::unique_ptr<CEffectPrim> Prim(int id)
    {
        std::unique_ptr<CEffectPrim> p(launcher.Launch(id));
        p->AllocTextures(1);
        return p;
    }
    std::unique_ptr<CEffectPrim> StatusIcon()
    {
        auto p = Prim(0);
        p->segments[0].state = CEffectPrim::kRunStatusIcon;
        p->segments[0].angleStep = kStatus;
        return p;
    }
    static void AddStatus(uint32_t end)
    {
        CSessionMgr::PlayerStatus s;
        s.statusId = kStatus;
        s.endTime = end;
        g_sessionMgr.m_playerStatusList.push_back(s);
    }

    testsupport::ManualClock clock{100000};
    FakePrimLauncher launcher;
    PrimTestRenderer renderer;

private:
    int m_savedTicks = 0;
    bool m_ownsGauges = false;
};

TEST_F(ScreenSpacePrimTest, StatusCountdownShowsSecondsLeftOrNineHundredNinetyNine)
{
    struct Case
    {
        bool listed;
        uint32_t end;
        bool replay;
        int32_t seconds;
    };
    const Case cases[] = {
        {false, 0, false, 999},       {true, 0, false, 999},     {true, 999999, false, 999},
        {true, 142500, false, 42},    {true, 90000, false, 999}, // ended
        {true, 999999, true, 999},    {true, 0, true, 999},
        {true, 5000, true, 5},        // the replay clock (at 0) counts, though the real end passed
    };
    for (const Case& c : cases)
    {
        g_sessionMgr.m_playerStatusList.clear();
        CSessionMgr::PlayerStatus other;
        other.statusId = kStatus + 1;
        other.endTime = 200000;
        g_sessionMgr.m_playerStatusList.push_back(other);
        if (c.listed)
            AddStatus(c.end);
        g_replayPlaying = c.replay ? 1 : 0;
        auto p = StatusIcon();
        p->segments[0].frameCounter = -1;
        EXPECT_TRUE(p->OnProcess());
        EXPECT_EQ(p->segments[0].frameCounter, c.seconds) << c.end << (c.replay ? " replay" : "");
    }
}

TEST_F(ScreenSpacePrimTest, MovesAlongItsAngleAndWrapsRedButClampsGreenAndBlue)
{
    auto p = Prim(2);
    p->relPos = {10.0f, -5.0f, 0.0f};
    p->angle = 90.0f;
    p->scale = 2.0f;
    p->red = 250;
    p->green = 250;
    p->blue = 5;
    p->redSpeed = 10;
    p->greenSpeed = 10;
    p->blueSpeed = -10;
    p->OnProcess();
    EXPECT_FLOAT_EQ(p->bindOffset.x, 2.0f * SinDeg(90));
    EXPECT_FLOAT_EQ(p->position.x, 210.0f + 2.0f * SinDeg(90));
    EXPECT_FLOAT_EQ(p->position.y, 145.0f - 2.0f * CosDeg(90));
    EXPECT_EQ(p->red, 0);
    EXPECT_EQ(p->green, 255);
    EXPECT_EQ(p->blue, 0);

    auto fixed = Prim(0);
    fixed->flags = 0x4 | 0x2; // absolute pixels; sizes stop from stopFrame 0 on
    fixed->relPos = {7.0f, 8.0f, 0.0f};
    fixed->widthSpeed = 3.0f;
    fixed->sizeAccel = 1.0f;
    fixed->OnProcess();
    EXPECT_FLOAT_EQ(fixed->position.x, 7.0f);
    EXPECT_FLOAT_EQ(fixed->width, 0.0f);
    EXPECT_FLOAT_EQ(fixed->size, 0.0f);
}

TEST_F(ScreenSpacePrimTest, SwitchValuesApplyWhenSetAndWanderNeedsAPeriod)
{
    auto p = Prim(0);
    p->switchFrame = 0;
    p->switchScale = 4.0f;
    p->switchWidthSpeed = 1.5f;
    p->scaleSpeed = 0.5f;
    p->OnProcess();
    EXPECT_FLOAT_EQ(p->scale, 4.5f); // the switched speed, then its step
    EXPECT_FLOAT_EQ(p->widthSpeed, 1.5f);
    EXPECT_FLOAT_EQ(p->scaleSpeed, 0.5f); // not set: kept
    auto wander = Prim(0);
    wander->flags = 0x8;
    wander->stopFrame = 0; // would divide by zero: no wandering
    wander->OnProcess();
    EXPECT_FLOAT_EQ(wander->angle, 0.0f);
    wander->stopFrame = 1;
    wander->OnProcess();
    EXPECT_GE(wander->stopFrame, 10);
    EXPECT_LE(wander->stopFrame, 19);
}

TEST_F(ScreenSpacePrimTest, OrbitsTheScreenPointAndEndsWhenItsTexturesPlayOut)
{
    auto p = Prim(1);
    p->angleSpeed = 90.0f;
    p->radius = 10.0f;
    p->loopFrames = 0;
    p->frameInterval = 1;
    EXPECT_FALSE(p->OnProcess()); // one texture, not looping: played out
    EXPECT_EQ(p->frameCounter, 0);
    EXPECT_NEAR(p->position.x, 210.0f, 1e-4f);
    EXPECT_NEAR(p->position.y, 150.0f - 10.0f * CosDeg(90), 1e-4f);
}

TEST_F(ScreenSpacePrimTest, WedgeSizeBouncesOnZeroOrStopsThere)
{
    for (int id : {3, 19})
    {
        auto p = Prim(id);
        p->size = 1.0f;
        p->sizeSpeed = -3.0f;
        p->OnProcess();
        EXPECT_FLOAT_EQ(p->size, -2.0f);
        p->OnProcess(); // below 0: restarts from the reversed speed
        EXPECT_FLOAT_EQ(p->size, 3.0f);

        auto held = Prim(id);
        held->flags = 0x1;
        held->size = 1.0f;
        held->sizeSpeed = -3.0f;
        held->OnProcess();
        held->OnProcess();
        EXPECT_FLOAT_EQ(held->size, 0.0f);
        held->OnProcess();
        EXPECT_FLOAT_EQ(held->size, 0.0f);
        held->duration = 3;
        EXPECT_FALSE(held->OnProcess()); // ends by its duration only
    }
    auto disc = Prim(4);
    disc->radiusSpeed = 4.0f;
    disc->extentX = 3.0f;
    disc->OnProcess();
    EXPECT_FLOAT_EQ(disc->height, 3.0f);
    disc->flags = 0x1;
    disc->OnProcess();
    EXPECT_FLOAT_EQ(disc->height, 8.0f);
}

TEST_F(ScreenSpacePrimTest, RectangleCornersTurnAboutThePoint)
{
    auto p = Prim(1);
    p->position = {100.0f, 50.0f, 0.0f};
    p->width = 10.0f;
    p->size = 5.0f;
    p->Render(PrimViewAt(100.0f));
    ASSERT_EQ(renderer.QueuedCount(), 2u);
    const SPrimFace& f = p->faces[0];
    EXPECT_FLOAT_EQ(f.vertices[0].x, 89.5f);
    EXPECT_FLOAT_EQ(f.vertices[0].y, 54.5f);
    EXPECT_FLOAT_EQ(f.vertices[1].y, 44.5f);
    EXPECT_FLOAT_EQ(f.vertices[2].x, 109.5f);
    EXPECT_FLOAT_EQ(f.vertices[0].rhw, 0.999999f);
    EXPECT_EQ(f.srcBlend, 5u);
    EXPECT_EQ(f.destBlend, 6u);
    EXPECT_FLOAT_EQ(p->faces[1].vertices[2].u, 1.0f);
    p->flags = 0x1;
    p->Render(PrimViewAt(100.0f));
    EXPECT_FLOAT_EQ(p->faces[0].vertices[1].y, 39.5f);
    EXPECT_FLOAT_EQ(p->faces[0].vertices[0].y, 49.5f);
    p->flags = 0;
    p->spin = 370.0f; // reduced to 10 degrees
    p->Render(PrimViewAt(100.0f));
    EXPECT_NEAR(p->faces[0].vertices[0].x, 100.0f - 10.0f * CosDeg(10) - 5.0f * SinDeg(10) - 0.5f, 1e-4f);
}

TEST_F(ScreenSpacePrimTest, ATextureIndexPastTheSequenceDrawsNothing)
{
    auto p = Prim(1);
    p->width = 4.0f;
    p->size = 4.0f;
    p->motionIndex = 1; // one texture only
    p->Render(PrimViewAt(100.0f));
    auto kite = Prim(2);
    kite->motionIndex = -1;
    kite->Render(PrimViewAt(100.0f));
    CEffectPrim bare; // no texture array at all
    bare.primId = 3;
    bare.Render(PrimViewAt(100.0f));
    EXPECT_EQ(renderer.QueuedCount(), 0u);
}

TEST_F(ScreenSpacePrimTest, StatusIconGaugeDrawsWhileRunningAndDropsWhenSuppressed)
{
    CCooltimerMgr& gauges = *CCooltimerMgr::GetInstance();
    gauges.AddGauge(kStatus, 60000, 100000, 0);
    const Matrix view = PrimViewAt(100.0f);
    struct Case
    {
        uint32_t end;
        bool replay;
        int suppress;
        bool gauge;
    };
    const Case cases[] = {
        {160000, false, 0, true},
        {160000, false, 1, false}, // suppressed: dropped
        {0, false, 0, false},      {999999, false, 0, false}, {999999, true, 0, false}, {0, true, 0, false},
        {50000, false, 0, false}, // ended
    };
    for (const Case& c : cases)
    {
        g_sessionMgr.m_playerStatusList.clear();
        AddStatus(c.end);
        g_replayPlaying = c.replay ? 1 : 0;
        g_gaugeSuppressFlag = c.suppress;
        auto p = StatusIcon();
        p->position = {40.0f, 30.0f, 0.0f};
        p->width = 7.0f;
        p->size = 7.0f;
        p->motionIndex = 3; // a status icon always shows its first texture
        renderer.ClearRenderLists();
        p->Render(view);
        EXPECT_EQ(p->motionIndex, 0);
        const size_t queued = renderer.QueuedCount();
        if (c.gauge)
        {
            EXPECT_GT(queued, 2u) << c.end;
        }
        else
        {
            EXPECT_EQ(queued, 2u) << c.end << " replay " << c.replay << " suppress " << c.suppress;
        }
        EXPECT_TRUE(gauges.StatusQueue().empty());
    }
    EXPECT_EQ(gauges.FindGauge(kStatus)->GetX(), 40);
}

TEST_F(ScreenSpacePrimTest, RingOfTenQuadsRepeatsItsTextureEveryFour)
{
    auto p = Prim(4);
    p->position = {100.0f, 100.0f, 0.0f};
    p->radius = 20.0f;
    p->height = 5.0f;
    p->Render(PrimViewAt(100.0f));
    ASSERT_EQ(renderer.QueuedCount(), 20u);
    const float columns[] = {0.0f, 0.25f, 0.5f, 0.75f, 0.0f, 0.25f};
    for (int q = 0; q < 6; ++q)
        EXPECT_FLOAT_EQ(p->faces[2 * q].vertices[0].u, columns[q]) << q;
    EXPECT_FLOAT_EQ(p->faces[0].vertices[0].x, 115.0f); // inner radius 15 at 0 degrees
    EXPECT_FLOAT_EQ(p->faces[0].vertices[1].y, 100.0f - 20.0f * SinDeg(36));
    // A step below a degree stops at the face list's end.
    p->spreadAngle = 0.25f;
    renderer.ClearRenderLists();
    p->Render(PrimViewAt(100.0f));
    EXPECT_EQ(renderer.QueuedCount(), static_cast<size_t>(CEffectPrim::kFaceCapacity));
}

TEST_F(ScreenSpacePrimTest, KiteAndWedgeShapes)
{
    auto kite = Prim(2);
    kite->position = {50.0f, 50.0f, 0.0f};
    kite->width = 20.0f;
    kite->size = 24.0f;
    kite->argb = 0x80102030u;
    kite->Render(PrimViewAt(100.0f));
    EXPECT_FLOAT_EQ(kite->faces[0].vertices[0].x, 40.0f);
    EXPECT_FLOAT_EQ(kite->faces[0].vertices[0].y, 50.0f + 12.0f / 1.2f - 12.0f);
    EXPECT_EQ(kite->faces[0].vertices[1].diffuse, 0xFFFFFFFFu); // the lower tip stays white
    EXPECT_FLOAT_EQ(kite->faces[0].vertices[1].y, 62.0f);
    EXPECT_FLOAT_EQ(kite->faces[1].vertices[0].x, 60.0f);

    auto wedge = Prim(19);
    wedge->position = {50.0f, 50.0f, 0.0f};
    wedge->angle = 90.0f;
    wedge->spreadAngle = 30.0f;
    wedge->size = 10.0f;
    wedge->Render(PrimViewAt(100.0f));
    EXPECT_FLOAT_EQ(wedge->faces[0].vertices[1].x, 50.0f + 10.0f * CosDeg(60));
    EXPECT_FLOAT_EQ(wedge->faces[0].vertices[2].y, 50.0f - 10.0f * SinDeg(120));
}

// A status icon a third into its gauge's time, so in its last minute (orange), over a
// dark screen.
TEST(ScreenSpaceGolden, StatusIconWithItsGaugeMatchesItsGolden)
{
    RenderRig rig(2, 160, 120);
    ASSERT_EQ(rig.result, 0);
    testsupport::ManualClock clock(100000);
    const bool ownsGauges = CCooltimerMgr::CreateInstance();
    CCooltimerMgr::GetInstance()->AddGauge(kStatus, 60000, 80000, 0);
    CSessionMgr::PlayerStatus status;
    status.statusId = kStatus;
    status.endTime = 140000;
    g_sessionMgr.m_playerStatusList.push_back(status);
    FakePrimLauncher launcher;
    std::unique_ptr<CEffectPrim> p(launcher.Launch(0));
    p->AllocTextures(1);
    p->segments[0].state = CEffectPrim::kRunStatusIcon;
    p->segments[0].angleStep = kStatus;
    p->position = {80.0f, 60.0f, 0.0f};
    p->width = 12.0f;
    p->size = 12.0f;
    p->argb = 0xFFE0B040u;
    CRenderer& r = *rig.renderer;
    r.SetBackgroundColor(0xFF203040);
    r.ClearBackground();
    // The gauge's first frame still lays out the sector it came from; the picture is of
    // the frame after.
    p->Render(PrimViewAt(100.0f));
    r.ClearRenderLists();
    p->Render(PrimViewAt(100.0f));
    ASSERT_TRUE(r.DrawScene());
    r.Flip(false);
    g_sessionMgr.m_playerStatusList.clear();
    if (ownsGauges)
        CCooltimerMgr::DestroyInstance();
    ExpectMatchesGolden(rig.window, (std::filesystem::path(__FILE__).parent_path() / "golden" /
                                     "status_icon.png")
                                        .string());
}

} // namespace
