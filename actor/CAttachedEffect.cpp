#include "actor/CAttachedEffect.h"

#include "actor/ActorFunctions.h"
#include "platform/time/Clock.h"
#include "world/CWorld.h"

CAttachedEffect::CAttachedEffect()
{
    Restart();
}

void CAttachedEffect::Restart()
{
    m_startTime = platform::Clock::Milliseconds();
}

uint32_t CAttachedEffect::Age() const
{
    return platform::Clock::Milliseconds() - m_startTime;
}

CWorld* CAttachedEffect::EffectWorld() const
{
    return ObjectWorld(*this);
}

CGameObject* CAttachedEffect::FindOwner() const
{
    CWorld* world = m_ownerId ? EffectWorld() : nullptr;
    if (!world)
        return nullptr;
    if (CGameObject* actor = world->FindGameActor(m_ownerId))
        return actor;
    if (CGameObject* item = world->GetItem(m_ownerId))
        return item;
    return world->FindSkill(m_ownerId);
}

bool CAttachedEffect::FollowOwner()
{
    if (!m_ownerId)
        return true;
    const CGameObject* owner = FindOwner();
    if (!owner || owner->isRemoving)
        return false;
    Vec3f at;
    if (owner->GetPosition(at))
        position = at;
    return true;
}

bool CAttachedEffect::ActionPlayed() const
{
    if (!GetAct())
        return true;
    const float delay = GetFrameDelay() > 0.0f ? GetFrameDelay() : 1.0f;
    const float length = delay * static_cast<float>(GetMotionCount()) * static_cast<float>(kDelayUnitMs);
    return static_cast<float>(platform::Clock::Milliseconds() - GetMotionStartTime()) >= length;
}
