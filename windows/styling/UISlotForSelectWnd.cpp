#include "windows/styling/UISlotForSelectWnd.h"

void UISlotForSelectWnd::OnLBtnDown(int x, int y)
{
    if (m_parent)
        m_parent->SendMsg(nullptr, 6, kId, x, y);
}

void UISlotForSelectWnd::OnLBtnDblClk(int /*x*/, int /*y*/)
{
    if (m_parent)
        m_parent->SendMsg(nullptr, kOpenMsg);
}
