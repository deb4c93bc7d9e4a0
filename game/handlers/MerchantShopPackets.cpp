// What the map server says about shops players run: the set-up offer, the opening
// answer, the item lists of the player's own shop and of a shop being browsed, and the
// outcome of a purchase. The lists go to the session; the windows read them when told to
// refresh.
#include "game/handlers/MerchantShopPackets.h"

#include "app/net/PacketReader.h"
#include "foundation/data/ITEM_RECORD.h"
#include "foundation/text/MsgFormat.h"
#include "foundation/text/MsgStringTable.h"
#include "game/mode/CGameMode.h"
#include "game/mode/ItemWindowHooks.h"
#include "game/mode/ShopSessionValues.h"
#include "game/packets/CPacketDispatch.h"
#include "game/packets/GamePacketHelpers.h"
#include "game/packets/TradeItemFields.h"
#include "game/replay/CReplayStream.h"
#include "session/CSessionMgr.h"
#include "ui/UIWindow.h"
#include "ui/UIWindowMgr.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace MerchantShopPackets
{

constexpr int kShopMakeWindow = 41;
constexpr int kShopWindow = 43;
constexpr int kPurchaseWindow = 44;
constexpr int kMyShopWindow = 45;
constexpr int kSecondShopMakeWindow = 174;
constexpr int kSecondMirrorWindow = 175;
constexpr int kSecondMyShopWindow = 176;
constexpr int kSecondShopWindow = 177;
constexpr int kSecondPurchaseWindow = 178;
constexpr int kBrowsedMirrorWindow = 179;
constexpr int kChatRoomWindow = 28;
constexpr int kChatRoomMakeWindow = 27;
constexpr uint32_t kRed = 0x0000FF;
constexpr uint32_t kPink = 0x6464FF;

void Msg(UIWindow* w, int msg, intptr_t a = 0, intptr_t b = 0)
{
    if (w)
        w->SendMsg(nullptr, msg, a, b, 0, 0);
}

// ---- Shop set-up --------------------------------------------------------------------

// One way the server offers the shop set-up: the slot clamp, the set-up window, and the
// game-mode messages sent while the player vends already and when a chat room blocks it
// (0 for none).
struct SetupKind
{
    int minSlots, maxSlots, window, vendingMsg, blockedMsg;
    // The offer waits out a drag in progress instead of a shop being set up.
    bool refusedWhileDragging = false;
};

constexpr SetupKind kSetup{3, 13, kShopMakeWindow, 81, 81, true};
constexpr SetupKind kSetupWithValues{3, 13, kShopMakeWindow, 297, 0};
constexpr SetupKind kSecondSetup{2, 5, kSecondShopMakeWindow, 299, 0};
// 0x0810, the older offer of the second shop kind.
constexpr SetupKind kSecondSetupOld{2, 5, kSecondShopMakeWindow, 81, 270};

void OfferSetup(CGameMode& mode, const SetupKind& kind, int slots, const std::vector<uint16_t>& values = {})
{
    if (kind.refusedWhileDragging ? mode.m_drag.sourceKind != 0 : mode.m_vendingFlag != 0)
    {
        mode.SendMsg(kind.vendingMsg);
        return;
    }
    g_shopSession.shopSlotCount = std::clamp(slots, kind.minSlots, kind.maxSlots);
    g_sessionMgr.m_shopMakeItems.clear();
    // A chat room of the player's (open or being made) leaves no place for a shop sign.
    if (g_windowMgr.GetWindow(kChatRoomWindow) || g_windowMgr.GetWindow(kChatRoomMakeWindow))
    {
        g_windowMgr.ErrorMsg(MsgStr(587));
        if (kind.blockedMsg)
            mode.SendMsg(kind.blockedMsg);
        return;
    }
    UIWindow* w = g_windowMgr.MakeWindow(kind.window);
    if (w && g_itemWindowHooks.setUpShopMake)
        g_itemWindowHooks.setUpShopMake(w, values);
}

void OfferSetupWithValues(CGameMode& mode, const PacketReader& p)
{
    std::vector<uint16_t> values;
    const size_t n = p.Size() > 5 ? (p.Size() - 5) / 2 : 0;
    values.reserve(n);
    for (size_t i = 0; i < n; ++i)
        values.push_back(static_cast<uint16_t>(p.U16(5 + i * 2)));
    OfferSetup(mode, kSetupWithValues, static_cast<int>(p.U8(4)), values);
}

// ---- Opening the shop ---------------------------------------------------------------

void LiftWaitState(int window)
{
    UIWindow* w = g_windowMgr.GetWindow(window);
    if (w && g_itemWindowHooks.setShopMakeWaitState)
        g_itemWindowHooks.setShopMakeWaitState(w, 0);
}

// 0x0A81: the server's answer to opening the set-up shop of kind 100 or 101.
void ShopOpenResult(int kind, int result)
{
    if (kind == 100 || kind == 101)
    {
        const bool second = kind == 101;
        const int window = second ? kSecondShopMakeWindow : kShopMakeWindow;
        if (result == 0)
        {
            g_windowMgr.DeleteWindow(window);
            g_sessionMgr.m_shopMakeItems.clear();
        }
        else if ((result >= 1 && result <= 3) || (result == 8 && second))
        {
            LiftWaitState(window);
        }
        else if (result == 4 || result == 6 || result == 7)
        {
            g_sessionMgr.m_shopMakeItems.clear();
            g_windowMgr.DeleteWindow(window);
            if (second)
                g_windowMgr.DeleteWindow(kSecondMirrorWindow);
        }
    }
    const int msgId = result == 2 ? 2983 : result == 3 ? 1954 : result == 8 ? 56 : 0;
    if (msgId)
        WriteChatLine(MsgStr(msgId), kRed, 0);
}

// ---- Item lists ---------------------------------------------------------------------

// Which windows a list fills: the own shop's, the browsed shop's and its purchase list's.
struct ListWindows
{
    int myShop, shop, purchase;
    // The list of the second shop kind carries a shop value and rebuilds the mirror list.
    bool second;
};

constexpr ListWindows kFirstKind{kMyShopWindow, kShopWindow, kPurchaseWindow, false};
constexpr ListWindows kSecondKind{kSecondMyShopWindow, kSecondShopWindow, kSecondPurchaseWindow, true};

void SetOpenTime(UIWindow* w, std::optional<uint32_t> time)
{
    if (w && time && g_itemWindowHooks.setShopOpenTime)
        g_itemWindowHooks.setShopOpenTime(w, *time);
}

// Another player's shop: the browse list (and the purchase choices) start over with the
// records, then the shop and purchase windows refresh with the owner and shop ids.
void ShowBrowsedShop(CGameMode& mode, const std::vector<ITEM_RECORD>& records, uint32_t firstId, uint32_t secondId,
                     const ListWindows& windows, std::optional<uint32_t> time, uint32_t shopValue)
{
    g_sessionMgr.ClearMerchantShopView();
    if (windows.shop == kShopWindow)
        g_sessionMgr.m_merchantShopOwnerId = static_cast<int>(firstId);
    for (const ITEM_RECORD& r : records)
        g_sessionMgr.AddMerchantShopItem(r);
    UIWindow* shop = g_windowMgr.MakeWindow(windows.shop);
    Msg(shop, 23);
    Msg(shop, 28, static_cast<intptr_t>(firstId));
    if (windows.second)
        Msg(shop, 119, static_cast<intptr_t>(shopValue));
    SetOpenTime(shop, time);
    UIWindow* purchase = g_windowMgr.MakeWindow(windows.purchase);
    Msg(purchase, 23);
    Msg(purchase, 28, static_cast<intptr_t>(firstId), static_cast<intptr_t>(secondId));
    if (windows.second)
    {
        if (g_windowMgr.GetWindow(kBrowsedMirrorWindow))
            g_sessionMgr.BuildShopMirrorList();
        Msg(g_windowMgr.MakeWindow(kBrowsedMirrorWindow), 23);
    }
    mode.m_npcDialogActive = 1;
}

// The player's own open shop: the own list starts over with the records and the own-shop
// window takes its open layout, the ids and the time.
void ShowOwnShop(CGameMode& mode, const std::vector<ITEM_RECORD>& records, uint32_t firstId, const ListWindows& windows,
                 uint32_t time, uint32_t shopValue)
{
    g_sessionMgr.m_myShopItems.clear();
    for (const ITEM_RECORD& r : records)
        g_sessionMgr.AddMyShopItem(r);
    UIWindow* w = g_windowMgr.MakeWindow(windows.myShop);
    if (w && g_itemWindowHooks.setMyShopOpenLayout)
        g_itemWindowHooks.setMyShopOpenLayout(w);
    Msg(w, 23);
    if (windows.second)
        Msg(w, 119, static_cast<intptr_t>(shopValue));
    Msg(w, 28, static_cast<intptr_t>(firstId), 0);
    SetOpenTime(w, time);
    mode.m_npcDialogActive = 1;
}

std::vector<ITEM_RECORD> ReadRecords(const PacketReader& p, size_t header, const TradeItemFields::Layout& layout)
{
    const size_t n = TradeItemFields::Count(layout, p, header);
    std::vector<ITEM_RECORD> records;
    records.reserve(n);
    for (size_t i = 0; i < n; ++i)
        records.push_back(TradeItemFields::Decode(layout, p, header + i * layout.size));
    return records;
}

// 0x0A8D, 0x0B62 and 0x0A91: a merchant list, of the player's own shop when the flag at
// 12 is 1, else of a shop being browsed.
void MerchantList(CGameMode& mode, const PacketReader& p, const TradeItemFields::Layout& layout)
{
    const bool second = &layout == &TradeItemFields::kShop11;
    const size_t header = second ? 25 : 17;
    std::vector<ITEM_RECORD> records = ReadRecords(p, header, layout);
    if (second)
        for (size_t i = 0; i < records.size(); ++i)
        {
            // The short record has no index of its own: its place in the list, from 1.
            records[i].index = static_cast<int>(i + 1);
            records[i].identified = true;
        }
    const uint32_t firstId = p.U32(4), secondId = p.U32(8), time = p.U32(13);
    const uint32_t shopValue = second ? p.U32(17) : 0;
    const ListWindows& windows = second ? kSecondKind : kFirstKind;
    if (p.U8(12) == 1)
        ShowOwnShop(mode, records, firstId, windows, time, shopValue);
    else
        ShowBrowsedShop(mode, records, firstId, secondId, windows, time, shopValue);
}

// 0x0133, 0x0800 (63-byte entries) and 0x0B3D (64-byte entries): a vending shop's goods.
void VendingList(CGameMode& mode, const PacketReader& p, const TradeItemFields::Layout& layout)
{
    ShowBrowsedShop(mode, ReadRecords(p, 12, layout), p.U32(4), p.U32(8), kFirstKind, std::nullopt, 0);
}

// 0x0136 (57-byte entries) and 0x0B40 (58-byte entries): the player's own vending list;
// an empty one closes the shop.
void OwnVendingList(CGameMode& mode, const PacketReader& p, const TradeItemFields::Layout& layout)
{
    if (g_replayPlaying)
        mode.SendMsg(82);
    g_sessionMgr.m_myShopItems.clear();
    const std::vector<ITEM_RECORD> records = ReadRecords(p, 8, layout);
    if (records.empty())
    {
        mode.SendMsg(40);
        g_windowMgr.DeleteWindow(kShopWindow);
        g_windowMgr.DeleteWindow(kPurchaseWindow);
        g_sessionMgr.ClearMerchantShopView();
        return;
    }
    for (const ITEM_RECORD& r : records)
        g_sessionMgr.AddMyShopItem(r);
}

// 0x0135: the outcome of buying from a vending shop.
void PurchaseResult(int index, int amount, int result)
{
    g_windowMgr.SendMsg(3, 0, 0, 0, 0);
    switch (result)
    {
    case 6: WriteChatLine(MsgStr(1695), kPink, 0); return;
    case 7: WriteChatLine(MsgStr(1797), kRed, 0); return;
    case 15: WriteChatLine(MsgStr(3701), kRed, 0); return;
    default: break;
    }
    const auto held = std::find_if(g_sessionMgr.m_merchantShopItems.begin(), g_sessionMgr.m_merchantShopItems.end(),
                                   [index](const ITEM_RECORD& r) { return r.index == index; });
    if (held == g_sessionMgr.m_merchantShopItems.end())
        return;
    const std::string name = CSessionMgr::GetItemDisplayName(*held);
    std::string line;
    switch (result)
    {
    case 1: line = FormatMsgText(MsgStr(229), {name, MsgStr(55)}); break;
    case 2: line = FormatMsgText(MsgStr(229), {name, MsgStr(56)}); break;
    case 4: line = FormatMsgText(MsgStr(240), {name, std::to_string(amount)}); break;
    case 5: line = FormatMsgText(MsgStr(281), {name, std::to_string(amount)}); break;
    case 8: line = FormatMsgText(MsgStr(229), {name, MsgStr(1878)}); break;
    default: return;
    }
    WriteChatLine(line, kPink, 0);
}

} // namespace MerchantShopPackets

