#include "controls/lists/UIListBox_NaviSearch.h"

#include "controls/common/ControlBitmaps.h"
#include "controls/gauges/UIScrollBar_Navi.h"
#include "controls/lists/ListBoxBars.h"
#include "controls/lists/ListBoxMessages.h"

#include <algorithm>

void UIListBox_NaviSearch::Resize(int cx, int cy)
{
    UIWindow::Resize(cx, cy);
    PlaceListBars(m_vScrollBar, m_hScrollBar, cx, cy);
    UpdateScrollBar();
}

void UIListBox_NaviSearch::OnCreate(int cx, int cy)
{
    m_vScrollBar = new UIScrollBar_Navi;
    m_vScrollBar->Create(cx - 7, 0, UIScrollBar::VERTICAL, cy);
    AddChild(m_vScrollBar);
    m_hScrollBar = new UIScrollBar;
    m_hScrollBar->Create(0, cy - 13, UIScrollBar::HORIZONTAL, cx - 13);
    AddChild(m_hScrollBar);
}

const char* UIListBox_NaviSearch::IconName(int kind)
{
    switch (kind)
    {
    case ICON_MAP: return "navigation_interface3\\icon_list_map.bmp";
    case ICON_NPC: return "navigation_interface3\\icon_list_npc.bmp";
    case ICON_MOB: return "navigation_interface3\\icon_list_mob.bmp";
    case ICON_START: return "navigation_interface3\\icon_list_Start.bmp";
    case ICON_WAYPOINT: return "navigation_interface3\\icon_list_Riute.bmp";
    case ICON_TARGET: return "navigation_interface3\\icon_list_Target.bmp";
    default: return "";
    }
}

void UIListBox_NaviSearch::OnDraw()
{
    ListBoxMsgs::ClearBackground(*this, m_transparent != 0);
    FillRect(m_width - 1, 0, 1, m_height, kBorderColour);
    const int end = std::min(LineCount(), VisibleRows() + m_firstLine - m_reservedLines);
    // Black at the first line drawn; a colour code carries into the lines after it.
    uint32_t colour = 0;
    for (int i = std::max(m_firstLine, 0); i < end; ++i)
    {
        const int y = (i - m_firstLine) * m_lineHeight;
        if (i == m_selected)
            FillRect(0, y, m_width, m_lineHeight - 1, m_highlightColor);
        int x = 3 - m_scrollX;
        const int kind = i < static_cast<int>(m_icons.size()) ? m_icons[static_cast<size_t>(i)] : 0;
        if (kind > 0)
        {
            const char* name = IconName(kind);
            if (*name)
                DrawBitmap(x, y, GetUIBitmap(UIPath(name)), 0);
            x += kIconWidth;
        }
        TextOutWithColorCodes(x, y, m_lines[static_cast<size_t>(i)].c_str(), 0, &colour, 0, 12, false);
    }
}

void UIListBox_NaviSearch::OnLBtnDown(int x, int y)
{
    m_selected = GetItemIndexAt(x, y);
    if (m_selected != -1)
        Notify(m_selected);
    Invalidate();
}

void UIListBox_NaviSearch::OnWheel(int delta)
{
    if (m_canScroll)
        SendMsg(m_vScrollBar, ListBoxMsgs::kScrollLines, delta < 0 ? kWheelLines : -kWheelLines, 0, 0, 0);
}

int UIListBox_NaviSearch::ScrollTo(int64_t line)
{
    const int old = m_firstLine;
    // The upper bound first, then 0: a list shorter than its view stays at the top.
    line = std::min<int64_t>(line, static_cast<int64_t>(LineCount()) + m_reservedLines - VisibleRows());
    m_firstLine = static_cast<int32_t>(std::max<int64_t>(line, 0));
    if (m_vScrollBar)
        m_vScrollBar->SetPos(m_firstLine);
    ListBoxMsgs::AfterScroll(*this, m_vScrollBar, false);
    return m_firstLine - old;
}

int64_t UIListBox_NaviSearch::SendMsg(UIWindow* sender, int msg, intptr_t a, intptr_t b, intptr_t c, intptr_t d)
{
    const int visible = VisibleRows();
    switch (msg)
    {
    case ListBoxMsgs::kScrollLines: return ScrollTo(m_firstLine + static_cast<int64_t>(a));
    case ListBoxMsgs::kPageUp: return ScrollTo(static_cast<int64_t>(m_firstLine) - visible + 1);
    case ListBoxMsgs::kPageDown: return ScrollTo(static_cast<int64_t>(m_firstLine) + visible - 1);
    default: return UIListBox::SendMsg(sender, msg, a, b, c, d);
    }
}

void UIListBox_NaviSearch::ClearItems()
{
    UIListBox::ClearItems();
    m_icons.clear();
}

void UIListBox_NaviSearch::UpdateScrollBar()
{
    const int visible = VisibleRows();
    const int extra = std::max(LineCount() - visible, 0);
    m_canScroll = extra > 0 ? 1 : 0;
    if (!m_vScrollBar)
        return;
    m_vScrollBar->SetRange(extra > 0 ? extra + m_reservedLines : 0, visible, LineCount());
    m_vScrollBar->Invalidate();
}
