// The pop-up menu (window 18) in the frames of the game: the game mode closes an open menu
// on a left release anywhere, except the release that opened it (the equipment window's
// mount button) and a release on its separator.
#include "app/CModeMgr.h"
#include "app/CMouse.h"
#include "controls/buttons/UIBitmapButton.h"
#include "platform/ui/WindowMessages.h"
#include "session/CSessionMgr.h"
#include "tests/game/GameModeOnMap.h"
#include "tests/support/ManualClock.h"
#include "tests/support/ScopedRestore.h"
#include "tests/support/UIWindowFactoryAccess.h"
#include "tests/support/UIWindowMgrAccess.h"
#include "tests/support/WindowClassTeardown.h"
#include "tests/ui/UIManagerFixture.h"
#include "ui/UIWindowFactory.h"
#include "ui/UIWindowId.h"
#include "ui/UIWindowMgr.h"
#include "windows/equipment/EquipWindows.h"
#include "windows/equipment/UIEquipWnd.h"
#include "windows/hud/UIMenuWnd.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

class PopupMenuOnMap : public UIManagerFixture
{
protected:
    PopupMenuOnMap() : UIManagerFixture(800, 600)
    {
        EquipWindows::RegisterWindowClasses();
        UIWindowFactory::Register(WID_MENU, [](const UIWindowIdRow&) -> UIWindow* { return new UIMenuWnd; });
        g_modeMgr.SetCurMode(&map.mode, CModeMgr::MODE_GAME);
        g_mouse = CMouse();
    }
    ~PopupMenuOnMap() override
    {
        TestAccess<UIWindowMgr>::Reset(g_windowMgr);
        TestAccess<UIWindowFactory>::Remove(WID_MENU);
        UnregisterWindowClasses(EquipWindows::RegisterWindowClasses);
        g_modeMgr.SetCurMode(nullptr, CModeMgr::MODE_LOGIN);
        g_mouse = CMouse();
    }

    // A press and a release at the screen point, a frame of the game mode each; the next
    // press is no double click.
    void Click(int x, int y)
    {
        g_mouse.OnMessage(platform::WM_MOUSEMOVE, 0, x, y);
        g_mouse.OnMessage(platform::WM_LBUTTONDOWN, 0, x, y);
        map.mode.ProcessInput();
        g_mouse.OnMessage(platform::WM_LBUTTONUP, 0, x, y);
        map.mode.ProcessInput();
        clock.Advance(1000);
    }
    static void Middle(const UIWindow* w, int* x, int* y)
    {
        w->GetAbsolutePos(x, y);
        *x += w->m_width / 2;
        *y += w->m_height / 2;
    }
    static bool MenuOpen() { return g_windowMgr.GetWindow(WID_MENU) != nullptr; }

    testsupport::ManualClock clock{200000};
    GameModeOnMap map{std::vector<std::string>(8, "........")};
    // The cart and a rider's mount are both on: the mount button asks which to take off.
    ScopedRestore<int> cart{g_sessionMgr.m_equipWindowValue, 1};
    ScopedRestore<uint32_t> mount{g_sessionMgr.m_playerOption, 0x20};
};

} // namespace

TEST_F(PopupMenuOnMap, TheMountButtonsMenuStaysOpenPastItsClickAndAClickElsewhereClosesIt)
{
    auto* equip = dynamic_cast<UIEquipWnd*>(g_windowMgr.MakeWindow(WID_EQUIP));
    ASSERT_NE(equip, nullptr);
    equip->Move(20, 20);
    ASSERT_NE(equip->MountButton(), nullptr);
    int x = 0, y = 0;
    Middle(equip->MountButton(), &x, &y);
    Click(x, y);
    ASSERT_TRUE(MenuOpen());
    auto* menu = dynamic_cast<UIMenuWnd*>(g_windowMgr.GetWindow(WID_MENU));
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->Entries().size(), 4u);

    // A click on the ground, away from every window, closes it.
    Click(700, 560);
    EXPECT_FALSE(MenuOpen());
}

TEST_F(PopupMenuOnMap, AClickOnTheSeparatorKeepsTheMenuOpenAndTheNextClickElsewhereClosesIt)
{
    auto* menu = dynamic_cast<UIMenuWnd*>(g_windowMgr.MakeWindow(WID_MENU));
    ASSERT_NE(menu, nullptr);
    const std::string first = "First", second = "Second";
    menu->SendMsg(nullptr, 31, reinterpret_cast<intptr_t>(first.c_str()));
    menu->SendMsg(nullptr, 72);
    menu->SendMsg(nullptr, 31, reinterpret_cast<intptr_t>(second.c_str()));
    menu->SendMsg(nullptr, 30);
    menu->Move(300, 200);
    int x = 0, y = 0;
    menu->GetAbsolutePos(&x, &y);
    // The separator is the third half row: 14..20 pixels down.
    Click(x + 5, y + 16);
    EXPECT_TRUE(MenuOpen());
    // The flag is for that one release: the next one on the ground closes the menu.
    Click(700, 560);
    EXPECT_FALSE(MenuOpen());

    // A menu opened outside a left release closes at the first release elsewhere.
    ASSERT_NE(g_windowMgr.MakeWindow(WID_MENU), nullptr);
    Click(700, 560);
    EXPECT_FALSE(MenuOpen());
}
