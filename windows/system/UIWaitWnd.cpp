#include "windows/system/UIWaitWnd.h"

#include "app/CMode.h"
#include "app/CModeMgr.h"
#include "controls/buttons/UIBitmapButton.h"
#include "foundation/text/MsgStringTable.h"
#include "windows/login/UIDialogParts.h"

void UIWaitWnd::OnCreate(int cx, int /*cy*/)
{
    m_cancel = UIDialogParts::AddButton(this, kCancel, 0, 50, "btn_cancel", "Cancel");
    m_cancel->SetToolTip("");
    m_cancel->Move((cx - m_cancel->m_width) / 2, 50);
    m_viewer = UIDialogParts::AddViewer(this);
    SetMessage(MsgStr(121));
}

void UIWaitWnd::OnDraw()
{
    UIDialogParts::DrawMessageBoxBack(this);
}

void UIWaitWnd::SetMessage(const char* text)
{
    UIDialogParts::SetViewerText(m_viewer, text ? text : "");
    Invalidate();
}

int64_t UIWaitWnd::SendMsg(UIWindow* sender, int msg, intptr_t a, intptr_t b, intptr_t c, intptr_t d)
{
    switch (msg)
    {
    case 6:
        if (a == kCancel)
            if (CMode* mode = g_modeMgr.GetCurMode())
                mode->SendMsg(10021);
        return 0;
    case 88:
        if (m_cancel)
            m_cancel->Move((m_width - m_cancel->m_width) / 2, m_height - m_cancel->m_height - 5);
        return 0;
    default:
        return UIFrameWnd::SendMsg(sender, msg, a, b, c, d);
    }
}
