// The cooldown overlay manager: the status gauges it keeps, the dark slot overlays on the
// UI queue (flushed by the window manager after each window) and the light status ones on
// their own queue, on the clock it is given; and a picture of both sweeps at several
// points of their time.
#include "ui/CCooltimerMgr.h"
#include "tests/3dlib/RenderTestRig.h"
#include "tests/support/GoldenFrame.h"
#include "tests/support/UIWindowMgrAccess.h"
#include "tests/ui/UIManagerFixture.h"

#include <gtest/gtest.h>

#include <deque>
#include <filesystem>

namespace
{

// The manager on a hand clock; made for the test and put away after.
class ManagerOnClock
{
public:
    ManagerOnClock()
    {
        m_owns = CCooltimerMgr::CreateInstance();
        mgr().SetClock([this] { return now; });
    }
    ~ManagerOnClock()
    {
        if (m_owns)
            CCooltimerMgr::DestroyInstance();
    }
    ManagerOnClock(const ManagerOnClock&) = delete;
    ManagerOnClock& operator=(const ManagerOnClock&) = delete;
    static CCooltimerMgr& mgr() { return *CCooltimerMgr::GetInstance(); }

    uint32_t now = 1000;

private:
    bool m_owns = false;
};

class CooltimerMgr : public ::testing::Test, public ManagerOnClock
{
};

// The same with the window manager on a 640 x 480 screen.
class CooltimerMgrWindows : public UIManagerFixture, public ManagerOnClock
{
protected:
    CooltimerMgrWindows() : UIManagerFixture(640, 480) {}
};

TEST_F(CooltimerMgr, AStatusKeepsOneLightGaugeThatAnotherReplaces)
{
    ASSERT_NE(CCooltimerMgr::GetInstance(), nullptr);
    EXPECT_FALSE(CCooltimerMgr::CreateInstance()) << "a second manager is refused";
    mgr().AddGauge(12, 10000, 500, 3000);
    mgr().AddGauge(12, 20000, 900, 0);
    mgr().AddGauge(13, 5000, 900, 0);
    EXPECT_EQ(mgr().GetGaugeCount(), 2u);
    const CCoolTimeGauge* g = mgr().FindGauge(12);
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->GetTotalMs(), 20000u);
    EXPECT_EQ(g->GetStartMs(), 900u);
    EXPECT_EQ(g->GetElapsedMs(), 0);
    EXPECT_EQ(g->GetMode(), CCoolTimeGauge::MODE_LIGHT);
    EXPECT_EQ(g->GetPlace(), (std::array<int, 3>{0, 0, 0}));
    mgr().RemoveGauge(12);
    EXPECT_EQ(mgr().FindGauge(12), nullptr);
    EXPECT_EQ(mgr().Now(), 1000u);
}

TEST_F(CooltimerMgr, ASlotOverlayIsQueuedOverItsSlotUnlessItsRowIsFolded)
{
    RenderRig rig(0, 640, 480);
    ASSERT_EQ(rig.result, 0);
    // Slot key 4 at (45, 37) in a bar at (300, 400), half of its 8 s run.
    CCoolTimeGauge g(4, 45, 37, 8000, 1000, 0, CCoolTimeGauge::MODE_DARK);
    now = 5000;
    mgr().DrawGauge(0, 0, 12, 12, g, 2 * 33 + 4, 300, 400);
    ASSERT_EQ(mgr().UiQueue().size(), 1u);
    const RenderPrimitive* p = mgr().UiQueue()[0];
    EXPECT_EQ(p->vertices, g.Vertices()) << "the primitive draws the gauge's own vertices";
    EXPECT_EQ(p->vertexCount, 12);
    EXPECT_EQ(p->texture, CRenderSystem::GetInstance().GetNullTexture());
    // The centre is the slot's: 12 in from its corner; the square reaches 12 out.
    EXPECT_EQ(p->vertices[0].x, 300 + 45 + 12);
    EXPECT_EQ(p->vertices[0].y, 400 + 37 + 12);
    EXPECT_EQ(p->vertices[1].x, 357.0f);
    EXPECT_EQ(p->vertices[1].y, 437.0f);
    EXPECT_EQ(p->vertices[2].x, 345.0f);
    EXPECT_TRUE(mgr().StatusQueue().empty());

    mgr().FlushUiQueue();
    EXPECT_TRUE(mgr().UiQueue().empty());

    struct Case
    {
        int y, maxY;
        bool drawn;
    };
    for (const Case& c : {Case{37, 37, false}, Case{36, 37, true}, Case{5, 0, true}, Case{6, 0, false}})
    {
        CCoolTimeGauge slot(0, 16, c.y, 8000, 1000, 0, CCoolTimeGauge::MODE_DARK);
        mgr().DrawGauge(0, 0, 12, 12, slot, c.maxY, 0, 0);
        EXPECT_EQ(mgr().UiQueue().size(), c.drawn ? 1u : 0u) << c.y << " below " << c.maxY;
        mgr().FlushUiQueue();
    }
    // Never at x or y 0.
    for (const auto& [x, y] : {std::pair{0, 5}, std::pair{16, 0}})
    {
        CCoolTimeGauge slot(0, x, y, 8000, 1000, 0, CCoolTimeGauge::MODE_DARK);
        mgr().DrawGauge(0, 0, 12, 12, slot, 0, 0, 0);
        EXPECT_TRUE(mgr().UiQueue().empty()) << x << "," << y;
    }
}

