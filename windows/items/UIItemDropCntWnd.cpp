#include "windows/items/UIItemDropCntWnd.h"

#include "app/CMode.h"
#include "app/CModeMgr.h"
#include "controls/buttons/UIBitmapButton.h"
#include "controls/common/ControlBitmaps.h"
#include "controls/text/UIEditCtrl.h"
#include "controls/text/UIStaticText.h"
#include "data/barter/CBarterMarketItemMgr.h"
#include "data/barter/CExpandedBarterMarketItemMgr.h"
#include "foundation/data/ITEM_RECORD.h"
#include "foundation/text/MsgFormat.h"
#include "foundation/text/MsgStringTable.h"
#include "game/mode/CGameMode.h"
#include "game/mode/SDragState.h"
#include "session/CSessionMgr.h"
#include "ui/UIReplayHooks.h"
#include "ui/UIWindowId.h"
#include "ui/UIWindowMgr.h"
#include "windows/items/UIItemBaseWnd.h"
#include "windows/login/UIDialogParts.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace UIItemDropCntParts
{
constexpr int kCntMsgCompleteMove = 38;
constexpr int kCntMsgModeDropAmount = 21;
constexpr int kCntMsgChatFocus = 54;
constexpr int kCntNoticeMsg = 1704;
constexpr int kCntBarterCapMsg = 807;
constexpr uint32_t kCntRed = 0x0000FF;

// What the last column of a purpose's row does.
enum class Short
{
    End,       // end the drag and stop
    EndGoOn,   // end the drag at once, still carry out the move
    RaiseToOne,
};

void CntEndDrag()
{
    UIItemBaseWnd::CancelDrag();
}

void CntTell(int windowId, intptr_t flag = 0)
{
    if (UIWindow* w = g_windowMgr.GetWindow(windowId))
        w->SendMsg(nullptr, kCntMsgCompleteMove, flag);
}

// The cash shop that asked: the newer one when it is open, else the older catalogue
// (both take the answer the same way; they are never open together).
int CntCashShop()
{
    return g_windowMgr.GetWindow(WID_CASH_SHOP) ? WID_CASH_SHOP : WID_N_CASH;
}

void CntPurchaseCapNotice()
{
    g_windowMgr.SendMsg(3, 0, 0, 0, 0);
    const std::string text = FormatMsgText(MsgStr(kCntNoticeMsg), {std::to_string(UIItemDropCntWnd::kPurchaseCap)});
    g_windowMgr.SendMsg(1, reinterpret_cast<intptr_t>(text.c_str()), kCntRed, 0, 0);
}

int CntAmountByIndex(const CSessionMgr::ItemList& list, int index)
{
    for (const ITEM_RECORD& item : list)
        if (item.index == index)
            return item.count;
    return 0;
}

int CntInventoryAmount(int index)
{
    return g_sessionMgr.GetInventoryItem(index).count;
}

// The amount the drag's source list holds for a purpose; -1 when the row has none.
int CntSourceAmount(const SDragState& drag, int purpose)
{
    const int kind = drag.sourceKind, index = drag.itemNumber;
    switch (purpose)
    {
    // Into a sell list: what the NPC-shop list still offers of the index; back from a sell
    // list: what it holds; back from the purchase cart: the cart's amount of the item.
    case UIItemDropCntWnd::NPC_SELL:
    case UIItemDropCntWnd::NPC_SELL2:
        return g_sessionMgr.GetNpcShopItem(index).count;
    case UIItemDropCntWnd::NPC_SHOP_FROM_SELL:
    case UIItemDropCntWnd::NPC_SHOP2_FROM_SELL:
        return g_sessionMgr.GetSellListAmount(index);
    case UIItemDropCntWnd::NPC_SHOP:
    case UIItemDropCntWnd::PARA_SHOP_TAKE_BACK:
        return g_sessionMgr.GetBuyListAmount(drag.idText.c_str());
    case UIItemDropCntWnd::TRADE:
    case UIItemDropCntWnd::MAIL_ATTACHMENT:
        return CntInventoryAmount(index);
    case UIItemDropCntWnd::INTO_INVENTORY:
        if (kind == UIItemBaseWnd::SOURCE_STORAGE)
            return g_sessionMgr.GetStorageItem(index).count;
        if (kind == UIItemBaseWnd::SOURCE_CART)
            return g_sessionMgr.GetCartItem(index).count;
        return kind == UIItemBaseWnd::SOURCE_MAIL_ATTACHMENT ? drag.count : 0;
    case UIItemDropCntWnd::INTO_STORAGE:
        if (kind == UIItemBaseWnd::SOURCE_CART)
            return g_sessionMgr.GetCartItem(index).count;
        return kind == UIItemBaseWnd::SOURCE_INVENTORY ? CntInventoryAmount(index) : 0;
    case UIItemDropCntWnd::INTO_CART:
        if (kind == UIItemBaseWnd::SOURCE_INVENTORY)
            return CntInventoryAmount(index);
        return kind == UIItemBaseWnd::SOURCE_STORAGE ? g_sessionMgr.GetStorageItem(index).count : 0;
    case UIItemDropCntWnd::VENDING_SETUP:
    case UIItemDropCntWnd::BUYING_STORE_SELL:
        if (kind != (purpose == UIItemDropCntWnd::VENDING_SETUP ? UIItemBaseWnd::SOURCE_VENDING_MIRROR
                                                                 : UIItemBaseWnd::SOURCE_BUYING_SELL_MIRROR))
            return 0;
        return CntAmountByIndex(g_sessionMgr.m_mirrorItems, index);
    case UIItemDropCntWnd::VENDING_MIRROR:
        return kind == UIItemBaseWnd::SOURCE_VENDING_SETUP ? CntAmountByIndex(g_sessionMgr.m_shopMakeItems, index) : 0;
    case UIItemDropCntWnd::BUYING_STORE_MIRROR:
        return kind == UIItemBaseWnd::SOURCE_BUYING_SELL_LIST
                   ? CntAmountByIndex(g_sessionMgr.m_shopPurchaseList, index)
                   : 0;
    case UIItemDropCntWnd::OTHER_VENDING_SHOP:
        return kind == UIItemBaseWnd::SOURCE_VENDING_PURCHASE
                   ? g_sessionMgr.GetShopPurchaseAmountById(drag.idText.c_str())
                   : 0;
    default:
        return -1;
    }
}

// The rows that cut the amount to the source and tell one window.
struct CutRow
{
    int purpose;
    Short whenBelowOne;
    // What a source amount of 0 does: end, keep the drag's amount, or stop quietly.
    enum Empty
    {
        EmptyEnds,
        EmptyKeeps,
        EmptyStops,
    } whenEmpty;
    int window;
    int flag;
};

constexpr CutRow kCntCutRows[] = {
    {UIItemDropCntWnd::NPC_SELL, Short::EndGoOn, CutRow::EmptyEnds, WID_ITEM_SELL, 0},
    {UIItemDropCntWnd::NPC_SELL2, Short::EndGoOn, CutRow::EmptyEnds, WID_ITEM_SELL2, 0},
    {UIItemDropCntWnd::NPC_SHOP, Short::EndGoOn, CutRow::EmptyEnds, WID_ITEM_SHOP, 0},
    {UIItemDropCntWnd::PARA_SHOP_TAKE_BACK, Short::EndGoOn, CutRow::EmptyEnds, WID_PARA_ITEM_SHOP, 0},
    {UIItemDropCntWnd::NPC_SHOP_FROM_SELL, Short::EndGoOn, CutRow::EmptyEnds, WID_ITEM_SHOP, 1},
    {UIItemDropCntWnd::NPC_SHOP2_FROM_SELL, Short::EndGoOn, CutRow::EmptyEnds, WID_ITEM_SHOP2, 1},
    {UIItemDropCntWnd::TRADE, Short::EndGoOn, CutRow::EmptyKeeps, WID_EXCHANGE, 0},
    {UIItemDropCntWnd::MAIL_ATTACHMENT, Short::EndGoOn, CutRow::EmptyKeeps, WID_RODEX_COMPOSE, 0},
    {UIItemDropCntWnd::INTO_INVENTORY, Short::EndGoOn, CutRow::EmptyKeeps, WID_ITEM, 0},
    {UIItemDropCntWnd::INTO_STORAGE, Short::RaiseToOne, CutRow::EmptyStops, WID_ITEM_STORE, 0},
    {UIItemDropCntWnd::INTO_CART, Short::RaiseToOne, CutRow::EmptyStops, WID_MERCHANT_ITEM, 0},
    {UIItemDropCntWnd::VENDING_SETUP, Short::RaiseToOne, CutRow::EmptyStops, WID_MERCHANT_SHOP_MAKE, 0},
    {UIItemDropCntWnd::VENDING_MIRROR, Short::RaiseToOne, CutRow::EmptyStops, WID_MERCHANT_MIRROR_ITEM, 0},
    {UIItemDropCntWnd::OTHER_VENDING_SHOP, Short::RaiseToOne, CutRow::EmptyStops, WID_MERCHANT_ITEM_SHOP, 0},
    {UIItemDropCntWnd::BUYING_STORE_SELL, Short::RaiseToOne, CutRow::EmptyStops, WID_BUYING_STORE_ITEM_SELL, 0},
    {UIItemDropCntWnd::BUYING_STORE_MIRROR, Short::RaiseToOne, CutRow::EmptyStops,
     WID_BUYING_STORE_MIRROR_SELL_LIST, 0},
};

// The barter markets' counts: back to the market, cut to what the cart holds of the
// entry (nothing when it holds none); into the cart, refused above the most of one item
// and cut to the market's stock (an unlimited entry counts as the most of one item).
void CntBarter(SDragState& drag, int typed, bool intoCart, int cartAmount, int stock, bool unlimited, int window)
{
    if (!intoCart)
    {
        if (cartAmount < 1)
            return;
        drag.count = std::min(typed, cartAmount);
    }
    else
    {
        if (typed < 1)
            return;
        if (typed > UIItemDropCntWnd::kPurchaseCap)
        {
            // The refusal brings the chat window up first, as the 30000 notice does.
            g_windowMgr.SendMsg(3, 0, 0, 0, 0);
            g_windowMgr.SendMsg(1, reinterpret_cast<intptr_t>(MsgStr(kCntBarterCapMsg)), kCntRed, 0, 0);
            return;
        }
        // A stock of 0 cuts nothing: the drag keeps the amount it started with.
        const int most = unlimited ? UIItemDropCntWnd::kPurchaseCap : stock;
        if (most != 0)
            drag.count = std::min(typed, most);
    }
    if (drag.count < 1)
        return;
    // The cart's window takes the typed amount with the move.
    CntTell(window, intoCart ? typed : 0);
}

} // namespace UIItemDropCntParts

