#include "windows/trading/UIParaItemPurchaseWnd.h"

#include "controls/text/UIStaticText.h"
#include "foundation/text/MsgFormat.h"
#include "foundation/text/MsgStringTable.h"
#include "game/mode/GameModeGlobals.h"
#include "game/mode/SDragState.h"
#include "session/CSessionMgr.h"
#include "ui/UIWindowId.h"
#include "ui/UIWindowMgr.h"
#include "windows/items/ItemReplayBlocks.h"
#include "windows/items/UIItemDropCntWnd.h"
#include "windows/trading/NpcDealParts.h"

#include <string>

namespace UIParaItemPurchaseParts
{
constexpr int kParaOnePieceMsg = 119;
constexpr int kParaCapMsg = 1704;
constexpr int kParaStockMsg = 2531;
constexpr int kParaWeightMsg = 2536;
constexpr int kParaMoneyMsg = 55;

// The shop-list entry a drag names: by its index when it was listed with one, else by
// its item id.
ITEM_RECORD ParaShopEntry(const SDragState& drag)
{
    const int count = g_sessionMgr.GetNpcShopItemCount();
    for (int i = 0; i < count; ++i)
    {
        const ITEM_RECORD item = g_sessionMgr.GetNpcShopItemAt(i);
        if (item.hasIndex == 1 ? item.index == drag.itemNumber : item.itemIdText == drag.idText)
            return item;
    }
    return ITEM_RECORD();
}

// What the cart weighs: amount x unit weight of each entry, in 64 bits.
int64_t ParaCartWeight()
{
    int64_t weight = 0;
    for (int i = 0; i < g_sessionMgr.GetBuyListCount(); ++i)
    {
        const ITEM_RECORD entry = g_sessionMgr.GetBuyListItemAt(i);
        weight += static_cast<int64_t>(entry.count) * entry.cost;
    }
    return weight;
}

} // namespace UIParaItemPurchaseParts

using namespace UIParaItemPurchaseParts;

void UIParaItemPurchaseWnd::OnCreate(int cx, int cy)
{
    UIItemPurchaseWnd::OnCreate(cx, cy);
    m_visibleRows = (cy - kChrome) / kCell;
    PlaceScrollBar(cx - 15, 14, cy - kChrome);
    UpdateScrollBar();
}

void UIParaItemPurchaseWnd::ResizeCart(int width, int height)
{
    const NpcDealParts::Size size = NpcDealParts::SnapSize(width, height);
    ResizeOneColumn(size.width, size.height, kChrome);
    if (m_total)
        m_total->Move(12, m_height - 20);
    NpcDealParts::PlaceButtons(*this, m_width, m_height);
    g_windowMgr.StoreWindowRect(this);
}

void UIParaItemPurchaseWnd::AddFromShop()
{
    const SDragState* drag = Drag();
    if (!drag)
        return;
    const int held = g_sessionMgr.GetBuyListAmount(drag->idText.c_str());
    if (NpcDealParts::IsSinglePiece(drag->typeCode) && held != 0)
    {
        CancelDrag();
        ChatNotice(kParaOnePieceMsg);
        return;
    }
    const ITEM_RECORD entry = ParaShopEntry(*drag);
    ITEM_RECORD item = NpcDealParts::FromDrag(*drag, entry);
    int amount = drag->count;
    if (static_cast<int64_t>(held) + amount > NpcDealParts::kMostOfOneItem)
    {
        amount = NpcDealParts::kMostOfOneItem - held;
        NpcDealParts::Notice(FormatMsgText(MsgStr(kParaCapMsg), {std::to_string(NpcDealParts::kMostOfOneItem)}));
    }
    if (entry.index != 0 && entry.count != -1 && entry.count < amount)
    {
        amount = entry.count;
        ChatNotice(kParaStockMsg);
    }
    if (amount > 0)
    {
        // Money and weight are checked against what is added, after the cuts, in 64 bits.
        const int64_t needed = g_sessionMgr.GetBuyListTotal() + static_cast<int64_t>(amount) * item.price;
        const int64_t newWeight = static_cast<int64_t>(amount) * item.cost;
        if (g_playerParams.money < needed)
        {
            ChatNotice(kParaMoneyMsg);
        }
        else if (static_cast<int64_t>(g_sessionMgr.m_weight) + ParaCartWeight() + newWeight >
                 static_cast<int64_t>(g_sessionMgr.m_maxWeight))
        {
            ChatNotice(kParaWeightMsg);
        }
        else
        {
            item.count = amount;
            if (item.hasIndex == 1)
            {
                g_sessionMgr.AddBuyListItemByKey(item);
                g_sessionMgr.RemoveNpcShopItem(item);
            }
            else
            {
                g_sessionMgr.AddBuyListItem(item);
                g_sessionMgr.RemoveNpcShopItemById(item);
            }
            SendMsg(this, kMsgRefresh);
            if (UIWindow* shop = g_windowMgr.GetWindow(WID_PARA_ITEM_SHOP))
                shop->SendMsg(this, kMsgRefresh);
        }
    }
    CancelDrag();
}