TEST_F(CooltimerMgr, ANinetySecondStatusGaugeTurnsOrangeAtThirtySecondsAndIsFullAtNinety)
{
    RenderRig rig(0, 640, 480);
    ASSERT_EQ(rig.result, 0);
    mgr().AddGauge(40, 90000, 1000, 0);
    CCoolTimeGauge& g = *mgr().FindGauge(40);
    g.SetPosition(200, 150);
    struct Case
    {
        uint32_t at;
        uint32_t colour;
        int count;
    };
    const Case cases[] = {
        {1000, 0xAAFFFFFFu, 3},          {1000 + 29999, 0xAAFFFFFFu, 9}, {1000 + 30000, 0xAAFF6633u, 3},
        {1000 + 60000, 0xAAFF6633u, 15}, {1000 + 90000, 0xAAFF6633u, 24},
    };
    for (const Case& c : cases)
    {
        now = c.at;
        mgr().DrawGauge(0, 0, 14, 14, g, 0, 0, 0);
        ASSERT_EQ(mgr().StatusQueue().size(), 1u) << c.at;
        const RenderPrimitive* p = mgr().StatusQueue()[0];
        EXPECT_EQ(p->vertexCount, c.count) << c.at;
        EXPECT_EQ(p->vertices[0].x, 200.0f);
        EXPECT_EQ(p->vertices[0].y, 150.0f);
        for (int i = 0; i < CCoolTimeGauge::kVertexCount; ++i)
            EXPECT_EQ(p->vertices[i].diffuse, c.colour) << c.at << " vertex " << i;
        EXPECT_TRUE(mgr().UiQueue().empty());
        if (c.at == 1000)
            mgr().ClearStatusQueue();
        else
            mgr().FlushStatusQueue();
        EXPECT_TRUE(mgr().StatusQueue().empty());
    }
}

TEST_F(CooltimerMgr, AGrowingTriangleClosesAtItsCornerWhenTheSweepPassesIt)
{
    RenderRig rig(0, 640, 480);
    ASSERT_EQ(rig.result, 0);
    // 480 s: 60 s an octant, the last minute is the last octant's.
    mgr().AddGauge(41, 480000, 1000, 0);
    CCoolTimeGauge& g = *mgr().FindGauge(41);
    g.SetPosition(100, 100);
    now = 1000 + 30000; // half of the first octant
    mgr().DrawGauge(0, 0, 14, 14, g, 0, 0, 0);
    const TLVertex* v = g.Vertices();
    EXPECT_NEAR(v[2].x, 100 + 14 * std::tan(22.5 * 0.017453292), 1e-3) << "half way to the corner";
    mgr().ClearStatusQueue();

    now = 1000 + 60000; // into the second
    mgr().DrawGauge(0, 0, 14, 14, g, 0, 0, 0);
    EXPECT_EQ(g.GetVertexCount(), 6);
    EXPECT_EQ(std::pair(v[2].x, v[2].y), std::pair(114.0f, 86.0f)) << "the first triangle is whole";
    EXPECT_EQ(std::pair(v[5].x, v[5].y), std::pair(114.0f, 86.0f)) << "the second starts empty";
    mgr().ClearStatusQueue();
}

TEST_F(CooltimerMgrWindows, TheWindowManagerDropsEndedCooldownsAndLaysEachWindowsOverlaysOverIt)
{
    RenderRig rig(0, 640, 480);
    ASSERT_EQ(rig.result, 0);
    // A bar that queues the overlay of one slot whenever it draws.
    struct Bar : ProbeWindow
    {
        Bar() : ProbeWindow(100, 100, 60, 40) {}
        void OnDraw() override
        {
            CCooltimerMgr::GetInstance()->DrawGauge(0, 0, 12, 12, gauge, 0, m_x, m_y);
            Invalidate();
        }
        CCoolTimeGauge gauge{0, 5, 5, 8000, 1000, 0, CCoolTimeGauge::MODE_DARK};
    };
    auto* bar = new Bar;
    bar->m_id = 900;
    g_windowMgr.AddWindow(bar);
    ProbeWindow* above = Open(901, 120, 110, 40, 40);
    bar->SetShow(1);
    above->SetShow(1);
    mgr().SetCooldown(5, 900, 4000);   // ended
    mgr().SetCooldown(6, 20000, 4000); // runs
    now = 3000;

    rig.renderer->ClearRenderLists();
    g_windowMgr.Render();
    EXPECT_EQ(mgr().FindCooldown(5), nullptr);
    EXPECT_NE(mgr().FindCooldown(6), nullptr);
    EXPECT_TRUE(mgr().UiQueue().empty());
    const auto& list = rig.renderer->overlayList;
    size_t gaugeAt = list.size(), lastQuad = 0;
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].second->vertices == bar->gauge.Vertices())
            gaugeAt = i;
        else
            lastQuad = i;
    ASSERT_LT(gaugeAt, list.size()) << "the overlay was handed to the renderer";
    EXPECT_GT(gaugeAt, 0u) << "over the bar";
    EXPECT_GT(lastQuad, gaugeAt) << "under the window drawn after the bar";
    TestAccess<UIWindowMgr>::Reset(g_windowMgr); // the windows' canvases go before the render system
}

