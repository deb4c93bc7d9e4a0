// What the map server says about NPC talks, NPC shops and markets, the cash shop, the
// barter market and the answer to opening the player's own shop. The lists go to the
// session (or the barter manager); the windows read them when made and told to refresh.
#include "game/handlers/NpcShopPackets.h"

#include "app/net/PacketReader.h"
#include "data/barter/CBarterMarketItemMgr.h"
#include "data/item/ItemTables.h"
#include "foundation/data/ITEM_RECORD.h"
#include "foundation/text/ClientText.h"
#include "foundation/text/MsgStringTable.h"
#include "game/messages/GameMsgRequests.h"
#include "game/mode/CGameMode.h"
#include "game/mode/ItemSessionValues.h"
#include "game/mode/ItemWindowHooks.h"
#include "game/mode/ShopSessionValues.h"
#include "game/packets/CPacketDispatch.h"
#include "game/packets/GamePacketHelpers.h"
#include "session/CSessionMgr.h"
#include "ui/UIWindow.h"
#include "ui/UIWindowMgr.h"

#include <algorithm>
#include <string>
#include <vector>

namespace NpcShopPackets
{

constexpr int kSayWindow = 16;
constexpr int kChooseWindow = 17;
constexpr int kNewDialogWindow = 351;
constexpr int kShopWindow = 22;
constexpr int kPurchaseWindow = 23;
constexpr int kSellWindow = 24;
constexpr int kParaShopWindow = 254;
constexpr int kParaPurchaseWindow = 255;
constexpr int kParaResultWindow = 256;
constexpr int kBarterWindow = 334;
constexpr int kBarterPurchaseWindow = 335;
constexpr int kShopMakeWindow = 41;
constexpr int kOwnShopWindow = 45;
constexpr int kCashShopWindow = 318;
constexpr int kOldCashShopWindow = 184;
constexpr int kCashCallWindow = 190;
// The NPC menu's buffer holds this many bytes and a terminator.
constexpr size_t kNpcMenuBytes = 2047;
constexpr uint32_t kNpcRed = 0x0000FF;
constexpr uint32_t kNpcYellow = 0xFFFF00;

void NpcWindowMsg(UIWindow* w, int msg, intptr_t a = 0, intptr_t b = 0)
{
    if (w)
        w->SendMsg(nullptr, msg, a, b, 0, 0);
}

void NpcOpenWindow(int id, intptr_t a = 0, intptr_t b = 0)
{
    UIWindow* w = g_windowMgr.MakeWindow(id);
    NpcWindowMsg(w, 36, a, b);
    NpcWindowMsg(w, 23);
}

void NpcCloseWindows(std::initializer_list<int> ids)
{
    for (int id : ids)
        g_windowMgr.DeleteWindow(id);
}

// A result line: the chat window comes up and shows the text.
void NpcResultLine(const std::string& text, uint32_t colour)
{
    g_windowMgr.SendMsg(3, 0, 0, 0, 0);
    g_windowMgr.SendMsg(1, reinterpret_cast<intptr_t>(text.c_str()), static_cast<intptr_t>(colour), 0, 0);
}

struct NpcResultText
{
    int result;
    int msgId;
    uint32_t colour;
};

// The line of a result from its table; false for a result the table does not list.
bool NpcShowResult(const NpcResultText* table, size_t n, int result)
{
    for (size_t i = 0; i < n; ++i)
        if (table[i].result == result)
        {
            NpcResultLine(MsgStr(table[i].msgId), table[i].colour);
            return true;
        }
    return false;
}

// Whole records of a list from its first record to the packet's end.
size_t NpcRecordCount(const PacketReader& p, size_t head, size_t size)
{
    return p.Size() > head ? (p.Size() - head) / size : 0;
}

CSessionMgr::ShopEntry NpcShopEntry(uint32_t itemId, int price, int secondPrice, int type)
{
    CSessionMgr::ShopEntry e;
    e.index = -1;
    e.basePrice = price;
    e.price = secondPrice;
    e.type = type;
    e.identified = 1;
    e.idText = std::to_string(itemId);
    return e;
}

// 0x00B6: the NPC ends the talk.
void NpcCloseTalk(CGameMode& mode, uint32_t npcId)
{
    if (UIWindow* w = g_windowMgr.GetWindow(kNewDialogWindow))
    {
        NpcWindowMsg(w, 63);
        return;
    }
    if (UIWindow* w = g_windowMgr.GetWindow(kSayWindow))
    {
        NpcWindowMsg(w, 32);
        NpcWindowMsg(w, 63);
        return;
    }
    mode.m_npcDialogActive = 0;
    mode.m_npcDialogId = npcId;
    NpcCloseWindows({kSayWindow, kChooseWindow, 226});
}

// 0x00B7: the NPC offers a menu.
void NpcMenu(CGameMode& mode, const PacketReader& p)
{
    mode.m_npcDialogActive = 1;
    const size_t length = std::min<size_t>(p.U16(2), p.Size());
    const std::string text = length > 8 ? std::string(reinterpret_cast<const char*>(p.Data()) + 8, length - 8) : "";
    const std::vector<std::string> items = NpcMenuItems(text.substr(0, text.find('\0')));
    g_windowMgr.DeleteWindow(kChooseWindow);
    UIWindow* w = g_windowMgr.MakeWindow(kChooseWindow);
    for (const std::string& item : items)
        NpcWindowMsg(w, 27, reinterpret_cast<intptr_t>(item.c_str()));
    NpcWindowMsg(w, 28, static_cast<intptr_t>(p.U32(4)));
    NpcWindowMsg(g_windowMgr.GetWindow(kSayWindow), 32);
}

// 0x00C6 (13-byte records) and 0x0B77 (19-byte records with two more values): the items
// an NPC shop sells.
void NpcShopList(const PacketReader& p, bool newer)
{
    g_sessionMgr.ClearNpcShopLists();
    const size_t size = newer ? 19 : 13;
    const size_t n = NpcRecordCount(p, 4, size);
    for (size_t i = 0; i < n; ++i)
    {
        const size_t at = 4 + i * size;
        CSessionMgr::ShopEntry e;
        if (newer)
        {
            e = NpcShopEntry(p.U32(at), p.I32(at + 4), p.I32(at + 8), static_cast<int>(p.U8(at + 12)));
            e.a = static_cast<int>(p.U16(at + 13));
            e.b = p.I32(at + 15);
        }
        else
        {
            e = NpcShopEntry(p.U32(at + 9), p.I32(at), p.I32(at + 4), static_cast<int>(p.U8(at + 8)));
        }
        g_sessionMgr.AddNpcShopSellEntry(e, false);
    }
    NpcOpenWindow(kShopWindow);
    NpcOpenWindow(kPurchaseWindow);
}

// 0x00C7: the player's items an NPC buys, by inventory index.
void NpcSellList(const PacketReader& p)
{
    g_sessionMgr.ClearNpcShopLists();
    const size_t n = NpcRecordCount(p, 4, 10);
    for (size_t i = 0; i < n; ++i)
    {
        const size_t at = 4 + i * 10;
        const ITEM_RECORD held = g_sessionMgr.GetInventoryItem(p.I16(at));
        // While the inventory's sell lock is on, its personal tab's items stay unoffered.
        if (held.GetItemId() == 0 || (g_itemSession.sellLock != 0 && held.tabFlag != 0))
            continue;
        CSessionMgr::ShopEntry e = NpcShopEntry(0, p.I32(at + 2), p.I32(at + 6), held.typeCode);
        e.index = p.I16(at);
        e.idText = held.itemIdText;
        e.identified = held.identified ? 1 : 0;
        g_sessionMgr.AddNpcShopSellEntry(e, true);
    }
    UIWindow* shop = g_windowMgr.MakeWindow(kShopWindow);
    NpcWindowMsg(shop, 36, 1, 0);
    NpcWindowMsg(shop, 23);
    NpcWindowMsg(g_windowMgr.MakeWindow(kSellWindow), 23);
}

// 0x00CB and 0x00CA: the answer to a purchase from (or sale to) an NPC shop.
void NpcDealResult(int result)
{
    static const NpcResultText kOld[] = {{0, 54, kNpcYellow}, {1, 57, kNpcRed}};
    NpcShowResult(kOld, std::size(kOld), result);
    g_sessionMgr.ClearNpcShopLists();
    NpcCloseWindows({kShopWindow, kPurchaseWindow, kSellWindow});
}

void NpcBuyResult(int result)
{
    static const NpcResultText kBuy[] = {
        {0, 54, kNpcYellow}, {1, 55, kNpcRed},    {2, 56, kNpcRed},    {3, 221, kNpcRed},   {9, 1940, kNpcRed},
        {10, 2917, kNpcYellow}, {11, 3554, kNpcRed}, {12, 3555, kNpcYellow}, {13, 3557, kNpcRed}, {14, 3556, kNpcRed}};
    NpcShowResult(kBuy, std::size(kBuy), result);
    NpcCloseWindows({kShopWindow, kPurchaseWindow});
}

// 0x09D5 (15-byte records) and 0x0B7A (19-byte records): a market whose goods have a
// stock and a weight.
void NpcMarketList(const PacketReader& p, bool newer)
{
    g_sessionMgr.ClearNpcShopLists();
    const size_t size = newer ? 19 : 15;
    const size_t n = NpcRecordCount(p, 4, size);
    for (size_t i = 0; i < n; ++i)
    {
        const size_t at = 4 + i * size;
        const int price = p.I32(at + 5);
        CSessionMgr::ShopEntry e = NpcShopEntry(p.U32(at), price, price, static_cast<int>(p.U8(at + 4)));
        if (newer)
        {
            // The newer market entries carry their last value and the item's card slots.
            e.a = p.I32(at + 15);
            e.b = GetItemDesc(static_cast<int>(p.U32(at)))->slotCount;
        }
        g_sessionMgr.AddNpcShopEntry(e, p.I32(at + 9), static_cast<uint16_t>(p.U16(at + 13) / 10));
    }
    NpcOpenWindow(kParaShopWindow);
    NpcOpenWindow(kParaPurchaseWindow);
}

// 0x0B4E: the answer to a market purchase, with the items bought.
void NpcMarketResult(CGameMode& mode, const PacketReader& p)
{
    static const NpcResultText kMarket[] = {{0, 54, kNpcYellow}, {1, 55, kNpcRed},  {2, 56, kNpcRed},
                                            {3, 221, kNpcRed},   {9, 1940, kNpcRed}, {-1, 3043, kNpcRed}};
    NpcShowResult(kMarket, std::size(kMarket), p.I16(4));
    const size_t n = NpcRecordCount(p, 6, 10);
    if (n == 0)
    {
        mode.SendMsg(292);
        return;
    }
    UIWindow* w = g_windowMgr.MakeWindow(kParaResultWindow);
    for (size_t i = 0; i < n; ++i)
    {
        const size_t at = 6 + i * 10;
        // Goods bought from a market are known: they are listed by their identified names,
        // as the market listed them and as the keyed result lists them.
        ITEM_RECORD r;
        r.index = -1;
        r.identified = true;
        r.SetItemId(static_cast<int>(p.U32(at)));
        r.count = static_cast<int>(p.U16(at + 4));
        r.basePrice = r.price = p.I32(at + 6);
        if (w && g_itemWindowHooks.addParaResultItem)
            g_itemWindowHooks.addParaResultItem(w, r, r.price);
    }
    NpcWindowMsg(w, 36, n >= 3 ? static_cast<intptr_t>((n - 2) * 32 + 120) : 120);
    NpcWindowMsg(w, 23);
}

// 0x08CA: the cash shop's items of one list kind, kinds 0 to 10 kept.
void NpcCashShopKind(const PacketReader& p)
{
    const int kind = p.I16(6);
    const size_t n = std::min(static_cast<size_t>(std::max(0, static_cast<int>(p.I16(4)))), NpcRecordCount(p, 8, 8));
    for (size_t i = 0; i < n; ++i)
    {
        const size_t at = 8 + i * 8;
        ITEM_RECORD r;
        r.typeCode = 4;
        r.index = -1;
        r.basePrice = r.price = p.I32(at + 4);
        r.identified = true;
        r.refineLevel = 0;
        r.extraValue = static_cast<uint16_t>(kind == 8 ? 0xFFFF : kind);
        r.SetItemId(static_cast<int>(p.U32(at)));
        r.name = CSessionMgr::GetItemDisplayName(r);
        if (kind >= 0 && kind < CSessionMgr::kCashShopTabs)
            g_sessionMgr.m_cashShopTabs[static_cast<size_t>(kind)].push_back(r);
    }
    // A server that lists cash-shop goods has a cash shop: its call button is made, shown
    // as the player's "/cashshop" switch says.
    if (!g_windowMgr.GetWindow(kCashCallWindow))
        g_windowMgr.MakeWindow(kCashCallWindow);
}

// 0x0287: the cash shop's items as an NPC shop list, with the point balances.
void NpcCashShopList(CGameMode& mode, const PacketReader& p)
{
    if (g_windowMgr.GetWindow(kOldCashShopWindow) || g_windowMgr.GetWindow(kCashShopWindow))
        return;
    g_sessionMgr.ClearNpcShopLists();
    if (g_shopSession.isPortalAccount == 1)
    {
        // Players who come in through a partner portal may no longer buy paid items.
        NpcResultLine(ClientText::Get(ClientText::PortalPaidItems), kNpcRed);
        return;
    }
    const size_t n = NpcRecordCount(p, 12, 13);
    for (size_t i = 0; i < n; ++i)
    {
        const size_t at = 12 + i * 13;
        g_sessionMgr.AddNpcShopSellEntry(
            NpcShopEntry(p.U32(at + 9), p.I32(at), p.I32(at + 4), static_cast<int>(p.U8(at + 8))), false);
    }
    g_shopSession.cashPoints = p.U32(4);
    g_shopSession.freePoints = p.U32(8);
    mode.m_npcDialogActive = 1;
    NpcOpenWindow(kShopWindow, 0, 1);
    NpcOpenWindow(kPurchaseWindow, 1, 0);
}

// 0x0289: the answer to a cash shop purchase.
void NpcCashShopResult(const PacketReader& p)
{
    const int result = static_cast<int>(p.U16(10));
    if (result == 0 || result == 8)
    {
        g_shopSession.cashPoints = p.U32(2);
        g_shopSession.freePoints = p.U32(6);
        NpcWindowMsg(g_windowMgr.GetWindow(kCashShopWindow), 23);
    }
    static const NpcResultText kCash[] = {{0, 54, kNpcYellow}, {1, 1227, kNpcRed}, {2, 1228, kNpcRed},
                                          {3, 56, kNpcRed},    {4, 1229, kNpcRed}, {5, 1230, kNpcRed},
                                          {6, 1254, kNpcRed},  {7, 1813, kNpcRed}, {8, 1814, kNpcRed},
                                          {9, 1572, kNpcRed}};
    NpcShowResult(kCash, std::size(kCash), result);
}

// 0x0B0E (25-byte records) and 0x0B78 (31-byte records, with the view number and the
// equip location): the barter market's offers, each with its stock (-1: no limit), the
// item it is paid with and how many of it one piece costs.
void NpcBarterList(const PacketReader& p, bool newer)
{
    g_barterMarketItemMgr.Clear();
    const size_t size = newer ? 31 : 25;
    const size_t n = NpcRecordCount(p, 4, size);
    for (size_t i = 0; i < n; ++i)
    {
        const size_t at = 4 + i * size;
        BarterMarketItem item;
        item.itemIdText = std::to_string(p.U32(at));
        item.typeCode = static_cast<int>(p.U8(at + 4));
        item.count = p.I32(at + 5);
        item.noLimit = item.count == -1;
        item.payItemId = p.I32(at + 9);
        item.payAmount = p.I32(at + 13);
        item.weight = p.I32(at + 17) / 10;
        item.index = p.I32(at + 21);
        if (newer)
        {
            item.viewId = static_cast<int>(p.U16(at + 25));
            item.locationBits = p.I32(at + 27);
        }
        g_barterMarketItemMgr.AddItem(item);
    }
    NpcWindowMsg(g_windowMgr.MakeWindow(kBarterWindow), 23);
    NpcWindowMsg(g_windowMgr.MakeWindow(kBarterPurchaseWindow), 23);
}

// 0x0A28: the answer to opening the player's own shop.
void NpcOwnShopResult(CGameMode& mode, int result)
{
    if (result == 0)
    {
        NpcWindowMsg(g_windowMgr.MakeWindow(kOwnShopWindow), 23);
        // The set-up window prints its sale list; without one only the heading shows.
        UIWindow* make = g_windowMgr.GetWindow(kShopMakeWindow);
        if (!make || !g_itemWindowHooks.printShopList || !g_itemWindowHooks.printShopList(make))
            WriteChatLine("======================  SALE LIST  ======================", 0x96FFFF, 0);
        g_windowMgr.DeleteWindow(kShopMakeWindow);
        mode.m_npcDialogActive = 1;
        return;
    }
    if (result != 1 && result != 3)
        return;
    mode.SendMsg(40);
    NpcCloseWindows({43, 44});
    g_sessionMgr.ClearMerchantShopView();
    g_sessionMgr.m_myShopItems.clear();
    if (result == 1)
        g_windowMgr.ErrorMsg(MsgStr(2639));
    g_windowMgr.DeleteWindow(kShopMakeWindow);
    if (result == 3)
        NpcResultLine(MsgStr(3229), kNpcRed);
}

} // namespace NpcShopPackets

