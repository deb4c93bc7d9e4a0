#include "windows/crafting/UIEnchant_List.h"

#include "resource/CBitmapRes.h"
#include "session/CSessionMgr.h"
#include "windows/crafting/EnchantPictures.h"
#include "windows/crafting/UIEnchant_ScrollBar.h"

#include <algorithm>

namespace
{

constexpr uint32_t kRowNameBlue = 0x8296C8;
constexpr uint32_t kRowNameGrey = 0xAAAAAA;

// Floor division: rows above the list's top have negative numbers.
int RowFloorDiv(int a, int b)
{
    return a >= 0 ? a / b : -((-a + b - 1) / b);
}

} // namespace

void UIEnchant_List::OnCreate(int cx, int cy)
{
    m_scrollBar = new UIEnchant_ScrollBar;
    m_scrollBar->CreateEx(cx - UIEnchant_ScrollBar::kThickness, 0, cy, UIScrollBar::VERTICAL,
                          UIEnchant_ScrollBar::kThickness, UIEnchant_ScrollBar::kThickness);
    m_scrollBar->SetShow(0);
    AddChild(m_scrollBar);
    m_visibleRows = m_rowHeight > 0 ? cy / m_rowHeight : 0;
    m_drawnRows = m_visibleRows + (m_rowHeight > 0 && cy % m_rowHeight != 0 ? 1 : 0);
    UpdateScroll();
}

void UIEnchant_List::UpdateScroll()
{
    const int n = Count();
    if (m_visibleRows < n)
    {
        const int last = n - m_visibleRows;
        m_firstRow = std::clamp(static_cast<int>(m_firstRow), 0, last);
        if (m_scrollBar)
        {
            m_scrollBar->SetShow(1);
            m_scrollBar->SetRange(last, m_visibleRows, n);
            m_scrollBar->SetPos(m_firstRow);
        }
    }
    else
    {
        m_firstRow = 0;
        if (m_scrollBar)
            m_scrollBar->SetShow(0);
    }
    Invalidate();
    if (m_parent)
        m_parent->Invalidate();
}

int UIEnchant_List::Offset() const
{
    const int n = Count();
    if (n != m_visibleRows && m_firstRow == n - m_visibleRows)
        return m_height - m_drawnRows * m_rowHeight;
    return 0;
}

int UIEnchant_List::RowAt(int y) const
{
    if (m_rowHeight <= 0)
        return -1;
    // The rows are drawn one earlier from a negative offset on.
    const int offset = Offset();
    const int index = m_firstRow + RowFloorDiv(y - offset, m_rowHeight) - (offset < 0 ? 1 : 0);
    return index >= 0 && index < Count() ? index : -1;
}

void UIEnchant_List::OnDraw()
{
    ClearDC(kTransparentKey);
    const int offset = Offset();
    for (int i = 0; i < m_drawnRows; ++i)
    {
        const int index = m_firstRow + i - (offset < 0 ? 1 : 0);
        if (index < 0 || index >= Count())
            continue;
        DrawRow(m_entries[static_cast<size_t>(index)], index, offset + m_rowHeight * i);
    }
}

std::string UIEnchant_List::CutName(const EnchantListEntry& entry)
{
    std::string name;
    GetEllipsisTextEx(name, m_width - m_barWidth - 52, entry.item.GetDisplayName().c_str(), 0, 12, true);
    return name;
}

void UIEnchant_List::DrawRow(const EnchantListEntry& entry, int row, int y)
{
    const char* background = row == m_selected  ? "btn_enc_item_press.bmp"
                             : row == m_hovered ? "btn_enc_item_over.bmp"
                                                : "btn_enc_item.bmp";
    DrawBitmap(3, y, EnchantPictures::Picture(background), 0);
    const CBitmapRes* icon = EnchantPictures::ItemPicture(entry.item, false);
    if (entry.available)
        DrawBitmap(5, y + 3, icon, 0);
    else if (icon)
        DrawBitmapTinted(1, 5, y + 3, const_cast<CBitmapRes*>(icon), 0, false);
    const std::string name = CutName(entry);
    TextOutA(31, y + 9, name.c_str(), 0, 0, 12, TextColour(entry.available ? kRowNameBlue : kRowNameGrey), true, false);
}

void UIEnchant_List::Select(int row)
{
    if (row < 0 || row >= Count())
        return;
    m_selected = row;
    if (m_parent)
        m_parent->SendMsg(this, 6, kChosenId, reinterpret_cast<intptr_t>(&m_entries[static_cast<size_t>(row)]));
    Invalidate();
}

void UIEnchant_List::OnLBtnUp(int /*x*/, int y)
{
    if (m_locked)
        return;
    const int row = RowAt(y);
    if (row >= 0)
        Select(row);
}

void UIEnchant_List::OnMouseHover(int x, int y)
{
    const int row = RowAt(y);
    if (row < 0)
        return;
    EnchantPictures::ShowName(this, m_entries[static_cast<size_t>(row)].item, x, y);
    if (row != m_hovered)
    {
        m_hovered = row;
        Invalidate();
    }
}

void UIEnchant_List::OnMouseLeave()
{
    m_hovered = -1;
    Invalidate();
}

void UIEnchant_List::OnRBtnUp(int /*x*/, int y)
{
    const int row = RowAt(y);
    if (row >= 0)
        EnchantPictures::Describe(this, m_entries[static_cast<size_t>(row)].item);
}

void UIEnchant_List::OnWheel(int delta)
{
    SendMsg(m_scrollBar, delta < 0 ? kDownMsg : kUpMsg);
}

int UIEnchant_List::ScrollTo(int first)
{
    const int before = m_firstRow;
    m_firstRow = first;
    if (m_firstRow != before)
        UpdateScroll();
    return m_firstRow - before;
}

int64_t UIEnchant_List::SendMsg(UIWindow* sender, int msg, intptr_t a, intptr_t b, intptr_t c, intptr_t d)
{
    switch (msg)
    {
    case kScrollByMsg:
        return ScrollTo(m_firstRow + static_cast<int>(a));
    case kUpMsg:
        return ScrollTo(m_firstRow - 1);
    case kDownMsg:
        return ScrollTo(m_firstRow + 1);
    case kReloadMsg:
        for (EnchantListEntry& entry : m_entries)
            entry.item = g_sessionMgr.GetInventoryItem(entry.item.index);
        break;
    case kAppendMsg:
        if (const auto* item = reinterpret_cast<const ITEM_RECORD*>(a))
        {
            m_entries.push_back({*item, static_cast<uint8_t>(b != 0 ? 1 : 0)});
            UpdateScroll();
        }
        break;
    case kClearMsg:
        m_entries.clear();
        m_selected = -1;
        UpdateScroll();
        break;
    default:
        break;
    }
    return UIWindow::SendMsg(sender, msg, a, b, c, d);
}
