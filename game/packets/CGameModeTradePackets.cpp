// The exchange between two players as the server answers it (the request, the player's
// own offers, the partner's items), and the sales of the player's vending shop.
#include "game/mode/CGameMode.h"

#include "app/CSoundMgr.h"
#include "app/net/PacketReader.h"
#include "foundation/data/ITEM_RECORD.h"
#include "foundation/text/MsgFormat.h"
#include "foundation/text/MsgStringTable.h"
#include "game/mode/GameModeGlobals.h"
#include "game/mode/ItemSessionValues.h"
#include "game/packets/CPacketDispatch.h"
#include "game/packets/GamePacketHandlers.h"
#include "game/packets/ItemRecordForms.h"
#include "game/packets/TradeItemFields.h"
#include "platform/time/CalendarClock.h"
#include "session/CSessionMgr.h"
#include "ui/UIWindow.h"
#include "ui/UIWindowMgr.h"

#include <algorithm>
#include <string>

namespace CGameModeTrade
{

constexpr int kExchangeWindow = 31;
constexpr int kShopLogWindow = 257;
constexpr int kOwnShopWindow = 45;

void TradeLine(const std::string& text, uint32_t colour)
{
    g_windowMgr.SendMsg(3, 0, 0, 0, 0);
    g_windowMgr.SendMsg(1, reinterpret_cast<intptr_t>(text.c_str()), static_cast<intptr_t>(colour), 0, 0);
}

void TradeWindowMsg(int id, int msg, intptr_t a = 0, intptr_t b = 0, intptr_t c = 0)
{
    if (UIWindow* w = g_windowMgr.GetWindow(id))
        w->SendMsg(nullptr, msg, a, b, c, 0);
}

// The answer to an exchange request (0x01F5 carries two values for the window and knows
// result 5).
void TradeRequestAnswer(CGameMode& mode, int result, uint32_t valueA, int valueB, bool newer)
{
    int msgId = 0;
    switch (result)
    {
    case 0: msgId = 70; break;
    case 1: msgId = 71; break;
    case 2: msgId = 72; break;
    case 4: msgId = 69; break;
    case 5:
        if (newer)
            TradeLine(FormatMsgText(MsgStr(1708), {mode.m_items.exchangePartner}), 0x0000FF);
        return;
    case 3:
    {
        mode.SendMsg(40);
        mode.m_tradingFlag = 1;
        g_sessionMgr.ClearExchangeItems();
        g_sessionMgr.ClearExchangeOtherItems();
        g_windowMgr.DeleteWindow(kExchangeWindow);
        if (UIWindow* w = g_windowMgr.MakeWindow(kExchangeWindow))
            w->SendMsg(nullptr, 50, reinterpret_cast<intptr_t>(mode.m_items.exchangePartner.c_str()),
                       static_cast<intptr_t>(valueA), valueB, 0);
        return;
    }
    default: return;
    }
    TradeLine(MsgStr(msgId), 0x0000FF);
}

// The server took (or refused) the player's own offer.
void TradeOwnOfferAnswer(CGameMode& mode, int index, int result)
{
    SItemActionState& s = mode.m_items;
    s.tradeAddPending = 0;
    s.itemMovedFlag = 1;
    if (result == 0 && index == 0)
    {
        g_playerParams.money -= s.tradeAddAmount;
        g_sessionMgr.RefreshStatusWindows();
        g_sessionMgr.UpdateWindows();
        g_sessionMgr.SetExchangeMoney(s.tradeAddAmount + g_sessionMgr.m_exchangeMoney);
        return;
    }
    if (result == 0)
    {
        ITEM_RECORD item = g_sessionMgr.GetInventoryItem(index);
        item.count = s.tradeAddAmount;
        g_sessionMgr.AddOwnExchangeItem(item);
        return;
    }
    if (result == 1 || result == 3 || result == 4)
        TradeLine(MsgStr(result == 1 ? 73 : result == 3 ? 1938 : 1939), 0x0000FF);
}

// The partner offers an item or vodo (item id 0). The older offers carry the item's
// fields up to its cards (0x0A09 its options too); the newer ones are read by layout.
void TradePartnerOffer(CGameMode& mode, const PacketReader& p, bool options, const TradeItemFields::Layout* layout = nullptr)
{
    const int amount = p.I32(7);
    if (amount < 0)
        mode.SendMsg(53);
    const uint32_t itemId = p.U32(2);
    if (itemId == 0)
    {
        g_sessionMgr.SetExchangeOtherMoney(amount);
        return;
    }
    ITEM_RECORD r;
    if (layout)
    {
        r = TradeItemFields::Decode(*layout, p, 2);
    }
    else
    {
        r.typeCode = static_cast<int>(p.U8(6));
        r.SetItemId(static_cast<int>(itemId));
        r.identified = p.U8(11) != 0;
        r.damaged = static_cast<uint8_t>(p.U8(12));
        r.refineLevel = static_cast<int>(p.U8(13));
        for (size_t i = 0; i < ITEM_RECORD::kCardSlots; ++i)
            r.cards[i] = static_cast<int>(p.U32(14 + i * 4));
        if (options)
            ItemRecordForms::ReadOptions(r, p, 30);
    }
    r.index = -1;
    r.count = amount;
    g_sessionMgr.AddExchangeItem(r);
}

// A sale from the player's vending shop. A sale of an index the shop does not hold is
// not logged or announced: there is no item to name.
void TradeShopSale(uint32_t time, int index, int amount, int price, uint32_t buyerId)
{
    const auto held = std::find_if(g_sessionMgr.m_myShopItems.begin(), g_sessionMgr.m_myShopItems.end(),
                                   [index](const ITEM_RECORD& r) { return r.index == index; });
    if (held == g_sessionMgr.m_myShopItems.end())
        return;
    ITEM_RECORD sold = *held;
    sold.count = amount;
    sold.price = price;
    if (UIWindow* log = g_windowMgr.MakeWindow(kShopLogWindow))
        log->SendMsg(nullptr, 23, reinterpret_cast<intptr_t>(&sold), static_cast<intptr_t>(buyerId),
                     static_cast<intptr_t>(time), 0);
    g_sessionMgr.RemoveMyShopItem(sold);
    TradeLine(FormatMsgText(MsgStr(231), {CSessionMgr::GetItemDisplayName(sold), std::to_string(amount)}), 0xFFFF64);
    TradeWindowMsg(40, 23);
    const bool soldOut = g_sessionMgr.m_myShopItems.empty();
    if (soldOut)
        g_windowMgr.SendMsg(1, reinterpret_cast<intptr_t>(MsgStr(311)), 0x00FF00, 0, 0);
    if (!g_windowMgr.GetWindow(kOwnShopWindow))
        return;
    TradeWindowMsg(kOwnShopWindow, 23);
    if (soldOut)
        TradeWindowMsg(kOwnShopWindow, 6, 196);
    // The coin sound, while the own shop's sound option is on.
    if (g_soundMgr && g_itemSession.saleSound)
        g_soundMgr->PlayWave("effect\\ef_steal.wav", 0.0f, 0.0f, 0.0f, 250, 40, 1.0f);
}

} // namespace CGameModeTrade

