// The game-mode messages of the player's side of NPC talks and shops, the exchange with
// another player and the player's vending shop, and the windows that close with them.
#include "game/messages/ShopMessages.h"

#include "actor/CGameActor.h"
#include "app/net/PacketWriter.h"
#include "data/barter/CBarterMarketItemMgr.h"
#include "data/barter/CExpandedBarterMarketItemMgr.h"
#include "foundation/data/ITEM_RECORD.h"
#include "foundation/language/LanguageGlobals.h"
#include "foundation/text/MsgStringTable.h"
#include "game/messages/CGameMsgHandlers.h"
#include "game/messages/GameMsgRequests.h"
#include "game/mode/CGameMode.h"
#include "game/mode/ItemSessionValues.h"
#include "game/mode/ItemWindowHooks.h"
#include "platform/time/Clock.h"
#include "session/CSessionMgr.h"
#include "ui/UIReplayHooks.h"
#include "ui/UIWindow.h"
#include "ui/UIWindowMgr.h"
#include "world/CWorld.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

namespace ShopMessages
{

constexpr uint32_t kShopViewWait = 1000;
constexpr int kActorMsgContact = 8;

void ShopCloseWindows(std::initializer_list<int> ids)
{
    for (int id : ids)
        g_windowMgr.DeleteWindow(id);
}

void ShopNotice(int msgId)
{
    g_windowMgr.SendMsg(3, 0, 0, 0, 0);
    g_windowMgr.SendMsg(1, reinterpret_cast<intptr_t>(MsgStr(msgId)), 0x0000FF, 0, 0);
}

uint32_t ShopItemId(const ITEM_RECORD& r)
{
    return static_cast<uint32_t>(r.GetItemId());
}

// The records of a session list, by position.
std::vector<ITEM_RECORD> ShopList(int count, const std::function<ITEM_RECORD(int)>& at)
{
    std::vector<ITEM_RECORD> out;
    for (int i = 0; i < count; ++i)
        out.push_back(at(i));
    return out;
}

std::vector<ITEM_RECORD> ShopBuyList()
{
    return ShopList(g_sessionMgr.GetBuyListCount(), [](int i) { return g_sessionMgr.GetBuyListItemAt(i); });
}

std::vector<ITEM_RECORD> ShopSellList()
{
    return ShopList(g_sessionMgr.GetSellListCount(), [](int i) { return g_sessionMgr.GetSellListItemAt(i); });
}

// The player's own shop offer, the records with an inventory index only.
std::vector<ITEM_RECORD> ShopMakeList()
{
    std::vector<ITEM_RECORD> out;
    for (const ITEM_RECORD& r : g_sessionMgr.m_shopMakeItems)
        if (r.index != 0)
            out.push_back(r);
    return out;
}

// An 80-byte title field: 79 characters at most and a 0 byte.
std::string ShopTitle(intptr_t a)
{
    std::string title = a ? reinterpret_cast<const char*>(a) : "";
    if (title.size() > 79)
        title.resize(79);
    return title;
}

void ShopKeepTitle(const std::string& title)
{
    if (!UIReplayPlaying())
        g_itemSession.lastShopTitle = title;
}

int ShopCloseNpcWindows(CGameMode& mode)
{
    mode.m_npcDialogActive = 0;
    if (UIWindow* menu = g_windowMgr.GetWindow(17))
    {
        menu->SendMsg(nullptr, 166, 0, 0, 0, 0);
        g_windowMgr.DeleteWindow(17);
    }
    if (g_windowMgr.GetWindow(16))
        mode.SendMsg(89, 0);
    ShopCloseWindows({25, 22, 23, 24, 43, 44, 12, 50, 177, 178, 179, 254, 256, 255, 334, 335, 341, 342});
    mode.SendMsg(100, reinterpret_cast<intptr_t>(""), -1);
    return 0;
}

int ShopContactNpc(CGameMode& mode, const SNpcContact* npc)
{
    if (!npc)
        return 0;
    if (CWorld* world = mode.GetWorld())
        if (CGameObject* player = world->GetPlayer())
            player->SendMsg(nullptr, kActorMsgContact);
    if (npc->job == 45 || npc->job == 10284)
    {
        if (mode.m_leavingFlag == 1)
            return 0;
        mode.m_leavingFlag = 1;
        mode.m_leavingTime = platform::Clock::Milliseconds();
    }
    PacketWriter p(0x0090);
    SendFixedRequest(p.U32(npc->npcId).U8(npc->contactType));
    return 0;
}

// The NPC buy (34) and sell (35): a list too long for its packet is left as it is.
int ShopDealWithNpc(CGameMode& mode, bool buy)
{
    const std::vector<ITEM_RECORD> list = buy ? ShopBuyList() : ShopSellList();
    if (list.size() > (buy ? 340u : 510u))
        return 0;
    if (!list.empty() && !mode.m_tradingFlag)
    {
        PacketWriter p(buy ? 0x00C8 : 0x00C9);
        p.LengthField();
        for (const ITEM_RECORD& r : list)
        {
            if (buy)
                p.U16(static_cast<uint32_t>(r.count)).U32(ShopItemId(r));
            else
                p.U16(static_cast<uint32_t>(r.index)).U16(static_cast<uint32_t>(r.count));
        }
        SendWholeRequest(p);
    }
    g_sessionMgr.ClearNpcShopLists();
    ShopCloseWindows({25, 22, buy ? 23 : 24});
    return 0;
}

int ShopRequestTrade(CGameMode& mode, intptr_t a)
{
    if (mode.IsItemProcessWndOpen())
        return 0;
    if (g_serviceType == 6 && g_windowMgr.GetWindow(32))
    {
        ShopNotice(72);
        return 0;
    }
    mode.SendMsg(40);
    g_sessionMgr.ClearNpcShopLists();
    std::string name;
    mode.GetNameCardName(name, static_cast<int>(a));
    if (name.empty())
        return 0;
    mode.m_items.exchangePartner = name;
    PacketWriter p(0x00E4);
    SendFixedRequest(p.U32(static_cast<uint32_t>(a)));
    return 0;
}

int ShopAddTradeItem(CGameMode& mode, intptr_t a, intptr_t b)
{
    // Items the session holds back never go into an exchange; while it holds any back,
    // only money may.
    if (g_sessionMgr.IsInReservedSet(static_cast<int>(a)))
    {
        ShopNotice(51);
        return 0;
    }
    if (g_sessionMgr.CountReservedSet() > 0 && a != 0)
    {
        ShopNotice(297);
        return 0;
    }
    SItemActionState& s = mode.m_items;
    if (s.tradeAddPending)
        return 0;
    s.tradeAddPending = 1;
    PacketWriter p(0x00E8);
    SendFixedRequest(p.U16(static_cast<uint32_t>(a)).U32(static_cast<uint32_t>(b)));
    s.tradeAddAmount = static_cast<int>(b);
    CGameMode::RecordTradeAmountEvent(static_cast<int>(b));
    return 0;
}

int ShopOpenVending(intptr_t a, intptr_t b)
{
    const std::vector<ITEM_RECORD> list = ShopMakeList();
    const std::string title = b == 1 ? ShopTitle(a) : std::string();
    PacketWriter p(0x01B2);
    p.LengthField().Text(title, 80).U8(b == 1 && !list.empty() ? 1 : 0);
    for (const ITEM_RECORD& r : list)
        p.U16(static_cast<uint32_t>(r.index)).U16(static_cast<uint32_t>(r.count)).U32(static_cast<uint32_t>(r.price));
    SendWholeRequest(p);
    ShopKeepTitle(title);
    g_sessionMgr.m_shopMakeItems.clear();
    return 0;
}

// The records of the purchase list that carry an inventory index, at most max of them
// (an empty list when it holds more).
std::vector<ITEM_RECORD> ShopPurchaseRecords(size_t max)
{
    std::vector<ITEM_RECORD> out;
    for (const ITEM_RECORD& r : g_sessionMgr.m_shopPurchaseList)
        if (r.index != 0)
            out.push_back(r);
    if (out.size() > max)
        out.clear();
    return out;
}

// Message 83: the purchase from another player's vending shop (0x0801), message 273: the
// sale into another player's buying store (0x0819). The list is kept as sent first.
int ShopSendPurchase(intptr_t a, intptr_t b, bool intoBuyingStore)
{
    g_sessionMgr.CopyShopPurchaseList();
    const std::vector<ITEM_RECORD> list = ShopPurchaseRecords(intoBuyingStore ? 254 : 508);
    if (list.empty())
        return 0;
    PacketWriter p(intoBuyingStore ? 0x0819 : 0x0801);
    p.LengthField().U32(static_cast<uint32_t>(a)).U32(static_cast<uint32_t>(b));
    for (const ITEM_RECORD& r : list)
    {
        if (intoBuyingStore)
            p.U16(static_cast<uint32_t>(r.index)).U32(ShopItemId(r)).U16(static_cast<uint32_t>(r.count));
        else
            p.U16(static_cast<uint32_t>(r.count)).U16(static_cast<uint32_t>(r.index));
    }
    SendWholeRequest(p);
    return 0;
}

// Message 271: the player's buying store opens (or, with b not 1, closes its set-up).
int ShopOpenBuyingStore(intptr_t a, intptr_t b, intptr_t c)
{
    const std::vector<ITEM_RECORD> list = ShopMakeList();
    const bool open = b == 1;
    const std::string title = open ? ShopTitle(a) : std::string();
    PacketWriter p(0x0811);
    p.LengthField().U32(open ? static_cast<uint32_t>(c) : 0).U8(open && !list.empty() ? 1 : 0).Text(title, 80);
    for (const ITEM_RECORD& r : list)
        p.U32(ShopItemId(r)).U16(static_cast<uint32_t>(r.count)).U32(static_cast<uint32_t>(r.price));
    SendWholeRequest(p);
    ShopKeepTitle(title);
    return 0;
}

// Messages 296 (0x0A7F, window 41) and 298 (0x0A92, window 174): the openings of a stall
// placed on a cell, held to the 2,048 bytes their buffer has, with the cell the set-up
// window chose.
int ShopOpenNewerShop(intptr_t a, intptr_t b, bool second)
{
    int cellX = 0, cellY = 0;
    UIWindow* make = g_windowMgr.GetWindow(second ? 174 : 41);
    if (!make || !g_itemWindowHooks.chosenStallCell || !g_itemWindowHooks.chosenStallCell(make, &cellX, &cellY))
        cellX = cellY = 0;
    constexpr size_t kShopBuffer = 2048;
    const std::vector<ITEM_RECORD> list = ShopMakeList();
    const std::string title = ShopTitle(a);
    PacketWriter p(second ? 0x0A92 : 0x0A7F);
    p.LengthField();
    if (second)
        p.U32(static_cast<uint32_t>(b)).U32(0);
    p.Text(title, 80).U16(static_cast<uint32_t>(cellX)).U16(static_cast<uint32_t>(cellY));
    const size_t head = second ? 96 : 88, size = second ? 10 : 8;
    const size_t fit = std::min(list.size(), (kShopBuffer - head) / size);
    for (size_t i = 0; i < fit; ++i)
    {
        const ITEM_RECORD& r = list[i];
        if (second)
            p.U32(ShopItemId(r));
        else
            p.U16(static_cast<uint32_t>(r.index));
        p.U16(static_cast<uint32_t>(r.count)).U32(static_cast<uint32_t>(r.price));
    }
    SendWholeRequest(p);
    if (second)
        ShopKeepTitle(title);
    return 0;
}

// A purchase request goes whole or not at all: a request longer than 2,048 bytes is not
// sent, so at most this many rows.
constexpr size_t kBarterRequestLimit = 2048;
constexpr size_t kBarterRows = (kBarterRequestLimit - 4) / 14;
constexpr size_t kExpandedBarterRows = (kBarterRequestLimit - 4) / 12;

// No barter purchase is sent while the character lies dead or an exchange runs.
bool ShopBarterHeldBack(const CGameMode& mode)
{
    return mode.m_playerDead != 0 || mode.m_tradingFlag != 0;
}

// Message 308: the barter purchase of the cart, each row with the inventory index of the
// item it is paid with (0xFFFF when the player holds none).
int ShopBuyBarter(CGameMode& mode)
{
    const std::vector<BarterMarketItem>& cart = g_barterMarketItemMgr.GetCartList();
    const size_t rows = static_cast<size_t>(g_barterMarketItemMgr.GetCartSize());
    if (rows == 0 || rows > kBarterRows || ShopBarterHeldBack(mode))
        return 0;
    PacketWriter p(0x0B0F);
    p.LengthField();
    for (const BarterMarketItem& e : cart)
    {
        const ITEM_RECORD pay = g_sessionMgr.FindInventoryItemById(e.payItemId, false);
        const uint32_t payIndex = e.payItemId != 0 && pay.GetItemId() != 0 ? static_cast<uint32_t>(pay.index) : 0xFFFF;
        p.U32(static_cast<uint32_t>(std::atoi(e.itemIdText.c_str())))
            .U32(static_cast<uint32_t>(e.count))
            .U16(payIndex)
            .U32(static_cast<uint32_t>(e.index));
    }
    SendWholeRequest(p);
    return 0;
}

// Message 321: the expanded barter purchase of the cart: each row's item, shop index and
// amount.
int ShopBuyExpandedBarter(CGameMode& mode)
{
    const std::vector<ExpandedBarterMarketItem>& cart = g_expandedBarterMarketItemMgr.GetCartList();
    const size_t rows = static_cast<size_t>(g_expandedBarterMarketItemMgr.GetCartSize());
    if (rows == 0 || rows > kExpandedBarterRows || ShopBarterHeldBack(mode))
        return 0;
    PacketWriter p(0x0B57);
    p.LengthField();
    for (const ExpandedBarterMarketItem& e : cart)
        p.U32(static_cast<uint32_t>(std::atoi(e.itemIdText.c_str())))
            .U32(static_cast<uint32_t>(e.index))
            .U32(static_cast<uint32_t>(e.count));
    SendWholeRequest(p);
    return 0;
}

// Messages 84 and 272: another player's shop, at most once a second.
int ShopView(CGameMode& mode, intptr_t a, int window, uint16_t id)
{
    const uint32_t now = platform::Clock::Milliseconds();
    if (a == g_sessionMgr.m_accountId || g_windowMgr.GetWindow(window) ||
        now - mode.m_items.shopViewTime < kShopViewWait)
        return 0;
    mode.m_items.shopViewTime = now;
    PacketWriter p(id);
    SendFixedRequest(p.U32(static_cast<uint32_t>(a)));
    return 0;
}

// A picture the server names is a plain file name in the illustration folder: a name
// with a folder, a drive, a parent part or a control byte shows no picture.
bool ShopIsPlainPictureName(const std::string& name)
{
    return name.find_first_of("/\\:") == std::string::npos && name.find("..") == std::string::npos &&
           std::none_of(name.begin(), name.end(), [](char c) { return static_cast<unsigned char>(c) < 0x20; });
}

int ShopSetIllustration(CGameMode& mode, intptr_t a, intptr_t b)
{
    std::string picture = a ? reinterpret_cast<const char*>(a) : "";
    if (!ShopIsPlainPictureName(picture))
        picture.clear();
    std::transform(picture.begin(), picture.end(), picture.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (!picture.empty() && picture.find(".bmp") == std::string::npos && picture.find(".png") == std::string::npos)
        picture += ".bmp";
    mode.m_illustrationId = static_cast<int>(b);
    mode.m_illustrationName = picture;
    mode.ShowIllustration();
    return 0;
}

int ShopBuyCash(CGameMode& mode, intptr_t a)
{
    const std::vector<ITEM_RECORD> list = ShopBuyList();
    // An over-long list is neither sent nor cleared; any other ends with the lists cleared.
    if (list.size() > 339)
        return 0;
    if (list.empty() || mode.m_tradingFlag)
    {
        g_sessionMgr.ClearNpcShopLists();
        return 0;
    }
    PacketWriter p(0x0288);
    p.LengthField().U32(static_cast<uint32_t>(a)).U16(static_cast<uint32_t>(list.size()));
    for (const ITEM_RECORD& r : list)
        p.U16(static_cast<uint32_t>(r.count)).U32(ShopItemId(r));
    SendWholeRequest(p);
    g_sessionMgr.ClearNpcShopLists();
    return 0;
}

int ShopSellList07E4(intptr_t a, bool withList)
{
    const std::vector<ITEM_RECORD> list = withList ? ShopSellList() : std::vector<ITEM_RECORD>();
    // A list too long for the packet stays as it is; an empty one sends nothing, and the
    // lists are cleared either way.
    if (withList && list.size() > 508)
        return 0;
    if (!withList || !list.empty())
    {
        PacketWriter p(0x07E4);
        p.LengthField().U32(static_cast<uint32_t>(a)).U32(withList ? 1 : 0);
        for (const ITEM_RECORD& r : list)
            p.U16(static_cast<uint32_t>(r.index)).U16(static_cast<uint32_t>(r.count));
        SendWholeRequest(p);
    }
    g_sessionMgr.ClearNpcShopLists();
    return 0;
}

// The special-shop buys (262 and 263).
int ShopBuySpecial(CGameMode& mode, bool withIndex)
{
    const std::vector<ITEM_RECORD> list = ShopBuyList();
    if (list.size() > (withIndex ? 204u : 255u))
        return 0;
    if (list.empty())
    {
        g_windowMgr.DeleteWindow(255);
        mode.SendMsg(40);
    }
    else
    {
        if (!mode.m_tradingFlag)
        {
            PacketWriter p(withIndex ? 0x0AAA : 0x09D6);
            p.LengthField();
            for (const ITEM_RECORD& r : list)
            {
                p.U32(ShopItemId(r)).U32(static_cast<uint32_t>(r.count));
                if (withIndex)
                    p.U16(static_cast<uint32_t>(r.index));
            }
            SendWholeRequest(p);
        }
        if (UIWindow* w = g_windowMgr.GetWindow(255))
            w->SetShow(0);
        g_windowMgr.DeleteWindow(12);
    }
    g_sessionMgr.ClearNpcShopLists();
    g_windowMgr.DeleteWindow(254);
    return 0;
}

} // namespace ShopMessages

void InstallShopMessages(CGameMsgHandlers& h)
{
    using namespace ShopMessages;
    using M = CGameMode&;
    using A = intptr_t;
    const auto sendId = [&h](int msg, uint16_t id) {
        h.SetHandler(msg, [id](M, A, A, A, A) {
            SendIdRequest(id);
            return 0;
        });
    };
    const auto sendU32 = [&h](int msg, uint16_t id) {
        h.SetHandler(msg, [id](M, A a, A, A, A) {
            PacketWriter p(id);
            SendFixedRequest(p.U32(static_cast<uint32_t>(a)));
            return 0;
        });
    };

    h.SetHandler(10, [](M mode, A a, A, A, A) { return ShopContactNpc(mode, reinterpret_cast<const SNpcContact*>(a)); });
    sendU32(22, 0x00B9);
    h.SetHandler(23, [](M, A a, A b, A, A) {
        PacketWriter p(0x00B8);
        SendFixedRequest(p.U32(static_cast<uint32_t>(b)).U8(static_cast<uint32_t>(a)));
        return 0;
    });
    h.SetHandler(34, [](M mode, A, A, A, A) { return ShopDealWithNpc(mode, true); });
    h.SetHandler(35, [](M mode, A, A, A, A) { return ShopDealWithNpc(mode, false); });
    for (int msg : {37, 38})
        h.SetHandler(msg, [msg](M mode, A a, A, A, A) {
            if (mode.m_tradingFlag)
                return 0;
            PacketWriter p(0x00C5);
            SendFixedRequest(p.U32(static_cast<uint32_t>(a)).U8(msg == 37 ? 1 : 0));
            return 0;
        });
    h.SetHandler(40, [](M mode, A, A, A, A) { return ShopCloseNpcWindows(mode); });
    h.SetHandler(49, [](M mode, A a, A, A, A) { return ShopRequestTrade(mode, a); });
    h.SetHandler(50, [](M mode, A a, A, A, A) {
        mode.SendMsg(40);
        g_sessionMgr.ClearNpcShopLists();
        PacketWriter p(0x00E6);
        SendFixedRequest(p.U8(static_cast<uint32_t>(a)));
        return 0;
    });
    h.SetHandler(51, [](M mode, A a, A b, A, A) { return ShopAddTradeItem(mode, a, b); });
    sendId(52, 0x00EB);
    sendId(53, 0x00ED);
    sendId(54, 0x00EF);
    sendId(81, 0x012E);
    h.SetHandler(82, [](M, A a, A b, A, A) { return ShopOpenVending(a, b); });
    h.SetHandler(83, [](M, A a, A b, A, A) { return ShopSendPurchase(a, b, false); });
    h.SetHandler(84, [](M mode, A a, A, A, A) { return ShopView(mode, a, 43, 0x0130); });
    h.SetHandler(89, [](M mode, A a, A, A, A) {
        mode.m_npcDialogActive = 0;
        ShopCloseWindows({16, 17});
        PacketWriter p(0x0146);
        SendFixedRequest(p.U32(static_cast<uint32_t>(a)));
        return 0;
    });
    h.SetHandler(99, [](M mode, A a, A b, A, A) {
        CWorld* world = mode.GetWorld();
        if (!world || !world->GetActorByAID(static_cast<int>(a)))
            return 0;
        PacketWriter p(0x0143);
        SendFixedRequest(p.U32(static_cast<uint32_t>(a)).U32(static_cast<uint32_t>(b)));
        return 0;
    });
    h.SetHandler(100, [](M mode, A a, A b, A, A) { return ShopSetIllustration(mode, a, b); });
    h.SetHandler(245, [](M mode, A, A, A, A) {
        mode.m_npcDialogActive = 0;
        ShopCloseWindows({43, 44, 12, 177, 178, 179});
        return 0;
    });
    h.SetHandler(249, [](M mode, A a, A, A, A) { return ShopBuyCash(mode, a); });
    h.SetHandler(262, [](M mode, A, A, A, A) { return ShopBuySpecial(mode, false); });
    h.SetHandler(263, [](M mode, A, A, A, A) { return ShopBuySpecial(mode, true); });
    h.SetHandler(266, [](M, A a, A, A, A) { return ShopSellList07E4(a, true); });
    h.SetHandler(267, [](M, A a, A, A, A) { return ShopSellList07E4(a, false); });
    sendId(270, 0x0815);
    h.SetHandler(271, [](M, A a, A b, A c, A) { return ShopOpenBuyingStore(a, b, c); });
    h.SetHandler(273, [](M, A a, A b, A, A) { return ShopSendPurchase(a, b, true); });
    h.SetHandler(296, [](M, A a, A, A, A) { return ShopOpenNewerShop(a, 0, false); });
    h.SetHandler(298, [](M, A a, A b, A, A) { return ShopOpenNewerShop(a, b, true); });
    h.SetHandler(308, [](M mode, A, A, A, A) { return ShopBuyBarter(mode); });
    h.SetHandler(321, [](M mode, A, A, A, A) { return ShopBuyExpandedBarter(mode); });
    h.SetHandler(164, [](M mode, A a, A b, A c, A) {
        mode.SendNpcInputText(static_cast<uint32_t>(a), reinterpret_cast<const char*>(b),
                              reinterpret_cast<const char*>(c));
        return 0;
    });
    h.SetHandler(272, [](M mode, A a, A, A, A) { return ShopView(mode, a, 177, 0x0817); });
    // The 2-byte requests 0x09D4, 0x09D8, 0x0B12 and 0x0B58 go with length 2 whatever the
    // table says.
    for (auto [msg, id] : {std::pair<int, uint16_t>{291, 0x09D4}, {292, 0x09D8}, {309, 0x0B12}, {322, 0x0B58}})
        h.SetHandler(msg, [id = id](M, A, A, A, A) {
            PacketWriter p(id);
            SendWholeRequest(p);
            return 0;
        });
    sendId(297, 0x0A8C);
    sendId(299, 0x0A94);
    sendU32(301, 0x0A80);
    sendId(310, 0x0B14);
    sendId(311, 0x0B16);
    sendId(312, 0x0B19);
}
