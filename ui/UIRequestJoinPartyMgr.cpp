#include "ui/UIRequestJoinPartyMgr.h"

#include "ui/UIWindow.h"
#include "ui/UIWindowMgr.h"

UIRequestJoinPartyMgr g_requestJoinPartyMgr;

void UIRequestJoinPartyMgr::AddRequest(int secondId, int firstId, const char* name, int level, int job)
{
    if (IsBlocked(secondId))
        return;
    PartyJoinRequest request;
    request.name = name ? std::string(name).substr(0, 23) : std::string();
    request.firstId = firstId;
    request.secondId = secondId;
    request.job = static_cast<int16_t>(job);
    request.level = static_cast<int16_t>(level);
    if (g_windowMgr.GetWindow(kWindowId))
    {
        // Requests wait while one is shown; a flood beyond the cap is dropped.
        if (m_queue.size() < kMaxQueued)
            m_queue.push_back(request);
        return;
    }
    if (g_windowMgr.MakeWindow(kWindowId))
        Show(request);
}

void UIRequestJoinPartyMgr::ShowNextRequest()
{
    for (;;)
    {
        if (m_queue.empty())
        {
            g_windowMgr.DeleteWindow(kWindowId);
            return;
        }
        if (!g_windowMgr.GetWindow(kWindowId))
            return;
        const PartyJoinRequest next = m_queue.front();
        m_queue.pop_front();
        if (!IsBlocked(next.secondId))
        {
            Show(next);
            return;
        }
    }
}

void UIRequestJoinPartyMgr::Show(const PartyJoinRequest& request)
{
    m_shown = request;
    if (UIWindow* window = g_windowMgr.GetWindow(kWindowId))
        window->SendMsg(nullptr, kMsgShowRequest, reinterpret_cast<intptr_t>(&m_shown));
}
