#include "windows/guild/UIGuildBanReasonDescWnd.h"

#include "controls/text/UIStaticText.h"
#include "foundation/text/MsgStringTable.h"
#include "ui/UIWindowId.h"
#include "ui/UIWindowMgr.h"
#include "windows/guild/UIGuildWnd.h"

void UIGuildBanReasonDescWnd::OnCreate(int cx, int cy)
{
    UIGuildLeaveReasonDescWnd::OnCreate(cx, cy);
    if (m_prompt)
        m_prompt->SetText(MsgStr(524), 0);
}

int64_t UIGuildBanReasonDescWnd::SendMsg(UIWindow* sender, int msg, intptr_t a, intptr_t b, intptr_t c, intptr_t d)
{
    if (msg == 34)
    {
        if (const auto* ids = reinterpret_cast<const SGuildMemberIds*>(a))
            m_target = *ids;
        return 0;
    }
    if (msg != 6)
        return UIFrameWnd::SendMsg(sender, msg, a, b, c, d);
    if (a == kOkId)
    {
        // The deletion only queues the window, so the reason is still there to send.
        g_windowMgr.DeleteWindow(WID_GUILD_BAN_REASON_DESC);
        const std::string reason = ReasonText();
        UIGuildWnd::GameMsg(kGameMsgBanish, reinterpret_cast<intptr_t>(&m_target),
                            reinterpret_cast<intptr_t>(reason.c_str()));
    }
    else if (a == kCancelId)
        g_windowMgr.DeleteWindow(WID_GUILD_BAN_REASON_DESC);
    return 0;
}