// A window's own overlay drawing (its textured buttons) lies over the cooldowns it queued.
TEST_F(CooltimerMgrWindows, AWindowsOverlayDrawingLiesOverItsCooldowns)
{
    RenderRig rig(0, 640, 480);
    ASSERT_EQ(rig.result, 0);
    struct Bar : ProbeWindow
    {
        Bar() : ProbeWindow(100, 100, 60, 40) {}
        void OnDraw() override { CCooltimerMgr::GetInstance()->DrawGauge(0, 0, 12, 12, gauge, 0, m_x, m_y); }
        void DrawOverlay() override
        {
            overlay = g_renderer->GetPooledQuad();
            g_renderer->AddRP(overlay, 0x201);
        }
        CCoolTimeGauge gauge{0, 5, 5, 8000, 1000, 0, CCoolTimeGauge::MODE_DARK};
        RenderPrimitive* overlay = nullptr;
    };
    auto* bar = new Bar;
    bar->m_id = 900;
    g_windowMgr.AddWindow(bar);
    bar->SetShow(1);
    mgr().SetCooldown(6, 20000, 4000);
    now = 3000;

    rig.renderer->ClearRenderLists();
    g_windowMgr.Render();
    const auto& list = rig.renderer->overlayList;
    size_t gaugeAt = list.size(), overlayAt = list.size();
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].second->vertices == bar->gauge.Vertices())
            gaugeAt = i;
        else if (list[i].second == bar->overlay)
            overlayAt = i;
    ASSERT_LT(gaugeAt, list.size());
    ASSERT_LT(overlayAt, list.size());
    EXPECT_LT(gaugeAt, overlayAt);
    TestAccess<UIWindowMgr>::Reset(g_windowMgr);
}

// Dark sweeps (top row) and light ones (bottom row, the last two in their last minute)
// at 0, 1/16, 1/4, 3/8, 1/2, 3/4 and 15/16 of their time.
TEST_F(CooltimerMgr, SweepsAtSeveralPointsOfTheirTimeMatchTheirGolden)
{
    RenderRig rig(2, 240, 72);
    ASSERT_EQ(rig.result, 0);
    CRenderer& r = *rig.renderer;
    r.SetBackgroundColor(0xFF406080);
    r.ClearBackground();
    const uint32_t fractions[] = {0, 500, 2000, 3000, 4000, 6000, 7500};
    std::deque<CCoolTimeGauge> gauges;
    now = 100000;
    for (int i = 0; i < 7; ++i)
    {
        const int x = 8 + 32 * i;
        gauges.emplace_back(i, x, 8, 8000, now - fractions[i], 0, CCoolTimeGauge::MODE_DARK);
        // Light: of 480 s, white until the last minute; the last two of 120 s, a minute
        // gone and as much of the second as the others have of their time.
        const bool orange = i >= 5;
        const uint32_t duration = orange ? 120000 : 480000;
        const uint32_t ran = orange ? 60000 + fractions[i] * 15 / 2 : fractions[i] * 60;
        gauges.emplace_back(0, x + 12, 52, duration, now - ran, 0, CCoolTimeGauge::MODE_LIGHT);
    }
    // The frame a sweep first draws in, it lays the octant it came from out; the picture
    // is of the frames after.
    for (int pass = 0; pass < 2; ++pass)
    {
        r.ClearRenderLists();
        for (size_t i = 0; i < gauges.size(); ++i)
            mgr().DrawGauge(0, 0, 12, 12, gauges[i], i % 2 == 0 ? 100 : 0, 0, 0);
        mgr().FlushUiQueue();
        mgr().FlushStatusQueue();
    }
    EXPECT_EQ(gauges[11].GetColour(), 0xAAFF6633u);
    ASSERT_TRUE(r.DrawScene());
    r.Flip(false);
    ExpectMatchesGolden(rig.window,
                        (std::filesystem::path(__FILE__).parent_path() / "golden" / "cooldown_sweeps.png").string());
}

} // namespace
