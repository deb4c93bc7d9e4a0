#include "windows/common/UIToolTipWnd.h"

#include "controls/lists/UIListBox.h"
#include "ui/UIWindowMgr.h"
#include "windows/login/UIDialogParts.h"

#include <algorithm>

void UIToolTipWnd::OnCreate(int cx, int cy)
{
    m_list = new UIListBox;
    m_list->Create(12, 22, std::max(cx - 24, 20), std::max(cy - 60, 30), 1);
    m_list->m_id = kOkId;
    m_list->AddItem("__________");
    m_list->AddItem("**********");
    AddChild(m_list);
    UIDialogParts::AddButton(this, kOkId, cx - 91, cy - 24, "btn_ok", "OK");
    UIDialogParts::AddButton(this, kCancelId, cx - 46, cy - 24, "btn_cancel", "Cancel");
}

void UIToolTipWnd::OnDraw()
{
    DrawFrameSkin(0, 0, 0, 0);
}

int64_t UIToolTipWnd::SendMsg(UIWindow* sender, int msg, intptr_t a, intptr_t b, intptr_t c, intptr_t d)
{
    if (msg != 6)
        return UIFrameWnd::SendMsg(sender, msg, a, b, c, d);
    if (a == kOkId || a == kCancelId)
        g_windowMgr.RemoveWindow(this);
    return 0;
}
