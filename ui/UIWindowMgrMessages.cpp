// The manager's message entry: chat lines and the messages that go on to one window.
#include "ui/UIWindowMgr.h"

#include "ui/UIReplayHooks.h"
#include "ui/UIWindow.h"

#include <cstring>
#include <string>

namespace
{

// Chat lines kept while no chat window exists are cut at whole characters.
constexpr size_t kPendingLineBytes = 94;

} // namespace

int UIWindowMgr::SendMsg(int msg, intptr_t p1, intptr_t p2, intptr_t p3, intptr_t p4)
{
    const char* text = reinterpret_cast<const char*>(p1);
    auto forward = [this](int id, int windowMsg, intptr_t a, intptr_t b)
    {
        if (UIWindow* w = GetWindow(id))
            w->SendMsg(nullptr, windowMsg, a, b);
    };
    switch (msg)
    {
    case 1:
    case 19:
    {
        if (!text)
            return 0;
        if (UIReplayPlaying() && g_uiReplayHooks.showChatWindow && !g_uiReplayHooks.showChatWindow())
            return 0;
        const auto colour = static_cast<uint32_t>(p2 == 0 ? 0xFFFFFF : p2);
        if (UIWindow* chat = GetWindow(WID_NEW_CHAT))
        {
            if (std::strcmp(text, "No Msg") != 0 && std::strcmp(text, "NO MSG") != 0)
                chat->SendMsg(nullptr, msg == 1 ? 37 : 115, p1, static_cast<intptr_t>(colour), p3, p4);
            return 0;
        }
        const char* end = text + std::strlen(text);
        for (const char* p = text; p < end;)
        {
            const char* stop = p;
            while (stop < end)
            {
                const char* next = UIWindow::NextChar(stop, end);
                if (static_cast<size_t>(next - p) > kPendingLineBytes)
                    break;
                stop = next;
            }
            if (stop == p)
                stop = UIWindow::NextChar(p, end);
            m_pendingChatLines.emplace_back(std::string(p, stop), colour);
            p = stop;
        }
        return 0;
    }
    case 2:
        forward(WID_NEW_CHAT, 15, p1, 0);
        return 0;
    case 3:
        if (!(UIReplayPlaying() && g_uiReplayHooks.showChatWindow && !g_uiReplayHooks.showChatWindow()))
        {
            m_switches.chatWndShow = 1;
            if (UIWindow* chat = GetWindow(WID_NEW_CHAT) ? GetWindow(WID_NEW_CHAT) : MakeWindow(WID_NEW_CHAT))
            {
                chat->SetShow(1);
                BringToTop(chat);
            }
        }
        forward(WID_NEW_CHAT, 16, 0, 0);
        return 0;
    case 4:
        forward(WID_LOADING, 17, p1, 0);
        return 0;
    case 5:
        forward(WID_CHAT_ROOM, 37, p1, p2);
        return 0;
    case 8:
    case 9:
        if (UIWindow* candidates = MakeWindow(WID_CANDIDATE))
            candidates->SendMsg(nullptr, 65, p1, p2);
        return 0;
    case 10:
        DeleteWindow(WID_CANDIDATE);
        return 0;
    case 154:
        for (UIWindow* w : m_windowList)
            if (w->m_id == WID_WHISPER)
                w->SendMsg(nullptr, 154, p1);
        return 0;
    default:
        return 0;
    }
}
