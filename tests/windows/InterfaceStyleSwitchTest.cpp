// Switching the interface style lays the open HUD windows out again.
#include "tests/support/UIWindowMgrAccess.h"
#include "tests/support/WindowClassTeardown.h"
#include "tests/windows/HudFixture.h"
#include "windows/hud/UIBasicInfoWnd.h"
#include "windows/quests/MapAndQuestWindows.h"
#include "windows/quests/UIQuestDisplay.h"

#include <gtest/gtest.h>

namespace
{

class InterfaceStyleSwitch : public HudFixture
{
protected:
    // The real quest tracker, a plain window that stands exactly where it is put.
    InterfaceStyleSwitch() : HudFixture(1)
    {
        MapAndQuestWindows::RegisterWindowClasses();
        for (int id : {WID_BASIC_INFO, WID_EXP_BAR, WID_MENU_ICON, WID_QUEST_DISPLAY})
            g_windowMgr.MakeWindow(id);
    }
    ~InterfaceStyleSwitch() override
    {
        TestAccess<UIWindowMgr>::Reset(g_windowMgr);
        UnregisterWindowClasses(MapAndQuestWindows::RegisterWindowClasses);
    }
    static UIWindow* W(int id) { return g_windowMgr.GetWindow(id); }
};

TEST_F(InterfaceStyleSwitch, ClassicAndBackRelaysTheHudWindows)
{
    struct Layout
    {
        int basicW, basicH;
        bool strip, mapName;
        int menuX, menuY, menuW, menuH;
        int questX, questY, questW, questH;
    };
    const struct
    {
        int style;
        Layout expected;
    } steps[] = {
        {0, {220, 134, false, false, 0, 134, 220, 197, 1024 - 320, 150, 250, 400}},
        // The newer look's quest display ends above the open menu icon bar at the right
        // edge, which a 768-pixel screen brings up to its 400 pixels.
        {1, {237, 63, true, true, 639, 471, 374, 286, 1024 - 195, 253, 190, 471 - 253}},
    };
    for (const auto& step : steps)
    {
        InterfaceStyle::Set(step.style);
        g_windowMgr.ApplyInterfaceStyle();
        const Layout& e = step.expected;
        ASSERT_NE(W(WID_BASIC_INFO), nullptr);
        EXPECT_EQ(W(WID_BASIC_INFO)->m_width, e.basicW) << step.style;
        EXPECT_EQ(W(WID_BASIC_INFO)->m_height, e.basicH) << step.style;
        EXPECT_EQ(W(WID_EXP_BAR)->m_show != 0, e.strip) << step.style;
        UIWindow* mapName = W(WID_MAP_NAME);
        EXPECT_EQ(mapName && mapName->m_show, e.mapName) << step.style;
        UIWindow* menu = W(WID_MENU_ICON);
        EXPECT_EQ(menu->m_x, e.menuX) << step.style;
        EXPECT_EQ(menu->m_y, e.menuY) << step.style;
        EXPECT_EQ(menu->m_width, e.menuW) << step.style;
        EXPECT_EQ(menu->m_height, e.menuH) << step.style;
        UIWindow* quests = W(WID_QUEST_DISPLAY);
        ASSERT_NE(dynamic_cast<UIQuestDisplay*>(quests), nullptr);
        EXPECT_EQ(quests->m_x, e.questX) << step.style;
        EXPECT_EQ(quests->m_y, e.questY) << step.style;
        EXPECT_EQ(quests->m_width, e.questW) << step.style;
        EXPECT_EQ(quests->m_height, e.questH) << step.style;
    }
}

// Made while the classic style is on, the quest display and the cash-shop button stand at
// the classic places from the start.
TEST_F(InterfaceStyleSwitch, WindowsMadeInTheClassicStyleStandAtItsPlaces)
{
    const struct
    {
        int style;
        int questX, questY, questW, cashX, cashY;
    } cases[] = {
        {0, 1024 - 320, 150, 250, 1024 - 187, 16},
        {1, 1024 - 195, 253, 190, 1024 - 60, 198},
    };
    for (const auto& c : cases)
    {
        TestAccess<UIWindowMgr>::Reset(g_windowMgr);
        InterfaceStyle::Set(c.style);
        g_windowMgr.MakeWindow(WID_QUEST_DISPLAY);
        g_windowMgr.MakeWindow(WID_N_CASH_CALL);
        UIWindow* quests = W(WID_QUEST_DISPLAY);
        ASSERT_NE(quests, nullptr);
        EXPECT_EQ(quests->m_x, c.questX) << c.style;
        EXPECT_EQ(quests->m_y, c.questY) << c.style;
        EXPECT_EQ(quests->m_width, c.questW) << c.style;
        UIWindow* cash = W(WID_N_CASH_CALL);
        ASSERT_NE(cash, nullptr);
        EXPECT_EQ(cash->m_x, c.cashX) << c.style;
        EXPECT_EQ(cash->m_y, c.cashY) << c.style;
    }
}

} // namespace
