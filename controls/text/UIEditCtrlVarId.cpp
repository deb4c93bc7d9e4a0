#include "controls/text/UIEditCtrlVarId.h"

void UIEditCtrlVarId::OnKillFocus()
{
    SyncFromInput();
    Invalidate();
    SendMsg(this, 0);
}

void UIEditCtrlVarId::OnWheel(int delta)
{
    if (m_parent)
        m_parent->OnWheel(delta);
}

int64_t UIEditCtrlVarId::SendMsg(UIWindow* sender, int msg, intptr_t a, intptr_t b, intptr_t c, intptr_t d)
{
    if (msg != 0)
        return UIEditCtrl::SendMsg(sender, msg, a, b, c, d);
    if (m_parent)
        m_parent->SendMsg(this, 6, m_id, 0, 0, 0);
    return 0;
}

void UIEditCtrlVarId::SetText(const char* text)
{
    UIEditCtrl::SetText(text);
    Invalidate();
}
