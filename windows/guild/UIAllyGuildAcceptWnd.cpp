#include "windows/guild/UIAllyGuildAcceptWnd.h"

#include "foundation/text/MsgStringTable.h"
#include "ui/UIWindowId.h"
#include "ui/UIWindowMgr.h"
#include "windows/hud/UIShortcutSlots.h"
#include "windows/login/UIDialogParts.h"

#include <string>

UIAllyGuildAcceptWnd::UIAllyGuildAcceptWnd() : UIExchangeAcceptWnd(WID_ALLY_GUILD_ACCEPT) {}

int64_t UIAllyGuildAcceptWnd::SendMsg(UIWindow* sender, int msg, intptr_t a, intptr_t b, intptr_t c, intptr_t d)
{
    switch (msg)
    {
    case kMsgInvitation:
    {
        m_request = static_cast<int32_t>(a);
        const char* name = reinterpret_cast<const char*>(b);
        m_name = name ? name : "";
        UIDialogParts::SetViewerText(m_viewer, "(" + m_name + ")" + MsgStr(393));
        Invalidate();
        return 0;
    }
    case 6:
        if (a == kOkId || a == kCancelId)
        {
            const int guild = m_request;
            g_windowMgr.DeleteWindow(WID_ALLY_GUILD_ACCEPT);
            UIShortcutSlots::ModeMsg(kMsgAnswer, guild, a == kOkId ? 1 : 0);
        }
        return 0;
    default:
        return UIFrameWnd::SendMsg(sender, msg, a, b, c, d);
    }
}
