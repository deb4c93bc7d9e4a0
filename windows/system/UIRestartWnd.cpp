#include "windows/system/UIRestartWnd.h"

#include "app/CMode.h"
#include "app/CModeMgr.h"
#include "ui/UIWindowMgr.h"
#include "windows/login/UIDialogParts.h"

namespace
{

constexpr int kPartyAgencyWindow = 269;

} // namespace

void UIRestartWnd::OnCreate(int /*cx*/, int /*cy*/)
{
    UIDialogParts::AddMenuButton(this, kSavePointId, 29, 22, "esc_04", "Restart");
    UIDialogParts::AddMenuButton(this, kCharSelectId, 29, 45, "esc_01", "Character select");
    UIDialogParts::AddMenuButton(this, kQuitId, 29, 68, "esc_03", "Quit");
    UIDialogParts::AddMenuButton(this, kCancelId, 29, 96, "esc_02", "Cancel");
    m_defaultButtonId = kCharSelectId;
}

void UIRestartWnd::OnDraw()
{
    UIDialogParts::DrawMessageBoxBack(this);
}

int64_t UIRestartWnd::SendMsg(UIWindow* sender, int msg, intptr_t a, intptr_t b, intptr_t c, intptr_t d)
{
    if (msg != 6)
        return UIFrameWnd::SendMsg(sender, msg, a, b, c, d);
    CMode* game = g_modeMgr.GetGameMode();
    switch (a)
    {
    case kSavePointId:
        if (game)
            game->SendMsg(25, 0);
        g_windowMgr.DeleteWindow(WID_RESTART);
        break;
    case kCharSelectId:
        if (game)
            game->SendMsg(25, 1);
        g_windowMgr.DeleteWindow(WID_RESTART);
        g_windowMgr.DeleteWindow(kPartyAgencyWindow);
        break;
    case kQuitId:
        g_windowMgr.DeleteWindow(WID_RESTART);
        if (game)
            game->SendMsg(88, 0);
        break;
    case kCancelId:
        g_windowMgr.DeleteWindow(WID_RESTART);
        break;
    default:
        break;
    }
    return 0;
}
