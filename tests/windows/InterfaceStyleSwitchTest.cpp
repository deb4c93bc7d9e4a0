// Switching the interface style lays the open HUD windows out again.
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
        g_windowMgr.Reset();
        MapAndQuestWindows::UnregisterWindowClasses();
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
        int questX, questY, questW;
    };
    const struct
    {
        int style;
        Layout expected;
    } steps[] = {
        {0, {220, 134, false, false, 0, 134, 220, 197, 1024 - 320, 150, 250}},
        {1, {237, 63, true, true, 639, 471, 374, 286, 1024 - 195, 253, 190}},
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
        EXPECT_EQ(quests->m_height, 400) << step.style;
    }
}

} // namespace
