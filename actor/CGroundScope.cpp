#include "actor/CGroundScope.h"

#include "actor/ActorFunctions.h"
#include "actor/ObjectHooks.h"
#include "platform/time/Clock.h"
#include "world/CWorld.h"

CGroundScope::CGroundScope()
{
    m_made = platform::Clock::Milliseconds();
}

int CGroundScope::SizeOfSkill(int skillId)
{
    const int size = g_objectHooks.groundScopeSize ? g_objectHooks.groundScopeSize(skillId) : kNoSize;
    return size == 3 || size == 5 || size == 7 || size == 9 ? size : kNoSize;
}

void CGroundScope::SendMsg(CGameObject* sender, int msg, int64_t a, int64_t b, int64_t c, int64_t d,
                           const CMsgPayload* payload)
{
    switch (msg)
    {
    case MSG_OWNER:
        m_ownerId = static_cast<int32_t>(a);
        return;
    case MSG_CELL:
    {
        m_cellX = static_cast<int32_t>(a);
        m_cellY = static_cast<int32_t>(b);
        CWorld* world = ObjectWorld(*this);
        if (world)
        {
            world->CellCentreToWorld(static_cast<float>(m_cellX), static_cast<float>(m_cellY), &position.x,
                                     &position.z);
            position.y = world->GetHeight(position.x, position.z);
        }
        return;
    }
    case MSG_END_TIME:
        m_endTime = static_cast<uint32_t>(a);
        m_hasEndTime = true;
        return;
    case MSG_SKILL:
        m_skillId = static_cast<int32_t>(a);
        m_size = SizeOfSkill(m_skillId);
        return;
    default:
        CAbleToMakeEffect::SendMsg(sender, msg, a, b, c, d, payload);
    }
}

bool CGroundScope::OnProcess()
{
    const uint32_t now = platform::Clock::Milliseconds();
    // Times wrap: the difference tells whether the end has come.
    if (m_hasEndTime && static_cast<int32_t>(now - m_endTime) >= 0)
        return false;
    if (now - m_made >= kMaxLifeMs)
        return false;
    return CAbleToMakeEffect::OnProcess();
}
