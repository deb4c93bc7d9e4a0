#include "actor/ActorFunctions.h"

#include "actor/ActorHooks.h"
#include "session/CSessionMgr.h"
#include "world/CWorld.h"

#include <cmath>

float CalcAngleBetween(float x1, float z1, float x2, float z2)
{
    constexpr float kPi = 3.141592f;
    float degrees = std::atan2(x2 - x1, -(z2 - z1)) * 180.0f / kPi;
    if (degrees < 0.0f)
        degrees += 360.0f;
    return degrees;
}

bool IsMonsterJob(int job)
{
    return CSessionMgr::IsMonsterJob(job);
}

CWorld* ObjectWorld(const CGameObject& object)
{
    if (CWorld* world = object.GetWorld())
        return world;
    return g_actorHooks.currentWorld ? g_actorHooks.currentWorld() : nullptr;
}