void InstallMerchantShopPackets(CPacketDispatch& d)
{
    using namespace MerchantShopPackets;
    using P = const PacketReader&;
    using F = TradeItemFields;
    d.SetHandler(0x012D, [](CGameMode& m, P p) { OfferSetup(m, kSetup, p.I16(2)); });
    d.SetHandler(0x0A7E, [](CGameMode& m, P p) { OfferSetupWithValues(m, p); });
    d.SetHandler(0x0A93, [](CGameMode& m, P p) { OfferSetup(m, kSecondSetup, static_cast<int>(p.U8(2))); });
    d.SetHandler(0x0810, [](CGameMode& m, P p) { OfferSetup(m, kSecondSetupOld, static_cast<int>(p.U8(2))); });
    d.SetHandler(0x0A81, [](CGameMode&, P p) { ShopOpenResult(static_cast<int>(p.U8(2)), static_cast<int>(p.U8(3))); });
    d.SetHandler(0x0A8D, [](CGameMode& m, P p) { MerchantList(m, p, F::kShop63); });
    d.SetHandler(0x0B62, [](CGameMode& m, P p) { MerchantList(m, p, F::kShop64Grade); });
    d.SetHandler(0x0A91, [](CGameMode& m, P p) { MerchantList(m, p, F::kShop11); });
    d.SetHandler(0x0133, [](CGameMode& m, P p) { VendingList(m, p, F::kShop63); });
    d.SetHandler(0x0800, [](CGameMode& m, P p) { VendingList(m, p, F::kShop63); });
    d.SetHandler(0x0B3D, [](CGameMode& m, P p) { VendingList(m, p, F::kShop64Extra); });
    d.SetHandler(0x0136, [](CGameMode& m, P p) { OwnVendingList(m, p, F::kOwnShop57); });
    d.SetHandler(0x0B40, [](CGameMode& m, P p) { OwnVendingList(m, p, F::kOwnShop58); });
    d.SetHandler(0x0135, [](CGameMode&, P p) {
        PurchaseResult(static_cast<int>(p.U16(2)), static_cast<int>(p.U16(4)), static_cast<int>(p.U8(6)));
    });
}
