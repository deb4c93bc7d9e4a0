#include "windows/hud/UINotifyLevelUpWnd.h"

#include "controls/buttons/UIBitmapButton.h"
#include "platform/text/CodePage.h"
#include "ui/UIWindowId.h"
#include "ui/UIWindowMgr.h"
#include "windows/equipment/UIStatusWnd.h"
#include "windows/login/UIDialogParts.h"

#include <string>

namespace
{
constexpr int kFallbackWidth = 63, kFallbackHeight = 57;
}

void UINotifyLevelUpWnd::OnCreate(int /*cx*/, int /*cy*/)
{
    const std::string off = platform::AcpLiteral("유저인터페이스\\UIRenewal\\lv_up_off.bmp");
    const std::string on = platform::AcpLiteral("유저인터페이스\\UIRenewal\\lv_up_on.bmp");
    UIDialogParts::PlaceButton(this, new UIBitmapButton, kButtonId, 0, 0, {off, off, on}, kFallbackWidth,
                               kFallbackHeight);
}

int UINotifyLevelUpWnd::TargetWindow() const
{
    return WID_STATUS;
}

int64_t UINotifyLevelUpWnd::SendMsg(UIWindow* sender, int msg, intptr_t a, intptr_t b, intptr_t c, intptr_t d)
{
    if (msg != kMsgControl)
        return UIWindow::SendMsg(sender, msg, a, b, c, d);
    if (a != kButtonId)
        return 0;
    const int target = TargetWindow();
    if (target == WID_STATUS)
        if (UIWindow* status = g_windowMgr.GetWindow(WID_STATUS); status && status->m_height == UIStatusWnd::kRolledHeight)
            status->SendMsg(this, kMsgControl, kMiniButtonId);
    if (UIWindow* w = g_windowMgr.MakeWindow(target))
        g_windowMgr.BringToTop(w);
    return 0;
}
