// The windows that show the player's own data repaint when the player's equipment or
// stats change; the others are left alone.
#include "controls/gauges/UIPlayerGage.h"
#include "tests/support/UIWindowMgrAccess.h"
#include "ui/UIFrameWnd.h"
#include "ui/UIWindowMgr.h"
#include "windows/cashshop/UICashShopWnd.h"
#include "windows/cashshop/UInCashWnd.h"
#include "windows/equipment/UIEquipWnd.h"
#include "windows/equipment/UIStatusWnd.h"
#include "windows/hud/UIBasicInfoWnd.h"
#include "windows/hud/UIShortCutWnd.h"
#include "windows/items/UIBank_NewWnd.h"
#include "windows/items/UIItemWnd.h"
#include "windows/mail/UIRodexInboxWnd.h"
#include "windows/replay/UIReplayControlWnd.h"
#include "windows/replay/UIReplayRECControlWnd.h"
#include "windows/skills/UINewSkillListWnd.h"
#include "windows/styling/UISecondCostumeWnd.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

TEST(CharacterRefreshWindows, ThePlayersOwnWindowsRepaintAtTheRefreshAndOthersDoNot)
{
    const struct
    {
        const char* name;
        std::function<UIWindow*()> make;
        bool repaints;
    } cases[] = {
        {"equipment", [] { return new UIEquipWnd(); }, true},
        {"status", [] { return new UIStatusWnd(); }, true},
        {"basic information", [] { return new UIBasicInfoWnd(); }, true},
        {"shortcut bar", [] { return new UIShortCutWnd(); }, true},
        {"skill list", [] { return new UINewSkillListWnd(); }, true},
        {"item window", [] { return new UIItemWnd(); }, true},
        {"mail inbox", [] { return new UIRodexInboxWnd(); }, true},
        {"cash shop", [] { return new UICashShopWnd(); }, true},
        {"cash point window", [] { return new UInCashWnd(); }, true},
        {"bank", [] { return new UIBank_NewWnd(); }, true},
        {"second costume", [] { return new UISecondCostumeWnd(); }, true},
        {"player gauge", [] { return new UIPlayerGage(); }, true},
        {"replay control", [] { return new UIReplayControlWnd(); }, true},
        {"replay recording control", [] { return new UIReplayRECControlWnd(0); }, true},
        {"another frame window", [] { return new UIFrameWnd(); }, false},
        {"a plain window", [] { return new UIWindow(); }, false},
    };
    std::vector<UIWindow*> windows;
    for (const auto& c : cases)
    {
        UIWindow* w = c.make();
        w->m_dirty = 0; // painted and clean
        g_windowMgr.AddWindow(w);
        windows.push_back(w);
    }
    g_windowMgr.m_characterRefreshDone = 0;
    g_windowMgr.RefreshCharacterWindows();
    for (size_t i = 0; i < windows.size(); ++i)
        EXPECT_EQ(windows[i]->m_dirty == 1, cases[i].repaints) << cases[i].name;
    TestAccess<UIWindowMgr>::Reset(g_windowMgr);
}
