#pragma once

#include "app/CModeMgr.h"
#include "foundation/data/ITEM_RECORD.h"
#include "foundation/language/LanguageGlobals.h"
#include "foundation/text/MsgStringTable.h"
#include "game/mode/CGameMode.h"
#include "game/mode/ItemSessionValues.h"
#include "session/CSessionMgr.h"
#include "tests/support/ScopedDataFolder.h"
#include "tests/support/ScopedRestore.h"
#include "tests/support/UIWindowFactoryAccess.h"
#include "tests/support/UIWindowMgrAccess.h"
#include "tests/ui/UIManagerFixture.h"
#include "tests/windows/UIWindowPacketsAccess.h"
#include "ui/UIDragInfo.h"
#include "ui/UIWindowFactory.h"
#include "ui/UIWindowId.h"
#include "windows/common/UIWindowPackets.h"
#include "windows/items/ItemWindows.h"

#include <cstdint>
#include <string>
#include <vector>

// The game mode of the item-window tests: it keeps every message the windows send it and
// ends the drag on message 18 as the real one does.
class ItemWindowGameMode : public CGameMode
{
public:
    struct Sent
    {
        int msg;
        intptr_t a;
        intptr_t b;
    };
    int SendMsg(int msg, intptr_t a = 0, intptr_t b = 0, intptr_t /*c*/ = 0, intptr_t /*d*/ = 0) override
    {
        sent.push_back({msg, a, b});
        if (msg == MSG_CANCEL_DRAG)
            ClearDragState();
        return 0;
    }
    // A message box's wait ends with this answer at the first frame (0: it goes on).
    void OnUpdate() override
    {
        if (modalAnswer != 0)
            g_windowMgr.m_modalResult = modalAnswer;
    }
    // The messages other than the drag's end, in order.
    std::vector<Sent> Requests() const
    {
        std::vector<Sent> out;
        for (const Sent& s : sent)
            if (s.msg != MSG_CANCEL_DRAG)
                out.push_back(s);
        return out;
    }
    std::vector<Sent> sent;
    int modalAnswer = 0;
};

// Every message text "m<id>" from the data folder's table, loaded as the Korean service
// reads it; the window tests compare texts by their ids that way.
inline void LoadNumberedMessages(ScopedDataFolder& data)
{
    std::string texts;
    for (int id = 0; id < kMsgStringCount; ++id)
        texts += "m" + std::to_string(id) + "#";
    data.Write("data\\msgStringTable.txt", texts);
    const int service = g_serviceType;
    g_serviceType = 1;
    LoadMsgStringTable();
    g_serviceType = service;
}

// An identified inventory item's record.
inline ITEM_RECORD HeldItemRecord(int index, int itemId, int type, int count)
{
    ITEM_RECORD item;
    item.index = index;
    item.hasIndex = 1;
    item.SetItemId(itemId);
    item.typeCode = type;
    item.count = count;
    item.identified = true;
    return item;
}

// The item windows' classes and hooks, registered while it lives.
class ItemWindowClasses
{
public:
    ItemWindowClasses()
    {
        ItemWindows::RegisterWindowClasses();
        ItemWindows::InstallHooks();
    }
    ~ItemWindowClasses()
    {
        for (int id : {WID_ITEM, WID_ITEM_DROP_CNT, WID_MERCHANT_ITEM, WID_ITEM_STORE, WID_ITEM_STORE_FIND,
                       WID_ITEM_STORE_SUB1, WID_ITEM_STORE_SUB2, WID_ITEM_STORE_SUB3, WID_ITEM_STORE_SUB4,
                       WID_ITEM_STORE_SUB5, WID_ITEM_STORE_SUB6, WID_ITEM_STORE_SUB7, WID_ITEM_STORE_SUB8,
                       WID_ITEM_SHOP, WID_ITEM_SHOP2, WID_ITEM_PURCHASE, WID_ITEM_SELL, WID_ITEM_SELL2})
            TestAccess<UIWindowFactory>::Remove(id);
    }
    ItemWindowClasses(const ItemWindowClasses&) = delete;
    ItemWindowClasses& operator=(const ItemWindowClasses&) = delete;
};

// The window manager on an 800 x 600 screen with the item windows' classes, the recording
// game mode and a packet sink; the inventory and the item values are emptied before and
// after.
class ItemWindowFixture : public UIManagerFixture
{
protected:
    ItemWindowFixture() : UIManagerFixture(800, 600)
    {
        g_modeMgr.SetCurMode(&mode, CModeMgr::MODE_GAME);
        TestAccess<UIWindowPackets>::SetSink([this](const std::vector<uint8_t>& p) { packets.push_back(p); });
        Reset();
    }
    ~ItemWindowFixture() override
    {
        TestAccess<UIWindowMgr>::Reset(g_windowMgr);
        g_modeMgr.SetCurMode(nullptr, CModeMgr::MODE_LOGIN);
        TestAccess<UIWindowPackets>::SetSink(nullptr);
        Reset();
    }
    static void Reset()
    {
        g_sessionMgr.ClearInventoryAndEquipment();
        g_sessionMgr.ClearStorage();
        g_sessionMgr.ClearCart();
        g_sessionMgr.ClearNpcShopLists();
        g_itemSession = ItemSessionValues();
    }
    // An identified inventory item.
    static ITEM_RECORD Hold(int index, int itemId, int type, int count = 1, bool personal = false)
    {
        ITEM_RECORD item = HeldItemRecord(index, itemId, type, count);
        item.tabFlag = personal ? 1 : 0;
        g_sessionMgr.AddInventoryItem(item, false);
        return item;
    }
    static ITEM_RECORD Stored(int index, int itemId, int count)
    {
        ITEM_RECORD item;
        item.index = index;
        item.SetItemId(itemId);
        item.typeCode = 3;
        item.count = count;
        item.identified = true;
        g_sessionMgr.AddStorageItem(item, false);
        return item;
    }
    // The record a window gets with the game mode's drag, its drop target set.
    UIDragInfo DragRecord(UIWindow* target) const
    {
        UIDragInfo record;
        mode.m_drag.ToRecord(&record);
        record.dropTarget = target;
        return record;
    }

    ItemWindowClasses classes;
    ItemWindowGameMode mode;
    std::vector<std::vector<uint8_t>> packets;
    ScopedRestore<uint8_t> compare{g_sessionMgr.m_itemCompare, 0};
};
