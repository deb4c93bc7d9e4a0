#include "controls/lists/UIReplayListBox.h"

void UIReplayListBox::OnLBtnDown(int x, int y)
{
    m_selected = GetItemIndexAt(x, y);
    Invalidate();
    if (m_parent)
        m_parent->SendMsg(nullptr, kPickedMsg, 0, 0, 0, 0);
}
