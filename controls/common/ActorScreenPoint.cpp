#include "controls/common/ActorScreenPoint.h"

#include "actor/ActorHooks.h"
#include "actor/CRenderObject.h"
#include "session/CSessionMgr.h"
#include "ui/UIWindowMgr.h"
#include "world/CWorld.h"

bool ActorScreenPoint::Find(int actorId, bool withPlayer, ActorScreenPoint* out)
{
    CWorld* world = g_actorHooks.currentWorld ? g_actorHooks.currentWorld() : nullptr;
    if (!world)
        return false;
    CGameObject* object = world->FindActor(actorId);
    if (!object && withPlayer && actorId == g_sessionMgr.m_accountId)
        object = world->GetPlayer();
    const auto* actor = dynamic_cast<const CRenderObject*>(object);
    if (!actor)
        return false;
    out->x = static_cast<int>(actor->screenX);
    out->y = static_cast<int>(actor->screenY);
    out->zoom = actor->zoom;
    return true;
}

void ActorScreenPoint::Above(const ActorScreenPoint& point, int across, int up, int* x, int* y)
{
    const int width = g_windowMgr.m_screenWidth;
    const int height = g_windowMgr.m_screenHeight;
    *x = static_cast<int>(static_cast<float>(point.x) - static_cast<float>(width * across / 640) * point.zoom);
    *y = static_cast<int>(static_cast<float>(point.y) - static_cast<float>(height * up / 480) * point.zoom);
}
