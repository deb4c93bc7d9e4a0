#include "controls/text/UIWordDisplayWnd.h"

#include "controls/common/ActorScreenPoint.h"
#include "controls/common/ControlBitmaps.h"
#include "platform/text/CodePage.h"

int64_t UIWordDisplayWnd::SendMsg(UIWindow* /*sender*/, int msg, intptr_t a, intptr_t /*b*/, intptr_t /*c*/,
                                  intptr_t /*d*/)
{
    if (msg == kBindMsg)
        m_actorId = static_cast<int32_t>(a);
    return 0;
}

void UIWordDisplayWnd::OnProcess()
{
    // Without its actor the marker stays where it is.
    ActorScreenPoint point;
    if (!ActorScreenPoint::Find(m_actorId, true, &point) || (point.x == m_lastX && point.y == m_lastY))
        return;
    m_lastX = point.x;
    m_lastY = point.y;
    int x = 0, y = 0;
    ActorScreenPoint::Above(point, 5, 100, &x, &y);
    Move(x, y);
}

void UIWordDisplayWnd::OnDraw()
{
    DrawBitmap(0, 0, GetUIBitmap(UIPath(platform::AcpLiteral("전장적표시.bmp").c_str())), 1);
}
