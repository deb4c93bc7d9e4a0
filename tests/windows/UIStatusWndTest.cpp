// The status window over the session's status values: the attack-speed figure, the raise
// buttons that stand only where the points cover the cost, the raise requests, the
// expanded trait rows and the saved record with its minimised and expanded states.
#include "windows/equipment/UIStatusWnd.h"
#include "app/net/PacketReader.h"
#include "app/net/PacketWriter.h"
#include "controls/buttons/UIBitmapButton.h"
#include "foundation/text/MsgStringTable.h"
#include "game/mode/SkillSessionValues.h"
#include "game/mode/WindowPacketHooks.h"
#include "game/packets/CPacketDispatch.h"
#include "tests/support/UIWindowMgrAccess.h"
#include "tests/support/WindowClassTeardown.h"
#include "tests/windows/ItemWindowFixture.h"
#include "ui/UIRectInfo.h"
#include "windows/equipment/EquipWindows.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace
{

class StatusWindow : public ItemWindowFixture
{
protected:
    StatusWindow() { EquipWindows::RegisterWindowClasses(); }
    ~StatusWindow() override
    {
        TestAccess<UIWindowMgr>::Reset(g_windowMgr);
        UnregisterWindowClasses(EquipWindows::RegisterWindowClasses);
    }
    UIStatusWnd* Open() { return dynamic_cast<UIStatusWnd*>(g_windowMgr.MakeWindow(WID_STATUS)); }
    bool Drawn(const std::string& s) const
    {
        return std::any_of(text.draws.begin(), text.draws.end(), [&](const auto& d) { return d.text == s; });
    }
    ScopedRestore<std::array<int, 6>> stats{g_sessionMgr.m_stats, {}};
    ScopedRestore<std::array<int, CSessionMgr::kPlainParamCount>> params{g_sessionMgr.m_plainParams, {}};
    ScopedRestore<SkillSessionValues> skills{g_skillSession, SkillSessionValues()};
    ScopedRestore<std::map<int, int>> table{g_sessionMgr.m_intTable, {}};
};

TEST_F(StatusWindow, AttackSpeedIsTheDelayTurnedAround)
{
    struct Case
    {
        int delay, speed;
    } cases[] = {{1400, 60}, {2000, 0}, {1995, 0}, {150, 185}};
    for (const Case& c : cases)
        EXPECT_EQ(UIStatusWnd::AttackSpeed(c.delay), c.speed) << c.delay;

    UIStatusWnd* w = Open();
    ASSERT_NE(w, nullptr);
    g_sessionMgr.m_plainParams[53] = 1400;
    g_sessionMgr.m_plainParams[41] = 120;
    g_sessionMgr.m_plainParams[42] = 35;
    g_sessionMgr.m_stats[0] = 120;
    g_sessionMgr.m_statusPairs[0] = {120, -4};
    text.draws.clear();
    w->OnDraw();
    EXPECT_TRUE(Drawn("60"));
    EXPECT_TRUE(Drawn("120 + 35"));
    // A base of 100 or more moves its bonus to the smaller font, minus sign and all.
    const auto bonus = std::find_if(text.draws.begin(), text.draws.end(), [](const auto& d) { return d.text == "-4"; });
    ASSERT_NE(bonus, text.draws.end());
    EXPECT_EQ(bonus->x, 54);
    EXPECT_EQ(bonus->y, 25);
    EXPECT_EQ(bonus->height, 12);
}

TEST_F(StatusWindow, RaiseButtonsStandWhereThePointsCoverTheCostAndAClickAsksTheServer)
{
    g_sessionMgr.m_plainParams[9] = 5;
    g_skillSession.statusCosts = {2, 5, 6, 0, 1, 9};
    UIStatusWnd* w = Open();
    ASSERT_NE(w, nullptr);
    const bool shown[6] = {true, true, false, false, true, false};
    for (int i = 0; i < 6; ++i)
    {
        EXPECT_EQ(w->RaiseButton(i)->m_y, shown[i] ? 24 + 16 * i : UIStatusWnd::kAwayY) << i;
        // No trait points: every trait button is out of sight.
        EXPECT_EQ(w->TraitRaiseButton(i)->m_x, UIStatusWnd::kTraitAway);
    }
    mode.sent.clear();
    w->SendMsg(nullptr, UIStatusWnd::kMsgControl, UIStatusWnd::kFirstRaiseId + 1);
    w->SendMsg(nullptr, UIStatusWnd::kMsgControl, UIStatusWnd::kFirstRaiseId + 2); // 6 > 5 points
    ASSERT_EQ(mode.Requests().size(), 1u);
    EXPECT_EQ(mode.Requests()[0].msg, UIStatusWnd::kModeRaise);
    EXPECT_EQ(mode.Requests()[0].a, 14);
    EXPECT_EQ(mode.Requests()[0].b, 1);

    // Trait raises need trait points and a cost above 0.
    g_sessionMgr.m_intTable[231] = 3;
    g_skillSession.wideStatus = {4, 0, 4, 4, 4, 4};
    w->SendMsg(nullptr, UIStatusWnd::kMsgPlaceButtons);
    EXPECT_EQ(w->TraitRaiseButton(0)->m_y, 145);
    EXPECT_EQ(w->TraitRaiseButton(1)->m_y, UIStatusWnd::kAwayY);
    mode.sent.clear();
    w->SendMsg(nullptr, UIStatusWnd::kMsgControl, UIStatusWnd::kFirstTraitRaiseId + 1);
    w->SendMsg(nullptr, UIStatusWnd::kMsgControl, UIStatusWnd::kFirstTraitRaiseId + 5);
    ASSERT_EQ(mode.Requests().size(), 1u);
    EXPECT_EQ(mode.Requests()[0].msg, UIStatusWnd::kModeRaiseTrait);
    EXPECT_EQ(mode.Requests()[0].a, 224);
}

TEST_F(StatusWindow, AStatusAnswerShowsItsTraitValueAndPlacesTheTraitButtonsAgain)
{
    g_skillSession.wideStatus = {4, 0, 4, 4, 4, 4};
    UIStatusWnd* w = Open();
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(w->IsExpanded());
    const auto answer = [this](int key, int flag, int value) {
        ASSERT_TRUE(CPacketDispatch::Instance().Dispatch(
            mode, PacketReader(PacketWriter(0x0B25).U16(static_cast<uint32_t>(key)).U8(static_cast<uint32_t>(flag))
                                   .U8(static_cast<uint32_t>(value)).Done())));
    };
    // The third trait row (wisdom, 221) shows the answered value, a byte read unsigned;
    // an answer without its flag brings none.
    const auto row = [&](int i) {
        text.draws.clear();
        w->OnDraw();
        std::vector<std::string> shown;
        for (const auto& d : text.draws)
            if (d.y == 144 + 16 * i && d.x < 60)
                shown.push_back(d.text);
        return shown;
    };
    answer(221, 0, 7);
    EXPECT_EQ(row(2), std::vector<std::string>{"0"});
    answer(221, 1, 200);
    EXPECT_EQ(row(2), std::vector<std::string>{"200"});
    // Trait points answered: the window places the raise buttons the points now cover.
    EXPECT_EQ(w->TraitRaiseButton(0)->m_x, UIStatusWnd::kTraitAway);
    answer(231, 1, 3);
    EXPECT_EQ(w->TraitRaiseButton(0)->m_y, 145);
    EXPECT_EQ(w->TraitRaiseButton(1)->m_y, UIStatusWnd::kAwayY);
}

TEST_F(StatusWindow, TheSavedRecordBringsBackTheExpandedStateAtFullSize)
{
    // The default record opens the window expanded.
    UIStatusWnd* w = Open();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->IsExpanded());
    EXPECT_EQ(w->m_height, UIStatusWnd::kExpandedHeight);
    EXPECT_EQ(w->m_x, 185);

    // A window closed minimised opens again at the full size of its mode.
    struct Case
    {
        bool collapse, minimise;
        int height, fullHeight;
    } cases[] = {
        {false, false, 241, 241},
        {true, false, 141, 141},
        {true, true, 141, 141},
        {false, true, 241, 241},
    };
    for (const Case& c : cases)
    {
        w = Open();
        ASSERT_NE(w, nullptr);
        if (c.collapse == w->IsExpanded())
            w->SendMsg(nullptr, UIStatusWnd::kMsgControl, UIStatusWnd::kExpandId);
        if (c.minimise)
            w->SendMsg(nullptr, UIStatusWnd::kMsgControl, UIFrameWnd::kMiniButtonId);
        g_windowMgr.DeleteWindow(WID_STATUS);
        g_windowMgr.ProcessInput();
        w = Open();
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->m_height, c.height) << c.collapse << c.minimise;
        EXPECT_EQ(w->FullHeight(), c.fullHeight) << c.collapse << c.minimise;
        EXPECT_EQ(w->IsExpanded(), !c.collapse);
        // The minimise button still works from there.
        w->SendMsg(nullptr, UIStatusWnd::kMsgControl, UIFrameWnd::kMiniButtonId);
        EXPECT_EQ(w->m_height, UIStatusWnd::kRolledHeight);
        w->SendMsg(nullptr, UIStatusWnd::kMsgControl, UIFrameWnd::kMiniButtonId);
        EXPECT_EQ(w->m_height, c.fullHeight);
        g_windowMgr.DeleteWindow(WID_STATUS);
        g_windowMgr.ProcessInput();
    }
}

