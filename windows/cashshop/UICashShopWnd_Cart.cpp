#include "windows/cashshop/UICashShopWnd_Cart.h"

#include "controls/gauges/UIScrollBar_Custom.h"
#include "foundation/text/MsgStringTable.h"
#include "game/mode/SDragState.h"
#include "session/ItemCountSum.h"
#include "ui/UIWindowId.h"
#include "ui/UIWindowMgr.h"
#include "windows/cashshop/CashShopWindows.h"
#include "windows/cashshop/UICashShopWnd_CartItem.h"
#include "windows/items/UIItemDropCntWnd.h"

#include <algorithm>

namespace
{
constexpr int kCartShowMsg = 23;
constexpr int kCartPageUpMsg = 9;
constexpr int kCartPageDownMsg = 10;
constexpr int kCartNoMoreMsg = 3664;
constexpr int kCartTooManyKindsMsg = 3312;
constexpr int kCartShortStockMsg = 2524;
constexpr int kCartMostOfOneMsg = 1704;
constexpr int kCartRowWidth = 172, kCartRowHeight = 54, kCartRowStep = 57;
} // namespace

void UICashShopWnd_Cart::OnCreate(int cx, int cy)
{
    m_scrollBar = new UIScrollBar_Custom;
    m_scrollBar->CreateEx(cx - 7, 0, cy, UIScrollBar::VERTICAL, 7, 7);
    m_scrollBar->m_hStep = 7;
    m_scrollBar->m_vStep = 7;
    m_scrollBar->SetArrowBitmaps(CashShopWindows::Picture("shop_scroll_up.bmp"),
                                 CashShopWindows::Picture("shop_scroll_down.bmp"));
    m_scrollBar->SetThumbBitmaps(CashShopWindows::Picture("shop_bar_up.bmp"),
                                 CashShopWindows::Picture("shop_bar_mid.bmp"),
                                 CashShopWindows::Picture("shop_bar_down.bmp"));
    AddChild(m_scrollBar);
    for (int i = 0; i < kRows; ++i)
    {
        auto* row = new UICashShopWnd_CartItem;
        row->Create(kCartRowWidth, kCartRowHeight);
        row->Move(3, 5 + kCartRowStep * i);
        row->SetShow(0);
        AddChild(row);
        m_rows[static_cast<size_t>(i)] = row;
    }
}

void UICashShopWnd_Cart::OnDraw()
{
    ClearDC(kTransparentKey);
    DrawBitmap(0, 0, CashShopWindows::Bitmap("img_shop_cart_bg.bmp"), 0);
    for (int i = 0; i < kRows; ++i)
    {
        const size_t at = static_cast<size_t>(m_firstVisible + i);
        UICashShopWnd_CartItem* row = m_rows[static_cast<size_t>(i)];
        if (at < m_entries.size())
            row->SendMsg(this, kCartShowMsg, reinterpret_cast<intptr_t>(&m_entries[at]));
        else
            row->SetShow(0);
    }
}

void UICashShopWnd_Cart::OnWheel(int delta)
{
    SendMsg(m_scrollBar, kScrollMsg, delta < 0 ? 1 : -1);
}

void UICashShopWnd_Cart::OnDrop(int x, int y, UIDragInfo* drag)
{
    if (g_windowMgr.GetWindow(WID_EXCHANGE))
    {
        UIWindow::OnDrop(x, y, drag);
        return;
    }
    const SDragState* state = CashShopWindows::Drag();
    if (!state)
        return;
    // A page item asks how many; the count window then tells the shop (message 38).
    if (state->sourceKind == CashShopWindows::kPageItemDrag)
        CashShopWindows::AskCount(UIItemDropCntWnd::CASH_SHOP, 0);
    else
        CashShopWindows::CancelDrag();
}

int64_t UICashShopWnd_Cart::Total() const
{
    int64_t total = 0;
    for (const ITEM_RECORD& e : m_entries)
        total += static_cast<int64_t>(e.price) * e.count;
    return total;
}

void UICashShopWnd_Cart::ReportTotal()
{
    if (m_parent)
        m_parent->SendMsg(this, kTotalMsg, static_cast<intptr_t>(Total()));
    Invalidate();
}

