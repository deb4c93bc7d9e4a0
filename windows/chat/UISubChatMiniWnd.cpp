#include "windows/chat/UISubChatMiniWnd.h"

#include "controls/common/ControlBitmaps.h"
#include "resource/CBitmapRes.h"
#include "ui/UIWindowMgr.h"

void UISubChatMiniWnd::OnCreate(int /*cx*/, int /*cy*/)
{
    Resize(kIconCount * kIconWidth, kIconHeight);
}

void UISubChatMiniWnd::OnDraw()
{
    const UILayoutSwitches& s = g_windowMgr.m_switches;
    ClearDC(0xFFFF00FF);
    if (const CBitmapRes* first =
            GetUIBitmap(UIPath(s.onStSubChat ? "basic_interface\\st_a.tga" : "basic_interface\\st_b.tga")))
        DrawBitmap(0, 0, first, 0);
    if (const CBitmapRes* second =
            GetUIBitmap(UIPath(s.onBtSubChat ? "basic_interface\\bt_a.tga" : "basic_interface\\bt_b.tga")))
        DrawBitmap(kIconWidth, 0, second, 0);
}

void UISubChatMiniWnd::OnLBtnDown(int x, int /*y*/)
{
    UILayoutSwitches& s = g_windowMgr.m_switches;
    if (x >= 1 && x <= kIconWidth)
        s.onStSubChat = s.onStSubChat ? 0 : 1;
    else
        s.onBtSubChat = s.onBtSubChat ? 0 : 1;
    Invalidate();
}

int64_t UISubChatMiniWnd::SendMsg(UIWindow* sender, int msg, intptr_t a, intptr_t b, intptr_t c, intptr_t d)
{
    if (msg == 6 && a == 192)
    {
        // The chat window's bottom-right corner.
        Move(static_cast<int>(b), static_cast<int>(c) - kIconHeight);
        return 0;
    }
    if (msg == 6 && a == 197)
    {
        OnLBtnDown(c == 0 ? 1 : kIconWidth + 1, 0);
        return 0;
    }
    return UIFrameWnd::SendMsg(sender, msg, a, b, c, d);
}
