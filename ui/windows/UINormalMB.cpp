#include "ui/windows/UINormalMB.h"

#include "ui/UIWindowMgr.h"

#include <algorithm>

void UINormalMB::Setup(UIWindow* owner, const char* text, int kind, int flag, int timeoutMs, int width, int height)
{
    m_owner = owner;
    UIMessageBox::Setup(text, kind, flag, timeoutMs, nullptr, width, height, 0, nullptr);
    Move((g_windowMgr.m_screenWidth - width) / 2, (g_windowMgr.m_screenHeight - height) / 2);
}

bool UINormalMB::IsOpen(const UIWindow* window)
{
    const auto& list = g_windowMgr.m_windowList;
    return window && std::find(list.begin(), list.end(), window) != list.end();
}

int64_t UINormalMB::SendMsg(UIWindow* sender, int msg, intptr_t a, intptr_t b, intptr_t c, intptr_t d)
{
    if (msg == 6 && (a == kYes || a == kNo) && !IsModal())
    {
        UIWindow* owner = m_owner;
        m_owner = nullptr;
        if (IsOpen(owner))
            owner->SendMsg(this, 6, kAnswerId, a);
        g_windowMgr.RemoveWindow(this);
        return 0;
    }
    return UIMessageBox::SendMsg(sender, msg, a, b, c, d);
}
