#include "app/CShellLoginWindows.h"
#include "app/CModalLoop.h"
#include "app/CMouse.h"
#include "app/MainWindow.h"
#include "foundation/shell/CShellHooks.h"

#include "platform/time/Clock.h"
#include "platform/ui/AsyncMessageBox.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/MessageQueue.h"
#include "platform/ui/WindowMessages.h"

#include <cstdio>

bool CShellLoginWindows::MakeWindow(int windowId)
{
    m_open.insert(windowId);
    return true;
}

int CShellLoginWindows::SendWindowMsg(int /*windowId*/, int /*msg*/, intptr_t, intptr_t, intptr_t)
{
    return 0;
}

void CShellLoginWindows::AddListItem(int windowId, const std::string& text, const std::string& /*balloon*/)
{
    std::fprintf(stderr, "velkaris: list %d: %s\n", windowId, text.c_str());
}

void CShellLoginWindows::ShowWaitMessage(int msgId)
{
    m_open.insert(6);
    std::fprintf(stderr, "velkaris: waiting (message %d)\n", msgId);
}

int CShellLoginWindows::ErrorMsg(const LoginBox& box)
{
    if (CModalLoop::IsRunning())
        return ANSWER_BUSY;
    const std::string text = box.text.empty() ? "message " + std::to_string(box.msgId) : box.text;
    const bool yesNo = box.type == 2;
    platform::AsyncMessageBox shown(text, box.title.empty() ? "Message" : box.title,
                                    yesNo ? platform::MB_YESNO : platform::MB_OK);
    return CModalLoop::Run([&shown, yesNo] {
        const int answer = shown.Answer();
        if (answer == 0)
            return 0;
        if (yesNo)
            return answer == platform::IDYES ? static_cast<int>(ANSWER_YES) : static_cast<int>(ANSWER_NO);
        return static_cast<int>(ANSWER_OK);
    });
}

bool CShellLoginWindows::IsMessageBoxOpen()
{
    return CModalLoop::IsRunning();
}

void CShellLoginWindows::Frame()
{
    PumpWindowMessages();
    g_mouse.Update();
    ProcessWindows();
    const auto& r = g_shellHooks.render;
    if (r.clearBackground)
        r.clearBackground();
    DrawWindows();
    if (r.drawScene)
        r.drawScene();
    if (r.flip)
        r.flip(0);
    ++m_frames;
    if (m_frameLimit && m_frames == m_frameLimit)
        platform::MessageQueue::Instance().Post(platform::WindowMsg{platform::WM_CLOSE, 0, 0, 0, 0});
    if (m_frameMs)
    {
        const uint32_t now = platform::Clock::Milliseconds();
        const uint32_t spent = now - m_lastFrame;
        if (spent < m_frameMs)
            platform::Clock::SleepMs(m_frameMs - spent);
        m_lastFrame = platform::Clock::Milliseconds();
    }
}
