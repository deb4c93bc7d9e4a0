// The cash shop packets (its opening at the server's word, balances, purchase results and
// the list of tab 9), the random boxes, the styling shop and the attendance check.
#include "app/net/PacketReader.h"
#include "foundation/data/ITEM_RECORD.h"
#include "foundation/text/MsgStringTable.h"
#include "game/handlers/ContentPackets.h"
#include "game/mode/CGameMode.h"
#include "game/mode/ItemWindowHooks.h"
#include "game/mode/ShopSessionValues.h"
#include "game/packets/CPacketDispatch.h"
#include "game/packets/GamePacketHelpers.h"
#include "session/CSessionMgr.h"
#include "ui/UIWindow.h"
#include "ui/UIWindowId.h"
#include "ui/UIWindowMgr.h"

#include <algorithm>
#include <string>

namespace CashShopPackets
{

constexpr int kListTab = 9;
constexpr size_t kListRecordsAt = 6;
constexpr size_t kListRecordSize = 24;
constexpr uint16_t kCashShopClosed = 0x0844;
constexpr uint32_t kRedChat = 0x000000FF;
constexpr const char* kMessageTitle = nullptr; // the window manager's own "메시지" title

void Box(const char* text, const char* title = kMessageTitle)
{
    g_windowMgr.ErrorMsg(text, 0, 1, 0, 0, title, 280, 120);
}

// A box window shows that it waits no more: the player may act again.
void EndWaiting(int windowId)
{
    UIWindow* w = g_windowMgr.GetWindow(windowId);
    if (!w)
        return;
    if (g_itemWindowHooks.endRandomBoxWait)
        g_itemWindowHooks.endRandomBoxWait(w);
    w->Invalidate();
}

void DeleteOpen(int windowId)
{
    if (g_windowMgr.GetWindow(windowId))
        g_windowMgr.DeleteWindow(windowId);
}

// The session keeps the balances it last heard, for the older catalogue opened on the
// client's own.
void KeepBalances(int first, int second)
{
    g_shopSession.cashPoints = static_cast<uint32_t>(first);
    g_shopSession.freePoints = static_cast<uint32_t>(second);
}

// The open cash shop hears of new balances: the newer shop, or the older catalogue,
// which takes them with the same message.
void SendBalances(int msg, int first, int second)
{
    KeepBalances(first, second);
    if (UIWindow* w = g_windowMgr.GetWindow(WID_CASH_SHOP))
        w->SendMsg(nullptr, msg, first, second);
    else if (UIWindow* older = g_windowMgr.GetWindow(WID_N_CASH))
        older->SendMsg(nullptr, msg, first, second);
}

} // namespace CashShopPackets

