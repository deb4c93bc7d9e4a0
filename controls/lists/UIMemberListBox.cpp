#include "controls/lists/UIMemberListBox.h"

#include "controls/common/ControlMode.h"

#include <algorithm>

void UIMemberListBox::OnDraw()
{
    ClearDC(static_cast<uint32_t>(m_backRed & 0xFF) | static_cast<uint32_t>(m_backGreen & 0xFF) << 8 |
            static_cast<uint32_t>(m_backBlue & 0xFF) << 16);
    const int end = std::min(LineCount(), m_firstLine + VisibleRows() - m_reservedLines);
    for (int i = std::max(m_firstLine, 0); i < end; ++i)
    {
        const int row = i - m_firstLine;
        if (i == m_selected)
            FillRect(0, row * m_lineHeight + 1, m_width, m_lineHeight, kSelectionColour);
        const uint32_t colour =
            static_cast<size_t>(i) < m_lineColors.size() ? m_lineColors[static_cast<size_t>(i)] : 0;
        TextOutA(2, row * m_lineHeight + 3, m_lines[static_cast<size_t>(i)].c_str(), 0, 0, 12, colour, false,
                 false);
    }
}

void UIMemberListBox::OnLBtnDown(int x, int y)
{
    m_selected = GetItemIndexAt(x, y);
    Invalidate();
}

void UIMemberListBox::OnRBtnDown(int x, int y)
{
    m_selected = GetItemIndexAt(x, y);
    Invalidate();
}

void UIMemberListBox::OnRBtnUp(int /*x*/, int /*y*/)
{
    if (m_parent)
        m_parent->SendMsg(nullptr, kRightClickMsg, 0, 0, 0, 0);
}

void UIMemberListBox::OnMouseHover(int /*x*/, int y)
{
    if (m_lineHeight <= 0 || y < 0)
        return;
    const int line = m_firstLine + y / m_lineHeight;
    const int end = std::min(LineCount(), m_firstLine + VisibleRows() - m_reservedLines);
    if (line < m_firstLine || line >= end)
        return;
    const std::string& name = m_lines[static_cast<size_t>(line)];
    // A name that fits is shown whole already.
    if (GetTextWidth(name.c_str(), 0, 0, 12, false, false) <= m_width - 15 * m_canScroll)
        return;
    ShowModeBalloonAt(*this, -4, y - y % m_lineHeight, name, 0xFFFFFFFF);
}
