// The game-mode messages of the player's item handling: dropping, using, equipping and
// taking off items, moves between inventory, cart and storage, the equipment-swap set,
// the end of a drag, and the small item requests.
#include "game/messages/ItemMessages.h"

#include "actor/CGameActor.h"
#include "app/net/PacketWriter.h"
#include "foundation/data/CChoicePackageMgr.h"
#include "foundation/data/ITEM_RECORD.h"
#include "foundation/text/MsgStringTable.h"
#include "game/messages/CGameMsgHandlers.h"
#include "game/messages/GameMsgRequests.h"
#include "game/mode/CGameMode.h"
#include "game/mode/GameModeHooks.h"
#include "game/mode/ItemSessionValues.h"
#include "game/mode/ItemWindowHooks.h"
#include "platform/time/Clock.h"
#include "session/CSessionMgr.h"
#include "ui/UIDragInfo.h"
#include "ui/UIReplayHooks.h"
#include "ui/UIWindow.h"
#include "ui/UIWindowId.h"
#include "ui/UIWindowMgr.h"
#include "world/CWorld.h"

#include <cstdio>
#include <string>
#include <vector>

namespace ItemMessages
{

constexpr int kExchangeWindow = 31;
constexpr int kDropCountWindow = 15;
constexpr int kRefiningWindow = 295;
constexpr int kGradeEnchantWindow = 343;
constexpr int kChoicePackageWindow = 357;
constexpr int kChoicePackageTakeMsg = 171;
constexpr uint32_t kSwapCooldown = 10000;

void ItemMsgNotice(int msgId, uint32_t colour = 0x0000FF, int kind = 0)
{
    const char* text = MsgStr(msgId);
    g_windowMgr.SendMsg(1, reinterpret_cast<intptr_t>(text), static_cast<intptr_t>(colour), kind, 0);
}

bool ItemWindowOpen(int id)
{
    return g_windowMgr.GetWindow(id) != nullptr;
}

uint32_t ItemMsgNow()
{
    return platform::Clock::Milliseconds();
}

bool ItemIntervalPassed(const CGameMode& mode)
{
    return SItemActionState::Passed(ItemMsgNow(), mode.m_items.lastItemActionTime, SItemActionState::kItemInterval);
}

// While the exchange window is open the item requests are refused with notice 1699.
bool ItemExchangeGuard()
{
    if (!ItemWindowOpen(kExchangeWindow))
        return false;
    ItemMsgNotice(1699);
    return true;
}

CGameActor* ItemPlayer(const CGameMode& mode)
{
    CWorld* world = mode.GetWorld();
    CGameObject* player = world ? world->GetPlayer() : nullptr;
    return player ? player->AsActor() : nullptr;
}

bool ItemIsSitBlocked(int itemId)
{
    for (int id : {601, 602, 605, 606, 611, 22547})
        if (itemId == id)
            return true;
    return false;
}

// The ids of the second storage form where the storage kind asks for it.
uint16_t ItemStorageId(uint16_t first, uint16_t second)
{
    return g_itemSession.storageKind != 0 ? second : first;
}

void ItemSendIndexAmount(uint16_t id, intptr_t index, intptr_t amount)
{
    PacketWriter p(id);
    p.U16(static_cast<uint32_t>(index)).U32(static_cast<uint32_t>(amount));
    SendFixedRequest(p);
}

// A move of an entry of the inventory, storage or cart list: the entry is marked moving
// until the server's removal of it arrives, then the request goes out.
void ItemSendMove(CSessionMgr::ItemList& source, uint16_t id, intptr_t index, intptr_t amount)
{
    g_sessionMgr.MarkMovePending(source, static_cast<int>(index));
    ItemSendIndexAmount(id, index, amount);
}

// An equip request of an index and a location, stamped with the item-action time.
int ItemSendStamped(CGameMode& mode, uint16_t id, intptr_t index, intptr_t location)
{
    mode.m_items.lastItemActionTime = ItemMsgNow();
    ItemSendIndexAmount(id, index, location);
    return 0;
}

int ItemDropItem(CGameMode& mode, intptr_t a, intptr_t b)
{
    if (!mode.IsItemProcessWndOpen())
    {
        SItemActionState& s = mode.m_items;
        if (ItemIntervalPassed(mode) && !s.itemUsePending && !s.dropPending && a != 0 && !mode.m_tradingFlag)
        {
            s.dropPending = 1;
            s.lastItemActionTime = ItemMsgNow();
            PacketWriter p(0x0363);
            p.U16(static_cast<uint32_t>(a)).U16(static_cast<uint32_t>(b));
            SendFixedRequest(p);
        }
    }
    mode.SendMsg(18);
    return 0;
}

int ItemCancelDrag(CGameMode& mode)
{
    if (UIReplayPlaying() && mode.m_items.replayedItemMove)
        return 0;
    mode.ClearDragState();
    g_windowMgr.ShowWindow(kDropCountWindow, 0);
    return 0;
}

void ItemRemoveDragPicture()
{
    g_windowMgr.ShowWindow(kDropCountWindow, 0);
}

// A skill dragged out of the shortcut bar or the quick slots and dropped on the world goes
// back to its window, which empties the slot it came from. The point is handed over in
// the window's own coordinates: it lies outside the window, so it can never be taken for
// one of its slots.
void ItemDropOffSlot(int windowId, const SDragState& drag, intptr_t x, intptr_t y)
{
    UIWindow* source = g_windowMgr.GetWindow(windowId);
    if (!source)
        return;
    int ax = 0, ay = 0;
    source->GetAbsolutePos(&ax, &ay);
    const int wx = static_cast<int>(x) - ax, wy = static_cast<int>(y) - ay;
    UIDragInfo record;
    drag.ToRecord(&record);
    source->RecordDropEvent(wx, wy, &record, -1);
    source->OnDrop(wx, wy, &record);
}

int ItemDropDragged(CGameMode& mode, intptr_t x, intptr_t y)
{
    SDragState& drag = mode.m_drag;
    const int kind = drag.sourceKind;
    if (kind == 0)
        return 0;
    if ((kind == 1 && (!g_sessionMgr.IsInInventory(drag.itemNumber) || !ItemIntervalPassed(mode))) ||
        (kind == 2 && !g_sessionMgr.IsEquippedIndex(drag.itemNumber)))
    {
        drag.sourceKind = 0;
        return 0;
    }
    if (g_gameModeHooks.dropOnWindow && g_gameModeHooks.dropOnWindow(static_cast<int>(x), static_cast<int>(y), drag))
        return 0;
    // Dropped on the world.
    if (kind == 16 || kind == 7)
    {
        if (!drag.shortcutFlag)
        {
            if (g_sessionMgr.IsInInventory(drag.itemNumber))
            {
                g_windowMgr.SendMsg(3, 0, 0, 0, 0);
                ItemMsgNotice(1696);
            }
        }
        else
            ItemDropOffSlot(kind == 16 ? WID_QUIK_SLOT : WID_SHORT_CUT, drag, x, y);
        mode.SendMsg(18);
        return 0;
    }
    if (kind == 1 && !ItemWindowOpen(8))
    {
        ItemMsgNotice(690);
        mode.SendMsg(18);
        return 0;
    }
    if (kind == 1 && g_itemSession.storageBusy)
    {
        drag.sourceKind = 0;
        return 0;
    }
    if (kind == 28 || kind == 33)
    {
        // The item of the refining (28) or grade enchant (33) window leaves its slot.
        const auto& clear = kind == 28 ? g_itemWindowHooks.clearRefiningItem : g_itemWindowHooks.clearGradeEnchantItem;
        UIWindow* w = g_windowMgr.GetWindow(kind == 28 ? kRefiningWindow : kGradeEnchantWindow);
        if (w && clear)
            clear(w);
        mode.SendMsg(18);
        return 0;
    }
    bool free = !mode.m_npcDialogActive;
    for (int id : {31, 10, 33, 264, 290, 302, 295, 296, 334, 343})
        free = free && !ItemWindowOpen(id);
    if (free)
    {
        if (kind == 1)
        {
            if (drag.itemNumber == g_sessionMgr.m_ammoIndex && mode.RefuseAmmoDrag())
                return 0;
            if (drag.count == 1)
            {
                mode.SendMsg(16, drag.itemNumber, 1);
            }
            else
            {
                // The count window asks for the amount and answers with message 21.
                UIWindow* w = g_windowMgr.MakeWindow(kDropCountWindow);
                g_windowMgr.ShowWindow(kDropCountWindow, 1);
                if (w)
                    w->SendMsg(nullptr, 13, 0, 0, 0, 0);
                return 0;
            }
        }
        else
        {
            mode.SendMsg(18);
        }
        ItemRemoveDragPicture();
        return 0;
    }
    mode.SendMsg(18);
    if (!ItemWindowOpen(296))
    {
        if (ItemWindowOpen(10))
        {
            g_windowMgr.SendMsg(3, 0, 0, 0, 0);
            ItemMsgNotice(189);
        }
        else if (ItemWindowOpen(264))
        {
            g_windowMgr.SendMsg(3, 0, 0, 0, 0);
            ItemMsgNotice(2736);
        }
    }
    ItemRemoveDragPicture();
    return 0;
}

int ItemEquip(CGameMode& mode, intptr_t a, intptr_t b)
{
    if (ItemExchangeGuard() || mode.IsItemProcessWndOpen())
        return 0;
    if (ItemWindowOpen(334) || ItemWindowOpen(341))
    {
        ItemMsgNotice(3688);
        return 0;
    }
    if (!ItemIntervalPassed(mode) || mode.m_tradingFlag)
        return 0;
    const int slot = CSessionMgr::GetEquipSlots(static_cast<int>(b)).s2;
    if (slot >= 0 && g_sessionMgr.GetEquipItem(static_cast<unsigned>(slot)).damaged)
    {
        ItemMsgNotice(699);
        return 0;
    }
    // An item that binds when worn asks first: its prompt sends the same request on OK.
    if (g_sessionMgr.GetInventoryItem(static_cast<int>(a)).bindOnEquipType == ITEM_RECORD::kBindsWhenWorn)
    {
        mode.m_items.lastItemActionTime = ItemMsgNow();
        if (UIWindow* prompt = g_windowMgr.MakeWindow(WID_YOUR_ITEM))
            prompt->SendMsg(nullptr, 91, a, b);
        return 0;
    }
    return ItemSendStamped(mode, 0x0998, a, b);
}

int ItemUnequip(CGameMode& mode, intptr_t a, intptr_t b)
{
    if (ItemExchangeGuard() || mode.IsItemProcessWndOpen())
        return 0;
    const uint32_t now = ItemMsgNow();
    if (!SItemActionState::Passed(now, mode.m_items.lastUnequipTime, SItemActionState::kItemInterval) ||
        mode.m_tradingFlag)
        return 0;
    const unsigned slot = static_cast<unsigned>(a);
    const ITEM_RECORD r = b ? g_sessionMgr.GetCostumeEquipItem(slot) : g_sessionMgr.GetEquipItem(slot);
    if (r.index == 0 || r.count < 1)
        return 0;
    mode.m_items.lastUnequipTime = now;
    PacketWriter p(0x00AB);
    p.U16(static_cast<uint32_t>(r.index));
    SendFixedRequest(p);
    return 1;
}

// The checks of a use request on the player's actor; the notice of a refusal that has one.
bool ItemUseRefusedByPlayer(const CGameMode& mode, const ITEM_RECORD& item, bool notices)
{
    const int itemId = item.GetItemId();
    if (CSessionMgr::HasOptionBit1(g_sessionMgr.m_playerOption))
    {
        if (notices)
            ItemMsgNotice(3971);
        return true;
    }
    const CGameActor* player = ItemPlayer(mode);
    const int action = player ? player->GetActionState() : 0;
    if ((action == 1 || action == 4) && (notices || itemId != 12725))
    {
        if (notices)
            ItemMsgNotice(3970);
        return true;
    }
    if (player && player->GetStateKind() == 6 && ItemIsSitBlocked(itemId))
    {
        ItemMsgNotice(663);
        return true;
    }
    return false;
}

int ItemUse(CGameMode& mode, intptr_t a)
{
    if (ItemExchangeGuard())
        return 0;
    const SItemActionState& s = mode.m_items;
    if (mode.IsItemProcessWndOpen() || s.itemUsePending || s.dropPending || a == 0 || mode.m_tradingFlag)
        return 0;
    const ITEM_RECORD item = g_sessionMgr.GetInventoryItem(static_cast<int>(a));
    // A hidden, busy or sitting player uses nothing, a package box included.
    if (ItemUseRefusedByPlayer(mode, item, false))
        return 0;
    // A package box opens the choice of its sets; the choice is sent with message 325.
    if (const CChoicePackageMgr::Sets* sets = CChoicePackageMgr::GetSets(item.GetItemId()); sets && item.index != 0)
    {
        g_windowMgr.DeleteWindow(kChoicePackageWindow);
        if (UIWindow* w = g_windowMgr.MakeWindow(kChoicePackageWindow))
            w->SendMsg(nullptr, kChoicePackageTakeMsg, reinterpret_cast<intptr_t>(sets), item.GetItemId(), a);
        return 0;
    }
    mode.m_items.itemUsePending = 1;
    PacketWriter p(0x0439);
    p.U16(static_cast<uint32_t>(a)).U32(static_cast<uint32_t>(g_sessionMgr.m_accountId));
    SendFixedRequest(p);
    return 0;
}

int ItemUseEx(CGameMode& mode, intptr_t a, intptr_t b, intptr_t c)
{
    if (ItemExchangeGuard())
        return 0;
    const SItemActionState& s = mode.m_items;
    if (mode.IsItemProcessWndOpen() || s.itemUsePending || s.dropPending)
    {
        ItemMsgNotice(3972);
        return 0;
    }
    if (mode.m_tradingFlag)
    {
        ItemMsgNotice(2999);
        return 0;
    }
    const ITEM_RECORD item = g_sessionMgr.GetInventoryItem(static_cast<int>(a));
    if (ItemUseRefusedByPlayer(mode, item, true))
        return 0;
    mode.m_items.itemUsePending = 1;
    PacketWriter p(0x0BAF);
    p.U16(static_cast<uint32_t>(a)).U32(static_cast<uint32_t>(g_sessionMgr.m_accountId));
    p.U32(static_cast<uint32_t>(b)).U32(static_cast<uint32_t>(c));
    SendFixedRequest(p);
    g_windowMgr.DeleteWindow(357);
    return 0;
}

int ItemSwapAdd(CGameMode& mode, intptr_t a, intptr_t b)
{
    if (mode.IsItemProcessWndOpen() || RefuseSwapRequest(mode))
        return 0;
    const int index = static_cast<int>(a), location = static_cast<int>(b);
    // The item the request would add: the inventory's, or a worn one.
    ITEM_RECORD item = g_sessionMgr.GetInventoryItem(index);
    if (item.index == 0)
        item = g_sessionMgr.FindEquipByIndex(index, nullptr);
    if (!item.identified || item.damaged)
        return 0;
    const int type = item.typeCode;
    const bool ammunition = item.index != 0 && (type == 10 || type == 16 || type == 17 || type == 19);
    if (ammunition)
    {
        // The swap set keeps its ammunition as an inventory index.
        if (index == g_sessionMgr.m_swapAmmoIndex)
            return 0;
    }
    else
    {
        const CSessionMgr::EquipSlots slots = CSessionMgr::GetEquipSlots(location);
        const bool costume = CSessionMgr::IsCostumeLocation(location);
        for (int slot : {slots.s2, slots.s1, slots.s0})
        {
            if (slot < 0 || slot >= CSessionMgr::kEquipSlots)
                continue;
            const ITEM_RECORD held = costume ? g_sessionMgr.GetSwapCostumeItem(static_cast<unsigned>(slot))
                                             : g_sessionMgr.GetSwapEquipItem(static_cast<unsigned>(slot));
            if (held.index == index)
                return 0;
        }
    }
    return ItemSendStamped(mode, 0x0A97, index, location);
}

int ItemSwapRemove(CGameMode& mode, intptr_t a, intptr_t b)
{
    if (RefuseSwapRequest(mode))
        return 0;
    const unsigned slot = static_cast<unsigned>(a);
    const ITEM_RECORD r = b ? g_sessionMgr.GetSwapCostumeItem(slot) : g_sessionMgr.GetSwapEquipItem(slot);
    if (r.index == 0 || r.count < 1)
        return 0;
    PacketWriter p(0x0A99);
    p.U16(static_cast<uint32_t>(r.index));
    SendFixedRequest(p);
    return 0;
}

// The swap (304) and the request of 305 wait 10 seconds after the last swap.
bool ItemSwapCoolingDown()
{
    const uint32_t elapsed = ItemMsgNow() - g_itemSession.swapCooldownTime;
    if (elapsed >= kSwapCooldown)
        return false;
    char text[256];
    std::snprintf(text, sizeof text, "%u%s", 10u - elapsed / 1000u, MsgStr(3230));
    g_windowMgr.SendMsg(1, reinterpret_cast<intptr_t>(text), 0xC8FF00, 6, 0);
    return true;
}

} // namespace ItemMessages