std::vector<std::string> NpcMenuItems(const std::string& text)
{
    const std::string menu = CutTextAtChar(text, NpcShopPackets::kNpcMenuBytes);
    std::vector<std::string> items;
    size_t from = 0;
    while (from < menu.size())
    {
        const size_t colon = menu.find(':', from);
        const size_t end = colon == std::string::npos ? menu.size() : colon;
        // Colons in a row, or at either end, make no item: such pieces get no number.
        if (end > from)
            items.push_back(menu.substr(from, end - from));
        from = end + 1;
    }
    return items;
}

void InstallNpcShopPackets(CPacketDispatch& d)
{
    using namespace NpcShopPackets;
    using P = const PacketReader&;
    d.SetHandler(0x00B6, [](CGameMode& m, P p) { NpcCloseTalk(m, p.U32(2)); });
    d.SetHandler(0x00B7, [](CGameMode& m, P p) { NpcMenu(m, p); });
    d.SetHandler(0x00C6, [](CGameMode&, P p) { NpcShopList(p, false); });
    d.SetHandler(0x0B77, [](CGameMode&, P p) { NpcShopList(p, true); });
    d.SetHandler(0x00C7, [](CGameMode&, P p) { NpcSellList(p); });
    d.SetHandler(0x00CB, [](CGameMode&, P p) { NpcDealResult(static_cast<int>(p.U8(2))); });
    d.SetHandler(0x00CA, [](CGameMode&, P p) { NpcBuyResult(static_cast<int>(p.U8(2))); });
    d.SetHandler(0x09D5, [](CGameMode&, P p) { NpcMarketList(p, false); });
    d.SetHandler(0x0B7A, [](CGameMode&, P p) { NpcMarketList(p, true); });
    d.SetHandler(0x0B4E, [](CGameMode& m, P p) { NpcMarketResult(m, p); });
    d.SetHandler(0x08CA, [](CGameMode&, P p) { NpcCashShopKind(p); });
    d.SetHandler(0x0287, [](CGameMode& m, P p) { NpcCashShopList(m, p); });
    d.SetHandler(0x0289, [](CGameMode&, P p) { NpcCashShopResult(p); });
    d.SetHandler(0x0B0E, [](CGameMode&, P p) { NpcBarterList(p, false); });
    d.SetHandler(0x0B78, [](CGameMode&, P p) { NpcBarterList(p, true); });
    d.SetHandler(0x0A28, [](CGameMode& m, P p) { NpcOwnShopResult(m, static_cast<int>(p.U8(2))); });
}
