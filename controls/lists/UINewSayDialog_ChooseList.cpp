#include "controls/lists/UINewSayDialog_ChooseList.h"

void UINewSayDialog_ChooseList::OnDraw()
{
    ClearDC(kTransparentKey);
    if (m_parent)
        m_parent->Invalidate();
    const int rows = VisibleRows();
    for (int row = 0; row < rows; ++row)
    {
        const int i = m_firstLine + row;
        if (i < 0 || i >= LineCount())
            break;
        uint32_t colour = i == m_selected ? kSelectedColour : m_textColor;
        DrawLine(3 - m_scrollX, row * m_lineHeight, m_lines[static_cast<size_t>(i)], &colour);
    }
}
