// What the map server says about buying stores (the one the player opens to buy from
// others and those of other players), the deal list the player picks from the inventory
// and the newer barter list.
#include "game/handlers/BuyingStorePackets.h"

#include "app/CSoundMgr.h"
#include "app/net/PacketReader.h"
#include "foundation/data/ITEM_RECORD.h"
#include "foundation/text/MsgFormat.h"
#include "foundation/text/MsgStringTable.h"
#include "game/mode/CGameMode.h"
#include "game/mode/ItemSessionValues.h"
#include "game/mode/ItemWindowHooks.h"
#include "game/mode/ShopSessionValues.h"
#include "game/packets/CPacketDispatch.h"
#include "game/replay/CReplayStream.h"
#include "session/CSessionMgr.h"
#include "ui/UIWindow.h"
#include "ui/UIWindowMgr.h"

#include <algorithm>
#include <string>

namespace BuyingStorePackets
{

constexpr int kInventoryWindow = 8;
constexpr int kStoreMakeWindow = 174;
constexpr int kStoreMakeMirrorWindow = 175;
constexpr int kOwnStoreWindow = 176;
constexpr int kStoreWindow = 177;
constexpr int kStoreSaleWindow = 178;
constexpr int kStoreMirrorWindow = 179;
constexpr int kStoreLogWindow = 258;
constexpr int kDealShopWindow = 160;
constexpr int kDealSellWindow = 161;
constexpr uint32_t kStoreRed = 0x0000FF;

void StoreWindowMsg(UIWindow* w, int msg, intptr_t a = 0, intptr_t b = 0, intptr_t c = 0)
{
    if (w)
        w->SendMsg(nullptr, msg, a, b, c, 0);
}

void StoreFailure(const std::string& text, uint32_t colour = kStoreRed)
{
    g_windowMgr.SendMsg(3, 0, 0, 0, 0);
    g_windowMgr.SendMsg(1, reinterpret_cast<intptr_t>(text.c_str()), static_cast<intptr_t>(colour), 0, 0);
}

// The coin sound of a sale, while the own shop's sound option is on.
void StorePlaySale()
{
    if (g_soundMgr && g_itemSession.saleSound)
        g_soundMgr->PlayWave("effect\\ef_steal.wav", 0.0f, 0.0f, 0.0f, 250, 40, 1.0f);
}

size_t StoreRecordCount(const PacketReader& p, size_t head, size_t size)
{
    return p.Size() > head ? (p.Size() - head) / size : 0;
}

// 0x0813: the player's buying store is open with the items it buys.
void StoreOpened(CGameMode& mode, const PacketReader& p)
{
    // The set-up window prints the buy list before it goes.
    UIWindow* make = g_windowMgr.GetWindow(kStoreMakeWindow);
    if (make && !g_replayPlaying && g_itemWindowHooks.printShopList)
        g_itemWindowHooks.printShopList(make);
    g_sessionMgr.m_shopMakeItems.clear();
    g_windowMgr.DeleteWindow(kStoreMakeWindow);
    g_windowMgr.DeleteWindow(kStoreMakeMirrorWindow);
    g_sessionMgr.m_myShopItems.clear();
    const size_t n = StoreRecordCount(p, 12, 11);
    for (size_t i = 0; i < n; ++i)
    {
        const size_t at = 12 + i * 11;
        ITEM_RECORD r;
        r.typeCode = static_cast<int>(p.U8(at + 6));
        r.count = p.I16(at + 4);
        r.SetItemId(static_cast<int>(p.U32(at + 7)));
        r.identified = true;
        r.index = static_cast<int>(i + 1);
        r.basePrice = r.price = p.I32(at);
        g_sessionMgr.AddMyShopItem(r);
    }
    UIWindow* w = g_windowMgr.MakeWindow(kOwnStoreWindow);
    StoreWindowMsg(w, 23);
    StoreWindowMsg(w, 119, static_cast<intptr_t>(p.U32(8)));
    mode.m_vendingFlag = 1;
}

void StoreAbandonSetup()
{
    g_sessionMgr.m_shopMakeItems.clear();
    g_windowMgr.DeleteWindow(kStoreMakeWindow);
    g_windowMgr.DeleteWindow(kStoreMakeMirrorWindow);
}

// 0x0812: the buying store could not open. Result 2 tells how much weight is missing.
void StoreOpenFailed(int result, int value)
{
    switch (result)
    {
    case 1:
        StoreFailure(MsgStr(1741));
        StoreAbandonSetup();
        break;
    case 2:
    {
        const float missing = static_cast<float>(value / 10) + static_cast<float>(g_sessionMgr.m_weight) -
                              static_cast<float>(g_sessionMgr.m_maxWeight) * 0.9f;
        // Weight the player is over by; a store whose goods would fit misses none.
        const int over = std::max(0, static_cast<int>(missing));
        const std::string text = FormatMsgText(MsgStr(1742), {std::to_string(over)});
        g_windowMgr.ErrorMsg(text.c_str());
        break;
    }
    case 9: StoreFailure(MsgStr(1797)); break;
    case 10:
        StoreFailure(MsgStr(3229));
        StoreAbandonSetup();
        break;
    default: break;
    }
}

// 0x081A: the player's buying store closed.
void StoreClosed(CGameMode& mode, int result)
{
    if (result == 3 || result == 4)
        StoreFailure(MsgStr(result == 3 ? 1743 : 1744));
    mode.SendMsg(40);
    g_windowMgr.DeleteWindow(kOwnStoreWindow);
}

// 0x0824: selling into another player's buying store failed.
void StoreSaleFailed(int result, uint32_t itemId)
{
    if (result == 5)
        StoreFailure(MsgStr(57));
    else if (result == 6)
        StoreFailure(FormatMsgText(MsgStr(1747), {CSessionMgr::GetItemDisplayName(
                                                     g_sessionMgr.FindInventoryItemById(static_cast<int>(itemId), false))}));
    else if (result == 7)
        StoreFailure(MsgStr(1745));
    for (int id : {kStoreWindow, kStoreSaleWindow, kStoreMirrorWindow})
        g_windowMgr.DeleteWindow(id);
}

// 0x081C: an item of the player's inventory was sold into a buying store.
void StoreItemSold(int index, int amount, int price)
{
    const ITEM_RECORD sold = g_sessionMgr.GetInventoryItem(index);
    const int64_t total = static_cast<int64_t>(amount) * price;
    StoreFailure(FormatMsgText(MsgStr(1746), {CSessionMgr::GetItemDisplayName(sold), std::to_string(amount),
                                              std::to_string(total)}),
                 0xFFFF64);
    g_sessionMgr.RemoveInventoryItem(index, amount);
}

// 0x0818: another player's buying store and what it buys.
void StoreList(const PacketReader& p)
{
    g_sessionMgr.m_merchantShopItems.clear();
    g_sessionMgr.m_shopPurchaseList.clear();
    const size_t n = StoreRecordCount(p, 16, 11);
    for (size_t i = 0; i < n; ++i)
    {
        const size_t at = 16 + i * 11;
        ITEM_RECORD r;
        r.typeCode = static_cast<int>(p.U8(at + 6));
        r.index = static_cast<int>(i + 1);
        r.count = static_cast<int>(p.U16(at + 4));
        r.basePrice = r.price = p.I32(at);
        r.identified = true;
        r.SetItemId(static_cast<int>(p.U32(at + 7)));
        g_sessionMgr.AddMerchantShopItem(r);
    }
    const auto a = static_cast<intptr_t>(p.U32(4)), b = static_cast<intptr_t>(p.U32(8)),
               c = static_cast<intptr_t>(p.U32(12));
    UIWindow* store = g_windowMgr.MakeWindow(kStoreWindow);
    StoreWindowMsg(store, 23);
    StoreWindowMsg(store, 28, a);
    StoreWindowMsg(store, 119, c);
    UIWindow* sale = g_windowMgr.MakeWindow(kStoreSaleWindow);
    StoreWindowMsg(sale, 23);
    StoreWindowMsg(sale, 28, a, b);
    UIWindow* mirror = g_windowMgr.GetWindow(kStoreMirrorWindow);
    if (mirror)
        g_sessionMgr.BuildShopMirrorList();
    else
        mirror = g_windowMgr.MakeWindow(kStoreMirrorWindow);
    StoreWindowMsg(mirror, 23);
    g_shopSession.merchantListFlag = 1;
}

// 0x07E3: a deal list of the inventory's items of one kind (1: ids 994..997, 2: ids
// 990..993, other kinds every item).
void StoreDealList(uint32_t kind)
{
    g_sessionMgr.ClearNpcShopLists();
    for (int i = 0; i < g_sessionMgr.GetInventoryCount(); ++i)
    {
        const ITEM_RECORD held = g_sessionMgr.GetInventoryItemAt(i);
        // An item the session holds back (the reserved set) is not offered.
        if (held.index == 0 || g_sessionMgr.IsInReservedSet(held.index))
            continue;
        const int id = held.GetItemId();
        if ((kind == 1 && (id < 994 || id > 997)) || (kind == 2 && (id < 990 || id > 993)))
            continue;
        CSessionMgr::ShopEntry row;
        row.index = held.index;
        row.idText = held.itemIdText.substr(0, 32);
        row.type = held.typeCode;
        row.identified = held.identified ? 1 : 0;
        const size_t before = g_sessionMgr.m_npcShopItems.size();
        g_sessionMgr.AddNpcShopSellEntry(row, true);
        if (g_sessionMgr.m_npcShopItems.size() > before)
        {
            g_sessionMgr.m_npcShopItems.back().count = 1;
            g_sessionMgr.m_npcShopItems.back().bindOnEquipType = ITEM_RECORD::kBound;
        }
    }
    UIWindow* shop = g_windowMgr.MakeWindow(kDealShopWindow);
    StoreWindowMsg(shop, 36, 1);
    StoreWindowMsg(shop, 23);
    StoreWindowMsg(g_windowMgr.MakeWindow(kDealSellWindow), 23, static_cast<intptr_t>(kind));
}

} // namespace BuyingStorePackets

