#include "windows/events/UIMacroUserInfoWnd.h"

#include "ui/UIWindowId.h"
#include "ui/UIWindowMgr.h"

void UIMacroUserInfoWnd::OnCreate(int cx, int /*cy*/)
{
    AddCloseButton(nullptr, cx);
}

void UIMacroUserInfoWnd::SetInfo(const std::string& name, const std::string& jobName)
{
    m_name = name;
    m_jobName = jobName;
    Invalidate();
}

void UIMacroUserInfoWnd::OnDraw()
{
    constexpr uint32_t kBackground = 0x00FAFAFA;
    ClearDC(kBackground);
    TextOutA(5, 5, m_name.c_str(), 0, 0, 12, 0, true, false);
    TextOutA(5, 20, m_jobName.c_str(), 0, 0, 12, 0, false, false);
}

int64_t UIMacroUserInfoWnd::SendMsg(UIWindow* sender, int msg, intptr_t a, intptr_t b, intptr_t c, intptr_t d)
{
    if (msg == 6 && a == kCloseButtonId)
    {
        g_windowMgr.DeleteWindow(WID_MACRO_USER_INFO);
        return 0;
    }
    return UIFrameWnd::SendMsg(sender, msg, a, b, c, d);
}
