#include "windows/replay/UIReplayButton.h"

#include "app/CMode.h"
#include "app/CModeMgr.h"
#include "ui/UIWindowMgr.h"

void UIReplayButton::OnLBtnUp(int x, int y)
{
    if (m_disabled || g_windowMgr.GetCapture() != this)
        return;
    if (Inside(x, y))
    {
        SetButtonState(1);
        g_windowMgr.ReleaseCapture();
        if (m_parent)
        {
            UIWindow* parent = m_parent;
            parent->SendMsg(this, 6, m_id, m_value);
            parent->SendMsg(nullptr, kMsgSwap);
        }
        else if (CMode* mode = g_modeMgr.GetCurMode())
            mode->SendMsg(0, m_id, m_value);
        return;
    }
    SetButtonState(0);
    Invalidate();
    g_windowMgr.ReleaseCapture();
}
