#pragma once

// The login of the sample run played at the keyboard, shared by the tests that start the
// client on the sample data: typing and key presses posted as the platform layer posts
// them, and the login windows answered once per login state.
#include "tools/localserver/LocalServers.h"

#include "app/CModeMgr.h"
#include "app/login/CLoginMode.h"
#include "app/login/ILoginWindows.h"
#include "platform/ui/MessageQueue.h"
#include "platform/ui/WindowMessages.h"
#include "ui/UIWindow.h"
#include "ui/UIWindowMgr.h"
#include "windows/login/UINewMakeCharWnd.h"
#include "windows/login/UINewSelectCharWnd.h"

#include <cstdint>
#include <fstream>
#include <string>
#include <utility>

// A key's release, as the platform layer posts it.
constexpr uint32_t kSampleRunRelease = 1u | (3u << 30);

// Types into the client as the platform layer posts typing: each character after its
// key's press, then the release.
inline void SampleRunType(const std::string& text)
{
    auto& queue = platform::MessageQueue::Instance();
    for (char c : text)
    {
        const uint32_t vk = c >= 'a' && c <= 'z' ? static_cast<uint32_t>(c - 'a' + 'A') : static_cast<uint32_t>(c);
        queue.Post(platform::WindowMsg{platform::WM_KEYDOWN, vk, 1, 0, 0});
        queue.Post(platform::WindowMsg{platform::WM_CHAR, static_cast<uint8_t>(c), 1, 0, 0});
        queue.Post(platform::WindowMsg{platform::WM_KEYUP, vk, kSampleRunRelease, 0, 0});
    }
}

inline void SampleRunPress(uint32_t vk)
{
    auto& queue = platform::MessageQueue::Instance();
    queue.Post(platform::WindowMsg{platform::WM_KEYDOWN, vk, 1, 0, 0});
    queue.Post(platform::WindowMsg{platform::WM_KEYUP, vk, kSampleRunRelease, 0, 0});
}

// The login windows of the client with a player at the keyboard: before each frame, the
// keys for the window the login shows, once per login state.
class SampleRunPlayer : public ILoginWindows
{
public:
    // makeDetour: before picking the character, character making is opened on an empty
    // slot and cancelled, and the selection, back on that slot, is moved to the first.
    SampleRunPlayer(ILoginWindows& inner, std::string log, bool makeDetour = true)
        : m_inner(inner), m_log(std::move(log)), m_makeStep(makeDetour ? 0 : 3)
    {
    }