// New status points (parameter 9) place the raise buttons for them; a saved place that
// has meanwhile left the screen takes the defaults, and the window their full height
// unless it is minimised.
TEST_F(StatusWindow, NewStatusPointsCheckTheSavedPlaceAndPlaceTheRaiseButtons)
{
    ScopedRestore<std::function<void(UIWindow*)>> hook{g_windowPacketHooks.restoreStatusRect, nullptr};
    EquipWindows::InstallHooks();
    g_skillSession.statusCosts = {2, 5, 6, 0, 1, 9};
    struct Case
    {
        bool offScreen, minimised;
        int height;
    } cases[] = {
        {false, false, UIStatusWnd::kExpandedHeight},
        {true, false, UIStatusWnd::kHeight},
        {true, true, UIStatusWnd::kRolledHeight},
        {false, true, UIStatusWnd::kRolledHeight},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.offScreen << c.minimised);
        g_sessionMgr.m_plainParams[9] = 0;
        UIStatusWnd* w = Open();
        ASSERT_NE(w, nullptr);
        ASSERT_EQ(w->m_height, UIStatusWnd::kExpandedHeight);
        EXPECT_EQ(w->RaiseButton(0)->m_y, UIStatusWnd::kAwayY);
        if (c.minimised)
            w->SendMsg(nullptr, UIStatusWnd::kMsgControl, UIFrameWnd::kMiniButtonId);
        UIRectInfo& record = g_windowMgr.Layout(LAYOUT_STATUS);
        if (c.offScreen)
            record.x = 5000;
        ASSERT_TRUE(CPacketDispatch::Instance().Dispatch(mode, PacketReader(PacketWriter(0x00B0).U16(9).U32(5).Done())));
        EXPECT_EQ(record.x, 185) << "the default place, or the saved one that was valid";
        EXPECT_EQ(w->m_height, c.height);
        const bool shown[6] = {true, true, false, false, true, false};
        for (int i = 0; i < 6; ++i)
            EXPECT_EQ(w->RaiseButton(i)->m_y, shown[i] ? 24 + 16 * i : UIStatusWnd::kAwayY) << i;
        g_windowMgr.DeleteWindow(WID_STATUS);
        g_windowMgr.ProcessInput();
        record.width = 0; // the next case opens at the defaults
    }
}

TEST_F(StatusWindow, TooltipsAnswerTheirAreasAndTheTraitAreasOnlyWhenExpanded)
{
    UIStatusWnd* w = Open();
    ASSERT_NE(w, nullptr);
    int x = 0, y = 0;
    EXPECT_EQ(w->ToolTipAt(108 + 80, 24 + 12, &x, &y), MsgStr(3118));
    EXPECT_EQ(x, 108);
    EXPECT_EQ(y, 24);
    EXPECT_EQ(w->ToolTipAt(108 + 81, 24, &x, &y), "");
    EXPECT_EQ(w->ToolTipAt(194, 161, &x, &y), MsgStr(3623));
    w->SendMsg(nullptr, UIStatusWnd::kMsgControl, UIStatusWnd::kExpandId);
    EXPECT_FALSE(w->IsExpanded());
    EXPECT_EQ(w->ToolTipAt(194, 161, &x, &y), "");
}

} // namespace
