#include "windows/trading/UIBartermarketWnd.h"

#include "data/barter/CBarterMarketItemMgr.h"
#include "foundation/text/MsgStringTable.h"
#include "game/mode/CGameMode.h"
#include "game/mode/SDragState.h"
#include "session/CSessionMgr.h"
#include "ui/UIRectInfo.h"
#include "ui/UIWindowId.h"
#include "ui/UIWindowMgr.h"
#include "windows/items/UIItemDropCntWnd.h"
#include "windows/trading/BarterWindowParts.h"
#include "windows/trading/NpcDealParts.h"

#include <string>

namespace UIBartermarketParts
{
constexpr int kBmMarketTitleMsg = 186;
constexpr int kBmMarketNameWidth = 120;
constexpr int kBmMarketFontHeight = 12;
} // namespace UIBartermarketParts

using namespace UIBartermarketParts;

UIBartermarketWnd::UIBartermarketWnd()
{
    m_showAmounts = 0;
    m_buttonBarStyle = 1;
}

void UIBartermarketWnd::OnCreate(int cx, int cy)
{
    NpcDealParts::AddTitle(*this, 160, MsgStr(kBmMarketTitleMsg));
    AddGripAndScrollBar(cx, cy);
    PlaceScrollBar(cx - 15, 14, cy - kChrome);
    m_columns = 1;
    m_visibleRows = (cy - kChrome) / kCell;
    SendMsg(nullptr, kMsgRefresh);
}

void UIBartermarketWnd::SaveInfo()
{
    SaveRectTo(m_savedInfo);
}

void UIBartermarketWnd::Rebuild()
{
    m_entries = g_barterMarketItemMgr.GetShopList();
    BarterWindowParts::FillList(*this, m_entries);
}

int UIBartermarketWnd::GetEntryIndexAt(int x, int y) const
{
    return BarterWindowParts::EntryIndexAt(*this, static_cast<int>(m_entries.size()), x, y);
}

bool UIBartermarketWnd::GetEntryAt(int x, int y, BarterMarketItem* out) const
{
    const int index = GetEntryIndexAt(x, y);
    if (index < 0)
        return false;
    *out = m_entries[static_cast<size_t>(index)];
    return true;
}

bool UIBartermarketWnd::GetEntryOrPriceAt(int x, int y, ITEM_RECORD* out) const
{
    BarterMarketItem entry;
    if (!GetEntryAt(x, y, &entry))
        return false;
    *out = BarterWindowParts::EntryOrPrice(entry, x);
    return true;
}

void UIBartermarketWnd::OnDraw()
{
    DrawTitleBar(false, "", 0);
    if (m_height <= kGridY)
        return;
    BarterWindowParts::DrawEdges(*this, kChrome);
    const uint32_t background = SkinColorChip(2, 2);
    const int listHeight = m_height - kChrome;
    FillRect(20, kGridY, (m_width - 60) % kCell, listHeight, background);
    FillRect(20, listHeight / kCell * kCell + kGridY, m_width - 24, listHeight % kCell, background);
    DrawButtonBar(2, 0, 1);
    for (int r = 0; r < m_visibleRows; ++r)
        DrawItemWinMid(kGridX, kGridY + kCell * r);
    FillRect(72, kGridY, (m_width - kGridX) / kCell * kCell - kCell, m_visibleRows * kCell, background);
    const uint32_t hover = SkinColorChip(6, 2);
    for (int row = 0; row < m_visibleRows; ++row)
    {
        const int index = m_firstRow + row;
        if (index >= static_cast<int>(m_entries.size()))
            break;
        const BarterMarketItem& entry = m_entries[static_cast<size_t>(index)];
        const ITEM_RECORD record = entry.ToItemRecord();
        const int y = kCell * row;
        if (index == m_hover)
            FillRect(72, y + 19, m_width - 88, 28, hover);
        if (entry.noLimit)
            DrawItemIcon(44, y + 21, &record, true);
        else
            DrawItemIconWithCount(44, y + 21, &record, true, false);
        DrawItemName(76, y + 29, kBmMarketNameWidth, &record, kBmMarketFontHeight);
        const ITEM_RECORD price = BarterWindowParts::PriceRecord(entry.payItemId, 0, 0);
        DrawItemIcon(m_width - 70, y + 21, &price, true);
        if (entry.payAmount > 0)
        {
            const std::string count = std::to_string(entry.payAmount);
            TextOutRightAligned(m_width - 25, y + 29, count.c_str(), static_cast<int>(count.size()), 0,
                                kBmMarketFontHeight, 0, false);
        }
    }
}