void BuyingStoreItemBought(uint32_t time, uint32_t itemId, int amount, int price, int value, uint32_t sellerId)
{
    using namespace BuyingStorePackets;
    ITEM_RECORD bought = g_sessionMgr.GetMyShopItemById(static_cast<int>(itemId));
    // An item the store does not buy has no entry to log or take from.
    if (bought.GetItemId() == 0)
        return;
    bought.SetItemId(static_cast<int>(itemId));
    bought.count = amount;
    bought.price = price;
    StoreWindowMsg(g_windowMgr.MakeWindow(kStoreLogWindow), 23, reinterpret_cast<intptr_t>(&bought),
                   static_cast<intptr_t>(sellerId), static_cast<intptr_t>(time));
    g_sessionMgr.RemoveMyShopItemById(bought);
    StoreWindowMsg(g_windowMgr.GetWindow(kInventoryWindow), 23);
    UIWindow* own = g_windowMgr.GetWindow(kOwnStoreWindow);
    if (!own)
        return;
    StoreWindowMsg(own, 119, value);
    StoreWindowMsg(own, 23);
    StorePlaySale();
    if (g_sessionMgr.m_myShopItems.empty())
        StoreWindowMsg(own, 6, 196);
}

void InstallBuyingStorePackets(CPacketDispatch& d)
{
    using namespace BuyingStorePackets;
    using P = const PacketReader&;
    d.SetHandler(0x0813, [](CGameMode& m, P p) { StoreOpened(m, p); });
    d.SetHandler(0x0812, [](CGameMode&, P p) { StoreOpenFailed(static_cast<int>(p.U16(2)), p.I32(4)); });
    d.SetHandler(0x081A, [](CGameMode& m, P p) { StoreClosed(m, static_cast<int>(p.U16(2))); });
    d.SetHandler(0x0824, [](CGameMode&, P p) { StoreSaleFailed(static_cast<int>(p.U16(2)), p.U32(4)); });
    d.SetHandler(0x081C, [](CGameMode&, P p) { StoreItemSold(static_cast<int>(p.U16(2)), p.I16(4), p.I32(6)); });
    d.SetHandler(0x0818, [](CGameMode&, P p) { StoreList(p); });
    d.SetHandler(0x07E3, [](CGameMode&, P p) { StoreDealList(p.U32(2)); });
    d.SetHandler(0x09E6, [](CGameMode&, P p) {
        BuyingStoreItemBought(p.U32(20), p.U32(2), p.I16(6), p.I32(8), p.I32(12), p.U32(16));
    });
}
