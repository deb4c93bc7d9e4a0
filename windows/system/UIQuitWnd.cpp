#include "windows/system/UIQuitWnd.h"

#include "app/CMode.h"
#include "app/CModeMgr.h"
#include "ui/UIWindowMgr.h"
#include "windows/login/UIDialogParts.h"

void UIQuitWnd::OnCreate(int /*cx*/, int /*cy*/)
{
    UIDialogParts::AddMenuButton(this, kCharSelectId, 29, 30, "esc_01", "Character select");
    UIDialogParts::AddMenuButton(this, kQuitId, 29, 61, "esc_03", "Quit");
    UIDialogParts::AddMenuButton(this, kCancelId, 29, 96, "esc_02", "Cancel");
    m_defaultButtonId = kQuitId;
}

void UIQuitWnd::OnDraw()
{
    UIDialogParts::DrawMessageBoxBack(this);
}

int64_t UIQuitWnd::SendMsg(UIWindow* sender, int msg, intptr_t a, intptr_t b, intptr_t c, intptr_t d)
{
    if (msg != 6)
        return UIFrameWnd::SendMsg(sender, msg, a, b, c, d);
    CMode* game = g_modeMgr.GetGameMode();
    switch (a)
    {
    case kCharSelectId:
        if (game)
            game->SendMsg(25, 1);
        break;
    case kQuitId:
        if (game)
            game->SendMsg(88, 0);
        break;
    case kCancelId:
        break;
    default:
        return 0;
    }
    g_windowMgr.DeleteWindow(WID_QUIT);
    return 0;
}
