#include "windows/party/UIPartyInvitationToWnd.h"

#include "app/CMode.h"
#include "app/CModeMgr.h"
#include "controls/text/UIEditCtrl.h"
#include "foundation/text/MsgStringTable.h"
#include "ui/UIWindowId.h"
#include "ui/UIWindowMgr.h"
#include "windows/login/UIDialogParts.h"

#include <string>

void UIPartyInvitationToWnd::OnCreate(int cx, int cy)
{
    m_edit = new UIEditCtrl;
    m_edit->Create(120, 20);
    m_edit->Move(20, 42);
    m_edit->m_maxLength = kNameBytes;
    m_edit->SetBackColor(230, 230, 230);
    AddChild(m_edit);
    UIDialogParts::AddButton(this, kOk, cx - 92, cy - 24, "btn_ok", "OK");
    UIDialogParts::AddButton(this, kCancel, cx - 46, cy - 24, "btn_cancel", "Cancel");
    g_windowMgr.SetFocusEdit(m_edit);
}

void UIPartyInvitationToWnd::OnDraw()
{
    DrawTitleBar(true, MsgStr(2056), 0);
    DrawBody(17, m_width, nullptr);
    DrawButtonBar(2, m_width, 1);
    TextOutA(10, 22, MsgStr(2058), -1, 0, 12, 0x000000, false, false);
}

int64_t UIPartyInvitationToWnd::SendMsg(UIWindow* sender, int msg, intptr_t a, intptr_t b, intptr_t c,
                                        intptr_t d)
{
    if (msg != 6)
        return UIFrameWnd::SendMsg(sender, msg, a, b, c, d);
    if (a == kOk && m_edit)
    {
        const std::string name = m_edit->GetText();
        m_edit->SelectAll();
        if (name.empty())
            RefusalLine(2072);
        else if (CMode* mode = g_modeMgr.GetCurMode())
            mode->SendMsg(59, reinterpret_cast<intptr_t>(name.c_str()));
    }
    else if (a == kCancel)
        g_windowMgr.DeleteWindow(WID_PARTY_INVITATION_TO);
    return 0;
}
