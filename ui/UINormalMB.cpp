#include "ui/UINormalMB.h"

#include "foundation/text/MsgStringTable.h"
#include "ui/UIWindowMgr.h"

#include <algorithm>
#include <utility>
#include <vector>

void UINormalMB::Setup(UIWindow* owner, const char* text, int kind, int flag, int timeoutMs, int width,
                       int height)
{
    m_owner = owner;
    // The box is titled with the word for a message.
    UIMessageBox::Setup(text, kind, flag, timeoutMs, MsgStr(kTitleMsg), width, height, 0, nullptr);
    Move((g_windowMgr.m_screenWidth - width) / 2, (g_windowMgr.m_screenHeight - height) / 2);
}

void UINormalMB::SetDialogAnswerHandler(int answerId, std::function<void()> handler)
{
    m_callbacks[answerId] = std::move(handler);
}

bool UINormalMB::IsOpen(const UIWindow* window)
{
    const auto& list = g_windowMgr.m_windowList;
    return window && std::find(list.begin(), list.end(), window) != list.end();
}

int64_t UINormalMB::SendMsg(UIWindow* sender, int msg, intptr_t a, intptr_t b, intptr_t c, intptr_t d)
{
    const std::vector<int>& buttons = Buttons();
    if (msg != 6 || std::find(buttons.begin(), buttons.end(), static_cast<int>(a)) == buttons.end())
        return UIMessageBox::SendMsg(sender, msg, a, b, c, d);
    if (auto it = m_callbacks.find(static_cast<int>(a)); it != m_callbacks.end())
    {
        // The callback may close windows: it runs on its own copy, after the box is gone.
        std::function<void()> callback = it->second;
        m_owner = nullptr;
        g_windowMgr.RemoveWindow(this);
        if (callback)
            callback();
        return 0;
    }
    UIWindow* owner = m_owner;
    m_owner = nullptr;
    if (IsOpen(owner))
        owner->SendMsg(this, 6, kAnswerId, a);
    if (IsModal())
        return UIMessageBox::SendMsg(sender, msg, a, b, c, d);
    g_windowMgr.RemoveWindow(this);
    return 0;
}
