#pragma once

#include "app/CModeMgr.h"
#include "app/net/PacketReader.h"
#include "controls/text/UIEditCtrl.h"
#include "data/barter/CBarterMarketItemMgr.h"
#include "data/barter/CExpandedBarterMarketItemMgr.h"
#include "game/mode/GameModeGlobals.h"
#include "game/mode/GameModeHooks.h"
#include "game/mode/ItemSessionValues.h"
#include "game/packets/CPacketDispatch.h"
#include "tests/game/GameModeOnMap.h"
#include "tests/game/NumberedMsgStrings.h"
#include "tests/support/ScopedRestore.h"
#include "tests/support/UIWindowMgrAccess.h"
#include "tests/support/WindowClassTeardown.h"
#include "tests/windows/ItemWindowFixture.h"
#include "windows/items/UIItemDropCntWnd.h"
#include "windows/trading/BarterWindowParts.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// The barter windows in the game mode on a small map: the item and barter window classes,
// numbered message texts (with the conversions the barter texts fill), the barter managers
// emptied, the expanded list's hook wired as at start-up, and the player's money, weight
// and inventory put back afterwards.
class BarterFixture : public UIManagerFixture
{
protected:
    BarterFixture() : UIManagerFixture(1280, 1024)
    {
        BarterWindowParts::RegisterWindowClasses();
        g_modeMgr.SetCurMode(&map.mode, CModeMgr::MODE_GAME);
        Empty();
        g_sessionMgr.m_maxWeight = 1000;
        g_sessionMgr.m_weight = 0;
        NumberedMsgStrings::TakeLines();
    }
    ~BarterFixture() override
    {
        TestAccess<UIWindowMgr>::Reset(g_windowMgr);
        g_modeMgr.SetCurMode(nullptr, CModeMgr::MODE_LOGIN);
        UnregisterWindowClasses(BarterWindowParts::RegisterWindowClasses);
        Empty();
    }
    static void Empty()
    {
        g_barterMarketItemMgr.Clear();
        g_expandedBarterMarketItemMgr.Clear();
        g_sessionMgr.ClearInventoryAndEquipment();
        g_itemSession = ItemSessionValues();
    }

    void Arrive(const std::vector<uint8_t>& bytes)
    {
        ASSERT_TRUE(CPacketDispatch::Instance().Dispatch(map.mode, PacketReader(bytes)));
    }
    // Closes every window between cases and brings the recording chat window back, as the
    // running game always has one: lines written with no chat window would be lost.
    static void CloseAll()
    {
        TestAccess<UIWindowMgr>::Reset(g_windowMgr);
        g_windowMgr.MakeWindow(WID_NEW_CHAT);
    }
    template <class W> static W* Window(int id) { return dynamic_cast<W*>(g_windowMgr.GetWindow(id)); }
    static bool Open(int id) { return g_windowMgr.GetWindow(id) != nullptr; }
    // An identified inventory stack.
    static void Held(int index, int itemId, int count, int refine = 0, int type = 3)
    {
        ITEM_RECORD item = HeldItemRecord(index, itemId, type, count);
        item.refineLevel = refine;
        g_sessionMgr.AddInventoryItem(item, false);
    }
    // Presses a row of a list (rows of rowHeight pixels) and drops the drag on a window; a
    // count dialog that opens is confirmed with the typed amount.
    void Move(UIWindow* from, int row, int rowHeight, UIWindow* to, const char* typed = nullptr)
    {
        ASSERT_NE(from, nullptr);
        ASSERT_NE(to, nullptr);
        from->OnLBtnDown(50, 22 + rowHeight * row);
        UIDragInfo record;
        map.mode.m_drag.ToRecord(&record);
        record.dropTarget = to;
        to->OnDrop(60, 40, &record);
        auto* count = Window<UIItemDropCntWnd>(WID_ITEM_DROP_CNT);
        if (!typed || !count || !count->m_show)
            return;
        count->AmountEdit()->SetText(typed);
        count->SendMsg(nullptr, 6, UIItemDropCntWnd::kOkId);
    }

    ItemWindowClasses classes;
    GameModeOnMap map{{"....", "...."}};
    NumberedMsgStrings texts{map.data,
                             {{3553, " %s %d"}, {1704, " %d"}, {3567, " %d"}, {3691, " %d"}, {3692, " %d"},
                              {3699, " %d"}}};
    ScopedRestore<int> money{g_playerParams.money, 100000};
    ScopedRestore<int> weight{g_sessionMgr.m_weight, 0};
    ScopedRestore<int> maxWeight{g_sessionMgr.m_maxWeight, 1000};
    // The expanded barter list reaches its manager through the hook start-up wires.
    ScopedRestore<decltype(g_gameModeHooks.setExpandedBarterItems)> expandedList{
        g_gameModeHooks.setExpandedBarterItems, [](const std::vector<ExpandedBarterMarketItem>& items) {
            g_expandedBarterMarketItemMgr.Clear();
            for (const ExpandedBarterMarketItem& item : items)
                g_expandedBarterMarketItemMgr.AddItem(item);
        }};
};