void UIBartermarketWnd::OnLBtnDown(int x, int y)
{
    if (y <= kGridY - 1)
        UIFrameWnd::OnLBtnDown(x, y);
    const int hit = GetEntryIndexAt(x, y);
    if (hit != m_hover)
    {
        m_hover = hit;
        Invalidate();
    }
    BarterMarketItem entry;
    if (!GetEntryAt(x, y, &entry))
        return;
    if (CGameMode* mode = GameMode())
        mode->StartBarterItemDrag(SOURCE_BARTER, entry, 1, -1);
}

void UIBartermarketWnd::OnMouseHover(int x, int y)
{
    BarterMarketItem entry;
    if (!GetEntryAt(x, y, &entry))
        return;
    ShowBalloonOverCell(BarterWindowParts::PiecesLine(entry.payItemId, entry.payAmount), x, y,
                        CSessionMgr::GetItemNameColor(entry.ToItemRecord()));
}

void UIBartermarketWnd::OnRBtnDown(int x, int y)
{
    ITEM_RECORD record;
    if (GetEntryOrPriceAt(x, y, &record))
        Describe(record);
}

void UIBartermarketWnd::OnDrop(int x, int y, UIDragInfo* info)
{
    const SDragState* drag = Drag();
    if (!drag || WindowOpen(WID_EXCHANGE))
    {
        UIItemBaseWnd::OnDrop(x, y, info);
        return;
    }
    if (drag->sourceKind != SOURCE_SHOP_PURCHASE)
        CancelDrag();
    else if (drag->count == 1)
        SendMsg(this, kMsgCompleteMove);
    else
        AskCount(UIItemDropCntWnd::BARTER_TAKE_BACK);
}

void UIBartermarketWnd::TakeBack()
{
    const SDragState* drag = Drag();
    if (!drag)
        return;
    auto [found, entry] = g_barterMarketItemMgr.GetCartItem(drag->listEntryValue);
    if (found)
    {
        entry.count = drag->count;
        g_barterMarketItemMgr.RemoveFromCart(entry);
        if (UIWindow* cart = g_windowMgr.GetWindow(WID_BARTER_ITEM_PURCHASE))
            cart->SendMsg(this, kMsgRefresh);
        SendMsg(this, kMsgRefresh);
    }
    else
    {
        BarterWindowParts::ChatLine(BarterWindowParts::kFailedMsg);
    }
    CancelDrag();
}

void UIBartermarketWnd::ResizeMarket(int width, int height)
{
    const NpcDealParts::Size size = NpcDealParts::SnapSize(width, height);
    ResizeOneColumn(size.width, size.height, kChrome);
    g_windowMgr.StoreWindowRect(this);
}

int64_t UIBartermarketWnd::SendMsg(UIWindow* sender, int msg, intptr_t a, intptr_t b, intptr_t c, intptr_t d)
{
    switch (msg)
    {
    case kMsgResize:
        if (a == kGripCorner)
            ResizeMarket(static_cast<int>(b), static_cast<int>(c));
        return 0;
    case kMsgRefresh:
        Rebuild();
        return 0;
    case kMsgLayout:
        m_savedInfo = ApplyLayout(a, kGripCorner);
        return 0;
    case kMsgCompleteMove:
        TakeBack();
        return 0;
    default:
        return UIItemBaseWnd::SendMsg(sender, msg, a, b, c, d);
    }
}
