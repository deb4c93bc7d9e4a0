#include "controls/buttons/UITVBitmapButton.h"

void UITVBitmapButton::Report(int msg)
{
    if (m_parent)
        m_parent->SendMsg(this, msg, reinterpret_cast<intptr_t>(m_node), 0, 0, 0);
}

void UITVBitmapButton::OnLBtnUp(int x, int y)
{
    if (FinishPress(x, y))
        Report(kClickNodeMsg);
}

void UITVBitmapButton::OnRBtnDown(int /*x*/, int /*y*/)
{
    if (!m_disabled)
        Report(kRightClickNodeMsg);
}

void UITVBitmapButton::OnRBtnUp(int x, int y)
{
    if (!m_disabled && Inside(x, y))
        Report(kRightClickNodeMsg);
}
