#include "windows/quests/UINotifyQuestWnd.h"

#include "controls/buttons/UIBitmapButton.h"
#include "platform/text/CodePage.h"
#include "ui/UIWindowId.h"
#include "ui/UIWindowMgr.h"
#include "windows/login/UIDialogParts.h"

#include <string>

void UINotifyQuestWnd::OnCreate(int /*cx*/, int /*cy*/)
{
    const std::string base = platform::AcpLiteral("유저인터페이스\\basic_interface\\quest");
    UIDialogParts::PlaceButton(this, new UIBitmapButton, kButtonId, 0, 0,
                               {base + "_off.bmp", base + "_off.bmp", base + "_on.bmp"}, 43, 43);
}

int64_t UINotifyQuestWnd::SendMsg(UIWindow* sender, int msg, intptr_t a, intptr_t b, intptr_t c, intptr_t d)
{
    if (msg != kMsgControl)
        return UIWindow::SendMsg(sender, msg, a, b, c, d);
    if (a == kButtonId)
        if (UIWindow* w = g_windowMgr.MakeWindow(WID_RENEW_QUEST))
            g_windowMgr.BringToTop(w);
    return 0;
}
