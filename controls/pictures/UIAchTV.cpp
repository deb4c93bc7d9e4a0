#include "controls/pictures/UIAchTV.h"

#include <algorithm>

void UIAchTV::OnDraw()
{
    DrawBackground(m_transparent == 1);
    const int visible = m_lineHeight == m_reservedLines ? m_height
                        : m_lineHeight > 0              ? m_height / m_lineHeight - m_reservedLines
                                                        : 0;
    const int last = static_cast<int>(std::min<int64_t>(LineCount(), static_cast<int64_t>(m_firstLine) + visible));
    for (int i = std::max(m_firstLine, 0), k = 0; i < last; ++i, ++k)
    {
        const std::string& line = m_lines[static_cast<size_t>(i)];
        const int y = k * m_lineHeight + 4;
        if (m_achOutlineColor != 0)
            TextOutWithOutline(3, y, line.c_str(), 0, m_achTextColor, m_achOutlineColor, 0, 12, false, false);
        else
            TextOutA(3, y, line.c_str(), 0, 0, 12, m_achTextColor, false, false);
        if (m_underlined == 1)
            // The text colour is a COLORREF; the surface fills take opaque ARGB.
            FillRect(2, k * m_lineHeight + 10, GetTextWidth(line.c_str(), 0, 0, 12, false, false) + 1, 1,
                     0xFF000000u | TextColour(m_achTextColor & 0xFFFFFFu));
    }
}

void UIAchTV::OnLBtnDown(int /*x*/, int /*y*/)
{
    if (m_clickDisabled == 1 || m_id == -1 || !m_parent)
        return;
    m_parent->SendMsg(nullptr, kClickMsg, m_id);
}

void UIAchTV::ClearItems()
{
    UITextViewer::ClearItems();
    m_underlined = 0;
}
