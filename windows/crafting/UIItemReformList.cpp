#include "windows/crafting/UIItemReformList.h"

#include "controls/common/ControlBitmaps.h"
#include "controls/gauges/UIScrollBar.h"
#include "ui/UIWindowId.h"
#include "ui/UIWindowMgr.h"
#include "windows/crafting/ItemReformPreview.h"

#include <algorithm>
#include <string>

namespace
{

constexpr int kListNameWidth = 160;
constexpr int kListFont = 12;

const char* ReformRowPicture(bool pressed, bool over)
{
    return pressed ? "ItemReform\\btn_reform_item_press.bmp"
           : over  ? "ItemReform\\btn_reform_item_over.bmp"
                   : "ItemReform\\btn_reform_item.bmp";
}

} // namespace

void UIItemReformList::OnCreate(int cx, int cy)
{
    m_scrollBar = new UIScrollBar;
    m_scrollBar->Create(cx - 13, 0, UIScrollBar::VERTICAL, cy);
    m_scrollBar->SetShow(0);
    AddChild(m_scrollBar);
    m_visibleRows = cy / kRowHeight;
}

void UIItemReformList::OnDraw()
{
    ClearDC(0xFFFFFFFFu);
    for (int i = 0; i < m_visibleRows; ++i)
    {
        const int r = i + m_scrollOffset;
        if (r < 0 || r >= static_cast<int>(m_candidates.size()))
            break;
        const ITEM_RECORD& item = m_candidates[static_cast<size_t>(r)];
        const int y = kRowHeight * i;
        if (!DrawBitmap(0, y, GetUIBitmap(UIPath(ReformRowPicture(r == m_selectedRow, r == m_hoverRow))), 0))
            DrawRectFrame(0, y, m_width - 14, kRowHeight - 1, r == m_selectedRow ? 0xFF6080C0u : 0xFFC6C6C6u);
        DrawItemIcon(15, y + 4, &item, item.identified);
        std::string name;
        GetEllipsisTextEx(name, kListNameWidth, item.GetDisplayName().c_str(), 0, kListFont, false);
        TextOutA(42, y + 10, name.c_str(), 0, 0, kListFont, 0x000000, false, false);
    }
}

int UIItemReformList::RowAt(int y) const
{
    if (m_candidates.empty())
        return -1;
    const int row = std::max(y, 0) / kRowHeight + m_scrollOffset;
    return std::min(row, static_cast<int>(m_candidates.size()) - 1);
}

const ITEM_RECORD* UIItemReformList::Reselect(int inventoryIndex, int itemId)
{
    m_selectedRow = -1;
    for (size_t r = 0; r < m_candidates.size(); ++r)
        if (m_candidates[r].index == inventoryIndex && m_candidates[r].GetItemId() == itemId)
        {
            m_selectedRow = static_cast<int>(r);
            return &m_candidates[r];
        }
    return nullptr;
}

const ITEM_RECORD* UIItemReformList::SelectedItem() const
{
    if (m_selectedRow < 0 || m_selectedRow >= static_cast<int>(m_candidates.size()))
        return nullptr;
    return &m_candidates[static_cast<size_t>(m_selectedRow)];
}

void UIItemReformList::OnMouseHover(int /*x*/, int y)
{
    const int row = RowAt(y);
    if (row < 0 || row == m_hoverRow)
        return;
    m_hoverRow = row;
    Invalidate();
}

void UIItemReformList::OnLBtnUp(int /*x*/, int y)
{
    const int row = RowAt(y);
    if (row < 0 || row == m_selectedRow)
        return;
    m_selectedRow = row;
    if (m_parent)
        m_parent->SendMsg(this, 6, kChosenMsg,
                          reinterpret_cast<intptr_t>(&m_candidates[static_cast<size_t>(row)]));
    Invalidate();
}

void UIItemReformList::OnRBtnUp(int /*x*/, int y)
{
    const int row = RowAt(y);
    if (row < 0)
        return;
    if (UIWindow* info = g_windowMgr.MakeWindow(WID_ITEM_COLLECTION))
        info->SendMsg(nullptr, 24, reinterpret_cast<intptr_t>(&m_candidates[static_cast<size_t>(row)]));
}

void UIItemReformList::OnWheel(int delta)
{
    SendMsg(this, delta < 0 ? UIScrollBar::kPageDownMsg : UIScrollBar::kPageUpMsg);
}

int64_t UIItemReformList::ScrollBy(int64_t rows)
{
    const int before = m_scrollOffset;
    const int64_t wanted = static_cast<int64_t>(m_scrollOffset) + rows;
    const int most = std::max(static_cast<int>(m_candidates.size()) - m_visibleRows, 0);
    m_scrollOffset = static_cast<int>(std::clamp<int64_t>(wanted, 0, most));
    if (m_scrollOffset != before)
        UpdateScroll();
    return m_scrollOffset - before;
}

int64_t UIItemReformList::SendMsg(UIWindow* sender, int msg, intptr_t a, intptr_t b, intptr_t c, intptr_t d)
{
    switch (msg)
    {
    case UIScrollBar::kPageUpMsg:
        return ScrollBy(-1);
    case UIScrollBar::kPageDownMsg:
        return ScrollBy(1);
    case UIScrollBar::kScrollVMsg:
        return ScrollBy(static_cast<int64_t>(a));
    case kRebuildMsg:
    {
        // The old row number may name another item in the new list: the choice follows
        // the item, not the row.
        const ITEM_RECORD* chosen = SelectedItem();
        const int index = chosen ? chosen->index : -1;
        const int itemId = chosen ? chosen->GetItemId() : 0;
        m_candidates = ItemReformPreview::Candidates(static_cast<int>(a));
        Reselect(index, itemId);
        UpdateScroll();
        return m_candidates.empty() ? -1 : 0;
    }
    default:
        return UIFrameWnd::SendMsg(sender, msg, a, b, c, d);
    }
}

void UIItemReformList::UpdateScroll()
{
    const int count = static_cast<int>(m_candidates.size());
    if (count > m_visibleRows && m_scrollBar)
    {
        m_scrollBar->SetShow(1);
        m_scrollBar->SetRange(count - m_visibleRows, m_visibleRows, count);
        m_scrollOffset = std::clamp(m_scrollOffset, 0, count - m_visibleRows);
        m_scrollBar->SetPos(m_scrollOffset);
        m_scrollBar->Invalidate();
    }
    else
    {
        m_scrollOffset = 0;
        if (m_scrollBar)
            m_scrollBar->SetShow(0);
    }
    Invalidate();
    if (m_parent)
        m_parent->Invalidate();
}