bool UICashShopWnd_Cart::Add(const ITEM_RECORD* entry, int quantity)
{
    if (!entry)
        return false;
    if (quantity == 0)
    {
        CashShopWindows::Box(MsgStr(kCartNoMoreMsg));
        return false;
    }
    const int id = entry->GetItemId();
    auto it = std::find_if(m_entries.begin(), m_entries.end(),
                           [id](const ITEM_RECORD& e) { return e.GetItemId() == id; });
    if (it == m_entries.end())
    {
        if (static_cast<int>(m_entries.size()) >= kMostItems)
        {
            CashShopWindows::Box(CashShopWindows::WithNumber(kCartTooManyKindsMsg, kMostItems));
            return false;
        }
        // A sold-out entry of the account-limited list has nothing left to add.
        const int limit = CashShopWindows::Limit(*entry);
        if (CashShopWindows::IsLimited(*entry) && limit <= 0)
        {
            CashShopWindows::Box(MsgStr(kCartNoMoreMsg));
            return false;
        }
        if (quantity < 0)
            return false;
        ITEM_RECORD copy = *entry;
        if (limit != 0 && quantity > limit)
        {
            CashShopWindows::Box(CashShopWindows::WithNumber(kCartShortStockMsg, limit));
            quantity = limit;
        }
        copy.count = std::min(quantity, static_cast<int>(kMostOfOne));
        m_entries.push_back(copy);
        Scroll(1);
    }
    else
    {
        const int held = it->count;
        const int limit = CashShopWindows::Limit(*it);
        if (limit != 0 && int64_t{held} + quantity > limit)
        {
            CashShopWindows::Box(CashShopWindows::WithNumber(kCartShortStockMsg, limit));
            quantity = ItemCountSum(limit, -int64_t{held});
        }
        if (quantity == 0)
            return false;
        if (int64_t{held} + quantity > kMostOfOne)
        {
            CashShopWindows::Box(CashShopWindows::WithNumber(kCartMostOfOneMsg, kMostOfOne));
            it->count = kMostOfOne;
        }
        else
            it->count = std::max(ItemCountSum(held, quantity), 1);
        Scroll(0);
    }
    ReportTotal();
    return true;
}

void UICashShopWnd_Cart::Remove(int itemId)
{
    auto it = std::find_if(m_entries.begin(), m_entries.end(),
                           [itemId](const ITEM_RECORD& e) { return e.GetItemId() == itemId; });
    if (it == m_entries.end())
        return;
    m_entries.erase(it);
    ReportTotal();
    Scroll(0);
    Invalidate();
}

void UICashShopWnd_Cart::Scroll(int delta)
{
    const int n = static_cast<int>(m_entries.size());
    const int most = std::max(n - kRows, 0);
    if (most == 0)
    {
        if (m_firstVisible > 0)
        {
            m_firstVisible = 0;
            m_scrollBar->SetRange(0, kRows, n);
            m_scrollBar->SetPos(0);
        }
        Invalidate();
        return;
    }
    const int p = m_firstVisible + delta;
    if (p >= 0)
    {
        m_firstVisible = std::min(p, most);
        m_scrollBar->SetRange(most, kRows, n);
        m_scrollBar->SetPos(m_firstVisible);
    }
    Invalidate();
}

void UICashShopWnd_Cart::Clear()
{
    m_entries.clear();
    Scroll(0);
    Invalidate();
}

int64_t UICashShopWnd_Cart::SendMsg(UIWindow* sender, int msg, intptr_t a, intptr_t b, intptr_t c, intptr_t d)
{
    switch (msg)
    {
    case kScrollMsg:
    case kCartPageUpMsg:
    case kCartPageDownMsg:
        Scroll(static_cast<int>(a));
        break;
    case kAddMsg:
        if (!Add(reinterpret_cast<const ITEM_RECORD*>(a), static_cast<int>(b)))
            return -1;
        break;
    case kRemoveMsg:
        if (sender)
            Remove(static_cast<int>(a));
        break;
    default:
        break;
    }
    return UIWindow::SendMsg(sender, msg, a, b, c, d);
}