    void RemoveAllWindows() override { m_inner.RemoveAllWindows(); }
    bool MakeWindow(int id) override { return m_inner.MakeWindow(id); }
    void DeleteWindow(int id) override { m_inner.DeleteWindow(id); }
    bool IsWindowOpen(int id) override { return m_inner.IsWindowOpen(id); }
    int SendWindowMsg(int id, int msg, intptr_t a, intptr_t b, intptr_t c) override
    {
        return m_inner.SendWindowMsg(id, msg, a, b, c);
    }
    void AddListItem(int id, const std::string& text, const std::string& balloon) override
    {
        m_inner.AddListItem(id, text, balloon);
    }
    void SetWallpaper(const std::string& path) override { m_inner.SetWallpaper(path); }
    void ShowWaitMessage(int msgId) override { m_inner.ShowWaitMessage(msgId); }
    void InvalidateAllWindows() override { m_inner.InvalidateAllWindows(); }
    int ErrorMsg(const LoginBox& box) override { return m_inner.ErrorMsg(box); }
    bool IsMessageBoxOpen() override { return m_inner.IsMessageBoxOpen(); }
    void LoadShortcutItems() override { m_inner.LoadShortcutItems(); }
    void Frame() override
    {
        Play();
        m_inner.Frame();
    }
    void ProcessInput() override { m_inner.ProcessInput(); }
    void Draw(const LoginBackdrop& backdrop, const std::function<void()>& overWindows) override
    {
        m_inner.Draw(backdrop, overWindows);
    }

private:
    void Play()
    {
        CMode* mode = g_modeMgr.GetLoginMode();
        if (!mode || platform::MessageQueue::Instance().PendingCount() != 0 || ++m_wait < 10)
            return;
        const int state = mode->GetState();
        if (state != m_lastState)
            std::ofstream(m_log, std::ios::app) << "login state " << state << "\n";
        m_lastState = state;
        // The agreement, the account-server list, the login, the server list and the
        // character selection, each answered once.
        const int window = state == 0   ? CLoginMode::WND_NOTICE_CONFIRM
                           : state == 2 ? CLoginMode::WND_SELECT_SERVER
                           : state == 3 ? CLoginMode::WND_LOGIN
                           : state == 6 ? CLoginMode::WND_SELECT_SERVER
                           : state == 7 ? CLoginMode::WND_SELECT_CHAR
                                        : -1;
        if (state == 7 && m_makeStep < 3)
        {
            // Before picking, the player opens character making on an empty slot and
            // cancels it, back to the selection.
            if (m_makeStep == 0 && m_inner.IsWindowOpen(CLoginMode::WND_SELECT_CHAR))
            {
                std::ofstream(m_log, std::ios::app) << "character making on slot 2\n";
                m_inner.SendWindowMsg(CLoginMode::WND_SELECT_CHAR, 6, UINewSelectCharWnd::kCreate, 2, 0);
                m_makeStep = 1;
                m_wait = 0;
            }
            else if (m_makeStep == 1 && m_inner.IsWindowOpen(CLoginMode::WND_MAKE_CHAR))
            {
                std::ofstream(m_log, std::ios::app) << "character making cancelled\n";
                m_inner.SendWindowMsg(CLoginMode::WND_MAKE_CHAR, 6, UINewMakeCharWnd::kCancel, 0, 0);
                m_makeStep = 2;
                m_wait = 0;
            }
            else if (m_makeStep == 2 && m_inner.IsWindowOpen(CLoginMode::WND_SELECT_CHAR))
            {
                // The selection came back on the slot of the making: two slots to the left
                // stands the character to play.
                std::ofstream(m_log, std::ios::app) << "back to the first slot\n";
                SampleRunPress(platform::VK_LEFT);
                SampleRunPress(platform::VK_LEFT);
                m_makeStep = 3;
                m_wait = 0;
            }
            return;
        }
        if (window < 0 || state == m_done || !m_inner.IsWindowOpen(window))
            return;
        m_wait = 0;
        std::ofstream(m_log, std::ios::app) << "input for window " << window << " step " << m_sub << "\n";
        if (state == 3 && m_sub < 2)
        {
            // The name into the edit that has the focus, then a click on the password edit
            // below it: the button goes down and, some frames later, up.
            UIWindow* login = g_windowMgr.GetWindow(CLoginMode::WND_LOGIN);
            const int x = (login ? login->m_x : 0) + 60, y = (login ? login->m_y : 0) + 70;
            auto& queue = platform::MessageQueue::Instance();
            if (m_sub++ == 0)
            {
                SampleRunType(LocalServers::kDemoAccount);
                queue.Post(platform::WindowMsg{platform::WM_MOUSEMOVE, 0, 0, x, y});
                queue.Post(platform::WindowMsg{platform::WM_LBUTTONDOWN, 1, 0, x, y});
            }
            else
                queue.Post(platform::WindowMsg{platform::WM_LBUTTONUP, 0, 0, x, y});
            return;
        }
        if (state == 3)
            SampleRunType(LocalServers::kDemoPassword);
        m_done = state;
        SampleRunPress(platform::VK_RETURN);
    }

    ILoginWindows& m_inner;
    std::string m_log;
    int m_lastState = -1;
    int m_done = -1;
    int m_sub = 0;
    int m_wait = 0;
    int m_makeStep;
};