bool RefuseSwapRequest(const CGameMode& mode)
{
    using namespace ItemMessages;
    int notice = 0;
    const CGameActor* player = ItemPlayer(mode);
    if (ItemWindowOpen(kExchangeWindow))
        notice = 3001;
    else if (mode.m_tradingFlag)
        notice = 2999;
    else if (ItemWindowOpen(45) || ItemWindowOpen(44) || ItemWindowOpen(41))
        notice = 3002;
    else if (player && player->shopState != 0)
        notice = 3000;
    else if (ItemWindowOpen(16) || ItemWindowOpen(17))
        notice = 3003;
    if (notice)
        ItemMsgNotice(notice);
    return notice != 0;
}

void InstallItemMessages(CGameMsgHandlers& h)
{
    using namespace ItemMessages;
    using M = CGameMode&;
    using A = intptr_t;
    // A message whose whole work is one request, and the same behind the item-process guard.
    const auto plain = [&h](int msg, auto fill) {
        h.SetHandler(msg, [fill](M, A a, A b, A c, A) {
            fill(a, b, c);
            return 0;
        });
    };
    const auto guarded = [&h](int msg, auto fill) {
        h.SetHandler(msg, [fill](M mode, A a, A b, A c, A) {
            if (!mode.IsItemProcessWndOpen())
                fill(a, b, c);
            return 0;
        });
    };

    h.SetHandler(16, [](M mode, A a, A b, A, A) { return ItemDropItem(mode, a, b); });
    h.SetHandler(17, [](M mode, A a, A b, A, A) { return ItemDropDragged(mode, a, b); });
    h.SetHandler(18, [](M mode, A, A, A, A) { return ItemCancelDrag(mode); });
    h.SetHandler(19, [](M mode, A a, A b, A, A) { return ItemEquip(mode, a, b); });
    h.SetHandler(20, [](M mode, A a, A b, A, A) { return ItemUnequip(mode, a, b); });
    h.SetHandler(21, [](M mode, A a, A, A, A) { return mode.SendMsg(16, mode.m_drag.itemNumber, a); });
    h.SetHandler(27, [](M mode, A a, A, A, A) { return ItemUse(mode, a); });
    h.SetHandler(325, [](M mode, A a, A b, A c, A) { return ItemUseEx(mode, a, b, c); });
    h.SetHandler(87, [](M mode, A a, A b, A, A) {
        if (mode.IsItemProcessWndOpen() || !ItemIntervalPassed(mode) || mode.m_tradingFlag)
            return 0;
        return ItemSendStamped(mode, 0x0998, a, b);
    });

    // Moves between inventory, storage and cart.
    // Each marks the entry it moves until the server's removal of it arrives.
    plain(55, [](A a, A b, A) { ItemSendMove(g_sessionMgr.m_inventory, ItemStorageId(0x0364, 0x09E1), a, b); });
    plain(56, [](A a, A b, A) { ItemSendMove(g_sessionMgr.m_storage, ItemStorageId(0x0365, 0x09E2), a, b); });
    plain(57, [](A, A, A) {
        SendIdRequest(ItemStorageId(0x0193, 0x09BE));
    });
    guarded(76, [](A a, A b, A) { ItemSendMove(g_sessionMgr.m_inventory, 0x0126, a, b); });
    guarded(77, [](A a, A b, A) { ItemSendMove(g_sessionMgr.m_cart, 0x0127, a, b); });
    guarded(78, [](A a, A b, A) { ItemSendMove(g_sessionMgr.m_storage, ItemStorageId(0x0128, 0x09E4), a, b); });
    guarded(79, [](A a, A b, A) { ItemSendMove(g_sessionMgr.m_cart, ItemStorageId(0x0129, 0x09E3), a, b); });

    // The small requests.
    plain(121, [](A a, A, A) {
        PacketWriter p(0x0178);
        SendFixedRequest(p.U16(static_cast<uint32_t>(a)));
    });
    h.SetHandler(123, [](M mode, A a, A, A, A) {
        mode.m_items.cardIndex = static_cast<int>(a);
        PacketWriter p(0x017A);
        SendFixedRequest(p.U16(static_cast<uint32_t>(a)));
        return 0;
    });
    plain(124, [](A a, A b, A) {
        PacketWriter p(0x017C);
        SendFixedRequest(p.U16(static_cast<uint32_t>(b)).U16(static_cast<uint32_t>(a)));
    });
    plain(130, [](A a, A b, A) {
        PacketWriter p(0x018E);
        p.U32(static_cast<uint32_t>(a));
        const auto* materials = reinterpret_cast<const ITEM_RECORD*>(b);
        for (int i = 0; i < 3; ++i)
            p.U32(a != 0 && materials ? static_cast<uint32_t>(materials[i].GetItemId()) : 0u);
        SendFixedRequest(p);
    });
    h.SetHandler(134, [](M mode, A a, A, A, A) {
        mode.ClearDragState();
        g_windowMgr.ShowWindow(kDropCountWindow, 0);
        mode.m_drag.sourceKind = 14;
        mode.m_drag.idText = a ? reinterpret_cast<const char*>(a) : "";
        const char* name = g_sessionMgr.GetItemResName(mode.m_drag.idText.c_str(), true);
        mode.m_drag.resourceName = name ? name : "";
        return 0;
    });
    plain(136, [](A a, A, A) {
        PacketWriter p(0x0362);
        SendFixedRequest(p.U32(static_cast<uint32_t>(a)));
    });
    plain(153, [](A a, A, A) {
        PacketWriter p(0x01AE);
        SendFixedRequest(p.U32(static_cast<uint32_t>(a)));
    });
    plain(154, [](A a, A b, A) {
        if (b != 0)
        {
            PacketWriter p(0x0980);
            SendFixedRequest(p.U32(static_cast<uint32_t>(b)).U8(static_cast<uint32_t>(a)));
            return;
        }
        PacketWriter p(0x01AF);
        SendFixedRequest(p.U16(static_cast<uint32_t>(a)));
    });
    guarded(195, [](A a, A b, A c) {
        g_itemSession.requestValue = static_cast<uint16_t>(c);
        PacketWriter p(0x0A04);
        SendFixedRequest(p.U16(static_cast<uint32_t>(a)).U16(static_cast<uint32_t>(b)));
    });
    plain(207, [](A a, A b, A) {
        PacketWriter p(0x025B);
        SendFixedRequest(p.U16(static_cast<uint32_t>(b)).U32(static_cast<uint32_t>(a)));
    });
    plain(256, [](A a, A b, A) {
        PacketWriter p(0x0443);
        SendFixedRequest(p.U32(static_cast<uint32_t>(b)).U16(static_cast<uint32_t>(a)));
    });
    guarded(294, [](A a, A b, A) {
        PacketWriter p(0x0A06);
        SendFixedRequest(p.U16(static_cast<uint32_t>(a)).U16(static_cast<uint32_t>(b)));
    });

    // The equipment-swap set.
    h.SetHandler(302, [](M mode, A a, A b, A, A) { return ItemSwapAdd(mode, a, b); });
    h.SetHandler(303, [](M mode, A a, A b, A, A) { return ItemSwapRemove(mode, a, b); });
    plain(304, [](A, A, A) {
        if (ItemSwapCoolingDown())
            return;
        g_itemSession.swapCooldownTime = ItemMsgNow();
        SendIdRequest(0x0A9C);
    });
    plain(305, [](A a, A, A) {
        if (ItemSwapCoolingDown())
            return;
        // The value after the record's type: its inventory index.
        const auto* record = reinterpret_cast<const ITEM_RECORD*>(a);
        PacketWriter p(0x0ACE);
        SendFixedRequest(p.U16(record ? static_cast<uint32_t>(record->index) : 0u));
    });
}
