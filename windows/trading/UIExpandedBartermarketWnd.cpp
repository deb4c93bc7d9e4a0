#include "windows/trading/UIExpandedBartermarketWnd.h"

#include "controls/gauges/UIResizer.h"
#include "data/barter/CExpandedBarterMarketItemMgr.h"
#include "foundation/text/MsgStringTable.h"
#include "game/mode/CGameMode.h"
#include "game/mode/SDragState.h"
#include "ui/UIWindowId.h"
#include "ui/UIWindowMgr.h"
#include "windows/items/UIItemDropCntWnd.h"
#include "windows/trading/BarterWindowParts.h"

namespace UIExpandedBartermarketParts
{
constexpr int kSoldOutMsg = 3557;
} // namespace UIExpandedBartermarketParts

const std::vector<ExpandedBarterMarketItem>& UIExpandedBartermarketWnd::SourceList() const
{
    return g_expandedBarterMarketItemMgr.GetShopList();
}

int UIExpandedBartermarketWnd::GripMode() const
{
    return UIResizer::BOTTOM_RIGHT;
}

void UIExpandedBartermarketWnd::OnLBtnDown(int x, int y)
{
    PressAt(x, y);
    ExpandedBarterMarketItem entry;
    if (!GetEntryAt(x, y, &entry))
        return;
    if (entry.count == 0)
    {
        BarterWindowParts::Notice(MsgStr(UIExpandedBartermarketParts::kSoldOutMsg));
        return;
    }
    if (CGameMode* mode = GameMode())
        mode->StartExpandedBarterItemDrag(SOURCE_BARTER, entry, 1, -1);
}

void UIExpandedBartermarketWnd::OnDrop(int /*x*/, int /*y*/, UIDragInfo* /*info*/)
{
    const SDragState* drag = Drag();
    if (!drag || drag->sourceKind != SOURCE_BARTER_PURCHASE)
        CancelDrag();
    else if (drag->count == 1)
        SendMsg(this, kMsgCompleteMove);
    else
        AskCount(UIItemDropCntWnd::EXPANDED_BARTER_TAKE_BACK);
}

void UIExpandedBartermarketWnd::TakeBack()
{
    const SDragState* drag = Drag();
    if (!drag)
        return;
    auto [found, entry] = g_expandedBarterMarketItemMgr.GetCartItem(drag->listEntryValue);
    if (found)
    {
        entry.count = drag->count;
        g_expandedBarterMarketItemMgr.RemoveFromCart(entry);
        if (UIWindow* cart = g_windowMgr.GetWindow(WID_EXPANDED_BARTER_ITEM_PURCHASE))
            cart->SendMsg(this, kMsgRefresh);
        SendMsg(this, kMsgRefresh);
    }
    CancelDrag();
}

int64_t UIExpandedBartermarketWnd::SendMsg(UIWindow* sender, int msg, intptr_t a, intptr_t b, intptr_t c,
                                           intptr_t d)
{
    if (msg == kMsgCompleteMove)
    {
        TakeBack();
        return 0;
    }
    return UIExpandedBarterBaseWnd::SendMsg(sender, msg, a, b, c, d);
}
