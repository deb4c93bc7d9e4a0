#include "windows/cashshop/UInCash_CallWnd.h"

#include "app/CMode.h"
#include "app/CModeMgr.h"
#include "controls/buttons/UIBitmapButton.h"
#include "controls/common/ControlBitmaps.h"
#include "game/mode/ShopSessionValues.h"
#include "platform/ime/KeyboardState.h"
#include "platform/ui/WindowMessages.h"
#include "ui/UIWindowId.h"
#include "ui/UIWindowMgr.h"
#include "windows/cashshop/UInCashWnd.h"
#include "windows/login/UIDialogParts.h"

void UInCash_CallWnd::OnCreate(int cx, int cy)
{
    m_call = new UIBitmapButton;
    const std::string picture = UIPath("basic_interface\\ncash_call.bmp");
    UIDialogParts::PlaceButton(this, m_call, kCallId, 0, 0, {picture, picture, picture}, cx, cy);
}

void UInCash_CallWnd::OpenOlderShop()
{
    if (g_windowMgr.GetWindow(WID_N_CASH))
        return;
    if (UIWindow* shop = g_windowMgr.MakeWindow(WID_N_CASH))
        shop->SendMsg(nullptr, UInCashWnd::kMsgOpen, static_cast<intptr_t>(g_shopSession.cashPoints),
                      static_cast<intptr_t>(g_shopSession.freePoints));
}

int64_t UInCash_CallWnd::SendMsg(UIWindow* sender, int msg, intptr_t a, intptr_t b, intptr_t c, intptr_t d)
{
    if (msg == 6 && a == kCallId)
    {
        if (platform::KeyboardState::IsDown(platform::VK_SHIFT))
            OpenOlderShop();
        else if (CMode* mode = g_modeMgr.GetGameMode())
            mode->SendMsg(kOpenShopMsg, 0);
        return 0;
    }
    return UIWindow::SendMsg(sender, msg, a, b, c, d);
}
