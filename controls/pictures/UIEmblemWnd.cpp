#include "controls/pictures/UIEmblemWnd.h"

#include "controls/common/ActorScreenPoint.h"
#include "controls/common/ControlBitmaps.h"
#include "controls/common/UIControlHooks.h"
#include "resource/CEmblemRes.h"
#include "resource/CResMgr.h"
#include "session/CSessionMgr.h"
#include "session/CSessionOptions.h"

namespace UIEmblemWndParts
{

// The emblem of a guild from the emblem cache; null while its name or file is unknown.
CEmblemRes* Emblem(int guildId)
{
    const std::string name = g_uiControlHooks.emblemFileName ? g_uiControlHooks.emblemFileName(guildId) : "";
    CResMgr* res = CResMgr::GetInstance();
    if (name.empty() || !res)
        return nullptr;
    return dynamic_cast<CEmblemRes*>(res->GetStr(name));
}

} // namespace UIEmblemWndParts

bool UIEmblemWnd::FrameOption()
{
    const CSessionOptions* options = g_sessionMgr.Options();
    return options && options->emblemFrame != 0;
}

int64_t UIEmblemWnd::SendMsg(UIWindow* /*sender*/, int msg, intptr_t a, intptr_t b, intptr_t /*c*/,
                             intptr_t /*d*/)
{
    if (msg == kBindMsg)
    {
        m_actorId = static_cast<int32_t>(a);
        m_guildId = static_cast<int32_t>(b);
    }
    else if (msg == kEmblemChangedMsg && a == m_guildId)
        Invalidate();
    return 0;
}

void UIEmblemWnd::OnProcess()
{
    ActorScreenPoint point;
    if (ActorScreenPoint::Find(m_actorId, false, &point))
    {
        if (point.x != m_lastX || point.y != m_lastY)
        {
            m_lastX = point.x;
            m_lastY = point.y;
            int x = 0, y = 0;
            ActorScreenPoint::Above(point, 10, 100, &x, &y);
            Move(x, y);
        }
    }
    else
    {
        // Off the screen until the actor shows again, wherever it then stands.
        Move(kOffScreen, kOffScreen);
        m_lastX = m_lastY = INT_MIN;
    }
    const bool framed = FrameOption();
    if (framed && m_width == kSize)
        Resize(kFramedSize, kFramedSize);
    else if (!framed && m_width == kFramedSize)
        Resize(kSize, kSize);
    if (CEmblemRes* emblem = UIEmblemWndParts::Emblem(m_guildId); emblem && emblem->GetImage().HasChanged())
        Invalidate();
}

void UIEmblemWnd::OnDraw()
{
    ClearDC(kTransparentKey);
    if (!g_sessionMgr.GetWorldMapFlag() || g_sessionMgr.IsBattlefieldMap())
        return;
    const bool framed = FrameOption();
    if (framed)
        DrawBitmap(0, 0, GetBitmapByName(UIPath("emblem_frame.bmp")), 1);
    if (CEmblemRes* emblem = UIEmblemWndParts::Emblem(m_guildId))
        DrawBitmap(framed ? 2 : 0, framed ? 2 : 0, &emblem->GetImage(), 1);
}
