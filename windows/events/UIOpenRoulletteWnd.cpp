#include "windows/events/UIOpenRoulletteWnd.h"

#include "ui/UIWindowId.h"
#include "ui/UIWindowMgr.h"
#include "windows/common/IconButtonWindow.h"
#include "windows/common/UIWindowPackets.h"

void UIOpenRoulletteWnd::OnCreate(int /*cx*/, int /*cy*/)
{
    IconButtonWindow::AddButton(this, kButtonId,
                                "유저인터페이스\\basic_interface\\roullette\\RoulletteIcon.bmp");
}

int64_t UIOpenRoulletteWnd::SendMsg(UIWindow* sender, int msg, intptr_t a, intptr_t b, intptr_t c, intptr_t d)
{
    if (msg != 6 || a != kButtonId)
        return UIWindow::SendMsg(sender, msg, a, b, c, d);
    if (!g_windowMgr.GetWindow(WID_ROULLETTE))
        UIWindowPackets::SendId(kOpenRequest);
    return 0;
}
