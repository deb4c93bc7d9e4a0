#include "controls/common/UIItemMoveInfo.h"

#include "ui/UIWindowMgr.h"

void UIItemMoveInfo::OnMouseHover(int /*x*/, int /*y*/)
{
    if (UIWindow* tooltip = g_windowMgr.MakeWindow(kTooltipWindow))
        tooltip->SendMsg(nullptr, kShowMoveInfoMsg, m_itemId, 0, 0, 0);
}

void UIItemMoveInfo::OnMouseLeave()
{
    g_windowMgr.ShowWindow(kTooltipWindow, 0);
    Invalidate();
}
