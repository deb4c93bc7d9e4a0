#include "controls/lists/UIListBox.h"

#include "controls/common/ItemInformation.h"
#include "controls/gauges/UIScrollBar.h"
#include "controls/lists/ListBoxBars.h"
#include "controls/lists/ListBoxMessages.h"
#include "foundation/data/ITEM_RECORD.h"

#include <algorithm>

void UIListBox::Create(int x, int y, int width, int height, int transparent)
{
    m_transparent = transparent & 0xFF;
    UIWindow::Resize(width, height);
    UIWindow::Move(x, y);
    OnCreate(width, height);
    AfterCreate(width, height);
}

void UIListBox::OnCreate(int cx, int cy)
{
    m_vScrollBar = new UIScrollBar;
    m_hScrollBar = new UIScrollBar;
    MakeListBars(*this, m_vScrollBar, m_hScrollBar, cx, cy);
}

void UIListBox::Resize(int cx, int cy)
{
    UIWindow::Resize(cx, cy);
    PlaceListBars(m_vScrollBar, m_hScrollBar, cx, cy);
    UpdateScrollBar();
    m_firstLine = 0;
}

void UIListBox::AddItem(const char* text)
{
    m_lines.emplace_back(text ? text : "");
    const std::string& line = m_lines.back();
    if (!line.empty())
        m_maxTextWidth = std::max(m_maxTextWidth, GetTextWidth(line.c_str(), 0, 0, 12, false, false));
    UpdateScrollBar();
}

void UIListBox::ClearItems()
{
    m_selected = -1;
    m_firstLine = m_scrollX = m_maxTextWidth = m_canScroll = m_reservedLines = 0;
    m_lines.clear();
    UpdateScrollBar();
    Invalidate();
}

void UIListBox::UpdateScrollBar()
{
    m_canScroll = UpdateListRange(m_vScrollBar, LineCount(), VisibleRows(), m_reservedLines);
}

int UIListBox::GetItemIndexAt(int x, int y) const
{
    if (x < 0 || x >= m_width || y < 0 || y >= m_height || !m_selectable || m_lineHeight <= 0)
        return -1;
    const int index = y / m_lineHeight + m_firstLine;
    return index >= 0 && index < LineCount() ? index : -1;
}

void UIListBox::DrawLine(int x, int y, const std::string& line, uint32_t* colour)
{
    TextOutWithColorCodes(x, y, line.c_str(), 0, colour, 0, 12, false);
}

void UIListBox::OnDraw()
{
    ListBoxMsgs::ClearBackground(*this, m_transparent != 0);
    const int end = std::min(LineCount(), m_firstLine + VisibleRows() - m_reservedLines);
    uint32_t colour = PassColour();
    for (int i = std::max(m_firstLine, 0); i < end; ++i)
    {
        const int row = i - m_firstLine;
        if (i == m_selected)
            FillRect(0, row * m_lineHeight, m_width, m_lineHeight - 1, m_highlightColor);
        const std::string& line = m_lines[static_cast<size_t>(i)];
        int y = row * m_lineHeight;
        if (CentresLines())
            y = static_cast<int>(
                static_cast<float>(m_lineHeight - GetTextHeight(line.c_str(), 0, 0, 12, false, false)) *
                    0.5f +
                static_cast<float>(row * m_lineHeight));
        BeginLine(i, colour);
        DrawLine(3 - m_scrollX, y, line, &colour);
        EndLine(i, colour);
    }
}

void UIListBox::OnLBtnDown(int x, int y)
{
    m_selected = GetItemIndexAt(x, y);
    Invalidate();
}

void UIListBox::Notify(int value)
{
    if (m_parent)
        m_parent->SendMsg(this, kNotifyMsg, m_id, value, 0, 0);
}

void UIListBox::OnLBtnDblClk(int /*x*/, int /*y*/)
{
    // A new box has line 0 selected even while it is empty: only a line that exists is
    // reported.
    if (m_selected >= 0 && m_selected < LineCount())
        Notify(m_selected);
}

void UIListBox::OnWheel(int delta)
{
    ListBoxMsgs::Wheel(*this, delta);
}

int64_t UIListBox::SendMsg(UIWindow* sender, int msg, intptr_t a, intptr_t b, intptr_t c, intptr_t d)
{
    int64_t result = 0;
    if (ListBoxMsgs::Handle(*this, LineCount(), msg, a, false, result))
        return result;
    if (msg == kItemInfoMsg)
    {
        ShowItemInformation(reinterpret_cast<const ITEM_RECORD*>(c), d);
        return 0;
    }
    return UIWindow::SendMsg(sender, msg, a, b, c, d);
}
