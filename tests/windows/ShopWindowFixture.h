#pragma once

#include "controls/text/UIEditCtrl.h"
#include "game/mode/GameModeGlobals.h"
#include "game/mode/ItemWindowHooks.h"
#include "game/mode/ShopSessionValues.h"
#include "session/CSessionHost.h"
#include "tests/game/NumberedMsgStrings.h"
#include "tests/game/ShopListsReset.h"
#include "tests/support/UIWindowMgrAccess.h"
#include "tests/support/WindowClassTeardown.h"
#include "tests/windows/ItemWindowFixture.h"
#include "ui/UIMessageBox.h"
#include "windows/vending/ShopWindows.h"
#include "windows/vending/UIMerchantMirrorItemWnd.h"
#include "windows/vending/UIMerchantShopMakeWnd.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>


// The recording game mode that also answers each question with the next of a list of
// answers (183 once they run out) and keeps the questions' texts.
class AskingMode : public ItemWindowGameMode
{
public:
    void OnUpdate() override
    {
        if (g_windowMgr.m_modalResult != 0)
            return;
        if (const auto* box = dynamic_cast<const UIMessageBox*>(g_windowMgr.m_modalWnd))
            asked.push_back(box->Text());
        g_windowMgr.m_modalResult = next < answers.size() ? answers[next++] : 183;
    }
    std::vector<int> answers;
    size_t next = 0;
    std::vector<std::string> asked;
};

// The session's window refreshes reach the real windows.
class WindowHost : public CSessionHost
{
public:
    bool HasWindow(int windowId) override { return g_windowMgr.GetWindow(windowId) != nullptr; }
    void SendWindowMsg(int windowId, int msg, int a, int b, int c, int d) override
    {
        if (UIWindow* w = g_windowMgr.GetWindow(windowId))
            w->SendMsg(nullptr, msg, a, b, c, d);
    }
};

// The window manager on an 800 x 600 screen with the shop windows, the session's
// refreshes reaching them, numbered texts and a game mode that answers questions.
class ShopWindowFixture : public UIManagerFixture
{
protected:
    ShopWindowFixture() : UIManagerFixture(800, 600)
    {
        g_modeMgr.SetCurMode(&mode, CModeMgr::MODE_GAME);
        ResetShopLists();
        g_sessionMgr.ClearCart();
        g_sessionMgr.m_mirrorItems.clear();
        g_itemSession = ItemSessionValues();
        ShopWindows::RegisterWindowClasses();
        ShopWindows::InstallHooks();
        g_sessionMgr.SetHost(&host);
    }
    ~ShopWindowFixture() override
    {
        g_sessionMgr.SetHost(previousHost);
        TestAccess<UIWindowMgr>::Reset(g_windowMgr);
        UnregisterWindowClasses(ShopWindows::RegisterWindowClasses);
        g_modeMgr.SetCurMode(nullptr, CModeMgr::MODE_LOGIN);
        ResetShopLists();
        g_sessionMgr.ClearCart();
        g_sessionMgr.m_mirrorItems.clear();
        g_itemSession = ItemSessionValues();
    }

    static ITEM_RECORD InCart(int index, int itemId, int count, bool identified = true)
    {
        ITEM_RECORD item = HeldItemRecord(index, itemId, 3, count);
        item.identified = identified;
        g_sessionMgr.AddCartItem(item);
        return item;
    }
    // The set-up window of a form with its slots, as the offer packet makes it.
    UIMerchantShopMakeWnd* Open(int slots, bool buying = false, std::vector<uint16_t> values = {})
    {
        g_shopSession.shopSlotCount = slots;
        UIWindow* w = g_windowMgr.MakeWindow(buying ? WID_BUYING_STORE_MAKE : WID_MERCHANT_SHOP_MAKE);
        if (w && g_itemWindowHooks.setUpShopMake)
            g_itemWindowHooks.setUpShopMake(w, values);
        return dynamic_cast<UIMerchantShopMakeWnd*>(w);
    }
    static UIMerchantMirrorItemWnd* Mirror(int id = WID_MERCHANT_MIRROR_ITEM)
    {
        return dynamic_cast<UIMerchantMirrorItemWnd*>(g_windowMgr.GetWindow(id));
    }
    // Drags a mirror entry (by index) with an amount onto the set-up window, confirming
    // the count dialog's amount straight away.
    void Drop(UIMerchantShopMakeWnd* make, int index, int amount, int kind = UIItemBaseWnd::SOURCE_VENDING_MIRROR)
    {
        ITEM_RECORD item;
        for (const ITEM_RECORD& e : g_sessionMgr.m_mirrorItems)
            if (e.index == index)
                item = e;
        ASSERT_NE(item.index, 0);
        mode.StartItemDrag(kind, item, amount, -1);
        make->SendMsg(nullptr, UIItemBaseWnd::kMsgCompleteMove);
    }
    void TypePrice(UIMerchantShopMakeWnd* make, int slot, const char* text)
    {
        g_windowMgr.SetFocusEdit(make->PriceEdit(slot));
        make->OnProcess();
        make->PriceEdit(slot)->SetText(text);
        make->OnProcess();
    }
    std::vector<int> ModeMsgs() const
    {
        std::vector<int> out;
        for (const auto& s : mode.Requests())
            out.push_back(s.msg);
        return out;
    }

    WindowHost host;
    CSessionHost* previousHost = &g_sessionMgr.Host();
    ScopedDataFolder data;
    NumberedMsgStrings texts{data, {{2473, " %s"}, {2475, " %d"}, {2477, " %d"}, {1705, " %d"}, {1732, " %s|%s|%s"}}};
    AskingMode mode;
};
