#include "windows/system/UIDisconnectedServerMsgWnd.h"

#include "app/CMode.h"
#include "app/CModeMgr.h"
#include "foundation/text/MsgStringTable.h"
#include "windows/login/UIDialogParts.h"

namespace
{

constexpr int kDisconnectedTextMsg = 2;
constexpr int kBackToLoginMsg = 141;

} // namespace

void UIDisconnectedServerMsgWnd::OnCreate(int /*cx*/, int /*cy*/)
{
    UIDialogParts::AddButton(this, kOkId, 234, 96, "btn_ok", "OK");
    m_defaultButtonId = kOkId;
    m_viewer = UIDialogParts::AddViewer(this);
    UIDialogParts::SetViewerText(m_viewer, MsgStr(kDisconnectedTextMsg));
}

void UIDisconnectedServerMsgWnd::OnDraw()
{
    UIDialogParts::DrawMessageBoxBack(this);
}

int64_t UIDisconnectedServerMsgWnd::SendMsg(UIWindow* sender, int msg, intptr_t a, intptr_t b, intptr_t c, intptr_t d)
{
    if (msg != 6)
        return UIFrameWnd::SendMsg(sender, msg, a, b, c, d);
    if (a == kOkId)
        if (CMode* game = g_modeMgr.GetGameMode())
            game->SendMsg(kBackToLoginMsg);
    return 0;
}
