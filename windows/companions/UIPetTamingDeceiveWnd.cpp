#include "windows/companions/UIPetTamingDeceiveWnd.h"

#include "3dlib/CDCBitmap.h"
#include "app/CMode.h"
#include "app/CModeMgr.h"
#include "game/replay/CReplayStream.h"
#include "platform/time/Clock.h"
#include "resource/CActRes.h"
#include "resource/CResMgr.h"
#include "resource/CSprRes.h"
#include "ui/UIWindowId.h"
#include "ui/UIWindowMgr.h"

void UIPetTamingDeceiveWnd::OnCreate(int /*cx*/, int /*cy*/)
{
    if (CResMgr* res = CResMgr::GetInstance())
    {
        m_act = dynamic_cast<const CActRes*>(res->GetStr("SlotMachine.act"));
        m_spr = dynamic_cast<const CSprRes*>(res->GetStr("SlotMachine.spr"));
    }
}

int UIPetTamingDeceiveWnd::FrameCount() const
{
    return m_act ? m_act->GetMotionCount(m_reel.Motion()) : 0;
}

void UIPetTamingDeceiveWnd::OnProcess()
{
    Invalidate();
    if (m_reel.ShouldClose(platform::Clock::Milliseconds()))
        g_windowMgr.DeleteWindow(WID_PET_TAMING_DECEIVE);
}

void UIPetTamingDeceiveWnd::OnDraw()
{
    ClearDC(kTransparentKey);
    const int frames = FrameCount();
    const int frame = m_reel.Frame();
    if (m_surface && m_spr && frame >= 0 && frame < frames)
        m_surface->DrawMotion(0, 0, m_width, m_height, m_spr, &m_act->GetMotion(m_reel.Motion(), frame), m_width / 2,
                              m_height / 2, 1.0f, nullptr);
    m_reel.AfterDraw(frames);
}

void UIPetTamingDeceiveWnd::OnLBtnDown(int /*x*/, int /*y*/)
{
    // A playback replays the recorded answer, never the click.
    if (g_replayPlaying)
        return;
    if (!m_reel.Click(platform::Clock::Milliseconds()))
        return;
    if (CMode* mode = g_modeMgr.GetCurMode())
        mode->SendMsg(kTameMsg, m_monster);
}

// The window cannot be dragged.
void UIPetTamingDeceiveWnd::OnMouseMove(int /*x*/, int /*y*/) {}
void UIPetTamingDeceiveWnd::OnLBtnUp(int /*x*/, int /*y*/) {}

int64_t UIPetTamingDeceiveWnd::SendMsg(UIWindow* /*sender*/, int msg, intptr_t a, intptr_t b, intptr_t /*c*/,
                                       intptr_t /*d*/)
{
    if (msg != kSetMsg)
        return 0;
    if (a == 0)
        m_monster = static_cast<int>(b);
    else if (a == 1)
        m_reel.Answer(static_cast<int>(b));
    return 0;
}
