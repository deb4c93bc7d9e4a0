#include "controls/lists/UIItemStoreComboBox.h"

#include <cstdio>

void UIItemStoreComboBox::OnCreate(int cx, int cy)
{
    UIComboBoxEx::OnCreate(cx, cy);
    m_lineHeight = 15;
}

void UIItemStoreComboBox::OnDraw()
{
    const int end = std::min(Count(), m_firstLine + Visible() - m_reservedLines);
    if (m_selected >= m_firstLine && m_selected < end && m_colorScheme <= 1)
    {
        char name[96];
        std::snprintf(name, sizeof(name), m_colorScheme == 0 ? "basic_interface\\combobox_blue%d.bmp"
                                                             : "basic_interface\\combobox_pink%d.bmp",
                      m_selected);
        DrawBitmap(0, 0, GetUIBitmap(UIPath(name)), 0);
    }
    for (int i = std::max(m_firstLine, 0); i < end; ++i)
    {
        const std::string text = LineText(i);
        TextOutA(3 - m_scrollX, (i - m_firstLine) * m_lineHeight + 2, text.c_str(), 0, 0, 12, LineColour(i), false,
                 false);
    }
    Invalidate();
}

void UIItemStoreComboBox::OnLBtnUp(int x, int y)
{
    m_selected = LineAt(x, y);
    if (m_parent)
        m_parent->SendMsg(nullptr, kChoiceMsg, m_selected, 0, 0, 0);
}