using namespace UIItemDropCntParts;

void UIItemDropCntWnd::Apply(SDragState& drag, int purpose, int typed)
{
    for (const CutRow& row : kCntCutRows)
    {
        if (row.purpose != purpose)
            continue;
        // The source is read before a short amount can end the drag.
        const int n = std::max(CntSourceAmount(drag, purpose), 0);
        if (purpose == TRADE || purpose == MAIL_ATTACHMENT)
            if (g_sessionMgr.GetInventoryItem(drag.itemNumber).index == 0)
            {
                CntEndDrag();
                return;
            }
        if (typed < 1)
        {
            if (row.whenBelowOne == Short::RaiseToOne)
                typed = 1;
            else
                CntEndDrag();
        }
        if (n == 0)
        {
            if (row.whenEmpty == CutRow::EmptyEnds)
            {
                CntEndDrag();
                return;
            }
            if (row.whenEmpty == CutRow::EmptyStops)
                return;
        }
        // Items back from the cart wait while the vending set-up is open, whatever the
        // cart still holds of them.
        if (purpose == INTO_INVENTORY && drag.sourceKind == UIItemBaseWnd::SOURCE_CART &&
            g_windowMgr.GetWindow(WID_MERCHANT_SHOP_MAKE))
            return;
        if (n != 0)
            drag.count = std::min(typed, n);
        CntTell(row.window, row.flag);
        return;
    }

    switch (purpose)
    {
    case DROP_ON_GROUND:
        if (typed < 1 || typed > drag.count)
        {
            CntEndDrag();
            return;
        }
        if (CMode* mode = g_modeMgr.GetCurMode())
            mode->SendMsg(kCntMsgModeDropAmount, typed);
        return;
    case NPC_PURCHASE:
    case PARA_SHOP_PURCHASE:
        if (typed < 1)
        {
            CntEndDrag();
            return;
        }
        drag.count = std::min(typed, kPurchaseCap);
        if (typed >= kPurchaseCap)
            CntPurchaseCapNotice();
        if (purpose == NPC_PURCHASE)
            CntTell(WID_ITEM_PURCHASE);
        else if (UIWindow* w = g_windowMgr.GetWindow(WID_PARA_ITEM_PURCHASE))
            w->SendMsg(nullptr, kCntMsgCompleteMove, typed);
        return;
    case VENDING_PURCHASE:
        if (typed < 1)
            CntEndDrag();
        drag.count = typed;
        CntTell(WID_MERCHANT_ITEM_PURCHASE);
        return;
    case CASH_SHOP:
        if (typed < 1)
        {
            CntEndDrag();
            return;
        }
        drag.count = std::min(typed, kCashShopCap);
        if (typed < kCashShopCap)
            CntTell(CntCashShop());
        else
            g_windowMgr.ErrorMsg(FormatMsgText(MsgStr(kCntNoticeMsg), {std::to_string(kCashShopCap)}).c_str(), 0);
        return;
    case BARTER_TAKE_BACK:
    case BARTER_ADD:
    {
        // The market's stock of the entry: -1 for no limit, 0 when it is gone.
        const int stock = g_barterMarketItemMgr.GetShopCount(drag.listEntryValue);
        CntBarter(drag, typed, purpose == BARTER_ADD, g_barterMarketItemMgr.GetCartCount(drag.listEntryValue), stock,
                  stock == -1, purpose == BARTER_ADD ? WID_BARTER_ITEM_PURCHASE : WID_BARTERMARKET);
        return;
    }
    case EXPANDED_BARTER_TAKE_BACK:
    case EXPANDED_BARTER_ADD:
    {
        const CExpandedBarterMarketItemMgr& mgr = g_expandedBarterMarketItemMgr;
        const int stock = mgr.GetShopCount(drag.listEntryValue);
        CntBarter(drag, typed, purpose == EXPANDED_BARTER_ADD, mgr.GetCartCount(drag.listEntryValue), stock,
                  stock == -1,
                  purpose == EXPANDED_BARTER_ADD ? WID_EXPANDED_BARTER_ITEM_PURCHASE : WID_EXPANDED_BARTERMARKET);
        return;
    }
    case CASH_SHOP2:
    {
        const int n = drag.count;
        if (typed < 1 && n < 1)
        {
            CntEndDrag();
            return;
        }
        if (n != 0)
            drag.count = std::min(typed, n);
        CntTell(CntCashShop());
        return;
    }
    default:
        return;
    }
}

