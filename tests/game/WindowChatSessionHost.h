#pragma once

#include "session/CSessionHost.h"
#include "session/CSessionMgr.h"
#include "ui/UIWindow.h"
#include "ui/UIWindowId.h"
#include "ui/UIWindowMgr.h"

#include <cstdint>
#include <string>

// The session's chat lines and name notices reach the window manager as in the running
// client; installed on the session for as long as it lives.
class WindowChatSessionHost : public CSessionHost
{
public:
    WindowChatSessionHost() : m_before(&g_sessionMgr.Host()) { g_sessionMgr.SetHost(this); }
    ~WindowChatSessionHost() override { g_sessionMgr.SetHost(m_before); }
    WindowChatSessionHost(const WindowChatSessionHost&) = delete;
    WindowChatSessionHost& operator=(const WindowChatSessionHost&) = delete;

    bool HasWindow(int windowId) override { return g_windowMgr.GetWindow(windowId) != nullptr; }
    void AddChatLine(const std::string& text, uint32_t colour, int kind) override
    {
        g_windowMgr.SendMsg(1, reinterpret_cast<intptr_t>(text.c_str()), static_cast<intptr_t>(colour), kind, 0);
    }
    void SendNameNotice(const std::string& name) override
    {
        const auto text = reinterpret_cast<intptr_t>(name.c_str());
        if (UIWindow* chat = g_windowMgr.GetWindow(WID_NEW_CHAT))
            chat->SendMsg(nullptr, 154, text);
        g_windowMgr.SendMsg(154, text);
    }

private:
    CSessionHost* m_before;
};