void InstallTradePacketHandlers(CPacketDispatch& d)
{
    using namespace CGameModeTrade;
    using P = const PacketReader&;
    d.SetHandler(0x00E7, [](CGameMode& m, P p) { TradeRequestAnswer(m, static_cast<int>(p.U8(2)), 0, 0, false); });
    d.SetHandler(0x01F5, [](CGameMode& m, P p) {
        TradeRequestAnswer(m, static_cast<int>(p.U8(2)), p.U32(3), p.I16(7), true);
    });
    d.SetHandler(0x00EA, [](CGameMode& m, P p) {
        TradeOwnOfferAnswer(m, static_cast<int>(p.U16(2)), static_cast<int>(p.U8(4)));
    });
    d.SetHandler(0x080F, [](CGameMode& m, P p) { TradePartnerOffer(m, p, false); });
    d.SetHandler(0x0A09, [](CGameMode& m, P p) { TradePartnerOffer(m, p, true); });
    d.SetHandler(0x0A96, [](CGameMode& m, P p) { TradePartnerOffer(m, p, true, &TradeItemFields::kExchange61); });
    d.SetHandler(0x0B42, [](CGameMode& m, P p) { TradePartnerOffer(m, p, true, &TradeItemFields::kExchange62); });
    d.SetHandler(0x0137, [](CGameMode&, P p) {
        TradeShopSale(static_cast<uint32_t>(platform::CalendarClock::Seconds()), static_cast<int>(p.U16(2)), static_cast<int>(p.U16(4)), 0, 0);
    });
    // 0x081B carries a shop item index, the count sold and the sale's value: a sale of the
    // player's own vending shop, logged with the other sales in the sale log (257), not in
    // the buying store's purchase log.
    d.SetHandler(0x081B, [](CGameMode&, P p) {
        TradeShopSale(static_cast<uint32_t>(platform::CalendarClock::Seconds()), p.I32(2), p.I16(6), p.I32(8), 0);
    });
    d.SetHandler(0x09E5, [](CGameMode&, P p) {
        TradeShopSale(p.U32(10), static_cast<int>(p.U16(2)), static_cast<int>(p.U16(4)), p.I32(14), p.U32(6));
    });
}
