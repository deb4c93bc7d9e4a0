#include "controls/buttons/UIBitmapButton2.h"

bool UIBitmapButton2::s_defaultDrop = false;

void UIBitmapButton2::Report(int msg)
{
    if (m_parent)
        m_parent->SendMsg(this, msg, m_id, 0, 0, 0);
}

void UIBitmapButton2::OnDrop(int x, int y, UIDragInfo* drag)
{
    if (s_defaultDrop || !m_parent)
        UIWindow::OnDrop(x, y, drag);
    else
        m_parent->OnDrop(x + m_x, y + m_y, drag);
}

void UIBitmapButton2::OnLBtnUp(int x, int y)
{
    if (FinishPress(x, y))
        Report(kClickMsg);
}

void UIBitmapButton2::OnRBtnDown(int /*x*/, int /*y*/)
{
    if (!m_disabled)
        Report(kRightClickMsg);
}

void UIBitmapButton2::OnRBtnUp(int x, int y)
{
    if (!m_disabled && Inside(x, y))
        Report(kRightClickMsg);
}
