#include "windows/styling/UISlotOfMyStyleWnd.h"

#include "windows/styling/UIDisplayCharacter.h"
#include "windows/styling/UIMyStyleWnd.h"

void UISlotOfMyStyleWnd::OnCreate(int cx, int cy)
{
    const int previewH = static_cast<int>(cy * 0.6);
    AddPreviewAndList(cx, previewH, 0, static_cast<int>(cy * 0.6 + 5), cx, static_cast<int>(cy * 0.4),
                      UIMyStyleWnd::kTabId, true);
    m_preview->Move(0, 5);
    m_preview->SetShadowPos(30, 76);
}

int64_t UISlotOfMyStyleWnd::SendMsg(UIWindow* sender, int msg, intptr_t a, intptr_t b, intptr_t c, intptr_t d)
{
    if (msg == 6)
    {
        Invalidate();
        return 0;
    }
    return UIWindow::SendMsg(sender, msg, a, b, c, d);
}