void UIItemDropCntWnd::OnCreate(int cx, int cy)
{
    m_amountEdit = new UIEditCtrl;
    m_amountEdit->Create(80, 16);
    m_amountEdit->Move(15, 22);
    m_amountEdit->m_maxLength = 6;
    m_amountEdit->SetBackColor(232, 232, 232);
    AddChild(m_amountEdit);
    m_nameLabel = new UIStaticText;
    m_nameLabel->Create(100, 15);
    m_nameLabel->Move(15, 6);
    AddChild(m_nameLabel);
    auto* ok = new UIBitmapButton;
    UIDialogParts::PlaceButton(this, ok, kOkId, cx - 55, cy - 32,
                               {UIPath("btn_ok.bmp"), UIPath("btn_ok_a.bmp"), UIPath("btn_ok_b.bmp")},
                               UIDialogParts::kFallbackButtonWidth, UIDialogParts::kFallbackButtonHeight);
    ok->m_caption = "OK";
    m_defaultButtonId = kOkId;
    m_purpose = 0;
    Refill();
}

void UIItemDropCntWnd::Refill()
{
    const SDragState* drag = UIItemBaseWnd::Drag();
    if (!drag || !m_amountEdit)
        return;
    char text[16];
    std::snprintf(text, sizeof text, "%d", drag->count);
    m_amountEdit->SetText(text);
    g_windowMgr.SetFocusEdit(m_amountEdit);
    m_amountEdit->SelectAll();
    ITEM_RECORD named;
    named.itemIdText = drag->sourceKind == UIItemBaseWnd::SOURCE_EQUIPMENT ||
                               drag->sourceKind == UIItemBaseWnd::SOURCE_SECOND_EQUIPMENT
                           ? UIItemBaseWnd::GameMode()->GetDragItemIdText()
                           : drag->idText;
    named.refineLevel = 0;
    named.identified = drag->identified != 0;
    if (m_nameLabel)
        m_nameLabel->SetText(CSessionMgr::GetItemDisplayName(named).c_str(), 0);
}

