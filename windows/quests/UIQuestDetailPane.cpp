#include "windows/quests/UIQuestDetailPane.h"

#include "controls/gauges/UIScrollBar.h"
#include "ui/UIFrameWnd.h"
#include "ui/UIWindowMgr.h"

void UIQuestDetailPane::OnCreate(int cx, int cy)
{
    m_vBarWidth = kBarWidth;
    Resize(cx, cy);
}

void UIQuestDetailPane::OnDraw()
{
    ClearDC(kTransparentKey);
    if (m_parent)
        m_parent->Invalidate();
}

void UIQuestDetailPane::OnWheel(int delta)
{
    if (m_vBar && m_vBarShown)
        SendMsg(m_vBar, UIScrollBar::kScrollVMsg, delta < 0 ? kWheelPixels : -kWheelPixels);
}

int64_t UIQuestDetailPane::SendMsg(UIWindow* sender, int msg, intptr_t a, intptr_t b, intptr_t c, intptr_t d)
{
    if (msg == 6 && a == UIFrameWnd::kCloseButtonId)
        g_windowMgr.DeleteWindow(WID_RENEW_DETAIL_QUEST_INFO);
    return UIScrollWnd::SendMsg(sender, msg, a, b, c, d);
}
