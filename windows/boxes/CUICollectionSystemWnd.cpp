#include "windows/boxes/CUICollectionSystemWnd.h"

#include "3dlib/CDCBitmap.h"
#include "platform/time/Clock.h"
#include "resource/CActRes.h"
#include "resource/CResMgr.h"
#include "resource/CSprRes.h"
#include "ui/UIWindowId.h"
#include "ui/UIWindowMgr.h"
#include "windows/hud/UIShortcutSlots.h"

#include <algorithm>

CUICollectionSystemWnd::CUICollectionSystemWnd() : m_time(platform::Clock::Milliseconds())
{
    if (CResMgr* res = CResMgr::GetInstance())
    {
        m_act = dynamic_cast<CActRes*>(res->GetStr("collection_slotmachine.act"));
        m_spr = dynamic_cast<CSprRes*>(res->GetStr("collection_slotmachine.spr"));
    }
    m_motionCount = m_act ? m_act->GetMotionCount(m_action) : 0;
}

void CUICollectionSystemWnd::OnLBtnDown(int /*x*/, int /*y*/)
{
    if (m_action != 0)
        return;
    m_action = 1;
    if (m_act)
        m_motionCount = m_act->GetMotionCount(m_action);
    UIShortcutSlots::ModeMsg(282, m_playValue);
}

int CUICollectionSystemWnd::FinalFrame() const
{
    // A result frame the animation does not have would never be reached and the window
    // would spin for ever: it stops on the last frame there is (the count of the action
    // shown now, which a click after the result may change).
    if (m_finalFrame < 0)
        return -1;
    return std::min(m_finalFrame, std::max(0, m_motionCount - 1));
}

void CUICollectionSystemWnd::OnProcess()
{
    Invalidate();
    if (m_frame != FinalFrame())
        return;
    const uint32_t now = platform::Clock::Milliseconds();
    if (!m_stopped)
    {
        m_stopped = true;
        m_time = now;
    }
    else if (now - m_time > kCloseAfterMs)
        g_windowMgr.DeleteWindow(WID_COLLECTION_SYSTEM);
}

void CUICollectionSystemWnd::Advance()
{
    const uint32_t now = platform::Clock::Milliseconds();
    if (m_stopped || now - m_time <= static_cast<uint32_t>(m_frameDelay))
        return;
    m_frame = m_motionCount > 0 ? (m_frame + 1) % m_motionCount : 0;
    m_time = now;
}

void CUICollectionSystemWnd::OnDraw()
{
    ClearDC(kTransparentKey);
    // The shown motion of the shown action, its clips around the window's centre.
    if (m_surface && m_act && m_spr && m_motionCount > 0)
        m_surface->DrawMotion(0, 0, m_width, m_height, m_spr, &m_act->GetMotion(m_action, m_frame), m_width / 2,
                              m_height / 2, 1.0f, nullptr);
    else
        DrawFrameSkin(0, 0, 0, 0);
    Advance();
}

int64_t CUICollectionSystemWnd::SendMsg(UIWindow* /*sender*/, int msg, intptr_t a, intptr_t b, intptr_t /*c*/,
                                        intptr_t /*d*/)
{
    if (msg != kMsgResult)
        return 0;
    if (a != 0)
    {
        m_finalFrame = std::max(0, static_cast<int>(b));
        m_frame = 0;
        m_frameDelay = kSlowDelay;
    }
    else
        m_playValue = static_cast<int>(b);
    return 0;
}