void UIParaItemPurchaseWnd::Restore(const uint8_t* data, size_t size)
{
    std::vector<ItemReplayBlocks::Block> blocks;
    if (!ItemReplayBlocks::Read(data, size, NpcDealParts::kCartTag, &blocks))
        return;
    for (const ItemReplayBlocks::Block& block : blocks)
    {
        if (block.tag != NpcDealParts::kCartEndTag)
            continue;
        if (UIWindow* shop = g_windowMgr.GetWindow(WID_ITEM_SHOP))
        {
            shop->SendMsg(this, NpcDealParts::kMsgModeSet);
            shop->SendMsg(this, kMsgRefresh);
        }
        SendMsg(this, NpcDealParts::kMsgModeSet);
        SendMsg(this, kMsgRefresh);
        return;
    }
}

int64_t UIParaItemPurchaseWnd::SendMsg(UIWindow* sender, int msg, intptr_t a, intptr_t b, intptr_t c, intptr_t d)
{
    switch (msg)
    {
    case kMsgControl:
        RecordUIEvent(static_cast<int>(a), static_cast<int>(b), static_cast<int>(c), static_cast<int>(d));
        if (a == NpcDealParts::kConfirmId)
        {
            const ITEM_RECORD first = g_sessionMgr.GetBuyListItemAt(0);
            ModeMsg(first.hasIndex == 1 ? kModeBuyKeyed : kModeBuy);
            g_sessionMgr.ClearNpcShopLists();
        }
        else if (a == NpcDealParts::kCancelId)
        {
            ModeMsg(kModeCloseShop);
            ModeMsg(NpcDealParts::kModeCloseDeal);
            g_sessionMgr.ClearNpcShopLists();
        }
        return 0;
    case kMsgResize:
        if (a == kGripBottom)
            ResizeCart(static_cast<int>(b), static_cast<int>(c));
        return 0;
    case NpcDealParts::kMsgModeSet:
        SetCashMode(0);
        return 0;
    case kMsgCompleteMove:
        AddFromShop();
        return 0;
    case NpcDealParts::kMsgRestore:
        if (a && b > 0)
            Restore(reinterpret_cast<const uint8_t*>(a), static_cast<size_t>(b));
        return 0;
    default:
        return UIItemPurchaseWnd::SendMsg(sender, msg, a, b, c, d);
    }
}

void UIParaItemPurchaseWnd::OnDrop(int x, int y, UIDragInfo* info)
{
    if (WindowOpen(WID_EXCHANGE))
    {
        UIWindow::OnDrop(x, y, info);
        return;
    }
    const SDragState* drag = Drag();
    if (!drag || drag->sourceKind != SOURCE_SHOP_LIST)
    {
        CancelDrag();
        return;
    }
    if (NpcDealParts::IsSinglePiece(drag->typeCode))
        SendMsg(this, kMsgCompleteMove);
    else
        AskCount(UIItemDropCntWnd::PARA_SHOP_PURCHASE);
}