namespace cashshop_packets
{

void RecvCashShopList2(const PacketReader& p)
{
    using namespace CashShopPackets;
    if (p.U16(4) != 0)
        return;
    g_sessionMgr.ClearCashShopList(kListTab);
    CSessionMgr::ItemList& list = g_sessionMgr.m_cashShopTabs[kListTab];
    const size_t length = std::min<size_t>(p.U16(2), p.Size());
    for (size_t at = kListRecordsAt; at + kListRecordSize <= length; at += kListRecordSize)
    {
        ITEM_RECORD item;
        item.index = -1;
        item.SetItemId(static_cast<int>(p.U32(at)));
        item.identified = true;
        item.bindOnEquipType = 8;
        // Entries of this list are bought under category 8.
        item.extraValue = 8;
        item.count = p.I32(at + 4);
        item.price = p.I32(at + 12);
        // The shop window's three values: the list price field and the two extra values.
        item.basePrice = p.I32(at + 8);
        item.extraA = p.I32(at + 16);
        item.extraB = p.I32(at + 20);
        item.name = CSessionMgr::GetItemDisplayName(item);
        list.push_back(item);
    }
    if (UIWindow* w = g_windowMgr.GetWindow(WID_CASH_SHOP))
        w->SendMsg(nullptr, 23);
}

void RecvRandomBoxOpen(int value)
{
    using namespace CashShopPackets;
    if (value != 0)
        EndWaiting(WID_VORIZA_UPGRADE_BOX);
    else
        DeleteOpen(WID_VORIZA_UPGRADE_BOX);
}

void RecvRandomBoxResult(int result)
{
    using namespace CashShopPackets;
    if (result != 0)
        EndWaiting(WID_VORIZA_BOX);
    if (result == 0)
        DeleteOpen(WID_VORIZA_BOX);
    else if (result == 5 || result == 7)
        if (UIWindow* w = g_windowMgr.GetWindow(WID_VORIZA_BOX))
            w->SendMsg(nullptr, 111, reinterpret_cast<intptr_t>(MsgStr(2897)));
}

void RecvStylingShopResult(int result)
{
    using namespace CashShopPackets;
    // The shop window tells the server it closed as it goes; the result sends nothing
    // itself, so the close request goes out once.
    if (result == 0)
    {
        Box(MsgStr(2836));
        g_windowMgr.DeleteWindow(WID_STYLING_SHOP);
    }
    else if (result == 1 || result == 2)
        Box(MsgStr(1575));
}

void RecvAttendanceResult(int result, int value)
{
    using namespace CashShopPackets;
    if (result == 0)
    {
        if (UIWindow* w = g_windowMgr.GetWindow(WID_CHECK_ATTENDANCE))
            w->SendMsg(nullptr, 34, static_cast<intptr_t>(static_cast<int64_t>(value) * 10 + 1));
    }
    else if (result == 1)
    {
        WriteChatLine(MsgStr(3472), kRedChat, 0);
        g_windowMgr.DeleteWindow(WID_CHECK_ATTENDANCE);
    }
}

void RecvCashShopOpen(int first, int second)
{
    using namespace CashShopPackets;
    KeepBalances(first, second);
    if (g_windowMgr.GetWindow(WID_CASH_SHOP) && g_windowMgr.DeleteWindow(WID_CASH_SHOP))
        return;
    if (UIWindow* w = g_windowMgr.MakeWindow(WID_CASH_SHOP))
        w->SendMsg(nullptr, 120, first, second);
    else
        ReplyShortPacket(kCashShopClosed);
}

void RecvCashShopBalances(int first, int second)
{
    CashShopPackets::SendBalances(122, first, second);
}

void RecvCashShopResult(int result, int first, int second)
{
    using namespace CashShopPackets;
    std::string text;
    if (result == 0 || result == 8)
    {
        SendBalances(122, first, second);
        if (result == 8)
            text = MsgStr(1814);
    }
    else if (result >= 9 && result <= 12)
        text = MsgStr(1944 + result - 9);
    else if (result == 303 || result == 304)
    {
        text = "- " + std::to_string(result) + " : " + MsgStr(result == 303 ? 3940 : 3941);
        Box(text.c_str(), "Error");
    }
    else
        text = MsgStr(57);
    if (text.empty())
        return;
    g_windowMgr.SendMsg(3);
    WriteChatLine(text, kRedChat, 0);
}

} // namespace cashshop_packets

void InstallCashShopPackets(CPacketDispatch& d)
{
    using P = const PacketReader&;
    using namespace cashshop_packets;
    d.SetHandler(0x0B4D, [](CGameMode&, P p) { RecvCashShopList2(p); });
    d.SetHandler(0x0AB7, [](CGameMode&, P p) { RecvRandomBoxOpen(static_cast<int>(p.U16(2))); });
    d.SetHandler(0x0A50, [](CGameMode&, P p) { RecvRandomBoxResult(static_cast<int>(p.U16(2))); });
    d.SetHandler(0x0A47, [](CGameMode&, P p) { RecvStylingShopResult(static_cast<int>(p.U8(2))); });
    d.SetHandler(0x0AF0, [](CGameMode&, P p) { RecvAttendanceResult(p.I32(2), p.I32(6)); });
    d.SetHandler(0x0845, [](CGameMode&, P p) { RecvCashShopOpen(p.I32(2), p.I32(6)); });
    d.SetHandler(0x0A2B, [](CGameMode&, P p) { RecvCashShopOpen(p.I32(2), p.I32(6)); });
    d.SetHandler(0x08D3, [](CGameMode&, P p) { RecvCashShopBalances(p.I32(2), p.I32(6)); });
    d.SetHandler(0x0849, [](CGameMode&, P p) { RecvCashShopResult(p.I16(6), p.I32(8), p.I32(12)); });
}
