#include "windows/navigation/UINoteWnd.h"

#include "controls/buttons/UIBasicButton.h"
#include "foundation/text/MsgStringTable.h"
#include "ui/UIWindowId.h"
#include "ui/UIWindowMgr.h"
#include "windows/navigation/UINoteWnd_Scroll.h"

void UINoteWnd::OnCreate(int cx, int cy)
{
    auto* close = new UIBasicButton;
    close->SetText(60, MsgStr(kCloseCaptionMsg));
    close->Move(cx - 68, cy - 26);
    close->SetId(kCloseButtonId);
    AddChild(close);
    m_area = new UINoteWnd_Scroll(cx - 35, cy - 59);
    m_area->Move(16, 16);
    AddChild(m_area);
    // The note opens on the vending commission guide until a caller asks for another.
    SendMsg(nullptr, 34, kDefaultTextMsg);
}

void UINoteWnd::OnDraw()
{
    ClearDC(kTransparentKey);
    FillRoundRect(0, 0, m_width, m_height, 0xFFFFFFFF);
    DrawRoundRect(2, 2, m_width - 4, m_height - 4, 0xFFC8C8C8);
    FillRect(8, 8, m_width - 16, m_height - 38, 0xFFF7F7F7);
}

int64_t UINoteWnd::SendMsg(UIWindow* sender, int msg, intptr_t a, intptr_t b, intptr_t c, intptr_t d)
{
    if (msg == 6 && a == kCloseButtonId)
    {
        g_windowMgr.DeleteWindow(WID_NOTE);
        return 0;
    }
    if (msg == 34 && m_area)
    {
        m_area->SetText(MsgStr(static_cast<int>(a)));
        Invalidate();
    }
    return UIWindow::SendMsg(sender, msg, a, b, c, d);
}
