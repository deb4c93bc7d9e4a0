#include "windows/guild/UIGuildLeaveReasonDescWnd.h"

#include "app/CMode.h"
#include "app/CModeMgr.h"
#include "controls/text/UIEditCtrl.h"
#include "controls/text/UIStaticText.h"
#include "foundation/text/MsgStringTable.h"
#include "ui/UIWindowId.h"
#include "ui/UIWindowMgr.h"
#include "windows/guild/UIGuildWnd.h"
#include "windows/login/UIDialogParts.h"

void UIGuildLeaveReasonDescWnd::OnCreate(int cx, int cy)
{
    m_reason = new UIEditCtrl;
    m_reason->Create(cx - 32, 16);
    m_reason->Move(15, 22);
    m_reason->m_maxLength = kReasonBytes;
    m_reason->SetBackColor(232, 232, 232);
    AddChild(m_reason);
    g_windowMgr.SetFocusEdit(m_reason);
    m_prompt = new UIStaticText;
    m_prompt->Create(cx - 30, 15);
    m_prompt->Move(15, 6);
    m_prompt->SetText(MsgStr(523), 0);
    AddChild(m_prompt);
    UIDialogParts::AddButton(this, kOkId, cx - 101, cy - 32, "btn_ok", "OK");
    UIDialogParts::AddButton(this, kCancelId, cx - 55, cy - 32, "btn_cancel", "Cancel");
    m_defaultButtonId = kOkId;
}

void UIGuildLeaveReasonDescWnd::OnDraw()
{
    DrawFrameSkin(0, 0, 0, 0);
}

std::string UIGuildLeaveReasonDescWnd::ReasonText() const
{
    return m_reason ? m_reason->GetEditText() : std::string();
}

int64_t UIGuildLeaveReasonDescWnd::SendMsg(UIWindow* sender, int msg, intptr_t a, intptr_t b, intptr_t c,
                                           intptr_t d)
{
    if (msg != 6)
        return UIFrameWnd::SendMsg(sender, msg, a, b, c, d);
    if (a == kOkId)
    {
        const std::string reason = ReasonText();
        UIGuildWnd::GameMsg(kGameMsgLeave, reinterpret_cast<intptr_t>(reason.c_str()));
        g_windowMgr.DeleteWindow(WID_GUILD_LEAVE_REASON_DESC);
    }
    else if (a == kCancelId)
        g_windowMgr.DeleteWindow(WID_GUILD_LEAVE_REASON_DESC);
    return 0;
}