void UIItemDropCntWnd::SetShow(int show)
{
    UIFrameWnd::SetShow(show);
    if (show)
    {
        Refill();
        Invalidate();
        g_windowMgr.StoreWindowRect(this);
        return;
    }
    if (m_amountEdit && g_windowMgr.GetFocusEdit() == m_amountEdit)
        if (UIWindow* chat = g_windowMgr.GetWindow(WID_NEW_CHAT))
            chat->SendMsg(this, kCntMsgChatFocus);
    g_windowMgr.m_rectByWindow.erase(this);
}

void UIItemDropCntWnd::OnDraw()
{
    DrawFrameSkin(0, 0, 0, 0);
}

void UIItemDropCntWnd::Confirm(int recordedFlag, int recordedAmount, int recordedPurpose)
{
    int amount = std::atoi(m_amountEdit->GetText().c_str());
    int purpose = m_purpose;
    RecordUIEvent(kOkId, kReplayMark, amount, purpose);
    if (UIReplayPlaying() && recordedFlag == kReplayMark)
    {
        amount = recordedAmount;
        purpose = recordedPurpose;
        if (CGameMode* mode = UIItemBaseWnd::GameMode())
            mode->m_items.replayedItemMove = 0;
    }
    if (SDragState* drag = UIItemBaseWnd::Drag())
        Apply(*drag, purpose, amount);
    CntEndDrag();
    g_windowMgr.ShowWindow(WID_ITEM_DROP_CNT, 0);
}

int64_t UIItemDropCntWnd::SendMsg(UIWindow* sender, int msg, intptr_t a, intptr_t b, intptr_t c, intptr_t d)
{
    switch (msg)
    {
    case kMsgPurpose:
        m_purpose = static_cast<int>(a);
        if (m_purpose == CASH_SHOP2 && m_amountEdit)
            m_amountEdit->SetText(std::to_string(b).c_str());
        return 0;
    case kMsgLabel:
        if (a && m_nameLabel)
        {
            m_nameLabel->SetText(reinterpret_cast<const char*>(a), 0);
            Invalidate();
        }
        return 0;
    case 6:
        if (a == kOkId && m_amountEdit && !m_amountEdit->GetText().empty())
            Confirm(static_cast<int>(b), static_cast<int>(c), static_cast<int>(d));
        return 0;
    default:
        return UIFrameWnd::SendMsg(sender, msg, a, b, c, d);
    }
}
