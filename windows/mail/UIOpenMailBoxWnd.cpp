#include "windows/mail/UIOpenMailBoxWnd.h"

#include "foundation/text/MsgStringTable.h"
#include "ui/UIWindowId.h"
#include "ui/UIWindowMgr.h"
#include "windows/common/IconButtonWindow.h"

#include <utility>

namespace UIOpenMailBoxWndParts
{

constexpr uint32_t kRefusalColour = 255; // red, COLORREF

} // namespace UIOpenMailBoxWndParts

void UIOpenMailBoxWnd::OnCreate(int /*cx*/, int /*cy*/)
{
    IconButtonWindow::AddButton(
        this, kButtonId, "유저인터페이스\\basic_interface\\rodexsystem\\renewal\\icon_noti_gotmail.bmp");
}

int64_t UIOpenMailBoxWnd::SendMsg(UIWindow* sender, int msg, intptr_t a, intptr_t b, intptr_t c, intptr_t d)
{
    if (msg != 6 || a != kButtonId)
        return UIWindow::SendMsg(sender, msg, a, b, c, d);
    const std::pair<int, int> kBusy[] = {
        {WID_REFINING, 2992}, {WID_GRADE_ENCHANT, 3715}, {WID_ENCHANT, 3843}};
    for (const auto& [busy, text] : kBusy)
        if (g_windowMgr.GetWindow(busy))
        {
            g_windowMgr.SendMsg(1, reinterpret_cast<intptr_t>(MsgStr(text)),
                                UIOpenMailBoxWndParts::kRefusalColour);
            return 0;
        }
    if (!g_windowMgr.DeleteWindow(WID_RODEX_INBOX))
        g_windowMgr.MakeWindow(WID_RODEX_INBOX);
    return 0;
}
