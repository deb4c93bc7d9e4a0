#include "controls/text/UIEditCtrl2.h"

#include "ui/UIWindowMgr.h"

void UIEditCtrl2::FocusNextBox()
{
    UIWindow* focus = g_windowMgr.GetFocusEdit();
    if (!focus || !focus->m_parent)
        return;
    UIWindow* next = focus->m_parent->NextFocusChild(focus);
    if (!next)
        for (UIWindow* child : focus->m_parent->m_children)
            if (child->CanGetFocus())
            {
                next = child;
                break;
            }
    if (next)
    {
        g_windowMgr.SetFocusEdit(next);
        return;
    }
    focus->OnKillFocus();
    g_windowMgr.SetFocusEdit(nullptr);
}

int64_t UIEditCtrl2::SendMsg(UIWindow* sender, int msg, intptr_t a, intptr_t b, intptr_t c, intptr_t d)
{
    if (msg != 0)
        return UIEditCtrl::SendMsg(sender, msg, a, b, c, d);
    FocusNextBox();
    UIWindow::SendMsg(sender, msg, a, b, c, d);
    return 0;
}
