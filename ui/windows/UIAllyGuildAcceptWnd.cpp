#include "ui/windows/UIAllyGuildAcceptWnd.h"

#include "foundation/text/MsgStringTable.h"
#include "ui/UIWindowId.h"
#include "ui/UIWindowMgr.h"
#include "ui/windows/UIDialogParts.h"
#include "ui/windows/UIPlayBarParts.h"
#include "ui/windows/UIShortcutSlots.h"

#include <string>

void UIAllyGuildAcceptWnd::OnCreate(int /*cx*/, int /*cy*/)
{
    m_viewer = UIDialogParts::AddViewer(this);
    UIPlayBarParts::AddBaseButton(this, 179, m_width - 91, m_height - 24, "btn_ok", "OK");
    UIPlayBarParts::AddBaseButton(this, 180, m_width - 46, m_height - 24, "btn_cancel", "Cancel");
}

void UIAllyGuildAcceptWnd::OnDraw()
{
    UIDialogParts::DrawMessageBoxBack(this);
}

int64_t UIAllyGuildAcceptWnd::SendMsg(UIWindow* sender, int msg, intptr_t a, intptr_t b, intptr_t c, intptr_t d)
{
    switch (msg)
    {
    case kMsgInvitation:
    {
        m_guildId = static_cast<int>(a);
        const char* name = reinterpret_cast<const char*>(b);
        const std::string text = "(" + std::string(name ? name : "") + ")" + MsgStr(393);
        UIDialogParts::SetViewerText(m_viewer, text);
        return 0;
    }
    case 6:
        if (a == 179 || a == 180)
        {
            const int guild = m_guildId;
            g_windowMgr.DeleteWindow(WID_ALLY_GUILD_ACCEPT);
            UIShortcutSlots::ModeMsg(kMsgAnswer, guild, a == 179 ? 1 : 0);
        }
        return 0;
    default:
        return UIFrameWnd::SendMsg(sender, msg, a, b, c, d);
    }
}
