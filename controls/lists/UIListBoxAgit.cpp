#include "controls/lists/UIListBoxAgit.h"

void UIListBoxAgit::OnLBtnDown(int x, int y)
{
    if (!m_parent)
        return;
    UIListBox::OnLBtnDown(x, y);
    m_parent->SendMsg(this, kHideMenuMsg, 0, 0, 0, 0);
}

void UIListBoxAgit::OnRBtnDown(int x, int y)
{
    if (!m_parent)
        return;
    UIListBox::OnLBtnDown(x, y);
    if (m_selected == -1)
    {
        m_parent->SendMsg(this, kHideMenuMsg, 0, 0, 0, 0);
        return;
    }
    // In the parent's space: the list's right edge, level with the top of the clicked row.
    const int row = m_lineHeight > 0 ? y - y % m_lineHeight : y;
    m_parent->SendMsg(this, kOpenMenuMsg, m_x + m_width - 3, m_y + row + 2, 0, 0);
}
